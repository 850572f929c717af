#pragma once

#include "jsontreetag.h"

#include <string_view>

namespace jsonvelmora {

// A field of a tag that the user can edit: one column of the name and type
// grid, or the item class of an array of objects.
enum class TagField { Name, Type, Storage, ItemClass, Default, FallbackKeys };

inline constexpr int kTagFieldCount = 6;

// The tag's text for the field.
inline CompactText& fieldText(JsonTreeTag& tag, TagField field)
{
    switch (field) {
    case TagField::Name: return tag.generatedName;
    case TagField::Type: return tag.generatedType;
    case TagField::Storage: return tag.storageType;
    case TagField::Default: return tag.defaultValue;
    case TagField::FallbackKeys: return tag.fallbackKeys;
    case TagField::ItemClass: break;
    }
    return tag.arrayItemType;
}

// How messages and project files name the field: "name", "type", "storage", "item class",
// "default", "fallback keys".
inline std::string_view tagFieldName(TagField field)
{
    constexpr std::string_view names[] = {"name", "type", "storage", "item class", "default", "fallback keys"};
    return names[static_cast<int>(field)];
}

}  // namespace jsonvelmora
