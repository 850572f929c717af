#pragma once

// The two code options.
struct TCodeFormats {
    bool Autosynthesize = false;           // one "@synthesize" line per member
    bool DeclarePropertyInstance = false;  // an instance-variable block in each interface
};
