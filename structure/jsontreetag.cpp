#include "jsontreetag.h"

#include <utility>

JsonTreeTag::JsonTreeTag(Registration, JsonObject parentObject, JsonObject selfObject, std::string_view key,
                         JsonValue value)
    : ParentObject(std::move(parentObject)),
      SelfObject(std::move(selfObject)),
      Key(key),
      Value(value)
{
}

JsonTreeTag* JsonTreeTag::Create(TagList& registry, JsonObject ParentObject, JsonObject SelfObject,
                                 std::string_view Key, JsonValue Value)
{
    return registry.emplace_back(Registration(), std::move(ParentObject), std::move(SelfObject), Key, Value);
}

std::string_view JsonTreeTag::ClassName() const
{
    return ValueKindOf(Value) == vkArray ? ArrayItemType.view() : GeneratedType.view();
}
