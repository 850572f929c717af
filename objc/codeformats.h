#pragma once

namespace jsonvelmora {

// The code options, as the emitter reads them; objc/codeoptions.h says
// everything else of each (its flag, project key, window box, default).
struct CodeFormats {
    bool autosynthesize = false;           // one "@synthesize" line per member
    bool declarePropertyInstance = false;  // an instance-variable block in each interface
    bool nullSafe = false;                 // initializers that never raise on NSNull, a missing member or another class
    bool modern = false;                   // nullability, lightweight generics and instancetype in the header
    bool toDictionary = false;             // each class writes itself back to a dictionary and to JSON data
    bool valueSemantics = false;           // secure coding, copying, isEqual:, hash and description
    bool validate = false;                 // modelWithDictionary:error:, a reading that checks every member

    bool operator==(const CodeFormats&) const = default;
};

}  // namespace jsonvelmora
