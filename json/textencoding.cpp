/*
 * Guesses a text's Unicode encoding from its first bytes without decoding anything. A byte order
 * mark decides if there is one; otherwise the positions of NUL bytes do, and UTF-8 is the answer
 * when neither fits.
 */
#include "textencoding.h"

namespace jsonvelmora {

namespace {

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The pattern of NUL bytes among the first four (fewer in a shorter text):
// 00 00 00 xx UTF-32BE, xx 00 00 00 UTF-32LE, 00 xx UTF-16BE, xx 00 UTF-16LE.
TextEncoding encodingFromNuls(std::string_view text)
{
    // A position past the end counts as not NUL, so the tests below check the size before relying
    // on !nul.
    const auto nul = [&text](std::size_t i) { return i < text.size() && text[i] == '\0'; };
    if (text.size() >= 4 && nul(0) && nul(1) && nul(2) && !nul(3))
        return TextEncoding::Utf32BE;
    // Has to come before the UTF-16LE test, which 7B 00 00 00 would also pass.
    if (text.size() >= 4 && !nul(0) && nul(1) && nul(2) && nul(3))
        return TextEncoding::Utf32LE;
    if (text.size() >= 2 && nul(0) && !nul(1))
        return TextEncoding::Utf16BE;
    if (text.size() >= 2 && !nul(0) && nul(1))
        return TextEncoding::Utf16LE;
    // Also reached by an empty text and by one that starts with four NULs.
    return TextEncoding::Utf8;
}

}  // namespace

EncodingGuess guessTextEncoding(std::string_view text)
{
    using namespace std::string_view_literals;
    // UTF-32LE first: its mark begins with the UTF-16LE one.
    static constexpr struct {
        // The sv literals keep their embedded NULs, so the UTF-32LE mark has its full length of 4.
        std::string_view mark;
        TextEncoding encoding;
    } marks[] = {
        {"\xEF\xBB\xBF"sv, TextEncoding::Utf8},    {"\xFF\xFE\0\0"sv, TextEncoding::Utf32LE},
        {"\0\0\xFE\xFF"sv, TextEncoding::Utf32BE}, {"\xFF\xFE"sv, TextEncoding::Utf16LE},
        {"\xFE\xFF"sv, TextEncoding::Utf16BE},
    };
    for (const auto& [mark, encoding] : marks) {
        if (startsWith(text, mark))
            return {encoding, mark.size()};
    }
    return {encodingFromNuls(text), 0};
}

const char* textEncodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf16LE: return "UTF-16LE";
    case TextEncoding::Utf16BE: return "UTF-16BE";
    case TextEncoding::Utf32LE: return "UTF-32LE";
    case TextEncoding::Utf32BE: return "UTF-32BE";
    }
    // Reached only for a value outside the enumerators.
    return "UTF-8";
}

}  // namespace jsonvelmora
