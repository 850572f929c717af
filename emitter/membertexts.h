#pragma once

#include <string>

class JsonTreeTag;
struct StructureNode;

// The member's type as declared: scalars and booleans bare, object types with "*".
std::string MemberTypeText(const JsonTreeTag& tag);

// " // array of <item class>" on an array of objects, otherwise empty. The item
// class name comes from the tag attached to node.
std::string ArrayItemComment(const JsonTreeTag& tag, const StructureNode& node);

// The statement of initWithDictionary: that fills the member's property.
// NeedsClass becomes true only for an object member not typed as a dictionary,
// which gets a class of its own. With nullSafe the statement reads the member
// through JVObjectForKey (templates::kNullSafeHelper) and never raises; it is
// then also the statement of an array copied into a mutable one.
std::string MemberInitializer(const JsonTreeTag& tag, bool& NeedsClass, bool nullSafe = false);
