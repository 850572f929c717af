#pragma once

#include "jsondocument.h"

#include <cstdint>
#include <string_view>

namespace jsonvelmora {

// A plain, non-owning reference to one value of a document. It stays valid as
// long as something keeps the document alive.
class JsonValue {
public:
    JsonValue() = default;
    JsonValue(const JsonDocument* document, std::uint32_t index) : m_document(document), m_index(index) {}

    bool isSet() const { return m_document != nullptr; }
    const JsonDocument* document() const { return m_document; }
    std::uint32_t index() const { return m_index; }

    JsonValueKind kind() const { return m_document->node(m_index).kind; }
    // The member key under which this value stands in its object.
    std::string_view key() const { return m_document->key(m_index); }
    // A string's contents with escapes resolved, or a number's literal as written.
    std::string_view text() const { return m_document->text(m_index); }
    bool boolean() const { return m_document->node(m_index).truth; }
    std::uint32_t count() const { return m_document->node(m_index).count; }

    JsonValue firstChild() const { return at(m_document->node(m_index).firstChild); }
    JsonValue nextSibling() const { return at(m_document->node(m_index).nextSibling); }

    friend bool operator==(const JsonValue& a, const JsonValue& b)
    {
        return a.m_document == b.m_document && a.m_index == b.m_index;
    }

private:
    JsonValue at(std::uint32_t index) const
    {
        return index == JsonNode::None ? JsonValue() : JsonValue(m_document, index);
    }

    const JsonDocument* m_document = nullptr;
    std::uint32_t m_index = 0;
};

// The kind of a value of a parsed document.
inline JsonValueKind valueKindOf(const JsonValue& value)
{
    return value.kind();
}

}  // namespace jsonvelmora
