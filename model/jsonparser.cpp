#include "jsonparser.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;

const char* KindName(TJSONValueKind kind)
{
    switch (kind) {
    case vkNull: return "null";
    case vkObject: return "an object";
    case vkArray: return "an array";
    case vkNumber: return "a number";
    case vkString: return "a string";
    case vkBoolean: return "a boolean";
    }
    return "a value";
}

unsigned HexValue(char c)
{
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return 16;
}

// Offset of the first \uDC00-\uDFFF escape in [from, to) that does not follow a
// high surrogate escape; to when there is none. The range starts between tokens.
std::size_t LoneLowSurrogateEscape(std::string_view text, std::size_t from, std::size_t to)
{
    bool afterHigh = false;
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] != '\\')
            continue;
        const std::size_t start = i++;
        if (i < to && text[i] == 'u' && i + 4 < to) {
            unsigned unit = 0;
            for (std::size_t k = 1; k <= 4; ++k)
                unit = unit * 16 + HexValue(text[i + k]);
            i += 4;
            if (unit >= 0xDC00 && unit <= 0xDFFF && !afterHigh)
                return start;
            afterHigh = unit >= 0xD800 && unit <= 0xDBFF;
        } else {
            afterHigh = false;
        }
    }
    return to;
}

// A lone low surrogate escape decodes to ED B0..BF in the reader's output;
// raw bytes like that never pass its UTF-8 check, so they come from an escape.
bool HoldsEncodedSurrogate(const char* s, std::size_t length)
{
    for (std::size_t i = 0; i + 1 < length; ++i) {
        if (static_cast<unsigned char>(s[i]) == 0xED && (static_cast<unsigned char>(s[i + 1]) & 0xE0) == 0xA0)
            return true;
    }
    return false;
}

constexpr const char* kNumberOutOfRange =
    "number out of range: its magnitude exceeds the largest double (about 1.8e308)";

// Whether a JSON number literal's magnitude is beyond the largest double. The
// reader checks this only for some literals (it lets 2e308 and 0.5e309 pass when
// it keeps numbers as text). Numbers too small for a double are fine: they are 0.
bool ExceedsDouble(std::string_view literal)
{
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
            exponent -= beforePoint ? 0 : 1;
            seenDigit = literal[i] != '0';
        } else if (beforePoint) {
            ++exponent;
        }
    }
    if (i < literal.size()) {
        const bool negative = literal[i + 1] == '-';
        const std::size_t digits = i + 1 + (literal[i + 1] == '-' || literal[i + 1] == '+');
        long long written = 0;
        // An exponent too long for 64 bits is beyond any literal's own digits.
        if (std::from_chars(literal.data() + digits, literal.data() + literal.size(), written).ec != std::errc())
            return !negative;
        exponent += negative ? -written : written;
    }
    return exponent > 0;
}

// Builds the flat document from the reader's events.
class DocumentBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DocumentBuilder> {
public:
    DocumentBuilder(std::string_view text, const rapidjson::MemoryStream& stream, JsonDocument& document)
        : m_text(text), m_stream(stream), m_document(document)
    {
    }

    std::optional<ParseError> error;

    bool Null() { return add(vkNull) != JsonNode::None; }
    bool Bool(bool b)
    {
        const std::uint32_t index = add(vkBoolean);
        if (index != JsonNode::None)
            m_document.nodes[index].truth = b;
        return index != JsonNode::None;
    }
    bool RawNumber(const char* s, rapidjson::SizeType length, bool)
    {
        if (ExceedsDouble(std::string_view(s, length))) {
            // The reader has just consumed the literal, which it copies unchanged.
            error = ParseErrorAt(m_text, m_stream.Tell() - length, kNumberOutOfRange);
            return false;
        }
        return addText(vkNumber, s, length);
    }
    bool String(const char* s, rapidjson::SizeType length, bool)
    {
        return checkSurrogates(s, length) && addText(vkString, s, length);
    }
    bool Key(const char* s, rapidjson::SizeType length, bool)
    {
        if (!checkSurrogates(s, length))
            return false;
        m_keyOffset = appendToPool(s, length);
        m_keyLength = length;
        return true;
    }
    bool StartObject() { return open(vkObject); }
    bool EndObject(rapidjson::SizeType count) { return close(count); }
    bool StartArray() { return open(vkArray); }
    bool EndArray(rapidjson::SizeType count) { return close(count); }

private:
    struct Open {
        std::uint32_t node;
        std::uint32_t lastChild;
    };

    std::uint32_t appendToPool(const char* s, std::size_t length)
    {
        const auto offset = static_cast<std::uint32_t>(m_document.pool.size());
        m_document.pool.append(s, length);
        return offset;
    }

    // Adds a node under the innermost open container; the top value must be an object.
    std::uint32_t add(TJSONValueKind kind)
    {
        auto& nodes = m_document.nodes;
        if (nodes.empty() && kind != vkObject) {
            error = ParseErrorAt(m_text, tokenStart(),
                                 std::string("expected a JSON object, found ") + KindName(kind));
            return JsonNode::None;
        }
        const auto index = static_cast<std::uint32_t>(nodes.size());
        JsonNode& node = nodes.emplace_back();
        node.kind = kind;
        if (!m_open.empty()) {
            Open& parent = m_open.back();
            if (nodes[parent.node].kind == vkObject) {
                node.keyOffset = m_keyOffset;
                node.keyLength = m_keyLength;
            }
            if (parent.lastChild == JsonNode::None)
                nodes[parent.node].firstChild = index;
            else
                nodes[parent.lastChild].nextSibling = index;
            parent.lastChild = index;
        }
        m_eventEnd = m_stream.Tell();
        return index;
    }

