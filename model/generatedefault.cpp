/*
 * Derives a tag's default name, type and storage from its key and the kind of its JSON value,
 * along with the lists of alternatives. It can run again on the same tag, replacing the earlier
 * defaults.
 */
#include "jsontreetag.h"

#include "numbertext.h"

namespace {

// Built once on first use; each number tag receives its own copy.
const LineList& NumberTypes()
{
    static const LineList types = {"char",      "unsigned char", "short",          "unsigned short",
                                   "int",       "unsigned int",  "long",           "unsigned long",
                                   "long long", "unsigned long long", "int64_t",   "uint64_t",
                                   "float",     "double",        "NSInteger",      "NSUInteger",
                                   "NSNumber"};
    return types;
}

}  // namespace

void TJSONTreeTag::FillStorageTypeList()
{
    StorageTypeList = std::make_unique<LineList>(LineList{"strong", "retain", "weak", "assign"});
}

void TJSONTreeTag::GenerateDefault()
{
    // Null and boolean values set no type list, so an old one would remain without this reset.
    StorageTypeList.reset();
    GeneratedTypeList.reset();
    GeneratedName = Key;
    switch (ValueKindOf(Value)) {
    case vkNull:
        GeneratedType = "NSNull";
        StorageType = "strong";
        FillStorageTypeList();
        break;
    case vkObject:
        // The key "user" gives the type Tuser, which also heads the list of choices.
        GeneratedType = "T" + GeneratedName;
        GeneratedTypeList = std::make_unique<LineList>(LineList{GeneratedType, "NSDictionary", "NSMutableDictionary"});
        StorageType = "strong";
        FillStorageTypeList();
        break;
    case vkArray:
        GeneratedType = "NSArray";
        GeneratedTypeList = std::make_unique<LineList>(LineList{"NSArray", "NSMutableArray"});
        StorageType = "strong";
        FillStorageTypeList();
        // Only an array whose first element is an object has an item class.
        if (SelfObject)
            ArrayItemType = GeneratedName + "_Item";
        break;
    case vkNumber:
        // Chosen from the literal's text, so the value itself decides the type.
        GeneratedType = DefaultNumberType(Value.text());
        GeneratedTypeList = std::make_unique<LineList>(NumberTypes());
        StorageType = "assign";
        FillStorageTypeList();
        break;
    case vkString:
        GeneratedType = "NSString";
        GeneratedTypeList = std::make_unique<LineList>(LineList{"NSString", "NSMutableString"});
        StorageType = "strong";
        FillStorageTypeList();
        break;
    case vkBoolean:
        GeneratedType = "BOOL";
        StorageType = "assign";
        // BOOL is not an object, so ownership attributes do not apply. Numbers keep all four
        // choices because their types include NSNumber.
        StorageTypeList = std::make_unique<LineList>(LineList{"assign"});
        break;
    }
}
