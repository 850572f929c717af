/*
 * Escapes a text for use between the quotes of a string literal; bytes from 0x80 up, as in UTF-8,
 * pass unchanged.
 */
#include "stringliteral.h"

std::string LiteralContents(std::string_view text)
{
    std::string literal;
    literal.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': literal += "\\\\"; break;
        case '"': literal += "\\\""; break;
        case '\n': literal += "\\n"; break;
        case '\r': literal += "\\r"; break;
        case '\t': literal += "\\t"; break;
        default:
            // All three octal digits are written, so a digit that follows in the text cannot join
            // the escape: 0x1B gives \033.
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
