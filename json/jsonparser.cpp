#include "jsonparser.h"

#include "chunkedtext.h"
#include "documentreader.h"
#include "mergeddocument.h"
#include "placerecorder.h"

#include <rapidjson/error/error.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace jsonvelmora {

namespace {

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

// Offset in token of its first \uDC00-\uDFFF escape that does not follow a high
// surrogate escape; its size when there is none. The token is raw text that
// starts between tokens.
std::size_t loneLowSurrogateEscape(std::string_view token)
{
    bool afterHigh = false;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (token[i] != '\\')
            continue;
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

// A lone low surrogate escape decodes to ED B0..BF in the reader's output;
// raw bytes like that never pass its UTF-8 check, so they come from an escape.
bool holdsEncodedSurrogate(const char* s, std::size_t length)
{
    const char* const end = s + length;
    for (const char* at = s;;) {
        at = static_cast<const char*>(std::memchr(at, 0xED, static_cast<std::size_t>(end - at)));
        if (at == nullptr || ++at == end)
            return false;
        if ((static_cast<unsigned char>(*at) & 0xE0) == 0xA0)
            return true;
    }
    return false;
}

constexpr const char* kNumberOutOfRange =
    WINDOW_TEXT("CoreMessage", "number out of range: its magnitude exceeds the largest double (about 1.8e308)");

// Whether a JSON number literal's magnitude is beyond the largest double.
// Numbers too small for a double are fine: they are 0, as is a zero mantissa
// with any exponent (0e400, -0E+999).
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
        const std::size_t digits = i + 1 + (literal[i + 1] == '-' || literal[i + 1] == '+');
        long long written = 0;
        // An exponent too long for 64 bits is beyond any literal's own digits.
        if (std::from_chars(literal.data() + digits, literal.data() + literal.size(), written).ec != std::errc())
            return !negative;
        exponent += negative ? -written : written;
    }
    return exponent > 0;
}

// Builds the flat document from the reader's events, keeping only what the
// structure walk reads: every object member, and of each array its first
// element in full. Later elements are validated as strictly as the rest, and
// counted by the reader, but get no nodes and no pool text; every value, kept
// or not, adds to the facts of its place. When every item counts, no node is
// kept: the document is made from the places once the text is read. Source is
// the reader's input stream, which keeps the text of the token being read.
template <typename Source>
class DocumentBuilder {
public:
    DocumentBuilder(Source& source, std::size_t topStart, JsonDocument& document, bool allItems)
        : m_source(source),
          m_topStart(topStart),
          m_document(document),
          m_places(document, allItems),
          m_allItems(allItems)
    {
    }

    std::optional<ParseError> error;
    // Where a token that cannot be read in place is put together.
    std::string tokenText;

    bool Null() { return add(JsonValueKind::Null, {}); }
    bool Bool(bool b)
    {
        if (!add(JsonValueKind::Boolean, {}, b))
            return false;
        if (m_added != JsonNode::None)
            m_document.nodes[m_added].truth = b;
        return true;
    }
    bool RawNumber(const char* s, rapidjson::SizeType length, bool)
    {
        if (exceedsDouble(std::string_view(s, length))) {
            // The reader has just consumed the literal, which it copies unchanged.
            error = m_source.errorAt(m_source.Tell() - length, Message(kNumberOutOfRange));
            return false;
        }
        return add(JsonValueKind::Number, {s, length});
    }
    // A string value or a member name; only one with escapes can hold a lone
    // low surrogate.
    bool stringRead(std::string_view text, bool isKey, bool escaped)
    {
        if (escaped && !checkSurrogates(text.data(), text.size()))
            return false;
        if (!isKey)
            return add(JsonValueKind::String, text);
        markEventEnd();
        Open& object = m_open.back();
        m_keyPlace = m_places.member(object.place, object.lastMember, text);
        if (m_keyPlace != PlaceFacts::None)
            object.lastMember = m_keyPlace;
        if (object.node != JsonNode::None) {
            m_keyOffset = appendToPool(text);
            m_keyLength = static_cast<std::uint32_t>(text.size());
        }
        return true;
    }
    bool StartObject() { return open(JsonValueKind::Object); }
    bool EndObject(rapidjson::SizeType count) { return close(count); }
    bool StartArray() { return open(JsonValueKind::Array); }
    bool EndArray(rapidjson::SizeType count) { return close(count); }

private:
    // An open container; node is None for one that is not kept.
    struct Open {
        std::uint32_t node;
        std::uint32_t lastChild;
        bool array;
        std::uint32_t place;
        std::uint32_t serial;                         // an object's, for its members' facts
        std::uint32_t lastMember = PlaceFacts::None;  // an object's: the place of its member read last
        std::uint32_t items = PlaceFacts::None;       // an array's: its items' place, from its first item on
    };

