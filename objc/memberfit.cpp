#include "memberfit.h"

#include "structure/jsontreetag.h"
#include "numberfit.h"
#include "objcnames.h"

#include <array>
#include <string>

namespace {

bool IsDictionaryType(std::string_view type)
{
    return type == "NSDictionary" || type == "NSMutableDictionary";
}

// A type the emitter declares without "*": the scalar number types, BOOL and
// the other C scalars.
bool IsScalarType(std::string_view type)
{
    return IsScalarNumberType(type) || IsMultiWordCType(type) || type == "BOOL" || type == "bool" || type == "_Bool";
}

// A type Foundation or the C library declares that is no class: a pointer to
// it cannot hold an object.
bool IsOtherFoundationType(std::string_view type)
{
    const ReservedName* entry = ClassNameClash(type);
    return entry != nullptr && entry->clash == NameClash::FoundationName;
}

bool IsFoundationClass(std::string_view type)
{
    const ReservedName* entry = ClassNameClash(type);
    return entry != nullptr && entry->clash == NameClash::FoundationClass;
}

}  // namespace

bool IsObjectMember(const JsonTreeTag& tag, std::string_view type)
{
    switch (ValueKindOf(tag.Value)) {
    case vkNumber:
    case vkBoolean: return type == "NSNumber" || type == "id";
    default: return true;
    }
}

std::string KindDefaultType(const JsonTreeTag& tag)
{
    switch (ValueKindOf(tag.Value)) {
    case vkNumber: return std::string(FittingNumberType(tag.Value.text()));
    case vkBoolean: return "BOOL";
    case vkString: return "NSString";
    case vkNull: return "NSNull";
    case vkArray: return "NSArray";
    case vkObject: return "NSDictionary";
    }
    return {};
}

std::string TypeKindProblem(const JsonTreeTag& tag)
{
    const std::string_view type = tag.GeneratedType;
    switch (ValueKindOf(tag.Value)) {
    case vkNumber:
        // Any other type gets the plain object from the dictionary.
        if (IsScalarNumberType(type) || type == "NSNumber" || type == "id")
            return {};
        if (IsScalarType(type) || IsFoundationClass(type) || IsOtherFoundationType(type))
            return "a number cannot be read into " + std::string(type);
        return {};
    case vkBoolean:
        // NSNumber and id hold the boolean as the dictionary gives it.
        if ((IsScalarType(type) && !IsMultiWordCType(type)) || type == "NSNumber" || type == "id")
            return {};
        if (IsFoundationClass(type) || IsOtherFoundationType(type) || IsMultiWordCType(type))
            return "a boolean is read as BOOL, which " + std::string(type) + " cannot hold";
        return {};
    case vkObject:
        // An object is a class of its own unless typed as a dictionary; class names are checked as such.
        return {};
    case vkArray:
        if (tag.SelfObject && IsFoundationClass(type) && type != "NSArray" && type != "NSMutableArray" &&
            type != "NSObject")
            return "an array of objects is built as an NSMutableArray, which " + std::string(type) + " cannot hold";
        [[fallthrough]];
    case vkString:
    case vkNull:
        // id is declared as it is: it holds any object.
        if (IsScalarType(type) || (IsOtherFoundationType(type) && type != "id"))
            return "the member is declared as " + std::string(type) +
                   "*, which cannot hold the object the dictionary gives";
        return {};
    }
    return {};
}

bool IsKnownStorage(std::string_view storage)
{
    static constexpr std::array<std::string_view, 6> kKnown = {"assign", "copy", "retain",
                                                               "strong", "weak", "unsafe_unretained"};
    for (const std::string_view known : kKnown) {
        if (storage == known)
            return true;
    }
    return false;
}

bool IsFreshObject(const JsonTreeTag& tag, std::string_view type)
{
    return ValueKindOf(tag.Value) == vkObject && !IsDictionaryType(type);
}