    bool addText(TJSONValueKind kind, const char* s, std::size_t length)
    {
        const std::uint32_t offset = appendToPool(s, length);
        const std::uint32_t index = add(kind);
        if (index == JsonNode::None)
            return false;
        m_document.nodes[index].textOffset = offset;
        m_document.nodes[index].textLength = static_cast<std::uint32_t>(length);
        return true;
    }

    bool open(TJSONValueKind kind)
    {
        const std::uint32_t index = add(kind);
        if (index == JsonNode::None)
            return false;
        m_open.push_back({index, JsonNode::None});
        return true;
    }

    bool close(rapidjson::SizeType count)
    {
        m_document.nodes[m_open.back().node].count = count;
        m_open.pop_back();
        m_eventEnd = m_stream.Tell();
        return true;
    }

    bool checkSurrogates(const char* s, std::size_t length)
    {
        if (!HoldsEncodedSurrogate(s, length)) {
            m_eventEnd = m_stream.Tell();
            return true;
        }
        const std::size_t at = LoneLowSurrogateEscape(m_text, m_eventEnd, m_stream.Tell());
        error = ParseErrorAt(m_text, at, "a low surrogate escape (\\uDC00 to \\uDFFF) must follow a high surrogate escape");
        return false;
    }

    std::size_t tokenStart() const
    {
        std::size_t i = 0;
        while (i < m_text.size() && (m_text[i] == ' ' || m_text[i] == '\t' || m_text[i] == '\r' || m_text[i] == '\n'))
            ++i;
        return i;
    }

    std::string_view m_text;
    const rapidjson::MemoryStream& m_stream;
    JsonDocument& m_document;
    std::vector<Open> m_open;
    std::uint32_t m_keyOffset = 0;
    std::uint32_t m_keyLength = 0;
    std::size_t m_eventEnd = 0;  // where the text after the last event starts
};

std::string ControlCharacterReason(unsigned char c)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string code = "U+00";
    code += hex[c >> 4];
    code += hex[c & 15];
    return "control character " + code + " must be written as an escape inside a string";
}

std::string ReasonFor(rapidjson::ParseErrorCode code, std::string_view text, std::size_t offset)
{
    using namespace rapidjson;
    if (offset < text.size() && text[offset] == '\0')
        return "a NUL character is not allowed in JSON text";
    const bool atEnd = offset >= text.size();
    const std::string ends = atEnd ? "the text ends early: " : "";
    switch (code) {
    case kParseErrorDocumentEmpty:
        return text.empty() ? "the text is empty; a JSON object is expected"
                            : "the text holds only white space; a JSON object is expected";
    case kParseErrorDocumentRootNotSingular: return "unexpected text after the JSON object";
    case kParseErrorValueInvalid: return ends + "expected a JSON value";
    case kParseErrorObjectMissName: return ends + "expected a member name in double quotes";
    case kParseErrorObjectMissColon: return ends + "expected ':' after a member name";
    case kParseErrorObjectMissCommaOrCurlyBracket: return ends + "expected ',' or '}' after an object member";
    case kParseErrorArrayMissCommaOrSquareBracket: return ends + "expected ',' or ']' after an array element";
    case kParseErrorStringUnicodeEscapeInvalidHex: return "a \\u escape needs four hexadecimal digits";
    case kParseErrorStringUnicodeSurrogateInvalid:
        return "a high surrogate escape (\\uD800 to \\uDBFF) must be followed by a low surrogate escape";
    case kParseErrorStringEscapeInvalid:
        if (!atEnd && static_cast<unsigned char>(text[offset]) < 0x20)
            return ControlCharacterReason(static_cast<unsigned char>(text[offset]));
        return "invalid escape sequence in a string";
    case kParseErrorStringMissQuotationMark: return "the text ends inside a string";
    case kParseErrorStringInvalidEncoding: return "invalid UTF-8 byte sequence";
    case kParseErrorNumberTooBig: return kNumberOutOfRange;
    case kParseErrorNumberMissFraction: return "expected a digit after the decimal point";
    case kParseErrorNumberMissExponent: return "expected a digit in the exponent";
    default: return ends + "syntax error";
    }
}

}  // namespace

ParseOutcome ParseJsonObject(std::string_view text)
{
    ParseOutcome outcome;
    if (text.size() >= kJsonTextSizeLimit) {
        outcome.error = ParseErrorAt(text, 0, kJsonTextTooLarge);
        return outcome;
    }
    auto document = std::make_shared<JsonDocument>();
    // Room for what typical texts need, so that the vectors rarely move: the pool
    // never outgrows the text, and nodes take about one per 10 to 30 bytes of it.
    // Pages never touched cost no memory.
    document->pool.reserve(text.size());
    document->nodes.reserve(text.size() / 10 + 16);

    rapidjson::MemoryStream stream(text.data(), text.size());
    DocumentBuilder builder(text, stream, *document);
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, builder);
    if (builder.error) {
        outcome.error = std::move(builder.error);
    } else if (result.IsError()) {
        outcome.error = ParseErrorAt(text, result.Offset(), ReasonFor(result.Code(), text, result.Offset()));
    } else if (stream.Tell() != text.size()) {
        // The reader takes a NUL byte for the end of the text.
        outcome.error = ParseErrorAt(text, stream.Tell(), ReasonFor(rapidjson::kParseErrorNone, text, stream.Tell()));
    } else {
        outcome.document = std::move(document);
    }
    return outcome;
}