    std::uint32_t appendToPool(std::string_view text)
    {
        const auto offset = static_cast<std::uint32_t>(m_document.pool.size());
        m_document.pool.append(text);
        return offset;
    }

    // Whether the value that starts now gets a node: not inside a container that
    // has none, nor after the first element of an array.
    bool keeps() const
    {
        if (m_allItems)
            return false;
        if (m_open.empty())
            return true;
        const Open& parent = m_open.back();
        return parent.node != JsonNode::None && !(parent.array && parent.lastChild != JsonNode::None);
    }

    // Every value passes here, kept or not, in text order, with its container on
    // top of m_open: m_added is its node, or None when it is not kept. The top
    // value must be an object or an array: a scalar has no members to model.
    bool add(JsonValueKind kind, std::string_view text, bool truth = false)
    {
        if (m_open.empty() && kind != JsonValueKind::Object && kind != JsonValueKind::Array) {
            error = m_source.errorAt(
                m_topStart, Message(WINDOW_TEXT("CoreMessage", "the text is %1: there are no members to model"),
                                    {Message(valueKindText(kind))}));
            return false;
        }
        markEventEnd();
        m_addedPlace = m_open.empty() ? m_places.top() : m_open.back().array ? itemsPlace() : m_keyPlace;
        const std::uint32_t owner = m_open.empty() || m_open.back().array ? 0 : m_open.back().serial;
        m_places.record(m_addedPlace, owner, kind, text, truth);
        m_added = keeps() ? addNode(kind, text) : JsonNode::None;
        if (m_added != JsonNode::None)
            m_document.nodes[m_added].place = m_addedPlace;
        return true;
    }

    std::uint32_t itemsPlace()
    {
        Open& array = m_open.back();
        if (array.items == PlaceFacts::None)
            array.items = m_places.items(array.place);
        return array.items;
    }

    std::uint32_t addNode(JsonValueKind kind, std::string_view text)
    {
        auto& nodes = m_document.nodes;
        const auto index = static_cast<std::uint32_t>(nodes.size());
        JsonNode& node = nodes.emplace_back();
        node.kind = kind;
        if (!text.empty()) {
            node.textOffset = appendToPool(text);
            node.textLength = static_cast<std::uint32_t>(text.size());
        }
        if (!m_open.empty()) {
            Open& parent = m_open.back();
            if (!parent.array) {
                node.keyOffset = m_keyOffset;
                node.keyLength = m_keyLength;
            }
            if (parent.lastChild == JsonNode::None)
                nodes[parent.node].firstChild = index;
            else
                nodes[parent.lastChild].nextSibling = index;
            parent.lastChild = index;
        }
        return index;
    }

    bool open(JsonValueKind kind)
    {
        if (!add(kind, {}))
            return false;
        m_open.push_back({m_added, JsonNode::None, kind == JsonValueKind::Array, m_addedPlace,
                          kind == JsonValueKind::Object ? m_places.newObject() : 0});
        return true;
    }

    bool close(rapidjson::SizeType count)
    {
        if (m_open.back().node != JsonNode::None)
            m_document.nodes[m_open.back().node].count = count;
        m_open.pop_back();
        markEventEnd();
        return true;
    }

    // The text up to here is read and checked: the source need not keep it.
    void markEventEnd()
    {
        m_eventEnd = m_source.Tell();
        m_source.keepFrom(m_eventEnd);
    }

    bool checkSurrogates(const char* s, std::size_t length)
    {
        if (!holdsEncodedSurrogate(s, length)) {
            markEventEnd();
            return true;
        }
        const std::size_t at = m_eventEnd + loneLowSurrogateEscape(m_source.held(m_eventEnd));
        error = m_source.errorAt(
            at, Message(WINDOW_TEXT(
                    "CoreMessage", "a low surrogate escape (\\uDC00 to \\uDFFF) must follow a high surrogate escape")));
        return false;
    }

