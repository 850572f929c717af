#pragma once

#include "documentreader.h"
#include "jsondocument.h"
#include "jsonparser.h"
#include "parseerror.h"
#include "placerecorder.h"

#include <rapidjson/error/error.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jsonvelmora {

// Offset in token of its first \uDC00-\uDFFF escape that does not follow a high
// surrogate escape; its size when there is none. The token is raw text that
// starts between tokens.
std::size_t loneLowSurrogateEscape(std::string_view token);
// A lone low surrogate escape decodes to ED B0..BF in the reader's output;
// raw bytes like that never pass its UTF-8 check, so they come from an escape.
bool holdsEncodedSurrogate(const char* s, std::size_t length);

inline constexpr const char* kNumberOutOfRange =
    WINDOW_TEXT("CoreMessage", "number out of range: its magnitude exceeds the largest double (about 1.8e308)");

// Whether a JSON number literal's magnitude is beyond the largest double.
// Numbers too small for a double are fine: they are 0, as is a zero mantissa
// with any exponent (0e400, -0E+999).
bool exceedsDouble(std::string_view literal);

// Why the reader stopped at offset; at is the byte there, none at the end of the text.
Message reasonFor(rapidjson::ParseErrorCode code, std::size_t offset, std::optional<char> at);

// Builds the flat document from the reader's events, keeping only what the
// structure walk reads: every object member, and of each array its first
// element in full. Later elements are validated as strictly as the rest, and
// counted by the reader, but get no nodes and no pool text; every value, kept
// or not, adds to the facts of its place. When every item counts, no node is
// kept: the document is made from the places once the text is read. Source is
// the reader's input stream, which keeps the text of the token being read.
// Several texts read as samples of one API share the document and its places.
template <typename Source>
class DocumentBuilder {
public:
    // keepsNodes: first items get nodes; topKind: the kind the top value must
    // have (the first sample's), when there is one.
    DocumentBuilder(Source& source, std::size_t topStart, JsonDocument& document, PlaceRecorder& places,
                    bool keepsNodes, std::optional<JsonValueKind> topKind)
        : m_source(source),
          m_topStart(topStart),
          m_document(document),
          m_places(places),
          m_keepsNodes(keepsNodes),
          m_topKind(topKind)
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
        if (!m_keepsNodes)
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
        if (m_open.empty() && m_topKind && kind != *m_topKind) {
            error = m_source.errorAt(
                m_topStart, Message(WINDOW_TEXT("CoreMessage", "the top value is %1, but the first sample's is %2"),
                                    {Message(valueKindText(kind)), Message(valueKindText(*m_topKind))}));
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
    PlaceRecorder& m_places;
    bool m_keepsNodes;
    std::optional<JsonValueKind> m_topKind;
    std::vector<Open> m_open;
    std::uint32_t m_added = JsonNode::None;
    std::uint32_t m_addedPlace = PlaceFacts::None;
    std::uint32_t m_keyPlace = PlaceFacts::None;  // the place of the member whose key was read last
    std::uint32_t m_keyOffset = 0;
    std::uint32_t m_keyLength = 0;
    std::size_t m_eventEnd = 0;  // where the text after the last event starts
};

// Reads the text of source into document, its facts into places: every
// value, its nodes too when keepsNodes. Why the text is refused, if it is.
template <typename Source>
std::optional<ParseError> readDocument(Source& source, JsonDocument& document, PlaceRecorder& places, bool keepsNodes,
                                       std::optional<JsonValueKind> topKind = std::nullopt)
{
    // The top value starts after the white space: the reader would skip it too.
    for (char c = source.Peek(); c == ' ' || c == '\t' || c == '\r' || c == '\n'; c = source.Peek())
        source.Take();
    const std::size_t topStart = source.Tell();
    source.keepFrom(topStart);

    DocumentBuilder<Source> builder(source, topStart, document, places, keepsNodes, topKind);
    const rapidjson::ParseResult result = DocumentReader<Source, DocumentBuilder<Source>>(source, builder).read();
    if (source.tooLarge())
        return parseErrorAt({}, 0, Message(kJsonTextTooLarge));
    if (builder.error)
        return std::move(builder.error);
    if (result.IsError())
        return source.errorAt(result.Offset(),
                              reasonFor(result.Code(), result.Offset(), source.byteAt(result.Offset())));
    // The reader takes a NUL byte for the end of the text.
    if (const std::optional<char> after = source.byteAt(source.Tell()))
        return source.errorAt(source.Tell(), reasonFor(rapidjson::kParseErrorNone, source.Tell(), after));
    return std::nullopt;
}

}  // namespace jsonvelmora
