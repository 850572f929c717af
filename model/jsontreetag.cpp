#include "jsontreetag.h"

#include <stdexcept>
#include <utility>

TagList* TagRegistry = nullptr;

TJSONTreeTag::TJSONTreeTag(JsonObject parentObject, JsonObject selfObject, std::string key, JsonValue value)
    : ParentObject(std::move(parentObject)), SelfObject(std::move(selfObject)), Key(std::move(key)), Value(value)
{
}

TJSONTreeTag* TJSONTreeTag::Create(JsonObject ParentObject, JsonObject SelfObject, std::string Key, JsonValue Value)
{
    if (TagRegistry == nullptr)
        throw std::logic_error("a tag needs a wizard model to own it");
    std::unique_ptr<TJSONTreeTag> tag(
        new TJSONTreeTag(std::move(ParentObject), std::move(SelfObject), std::move(Key), Value));
    TagRegistry->push_back(std::move(tag));
    return TagRegistry->back().get();
}
