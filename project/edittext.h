#pragma once

#include "json/message.h"
#include "structure/tagfield.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jsonvelmora {

// What the text of an edit may be. Edits come from project files people share
// and from the arguments of scripts, and their texts go into the generated code
// as they are; so only a text that is a name, a type or a storage attribute is
// taken, and no edit can put code there (a line, a '#', a ';', a comment):
//
// - A name (the name and item class fields) is letters, digits and '_': the
//   ASCII ones, and any character beyond ASCII but the controls, the spaces,
//   the line and paragraph separators, the invisible format characters
//   (U+200B, U+202E, U+FEFF ...) and the noncharacters. It need not yet be a
//   name the compiler takes ("for", "2fa", "prénom"): the hazard check flags
//   those, and its fixes rename them.
// - A type is such a name (a class, or a type of C or Foundation), or a C
//   scalar type of several words ("unsigned long long"), written as the type
//   choices are, without '*'.
// - Storage is one of assign, copy, retain, strong, weak and unsafe_unretained.
// - A member's presence is required or optional.
// - A default is one JSON value other than null on one line (line breaks and
//   other controls are refused even where JSON allows them, between tokens);
//   an array or object of strings, numbers and booleans only. Whether the
//   member's type takes it is the hazard check's (objc/memberdefault.h).
// - Fallback keys are a JSON array of one or more strings on one line.
// - The naming style's class prefix is empty, or ASCII letters, digits and '_'
//   that start with no digit: it goes before names it is not checked with.

// What a text is checked as: one of the fields of a tag, or the class prefix.
enum class TextRole : std::uint8_t { Name, Type, Storage, ItemClass, Presence, Default, FallbackKeys, ClassPrefix };

constexpr TextRole roleOf(TagField field)
{
    return static_cast<TextRole>(field);
}
static_assert(roleOf(TagField::ItemClass) == TextRole::ItemClass && roleOf(TagField::Storage) == TextRole::Storage &&
              roleOf(TagField::Presence) == TextRole::Presence &&
              roleOf(TagField::FallbackKeys) == TextRole::FallbackKeys);

// Why a text cannot have its role.
enum class TextFault : std::uint8_t {
    Empty,         // nothing
    NotUtf8,       // bytes that are no UTF-8
    LineBreak,     // LF, CR, U+0085, U+2028, U+2029
    Control,       // another control character (C0, DEL, C1)
    Unseen,        // a space, an invisible format character or a noncharacter
    Punctuation,   // an ASCII character other than a letter, a digit or '_'
    NotAscii,      // a character beyond ASCII, in a class prefix
    LeadingDigit,  // a class prefix that starts with a digit
    NotStorage,    // none of the storage attributes
    NotPresence,   // neither required nor optional
    NotJsonValue,  // a default that is not one JSON value
    NullValue,     // a default that is null or holds null
    NestedValue,   // a default with an array or object inside an array or object
    NotKeyList,    // fallback keys that are no JSON array of strings, or an empty one
};

struct TextProblem {
    TextFault fault;
    char32_t character = 0;  // the character at fault (for LineBreak, Control, Unseen, Punctuation, NotAscii)
};

// Why text cannot have the role; nothing when it can. The one check of every
// way an edit comes in (the converter's edit options, a project file, the
// window's grid and item class field) and of the class prefix.
std::optional<TextProblem> checkText(TextRole role, std::string_view text);

// The problem in English, after the text's name: `holds ";"; a name is letters,
// digits and _`. A character is shown as itself when it is printable ASCII,
// otherwise as U+XXXX.
Message textProblemReason(TextRole role, const TextProblem& problem);

// "U+202E": how a message names a character.
std::string codePointName(char32_t character);

}  // namespace jsonvelmora
