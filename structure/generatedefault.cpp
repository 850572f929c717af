#include "jsontreetag.h"

#include "numbertext.h"

namespace {

Menu SharedMenu(LineList entries)
{
    return std::make_shared<const LineList>(std::move(entries));
}

const Menu& NumberTypes()
{
    static const Menu types = SharedMenu({"char", "unsigned char", "short", "unsigned short", "int", "unsigned int",
                                          "long", "unsigned long", "long long", "unsigned long long", "int64_t",
                                          "uint64_t", "float", "double", "NSInteger", "NSUInteger", "NSNumber"});
    return types;
}

const Menu& ArrayTypes()
{
    static const Menu types = SharedMenu({"NSArray", "NSMutableArray"});
    return types;
}

const Menu& StringTypes()
{
    static const Menu types = SharedMenu({"NSString", "NSMutableString"});
    return types;
}

const Menu& StorageTypes()
{
    static const Menu types = SharedMenu({"strong", "retain", "weak", "assign"});
    return types;
}

const Menu& AssignOnly()
{
    static const Menu types = SharedMenu({"assign"});
    return types;
}

}  // namespace

void JsonTreeTag::GenerateDefault()
{
    StorageTypeList.reset();
    GeneratedTypeList.reset();
    GeneratedName = Key;
    switch (ValueKindOf(Value)) {
    case vkNull:
        GeneratedType = "NSNull";
        StorageType = "strong";
        StorageTypeList = StorageTypes();
        break;
    case vkObject:
        GeneratedType = std::string("T").append(GeneratedName.view());
        // The only menu of its own: it begins with the tag's class name.
        GeneratedTypeList = SharedMenu({GeneratedType.str(), "NSDictionary", "NSMutableDictionary"});
        StorageType = "strong";
        StorageTypeList = StorageTypes();
        break;
    case vkArray:
        GeneratedType = "NSArray";
        GeneratedTypeList = ArrayTypes();
        StorageType = "strong";
        StorageTypeList = StorageTypes();
        // Only an array whose first element is an object has an item class.
        if (SelfObject)
            ArrayItemType = GeneratedName.str() + "_Item";
        break;
    case vkNumber:
        GeneratedType = DefaultNumberType(Value.text());
        GeneratedTypeList = NumberTypes();
        StorageType = "assign";
        StorageTypeList = StorageTypes();
        break;
    case vkString:
        GeneratedType = "NSString";
        GeneratedTypeList = StringTypes();
        StorageType = "strong";
        StorageTypeList = StorageTypes();
        break;
    case vkBoolean:
        GeneratedType = "BOOL";
        StorageType = "assign";
        StorageTypeList = AssignOnly();
        break;
    }
}
