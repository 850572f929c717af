/*
 * Checks that JSON text passes beyond its grammar, and the wording of each refusal. For a string
 * with escapes, DocumentBuilder first scans the decoded bytes with holdsEncodedSurrogate, and only
 * on a hit walks the raw token with loneLowSurrogateEscape to find the offset to report. It asks
 * exceedsDouble about a number literal before adding the value. reasonFor words the reader's own
 * error codes; readDocument turns to it only when the builder has left no error. The functions
 * share no state.
 */
#include "documentbuilder.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace jsonvelmora {

namespace {

// Gives 16, more than any digit is worth, for a character that is not a hexadecimal digit.
unsigned hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return 16;
}

// The caller passes only bytes below 0x20, so two digits after U+00 are enough: 0x1F gives U+001F.
Message controlCharacterReason(unsigned char c)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string code = "U+00";
    code += hex[c >> 4];
    code += hex[c & 15];
    return Message(WINDOW_TEXT("CoreMessage", "control character %1 must be written as an escape inside a string"),
                   {code});
}

}  // namespace

std::size_t loneLowSurrogateEscape(std::string_view token)
{
    bool afterHigh = false;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (token[i] != '\\')
            continue;
        // Stepping past the character after the backslash takes an escaped backslash as a pair;
        // otherwise its second half would seem to start an escape of its own.
        const std::size_t start = i++;
        if (i < token.size() && token[i] == 'u' && i + 4 < token.size()) {
            unsigned unit = 0;
            for (std::size_t k = 1; k <= 4; ++k)
                unit = unit * 16 + hexValue(token[i + k]);
            i += 4;
            if (unit >= 0xDC00 && unit <= 0xDFFF && !afterHigh)
                return start;
            afterHigh = unit >= 0xD800 && unit <= 0xDBFF;
        } else {
            afterHigh = false;
        }
    }
    return token.size();
}

bool holdsEncodedSurrogate(const char* s, std::size_t length)
{
    const char* const end = s + length;
    for (const char* at = s;;) {
        at = static_cast<const char*>(std::memchr(at, 0xED, static_cast<std::size_t>(end - at)));
        if (at == nullptr || ++at == end)
            return false;
        // After ED, second bytes 80 to 9F are ordinary characters and A0 to BF surrogates: ED 9F
        // BF (U+D7FF) passes, ED B0 80 (U+DC00) is caught.
        if ((static_cast<unsigned char>(*at) & 0xE0) == 0xA0)
            return true;
    }
    return false;
}

bool exceedsDouble(std::string_view literal)
{
    // Without an exponent part, a literal shorter than 309 characters has fewer
    // than 309 digits before its point: below 1e308. Most literals end here.
    if (literal.size() < 309 &&
        std::none_of(literal.begin(), literal.end(), [](char c) { return c == 'e' || c == 'E'; }))
        return false;
    double value = 0;
    const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (error != std::errc::result_out_of_range)
        return false;
    // Out of range either way: above or below. The decimal exponent of the first
    // significant digit tells which.
    std::size_t i = literal[0] == '-' ? 1 : 0;
    long long exponent = 0;  // of the first significant digit, counted from the point
    bool seenDigit = false;
    bool beforePoint = true;
    for (; i < literal.size() && literal[i] != 'e' && literal[i] != 'E'; ++i) {
        if (literal[i] == '.') {
            beforePoint = false;
        } else if (!seenDigit) {
            // Zeros after the point lower the exponent until a nonzero digit is met; later digits
            // raise it only before the point. So 123.4 ends at 2 and 0.05 at -2.
            exponent -= beforePoint ? 0 : 1;
            seenDigit = literal[i] != '0';
        } else if (beforePoint) {
            ++exponent;
        }
    }
    if (!seenDigit)
        return false;
    if (i < literal.size()) {
        const bool negative = literal[i + 1] == '-';
        // from_chars accepts no plus sign, so either sign is skipped and a minus applied below:
        // 0.001e400 gives -3 + 400 = 397, too large; 1e-400 gives -400, too small.
        const std::size_t digits = i + 1 + (literal[i + 1] == '-' || literal[i + 1] == '+');
        long long written = 0;
        // An exponent too long for 64 bits is beyond any literal's own digits.
        if (std::from_chars(literal.data() + digits, literal.data() + literal.size(), written).ec != std::errc())
            return !negative;
        exponent += negative ? -written : written;
    }
    // The sign is enough, because only literals already out of range get here, and their exponents
    // lie hundreds away from 0 on either side.
    return exponent > 0;
}

