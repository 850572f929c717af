#pragma once

#include "jsonvalue.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace jsonvelmora {

// A counted reference to an object of a document, or to its top value when
// that is an array: while any JsonObject of a document exists, the document
// stays alive. Empty when default-made.
class JsonObject {
public:
    // Walks the members of the object in text order.
    class Cursor {
    public:
        explicit Cursor(JsonValue member) : m_member(member) {}
        bool eoF() const { return !m_member.isSet(); }
        void next() { m_member = m_member.nextSibling(); }
        std::string_view currentKey() const { return m_member.key(); }
        JsonValue currentValue() const { return m_member; }

    private:
        JsonValue m_member;
    };

    JsonObject() = default;
    JsonObject(std::shared_ptr<const JsonDocument> document, std::uint32_t index);

    bool isSet() const { return m_document != nullptr; }
    explicit operator bool() const { return isSet(); }

    // The object value itself.
    JsonValue value() const { return {m_document.get(), m_index}; }
    const std::shared_ptr<const JsonDocument>& document() const { return m_document; }
    // Both refer to the same object of the same document.
    bool sameAs(const JsonObject& other) const { return m_document == other.m_document && m_index == other.m_index; }

    Cursor first() const { return Cursor(value().firstChild()); }
    // The first member with this key, or an unset value when there is none.
    JsonValue member(std::string_view key) const;
    // A new reference to the object that is the first member with this key;
    // empty when that member is missing or not an object.
    JsonObject getObject(std::string_view key) const;
    // A new reference to a value of this document that is an object.
    JsonObject wrap(const JsonValue& objectValue) const;

private:
    std::shared_ptr<const JsonDocument> m_document;
    std::uint32_t m_index = 0;
};

}  // namespace jsonvelmora
