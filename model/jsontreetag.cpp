/*
 * Gives each new tag to the list that owns it, so callers hold a plain pointer that lasts only
 * until the list drops the tag.
 */
#include "jsontreetag.h"

#include <utility>

TJSONTreeTag::TJSONTreeTag(JsonObject parentObject, JsonObject selfObject, std::string key, JsonValue value)
    : ParentObject(std::move(parentObject)), SelfObject(std::move(selfObject)), Key(std::move(key)), Value(value)
{
}

TJSONTreeTag* TJSONTreeTag::Create(TagList& registry, JsonObject ParentObject, JsonObject SelfObject, std::string Key,
                                   JsonValue Value)
{
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<TJSONTreeTag> tag(
        new TJSONTreeTag(std::move(ParentObject), std::move(SelfObject), std::move(Key), Value));
    registry.push_back(std::move(tag));
    return registry.back().get();
}
