#pragma once

#include "namefix.h"
#include "structure/structurenode.h"
#include "structure/tagfield.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jsonvelmora {

// The project's own naming conventions, applied in one step over the defaults:
// lower camel case properties, upper camel case classes after a prefix, and
// `copy` storage for the immutable value classes.
struct NamingStyle {
    bool camelNames = true;   // property and class names in camel case
    std::string classPrefix;  // put before every class name the style makes ("TW")
    bool copyStorage = true;  // `copy` for NSString, NSArray and NSDictionary members
};

// One field the style sets: the node, the field and the text the style gives it.
struct StyleEdit {
    const StructureNode* node;
    TagField field;
    std::string text;
};

// The naming rule of the style:
// - A key is split into words at every ASCII character other than a letter or
//   a digit ("_", "-", ".", a space, "@"...). A key with no lowercase letter is
//   lowered whole first ("MAX_VALUE" reads as "max_value", "URL" as "url").
// - A property name is the first word with its leading capitals lowered (all of
//   them, or all but the last when a lowercase letter follows: "URLString" gives
//   "urlString", "CreatedAt" "createdAt"), then every later word with its first
//   letter raised and the rest as written: "in_reply_to_status_id" gives
//   "inReplyToStatusId", "user_URL" "userURL", "createdAt" stays.
// - A class name is the prefix, every word with its first letter raised, and
//   a suffix ("Item" for the item class of an array of objects): "statuses"
//   gives "TWStatusesItem", "user" "TWUser".
// - A key holding a non-ASCII byte, a key with no letter or digit, and a name
//   that would start with a digit (a property, or a class without a prefix) get
//   nothing from the style: the hazard check's fixes name them ("2fa" → "_2fa").
// The result may still be a name the compiler refuses ("description") or one
// taken twice ("a_b" beside "aB"): the hazard check flags it like any name, and
// its fixes rename it.

// How the hazards' fixes name once the style is applied: in camel case, after its prefix.
FixNaming fixNamingOf(const NamingStyle& style);

// The lower camel property name made from key; nothing where the style leaves it.
std::optional<std::string> camelPropertyName(std::string_view key);

// The class name made from key with prefix and suffix; nothing where the style leaves it.
std::optional<std::string> camelClassName(std::string_view key, std::string_view prefix, std::string_view suffix);

// The fields whose text the style would change in the tree below root (the
// root's own class included, its name not, since it is no property), in the
// order of the tree, and the bytes of their nodes' pointers from root: an edit
// is kept by pointer, and a deep tree's pointers grow with the square of its
// depth. Fields are read as the tags show them (edits included), so an object
// typed NSDictionary gets no class name; which edits to keep is the caller's.
struct StyleEdits {
    std::vector<StyleEdit> edits;
    std::size_t pointerBytes = 0;
};
StyleEdits findStyleEdits(const StructureNode& root, const NamingStyle& style);

}  // namespace jsonvelmora
