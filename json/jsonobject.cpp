#include "jsonobject.h"

#include <utility>

JsonObject::JsonObject(std::shared_ptr<const JsonDocument> document, std::uint32_t index)
    : m_document(std::move(document)),
      m_index(index)
{
}

JsonValue JsonObject::member(std::string_view key) const
{
    for (Cursor c = First(); !c.EoF(); c.Next()) {
        if (c.CurrentKey() == key)
            return c.CurrentValue();
    }
    return {};
}

JsonObject JsonObject::GetObject(std::string_view key) const
{
    const JsonValue found = member(key);
    return found.isSet() && found.kind() == vkObject ? wrap(found) : JsonObject();
}

JsonObject JsonObject::wrap(const JsonValue& objectValue) const
{
    return {m_document, objectValue.index()};
}
