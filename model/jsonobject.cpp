/*
 * Gives read access to a shared document by node index. Each object or array holds a share of the
 * document, which keeps it alive, and lookups walk the links between nodes.
 */
#include "jsonobject.h"

#include <utility>

JsonObject::JsonObject(std::shared_ptr<const JsonDocument> document, std::uint32_t index)
    : m_document(std::move(document)), m_index(index)
{
}

// Searches from the first member, so a duplicate key yields its first occurrence; no match yields
// an unset value.
JsonValue JsonObject::member(std::string_view key) const
{
    for (Cursor c = First(); !c.EoF(); c.Next()) {
        if (c.CurrentKey() == key)
            return c.CurrentValue();
    }
    return {};
}

// A missing key and a value of another kind both give an empty object.
JsonObject JsonObject::GetObject(std::string_view key) const
{
    const JsonValue found = member(key);
    return found.isSet() && found.kind() == vkObject ? wrap(found) : JsonObject();
}

JsonArray JsonObject::GetArray(std::string_view key) const
{
    const JsonValue found = member(key);
    return found.isSet() && found.kind() == vkArray ? JsonArray(m_document, found.index()) : JsonArray();
}

JsonObject JsonObject::wrap(const JsonValue& objectValue) const
{
    return {m_document, objectValue.index()};
}

JsonArray::JsonArray(std::shared_ptr<const JsonDocument> document, std::uint32_t index)
    : m_document(std::move(document)), m_index(index)
{
}

// Takes one step per index, so visiting a whole array this way costs quadratic time.
JsonValue JsonArray::element(std::uint32_t index) const
{
    JsonValue e = value().firstChild();
    for (; index > 0; --index)
        e = e.nextSibling();
    return e;
}

JsonObject JsonArray::GetObject(std::uint32_t index) const
{
    const JsonValue e = element(index);
    return e.kind() == vkObject ? JsonObject(m_document, e.index()) : JsonObject();
}
