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

// The Foundation classes a null-safe read checks a member against, by declared
// type: a mutable class is checked as its immutable one, since the JSON reader
// gives immutable values. Any other type (id, a class of the user's) is checked
// only against NSNull: there is no class to name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kCheckedClasses = {{
    {"NSString", "NSString"},
    {"NSMutableString", "NSString"},
    {"NSNumber", "NSNumber"},
    {"NSArray", "NSArray"},
    {"NSMutableArray", "NSArray"},
    {"NSDictionary", "NSDictionary"},
    {"NSMutableDictionary", "NSDictionary"},
    {"NSNull", "NSNull"},
}};

// The entry of table for type, or an empty text when it has none.
template <std::size_t N>
std::string_view Lookup(const std::array<std::pair<std::string_view, std::string_view>, N>& table,
                        std::string_view type)
{
    for (const auto& [name, entry] : table) {
        if (type == name)
            return entry;
    }
    return {};
}

std::string_view SelectorFor(std::string_view type)
{
    return Lookup(kSelectors, type);
}

// A null-safe statement that assigns the member as it is read.
std::string SafeRead(std::string_view name, std::string_view key, std::string_view type)
{
    const std::string_view checked = Lookup(kCheckedClasses, type);
    return checked.empty() ? FillTemplate(templates::kSafeUnchecked, name, key)
                           : FillTemplate(templates::kSafeChecked, name, key, checked);
}

}  // namespace

std::string MemberTypeText(const JsonTreeTag& tag)
{
    switch (ValueKindOf(tag.Value)) {
    case vkNumber:
        return tag.GeneratedType == "NSNumber" ? FillTemplate(templates::kPointerType, tag.GeneratedType)
                                               : tag.GeneratedType.str();
    case vkBoolean:
        return tag.GeneratedType.str();
    default:
        // id is a pointer already: "id*" could hold no object.
        return tag.GeneratedType == "id" ? tag.GeneratedType.str()
                                         : FillTemplate(templates::kPointerType, tag.GeneratedType);
    }
}

std::string ArrayItemComment(const JsonTreeTag& tag, const StructureNode& node)
{
    if (tag.IsArrayOfObjects())
        return FillTemplate(templates::kArrayItemComment, node.tag->ArrayItemType);
    return {};
}

std::string MemberInitializer(const JsonTreeTag& tag, bool& NeedsClass, bool nullSafe)
{
    NeedsClass = false;
    const std::string_view name = tag.GeneratedName;
    const std::string_view type = tag.GeneratedType;
    const std::string key = LiteralContents(tag.Key);
    switch (ValueKindOf(tag.Value)) {
    case vkObject:
        if (type == "NSDictionary")
            break;
        if (type == "NSMutableDictionary")
            return nullSafe ? FillTemplate(templates::kSafeMutableDictionary, name, key, key)
                            : FillTemplate(templates::kMutableDictionary, name, key);
        NeedsClass = true;
        return nullSafe ? FillTemplate(templates::kSafeNestedClass, name, key, type, key)
                        : FillTemplate(templates::kNestedClass, name, type, key);
    case vkNumber:
        if (const std::string_view selector = SelectorFor(type); !selector.empty())
            return FillTemplate(nullSafe ? templates::kSafeConverting : templates::kConverting, name, key, selector);
        break;
    case vkString:
        if (type == "NSMutableString")
            return nullSafe ? FillTemplate(templates::kSafeMutableString, name, key, key)
                            : FillTemplate(templates::kMutableString, name, key);
        break;
    case vkBoolean:
        return FillTemplate(nullSafe ? templates::kSafeBoolean : templates::kBoolean, name, key);
    case vkArray:
        // Without the option the class emitter writes the copy of a mutable array.
        if (nullSafe && type == "NSMutableArray")
            return FillTemplate(templates::kSafeMutableArray, name, key, key);
        break;
    case vkNull:
        break;
    }
    return nullSafe ? SafeRead(name, key, type) : FillTemplate(templates::kPlain, name, key);
}
