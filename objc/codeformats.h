#pragma once

// The code options.
struct CodeFormats {
    bool Autosynthesize = false;           // one "@synthesize" line per member
    bool DeclarePropertyInstance = false;  // an instance-variable block in each interface
    bool NullSafe = false;                 // initializers that never raise on NSNull, a missing member or another class
    bool Modern = false;                   // nullability, lightweight generics and instancetype in the header
    bool ToDictionary = false;             // each class writes itself back to a dictionary and to JSON data
    bool ValueSemantics = false;           // secure coding, copying, isEqual:, hash and description
};

// Whether the hazards of a tree are the same under both option sets: only these
// options add or take away hazards.
inline bool SameHazardOptions(const CodeFormats& a, const CodeFormats& b)
{
    return a.NullSafe == b.NullSafe && a.ToDictionary == b.ToDictionary && a.ValueSemantics == b.ValueSemantics;
}
