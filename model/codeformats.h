#pragma once

// The three code options.
struct CodeFormats {
    bool Autosynthesize = false;           // one "@synthesize" line per member
    bool DeclarePropertyInstance = false;  // an instance-variable block in each interface
    bool NullSafe = false;                 // initializers that never raise on NSNull, a missing member or another class
};
