#pragma once

#include "bytescan.h"

#include <rapidjson/encodings.h>
#include <rapidjson/error/error.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace jsonvelmora {

// How the document reader reads white space, strings and numbers: over the
// bytes the source holds, scanning them in place, and copying a token only
// where it has escapes or runs past the held bytes. What is accepted, and every
// error's code and offset, is as RapidJSON's reader has them when it checks
// UTF-8 and gives numbers as their literals.
//
// A Source gives the text a byte at a time (Peek, Take, Tell) and shows the
// bytes it holds: here() and heldEnd(), and moveTo() to take those before a
// point. Fail is called with RapidJSON's error code and the offset.

namespace tokenread {

inline bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

template <typename Source>
void skipSpaceRun(Source& source)
{
    for (;;) {
        const char* const start = source.here();
        const char* const end = source.heldEnd();
        const char* at = start;
        while (at != end && isSpace(*at))
            ++at;
        source.moveTo(at);
        // White space up to the end of the held bytes may go on after them.
        if (at != end || at == start)
            return;
    }
}

}  // namespace tokenread

// Takes the white space (space, tab, CR, LF) that comes next.
template <typename Source>
[[gnu::always_inline]] inline void skipSpace(Source& source)
{
    // Most tokens follow the one before directly.
    if (source.here() != source.heldEnd() && !tokenread::isSpace(*source.here()))
        return;
    tokenread::skipSpaceRun(source);
}

namespace tokenread {

// What a source is written into by RapidJSON's encoder and validator.
struct TextOutput {
    std::string& text;
    void Put(char c) { text += c; }
};

// The byte that the escape \c stands for, or '\0' when there is no such escape.
inline char escapedByte(char c)
{
    switch (c) {
    case '"': return '"';
    case '\\': return '\\';
    case '/': return '/';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return '\0';
    }
}

// Takes four hexadecimal digits into unit; false at the first byte that is not one.
template <typename Source>
bool readHex4(Source& source, unsigned& unit)
{
    unit = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = source.Peek();
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        unit = unit * 16 + digit;
        source.Take();
    }
    return true;
}

// Reads the escape at the backslash that comes next and appends what it stands
// for to text; a lone low surrogate escape is encoded as if it were a character.
template <typename Source, typename Fail>
bool readEscape(Source& source, std::string& text, Fail& fail)
{
    const std::size_t escapeOffset = source.Tell();
    source.Take();
    const char kind = source.Peek();
    if (const char byte = escapedByte(kind)) {
        source.Take();
        text += byte;
        return true;
    }
    if (kind != 'u') {
        fail(rapidjson::kParseErrorStringEscapeInvalid, escapeOffset);
        return false;
    }
    source.Take();
    unsigned codepoint = 0;
    if (!readHex4(source, codepoint)) {
        fail(rapidjson::kParseErrorStringUnicodeEscapeInvalidHex, escapeOffset);
        return false;
    }
    if (codepoint >= 0xD800 && codepoint <= 0xDBFF) {
        const auto consume = [&source](char expected) {
            if (source.Peek() != expected)
                return false;
            source.Take();
            return true;
        };
        if (!consume('\\') || !consume('u')) {
            fail(rapidjson::kParseErrorStringUnicodeSurrogateInvalid, escapeOffset);
            return false;
        }
        unsigned low = 0;
        if (!readHex4(source, low)) {
            fail(rapidjson::kParseErrorStringUnicodeEscapeInvalidHex, escapeOffset);
            return false;
        }
        if (low < 0xDC00 || low > 0xDFFF) {
            fail(rapidjson::kParseErrorStringUnicodeSurrogateInvalid, escapeOffset);
            return false;
        }
        codepoint = (((codepoint - 0xD800) << 10) | (low - 0xDC00)) + 0x10000;
    }
    TextOutput output{text};
    rapidjson::UTF8<>::Encode(output, codepoint);
    return true;
}

// Reads a string's bytes up to and with its closing quote, appending their value
// to text; escaped says whether there were escapes.
template <typename Source, typename Fail>
bool readStringRest(Source& source, std::string& text, bool& escaped, Fail& fail)
{
    for (;;) {
        const char* const here = source.here();
        const char* const plainEnd = skipPlainStringBytes(here, source.heldEnd());
        if (plainEnd != here) {
            text.append(here, plainEnd);
            source.moveTo(plainEnd);
            continue;
        }
        const char c = source.Peek();
        if (c == '"') {
            source.Take();
            return true;
        }
        if (c == '\\') {
            escaped = true;
            if (!readEscape(source, text, fail))
                return false;
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            // The source gives NUL where the text ends.
            fail(c == '\0' ? rapidjson::kParseErrorStringMissQuotationMark : rapidjson::kParseErrorStringEscapeInvalid,
                 source.Tell());
            return false;
        }
        const std::size_t offset = source.Tell();
        TextOutput output{text};
        if (!rapidjson::UTF8<>::Validate(source, output)) {
            fail(rapidjson::kParseErrorStringInvalidEncoding, offset);
            return false;
        }
    }
}

