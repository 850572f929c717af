/*
 * Looks up members by walking an object's sibling nodes, and makes new references that share
 * ownership of the same document.
 */
#include "jsonobject.h"

#include <utility>

namespace jsonvelmora {

JsonObject::JsonObject(std::shared_ptr<const JsonDocument> document, std::uint32_t index)
    : m_document(std::move(document)),
      m_index(index)
{
}

JsonValue JsonObject::member(std::string_view key) const
{
    // The walk is linear and stops at the first match, so a repeated key yields its earliest
    // value.
    for (Cursor c = first(); !c.eoF(); c.next()) {
        if (c.currentKey() == key)
            return c.currentValue();
    }
    return {};
}

JsonObject JsonObject::getObject(std::string_view key) const
{
    const JsonValue found = member(key);
    return found.isSet() && found.kind() == JsonValueKind::Object ? wrap(found) : JsonObject();
}

JsonObject JsonObject::wrap(const JsonValue& objectValue) const
{
    return {m_document, objectValue.index()};
}

}  // namespace jsonvelmora
