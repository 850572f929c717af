#pragma once

// The code options, as the emitter reads them; objc/codeoptions.h says
// everything else of each (its flag, project key, window box, default).
struct CodeFormats {
    bool Autosynthesize = false;           // one "@synthesize" line per member
    bool DeclarePropertyInstance = false;  // an instance-variable block in each interface
    bool NullSafe = false;                 // initializers that never raise on NSNull, a missing member or another class
    bool Modern = false;                   // nullability, lightweight generics and instancetype in the header
    bool ToDictionary = false;             // each class writes itself back to a dictionary and to JSON data
    bool ValueSemantics = false;           // secure coding, copying, isEqual:, hash and description

    bool operator==(const CodeFormats&) const = default;
};