Message reasonFor(rapidjson::ParseErrorCode code, std::size_t offset, std::optional<char> at)
{
    using namespace rapidjson;
    // Tested before the code, because the reader takes a NUL for the end of the text and its code
    // would not name the real cause. An empty at never equals NUL.
    if (at == '\0')
        return Message(WINDOW_TEXT("CoreMessage", "a NUL character is not allowed in JSON text"));
    // Where the text ends early, the reason says so first.
    const auto early = [atEnd = !at](const char* reason) {
        return atEnd ? Message(WINDOW_TEXT("CoreMessage", "the text ends early: %1"), {Message(reason)})
                     : Message(reason);
    };
    switch (code) {
    case kParseErrorDocumentEmpty:
        return Message(
            offset == 0
                ? WINDOW_TEXT("CoreMessage", "the text is empty; a JSON object or array is expected")
                : WINDOW_TEXT("CoreMessage", "the text holds only white space; a JSON object or array is expected"));
    case kParseErrorDocumentRootNotSingular:
        return Message(WINDOW_TEXT("CoreMessage", "unexpected text after the top value"));
    case kParseErrorValueInvalid: return early(WINDOW_TEXT("CoreMessage", "expected a JSON value"));
    case kParseErrorObjectMissName: return early(WINDOW_TEXT("CoreMessage", "expected a member name in double quotes"));
    case kParseErrorObjectMissColon: return early(WINDOW_TEXT("CoreMessage", "expected ':' after a member name"));
    case kParseErrorObjectMissCommaOrCurlyBracket:
        return early(WINDOW_TEXT("CoreMessage", "expected ',' or '}' after an object member"));
    case kParseErrorArrayMissCommaOrSquareBracket:
        return early(WINDOW_TEXT("CoreMessage", "expected ',' or ']' after an array element"));
    case kParseErrorStringUnicodeEscapeInvalidHex:
        return Message(WINDOW_TEXT("CoreMessage", "a \\u escape needs four hexadecimal digits"));
    case kParseErrorStringUnicodeSurrogateInvalid:
        return Message(WINDOW_TEXT(
            "CoreMessage", "a high surrogate escape (\\uD800 to \\uDBFF) must be followed by a low surrogate escape"));
    case kParseErrorStringEscapeInvalid:
        // The byte at the offset tells a raw control character from a bad escape: a bare line feed
        // is reported as U+000A. Without the cast, bytes from 0x80 up could be negative and pass
        // the test.
        if (at && static_cast<unsigned char>(*at) < 0x20)
            return controlCharacterReason(static_cast<unsigned char>(*at));
        return Message(WINDOW_TEXT("CoreMessage", "invalid escape sequence in a string"));
    case kParseErrorStringMissQuotationMark:
        return Message(WINDOW_TEXT("CoreMessage", "the text ends inside a string"));
    case kParseErrorStringInvalidEncoding: return Message(WINDOW_TEXT("CoreMessage", "invalid UTF-8 byte sequence"));
    case kParseErrorNumberMissFraction:
        return Message(WINDOW_TEXT("CoreMessage", "expected a digit after the decimal point"));
    case kParseErrorNumberMissExponent: return Message(WINDOW_TEXT("CoreMessage", "expected a digit in the exponent"));
    default: return early(WINDOW_TEXT("CoreMessage", "syntax error"));
    }
}

}  // namespace jsonvelmora
