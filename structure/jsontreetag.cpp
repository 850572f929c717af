/*
 * Constructs tags directly inside the list that owns them and picks the class name a tag stands
 * for. The constructor is public so the list can call it, but its Registration argument can be
 * made only by JsonTreeTag, which leaves create as the way in.
 */
#include "jsontreetag.h"

#include <utility>

namespace jsonvelmora {

JsonTreeTag::JsonTreeTag(Registration, JsonObject parentObject, JsonObject selfObject, std::string_view key,
                         JsonValue value)
    : parentObject(std::move(parentObject)),
      selfObject(std::move(selfObject)),
      key(key),
      value(value)
{
}

JsonTreeTag* JsonTreeTag::create(TagList& registry, JsonObject parentObject, JsonObject selfObject,
                                 std::string_view key, JsonValue value)
{
    return registry.emplace_back(Registration(), std::move(parentObject), std::move(selfObject), key, value);
}

std::string_view JsonTreeTag::className() const
{
    return valueKindOf(value) == JsonValueKind::Array ? arrayItemType.view() : generatedType.view();
}

}  // namespace jsonvelmora