    Source& m_source;
    std::size_t m_topStart;  // where the top value starts
    JsonDocument& m_document;
    PlaceRecorder m_places;
    bool m_allItems;
    std::vector<Open> m_open;
    std::uint32_t m_added = JsonNode::None;
    std::uint32_t m_addedPlace = PlaceFacts::None;
    std::uint32_t m_keyPlace = PlaceFacts::None;  // the place of the member whose key was read last
    std::uint32_t m_keyOffset = 0;
    std::uint32_t m_keyLength = 0;
    std::size_t m_eventEnd = 0;  // where the text after the last event starts
};

// The whole text in memory, as the reader's input stream, with what the builder
// asks of a stream beside it.
class WholeText {
public:
    using Ch = char;

    explicit WholeText(std::string_view text) : m_text(text) {}

    Ch Peek() const { return m_at == m_text.size() ? '\0' : m_text[m_at]; }
    Ch Take() { return m_at == m_text.size() ? '\0' : m_text[m_at++]; }
    std::size_t Tell() const { return m_at; }
    const char* here() const { return m_text.data() + m_at; }
    const char* heldEnd() const { return m_text.data() + m_text.size(); }
    void moveTo(const char* at) { m_at = static_cast<std::size_t>(at - m_text.data()); }

    void keepFrom(std::size_t) {}
    std::string_view held(std::size_t offset) const { return m_text.substr(offset, m_at - offset); }
    std::optional<char> byteAt(std::size_t offset) const
    {
        return offset < m_text.size() ? std::optional<char>(m_text[offset]) : std::nullopt;
    }
    ParseError errorAt(std::size_t offset, Message reason) const
    {
        return parseErrorAt(m_text, offset, std::move(reason));
    }
    bool tooLarge() const { return false; }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

Message controlCharacterReason(unsigned char c)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string code = "U+00";
    code += hex[c >> 4];
    code += hex[c & 15];
    return Message(WINDOW_TEXT("CoreMessage", "control character %1 must be written as an escape inside a string"),
                   {code});
}

// Why the reader stopped at offset; at is the byte there, none at the end of the text.
Message reasonFor(rapidjson::ParseErrorCode code, std::size_t offset, std::optional<char> at)
{
    using namespace rapidjson;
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

template <typename Source>
ParseOutcome parse(Source& source, const ParseOptions& options)
{
    // The top value starts after the white space: the reader would skip it too.
    for (char c = source.Peek(); c == ' ' || c == '\t' || c == '\r' || c == '\n'; c = source.Peek())
        source.Take();
    const std::size_t topStart = source.Tell();
    source.keepFrom(topStart);

    auto document = std::make_shared<JsonDocument>();
    DocumentBuilder<Source> builder(source, topStart, *document, options.allItems);
    const rapidjson::ParseResult result = DocumentReader<Source, DocumentBuilder<Source>>(source, builder).read();
    ParseOutcome outcome;
    if (source.tooLarge()) {
        outcome.error = parseErrorAt({}, 0, Message(kJsonTextTooLarge));
    } else if (builder.error) {
        outcome.error = std::move(builder.error);
    } else if (result.IsError()) {
        outcome.error =
            source.errorAt(result.Offset(), reasonFor(result.Code(), result.Offset(), source.byteAt(result.Offset())));
    } else if (const std::optional<char> after = source.byteAt(source.Tell())) {
        // The reader takes a NUL byte for the end of the text.
        outcome.error = source.errorAt(source.Tell(), reasonFor(rapidjson::kParseErrorNone, source.Tell(), after));
    } else if (options.allItems) {
        if (!document->placesComplete) {
            outcome.error = ParseError();
            outcome.error->located = false;  // the reason concerns the whole text
            outcome.error->reason = Message(kTooManyPlaces);
        } else
            outcome.document = std::make_shared<JsonDocument>(mergedDocument(std::move(*document)));
    } else {
        outcome.document = std::move(document);
    }
    return outcome;
}

}  // namespace

ParseOutcome parseJsonObject(std::string_view text, const ParseOptions& options)
{
    if (text.size() >= kJsonTextSizeLimit) {
        ParseOutcome outcome;
        outcome.error = parseErrorAt(text, 0, Message(kJsonTextTooLarge));
        return outcome;
    }
    WholeText source(text);
    return parse(source, options);
}

ParseOutcome parseJsonObject(TextSource& text, const ParseOptions& options)
{
    ChunkedText source(text);
    return parse(source, options);
}

}  // namespace jsonvelmora
