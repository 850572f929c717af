#pragma once

#include "project/edittext.h"

#include <string>
#include <vector>

namespace jsonvelmora {

// Texts that would put code, or what cannot be seen, into the generated text
// if an edit took them as they are; each with why a name refuses it. Every way
// an edit comes in (the converter's options, a project file, the window's grid,
// the style's class prefix) is tested with them.
struct HostileText {
    const char* label;
    std::string text;
    TextFault fault;
};

inline const std::vector<HostileText>& hostileTexts()
{
    static const std::vector<HostileText> texts = {
        {"a line feed", "\n#define JV_INJECTED 1\nNSString", TextFault::LineBreak},
        {"a carriage return", "a\rb", TextFault::LineBreak},
        {"a line separator", "a\u2028b", TextFault::LineBreak},
        {"a hash", "#error", TextFault::Punctuation},
        {"a semicolon", "x;", TextFault::Punctuation},
        {"a parenthesis", "strong)", TextFault::Punctuation},
        {"a comment's end", "a*/b", TextFault::Punctuation},
        {"a quote", "a\"b", TextFault::Punctuation},
        {"an at sign", "@end", TextFault::Punctuation},
        {"a space", "a b", TextFault::Unseen},
        {"a control character", "a\x01z", TextFault::Control},
        {"an escape", "a\x1B[2J", TextFault::Control},
        {"DEL", "a\x7F", TextFault::Control},
        {"a C1 control", "a\xC2\x9B", TextFault::Control},
        {"a right-to-left override", "a\u202Eb", TextFault::Unseen},
        {"a no-break space", "a\u00A0b", TextFault::Unseen},
        {"a zero-width no-break space", "a\uFEFFb", TextFault::Unseen},
        {"bytes that are no UTF-8", "a\xFF", TextFault::NotUtf8},
        {"nothing", "", TextFault::Empty},
    };
    return texts;
}

// Letters beyond ASCII: a name takes them (the hazard check's fixes rename
// them), a storage attribute and a class prefix do not.
inline const std::string kWiderLetters = "prénom";

}  // namespace jsonvelmora
