#pragma once

#include <cstddef>
#include <string_view>

namespace jsonvelmora {

// The encodings a JSON text may come in (RFC 4627, section 3).
enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

struct EncodingGuess {
    TextEncoding encoding = TextEncoding::Utf8;
    std::size_t byteOrderMark = 0;  // length of the byte order mark that starts the text; 0 when none
};

// The encoding of a JSON text: from its byte order mark, or else from where NUL
// bytes fall among its first four bytes (a JSON text starts with two ASCII characters).
EncodingGuess guessTextEncoding(std::string_view text);

// "UTF-8", "UTF-16LE", ...
const char* textEncodingName(TextEncoding encoding);

}  // namespace jsonvelmora