// The end of the body of a string without escapes: plain ASCII and well-formed
// UTF-8 sequences up to the first byte that is neither.
inline const char* stringBodyEnd(const char* begin, const char* end)
{
    const char* at = begin;
    for (;;) {
        at = skipPlainStringBytes(at, end);
        if (at == end || static_cast<unsigned char>(*at) < 0x80)
            return at;
        const std::size_t length = utf8SequenceLength(at, end);
        if (length == 0)
            return at;
        at += length;
    }
}

// The end of the number literal at begin when it follows the JSON grammar and
// ends before end; null otherwise.
inline const char* numberLiteralEnd(const char* begin, const char* end)
{
    const char* at = begin;
    const auto digits = [&at, end] {
        const char* const first = at;
        while (at != end && *at >= '0' && *at <= '9')
            ++at;
        return at != first;
    };
    if (at != end && *at == '-')
        ++at;
    if (at == end)
        return nullptr;
    if (*at == '0')
        ++at;
    else if (!digits())
        return nullptr;
    if (at != end && *at == '.') {
        ++at;
        if (!digits())
            return nullptr;
    }
    if (at != end && (*at == 'e' || *at == 'E')) {
        ++at;
        if (at != end && (*at == '+' || *at == '-'))
            ++at;
        if (!digits())
            return nullptr;
    }
    return at == end ? nullptr : at;
}

}  // namespace tokenread

// Reads the string whose opening quote comes next and hands its value to
// handler.StringRead(value, isKey, escaped). A string that is whole among the
// held bytes and has no escapes is handed over where it lies; any other is
// assembled in handler.tokenText.
template <typename Source, typename Handler, typename Fail>
void readString(Source& source, Handler& handler, bool isKey, Fail fail)
{
    source.Take();
    const char* const begin = source.here();
    const char* const end = source.heldEnd();
    const char* const bodyEnd = tokenread::stringBodyEnd(begin, end);
    // With a byte held after the quote, taking the quote keeps the bytes in place.
    if (bodyEnd != end && *bodyEnd == '"' && bodyEnd + 1 != end) {
        source.moveTo(bodyEnd + 1);
        if (!handler.stringRead(std::string_view(begin, static_cast<std::size_t>(bodyEnd - begin)), isKey, false))
            fail(rapidjson::kParseErrorTermination, source.Tell());
        return;
    }
    std::string& text = handler.tokenText;
    text.assign(begin, bodyEnd);
    source.moveTo(bodyEnd);
    bool escaped = false;
    if (tokenread::readStringRest(source, text, escaped, fail) && !handler.stringRead(text, isKey, escaped))
        fail(rapidjson::kParseErrorTermination, source.Tell());
}

// Reads a number to the letter of the JSON grammar and hands its literal to
// handler.RawNumber(), which decides its range. A literal that ends among the
// held bytes is handed over where it lies; any other is assembled in
// handler.tokenText.
template <typename Source, typename Handler, typename Fail>
void readNumber(Source& source, Handler& handler, Fail fail)
{
    const std::size_t start = source.Tell();
    const char* const begin = source.here();
    if (const char* const literalEnd = tokenread::numberLiteralEnd(begin, source.heldEnd())) {
        source.moveTo(literalEnd);
        // A text is under 4 GiB, and so is every literal in it.
        if (!handler.RawNumber(begin, static_cast<rapidjson::SizeType>(literalEnd - begin), true))
            fail(rapidjson::kParseErrorTermination, start);
        return;
    }
    std::string& literal = handler.tokenText;
    literal.clear();
    const auto atDigit = [&source] { return source.Peek() >= '0' && source.Peek() <= '9'; };
    const auto takeDigits = [&] {
        while (atDigit())
            literal += source.Take();
    };
    if (source.Peek() == '-')
        literal += source.Take();
    if (!atDigit())
        return fail(rapidjson::kParseErrorValueInvalid, source.Tell());
    if (source.Peek() == '0')
        literal += source.Take();
    else
        takeDigits();
    if (source.Peek() == '.') {
        literal += source.Take();
        if (!atDigit())
            return fail(rapidjson::kParseErrorNumberMissFraction, source.Tell());
        takeDigits();
    }
    if (source.Peek() == 'e' || source.Peek() == 'E') {
        literal += source.Take();
        if (source.Peek() == '+' || source.Peek() == '-')
            literal += source.Take();
        if (!atDigit())
            return fail(rapidjson::kParseErrorNumberMissExponent, source.Tell());
        takeDigits();
    }
    if (!handler.RawNumber(literal.data(), static_cast<rapidjson::SizeType>(literal.size()), true))
        fail(rapidjson::kParseErrorTermination, start);
}

}  // namespace jsonvelmora
