#pragma once

#include "jsontreetag.h"

#include <string_view>

namespace jsonvelmora {

// A field of a tag that the user can edit: one column of the name and type
// grid, the item class of an array of objects, or whether a member is required.
enum class TagField { Name, Type, Storage, ItemClass, Presence, Default, FallbackKeys };

inline constexpr int kTagFieldCount = 7;

// The tag's text for the field.
inline CompactText& fieldText(JsonTreeTag& tag, TagField field)
{
    switch (field) {
    case TagField::Name: return tag.generatedName;
    case TagField::Type: return tag.generatedType;
    case TagField::Storage: return tag.storageType;
    case TagField::ItemClass: return tag.arrayItemType;
    case TagField::Default: return tag.defaultValue;
    case TagField::FallbackKeys: return tag.fallbackKeys;
    case TagField::Presence: break;
    }
    return tag.presence;
}

// How messages and project files name the field: "name", "type", "storage", "item class",
// "presence", "default", "fallback keys".
inline std::string_view tagFieldName(TagField field)
{
    constexpr std::string_view names[] = {"name",     "type",    "storage",      "item class",
                                          "presence", "default", "fallback keys"};
    return names[static_cast<int>(field)];
}

}  // namespace jsonvelmora
