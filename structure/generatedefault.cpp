/*
 * Sets a tag's generated name, type, storage and presence back to defaults chosen by the kind of
 * its JSON value. The fixed menus of choices are each built once, on first use, and shared between
 * tags; only an object's type menu is made anew for its tag.
 */
#include "jsontreetag.h"

#include "numbertext.h"
#include "presence.h"

namespace jsonvelmora {

namespace {

Menu sharedMenu(LineList entries)
{
    // The list is const because many tags hold the same one.
    return std::make_shared<const LineList>(std::move(entries));
}

const Menu& numberTypes()
{
    static const Menu types = sharedMenu({"char", "unsigned char", "short", "unsigned short", "int", "unsigned int",
                                          "long", "unsigned long", "long long", "unsigned long long", "int64_t",
                                          "uint64_t", "float", "double", "NSInteger", "NSUInteger", "NSNumber"});
    return types;
}

const Menu& arrayTypes()
{
    static const Menu types = sharedMenu({"NSArray", "NSMutableArray"});
    return types;
}

const Menu& stringTypes()
{
    static const Menu types = sharedMenu({"NSString", "NSMutableString"});
    return types;
}

const Menu& storageTypes()
{
    static const Menu types = sharedMenu({"strong", "retain", "weak", "assign"});
    return types;
}

const Menu& assignOnly()
{
    static const Menu types = sharedMenu({"assign"});
    return types;
}

}  // namespace

void JsonTreeTag::generateDefault()
{
    // Cleared first because not every kind sets both menus: null and boolean values leave the type
    // menu unset.
    storageTypeList.reset();
    generatedTypeList.reset();
    // Must come before the switch, which builds class names from it: key "user" holding an object
    // gives "Tuser", and key "items" holding an array of objects gives the item class
    // "items_Item".
    generatedName = key;
    // A tag without a parent object, such as the top value, gets an empty presence.
    presence = parentObject ? defaultPresence(*this) : std::string_view();
    defaultValue = std::string_view();
    fallbackKeys = std::string_view();
    switch (valueKindOf(value)) {
    case JsonValueKind::Null:
        generatedType = "NSNull";
        storageType = "strong";
        storageTypeList = storageTypes();
        break;
    case JsonValueKind::Object:
        generatedType = std::string("T").append(generatedName.view());
        // The only menu of its own: it begins with the tag's class name.
        generatedTypeList = sharedMenu({generatedType.str(), "NSDictionary", "NSMutableDictionary"});
        storageType = "strong";
        storageTypeList = storageTypes();
        break;
    case JsonValueKind::Array:
        generatedType = "NSArray";
        generatedTypeList = arrayTypes();
        storageType = "strong";
        storageTypeList = storageTypes();
        // Only an array whose first element is an object has an item class.
        if (selfObject)
            arrayItemType = generatedName.str() + "_Item";
        break;
    case JsonValueKind::Number:
        // Chosen from the number's text, not from a converted value.
        generatedType = defaultNumberType(value.text());
        generatedTypeList = numberTypes();
        storageType = "assign";
        // The full storage menu, though the default is assign: the type menu also offers NSNumber,
        // an object that can be held strongly.
        storageTypeList = storageTypes();
        break;
    case JsonValueKind::String:
        generatedType = "NSString";
        generatedTypeList = stringTypes();
        storageType = "strong";
        storageTypeList = storageTypes();
        break;
    case JsonValueKind::Boolean:
        generatedType = "BOOL";
        storageType = "assign";
        // BOOL is a scalar, with no ownership to choose, so assign is the only entry.
        storageTypeList = assignOnly();
        break;
    }
}

}  // namespace jsonvelmora
