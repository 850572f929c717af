#include "memberfit.h"

#include "structure/jsontreetag.h"
#include "numberfit.h"
#include "objcnames.h"

#include <array>
#include <string>

namespace jsonvelmora {

namespace {

bool isDictionaryType(std::string_view type)
{
    return type == "NSDictionary" || type == "NSMutableDictionary";
}

// A type the emitter declares without "*": the scalar number types, BOOL and
// the other C scalars.
bool isScalarType(std::string_view type)
{
    return isScalarNumberType(type) || isMultiWordCType(type) || type == "BOOL" || type == "bool" || type == "_Bool";
}

// A type Foundation or the C library declares that is no class: a pointer to
// it cannot hold an object.
bool isOtherFoundationType(std::string_view type)
{
    const ReservedName* entry = classNameClash(type);
    return entry != nullptr && entry->clash == NameClash::FoundationName;
}

bool isFoundationClass(std::string_view type)
{
    const ReservedName* entry = classNameClash(type);
    return entry != nullptr && entry->clash == NameClash::FoundationClass;
}

}  // namespace

bool isObjectMember(const JsonTreeTag& tag, std::string_view type)
{
    switch (valueKindOf(tag.value)) {
    case JsonValueKind::Number:
    case JsonValueKind::Boolean: return type == "NSNumber" || type == "id";
    default: return true;
    }
}

std::string kindDefaultType(const JsonTreeTag& tag)
{
    switch (valueKindOf(tag.value)) {
    case JsonValueKind::Number: return std::string(fittingNumberType(tag.value.text()));
    case JsonValueKind::Boolean: return "BOOL";
    case JsonValueKind::String: return "NSString";
    case JsonValueKind::Null: return "NSNull";
    case JsonValueKind::Array: return "NSArray";
    case JsonValueKind::Object: return "NSDictionary";
    }
    return {};
}

Message typeKindProblem(const JsonTreeTag& tag)
{
    const std::string_view type = tag.generatedType;
    switch (valueKindOf(tag.value)) {
    case JsonValueKind::Number:
        // Any other type gets the plain object from the dictionary.
        if (isScalarNumberType(type) || type == "NSNumber" || type == "id")
            return {};
        if (isScalarType(type) || isFoundationClass(type) || isOtherFoundationType(type))
            return Message(WINDOW_TEXT("CoreMessage", "a number cannot be read into %1"), {std::string(type)});
        return {};
    case JsonValueKind::Boolean:
        // NSNumber and id hold the boolean as the dictionary gives it.
        if ((isScalarType(type) && !isMultiWordCType(type)) || type == "NSNumber" || type == "id")
            return {};
        if (isFoundationClass(type) || isOtherFoundationType(type) || isMultiWordCType(type))
            return Message(WINDOW_TEXT("CoreMessage", "a boolean is read as BOOL, which %1 cannot hold"),
                           {std::string(type)});
        return {};
    case JsonValueKind::Object:
        // An object is a class of its own unless typed as a dictionary; class names are checked as such.
        return {};
    case JsonValueKind::Array:
        if (tag.selfObject && isFoundationClass(type) && type != "NSArray" && type != "NSMutableArray" &&
            type != "NSObject")
            return Message(
                WINDOW_TEXT("CoreMessage", "an array of objects is built as an NSMutableArray, which %1 cannot hold"),
                {std::string(type)});
        [[fallthrough]];
    case JsonValueKind::String:
    case JsonValueKind::Null:
        // id is declared as it is: it holds any object.
        if (isScalarType(type) || (isOtherFoundationType(type) && type != "id"))
            return Message(
                WINDOW_TEXT("CoreMessage",
                            "the member is declared as %1*, which cannot hold the object the dictionary gives"),
                {std::string(type)});
        return {};
    }
    return {};
}

bool isKnownStorage(std::string_view storage)
{
    static constexpr std::array<std::string_view, 6> kKnown = {"assign", "copy", "retain",
                                                               "strong", "weak", "unsafe_unretained"};
    for (const std::string_view known : kKnown) {
        if (storage == known)
            return true;
    }
    return false;
}

bool isFreshObject(const JsonTreeTag& tag, std::string_view type)
{
    return valueKindOf(tag.value) == JsonValueKind::Object && !isDictionaryType(type);
}

}  // namespace jsonvelmora
