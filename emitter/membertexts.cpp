#include "membertexts.h"

#include "stringliteral.h"
#include "templates.h"

#include "../model/jsontreetag.h"
#include "../model/structurenode.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// The scalar number types and the NSNumber selector that converts to each.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kSelectors = {{
    {"char", "charValue"},
    {"unsigned char", "unsignedCharValue"},
    {"short", "shortValue"},
    {"unsigned short", "unsignedShortValue"},
    {"int", "intValue"},
    {"unsigned int", "unsignedIntValue"},
    {"long", "longValue"},
    {"unsigned long", "unsignedLongValue"},
    {"long long", "longLongValue"},
    {"int64_t", "longLongValue"},
    {"unsigned long long", "unsignedLongLongValue"},
    {"uint64_t", "unsignedLongLongValue"},
    {"float", "floatValue"},
    {"double", "doubleValue"},
    {"NSInteger", "integerValue"},
    {"NSUInteger", "unsignedIntegerValue"},
}};

std::string_view SelectorFor(const std::string& type)
{
    for (const auto& [name, selector] : kSelectors) {
        if (type == name)
            return selector;
    }
    return {};
}

}  // namespace

std::string MemberTypeText(const TJSONTreeTag& tag)
{
    switch (ValueKindOf(tag.Value)) {
    case vkNumber:
        return tag.GeneratedType == "NSNumber" ? FillTemplate(templates::kPointerType, tag.GeneratedType)
                                               : tag.GeneratedType;
    case vkBoolean:
        return tag.GeneratedType;
    default:
        return FillTemplate(templates::kPointerType, tag.GeneratedType);
    }
}

std::string ArrayItemComment(const TJSONTreeTag& tag, const StructureNode& node)
{
    if (ValueKindOf(tag.Value) == vkArray && tag.SelfObject)
        return FillTemplate(templates::kArrayItemComment, node.tag->ArrayItemType);
    return {};
}

std::string MemberInitializer(const TJSONTreeTag& tag, bool& NeedsClass)
{
    NeedsClass = false;
    const std::string& name = tag.GeneratedName;
    const std::string& type = tag.GeneratedType;
    const std::string key = LiteralContents(tag.Key);
    switch (ValueKindOf(tag.Value)) {
    case vkObject:
        if (type == "NSDictionary")
            break;
        if (type == "NSMutableDictionary")
            return FillTemplate(templates::kMutableDictionary, name, key);
        NeedsClass = true;
        return FillTemplate(templates::kNestedClass, name, type, key);
    case vkNumber:
        if (const std::string_view selector = SelectorFor(type); !selector.empty())
            return FillTemplate(templates::kConverting, name, key, selector);
        break;
    case vkString:
        if (type == "NSMutableString")
            return FillTemplate(templates::kMutableString, name, key);
        break;
    case vkBoolean:
        return FillTemplate(templates::kBoolean, name, key);
    case vkNull:
    case vkArray:
        break;
    }
    return FillTemplate(templates::kPlain, name, key);
}
