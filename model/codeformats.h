#pragma once

// The code options.
struct CodeFormats {
    bool Autosynthesize = false;           // one "@synthesize" line per member
    bool DeclarePropertyInstance = false;  // an instance-variable block in each interface
    bool NullSafe = false;                 // initializers that never raise on NSNull, a missing member or another class
    bool ValueSemantics = false;           // secure coding, copying, isEqual:, hash and description
};
