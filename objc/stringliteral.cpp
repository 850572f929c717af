#include "stringliteral.h"

#include <algorithm>

namespace jsonvelmora {

namespace {

constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";

// Under -trigraphs, or a strict -std=c99/c11, "??/" is a backslash and "??'"
// and the like are other characters, so a key holding them would end the
// literal early or denote another key. A '?' that touches no other '?' can
// start no trigraph and stays as it is.
bool touchesQuestionMark(std::string_view text, std::size_t at)
{
    return (at > 0 && text[at - 1] == '?') || (at + 1 < text.size() && text[at + 1] == '?');
}

// Whether c may start something written otherwise: an escaped character, a
// '?' (beside another one), a control character, the first byte of U+2029.
bool mayChange(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return c == '\\' || c == '"' || c == '?' || byte < 0x20 || byte == 0xE2;
}

}  // namespace

std::string literalContents(std::string_view text)
{
    // Most keys are plain names, written as they are.
    if (std::none_of(text.begin(), text.end(), mayChange))
        return std::string(text);
    std::string literal;
    literal.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': literal += "\\\\"; break;
        case '"': literal += "\\\""; break;
        case '\n': literal += "\\n"; break;
        case '\r': literal += "\\r"; break;
        case '\t': literal += "\\t"; break;
        case '?': literal += touchesQuestionMark(text, at) ? "\\?" : "?"; break;
        default:
            // U+2029 (E2 80 A9) is valid in a literal, but a text view takes it
            // for a paragraph break: copied from there, the code would hold a line
            // feed inside the literal. Its universal character name is exact.
            if (text.substr(at, 3) == kParagraphSeparator) {
                literal += "\\u2029";
                at += 2;
                break;
            }
            if (byte < 0x20) {
                literal += '\\';
                literal += static_cast<char>('0' + (byte >> 6));
                literal += static_cast<char>('0' + ((byte >> 3) & 7));
                literal += static_cast<char>('0' + (byte & 7));
            } else {
                literal += c;
            }
        }
    }
    return literal;
}

}  // namespace jsonvelmora
