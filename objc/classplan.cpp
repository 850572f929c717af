#include "classplan.h"

#include "fallbackkeys.h"
#include "memberdefault.h"
#include "stringliteral.h"
#include "templates.h"

#include "json/jsondocument.h"
#include "structure/jsontreetag.h"
#include "structure/presence.h"
#include "objcnames.h"
#include "structure/structurenode.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace jsonvelmora {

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

// The NSNumber constructor that boxes each scalar number type for the
// write-back, so that the number reads back the same. char is boxed as an int:
// an NSNumber made from a char is written to JSON as a boolean.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kBoxers = {{
    {"char", "numberWithInt"},
    {"unsigned char", "numberWithUnsignedInt"},
    {"short", "numberWithInt"},
    {"unsigned short", "numberWithUnsignedInt"},
    {"int", "numberWithInt"},
    {"unsigned int", "numberWithUnsignedInt"},
    {"long", "numberWithLong"},
    {"unsigned long", "numberWithUnsignedLong"},
    {"long long", "numberWithLongLong"},
    {"int64_t", "numberWithLongLong"},
    {"unsigned long long", "numberWithUnsignedLongLong"},
    {"uint64_t", "numberWithUnsignedLongLong"},
    {"float", "numberWithFloat"},
    {"double", "numberWithDouble"},
    {"NSInteger", "numberWithInteger"},
    {"NSUInteger", "numberWithUnsignedInteger"},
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
std::string_view lookup(const std::array<std::pair<std::string_view, std::string_view>, N>& table,
                        std::string_view type)
{
    for (const auto& [name, entry] : table) {
        if (type == name)
            return entry;
    }
    return {};
}

bool isDictionaryType(std::string_view type)
{
    return type == "NSDictionary" || type == "NSMutableDictionary";
}

MemberStatement statementOf(const JsonTreeTag& tag, JsonValueKind kind, std::string_view type)
{
    switch (kind) {
    case JsonValueKind::Object:
        if (type == "NSDictionary")
            return MemberStatement::Plain;
        return type == "NSMutableDictionary" ? MemberStatement::MutableDictionary : MemberStatement::NestedClass;
    case JsonValueKind::Number:
        return lookup(kSelectors, type).empty() ? MemberStatement::Plain : MemberStatement::Converting;
    case JsonValueKind::String:
        return type == "NSMutableString" ? MemberStatement::MutableString : MemberStatement::Plain;
    // NSNumber and id keep a boolean as the dictionary gives it, null or of another kind too.
    case JsonValueKind::Boolean:
        return type == "NSNumber" || type == "id" ? MemberStatement::Plain : MemberStatement::Boolean;
    case JsonValueKind::Array:
        if (tag.isArrayOfObjects())
            return MemberStatement::ArrayOfObjects;
        return type == "NSMutableArray" ? MemberStatement::MutableArray : MemberStatement::Plain;
    case JsonValueKind::Null: break;
    }
    return MemberStatement::Plain;
}

// The class every item of a plain array is of, for a modern header's
// NSArray<NSString *> *: NSString when they are all strings, NSNumber when all
// numbers or booleans; empty when they are mixed, null, containers or none, or
// not known. The facts of the items' place tell where the document keeps them
// (inside arrays, and everywhere when every item is read); otherwise only the
// first item is kept, which tells only for an array of one item.
std::string_view itemsClass(const JsonTreeTag& tag)
{
    PerValueKind<std::uint64_t> kinds{};
    const JsonDocument* document = tag.value.document();
    const PlaceFacts* facts = document == nullptr ? nullptr : document->facts(tag.value.index());
    if (facts != nullptr && facts->items != PlaceFacts::None) {
        const PlaceFacts& items = document->places[facts->items];
        std::copy(items.kinds.begin(), items.kinds.end(), kinds.begin());
    } else {
        std::uint32_t kept = 0;
        for (JsonValue item = tag.value.firstChild(); item.isSet(); item = item.nextSibling(), ++kept)
            ++kinds[valueKindOf(item)];
        if (kept != tag.value.count())
            return {};
    }
    const std::uint64_t total = std::accumulate(kinds.begin(), kinds.end(), std::uint64_t{0});
    if (total == 0)
        return {};
    if (kinds[JsonValueKind::String] == total)
        return "NSString";
    return kinds[JsonValueKind::Number] + kinds[JsonValueKind::Boolean] == total ? "NSNumber" : std::string_view();
}

// The declared type with lightweight generics, for a modern header: arrays
// with the class of their items where all share one, dictionaries keyed by
// strings. Other types stay as they are.
std::string modernType(const JsonTreeTag& tag, std::string type)
{
    const std::string_view name = tag.generatedType;
    const JsonValueKind kind = valueKindOf(tag.value);
    if (kind == JsonValueKind::Object && isDictionaryType(name))
        return fillTemplate(templates::kDictionaryType, name);
    if (kind != JsonValueKind::Array || (name != "NSArray" && name != "NSMutableArray"))
        return type;
    const std::string_view item = tag.isArrayOfObjects() ? tag.arrayItemType.view() : itemsClass(tag);
    return item.empty() ? type : fillTemplate(templates::kGenericArrayType, name, item);
}

// The class a null-safe read of the member checks, as the default's statement
// names it: NSNumber for scalars and BOOL, Nil where only NSNull is checked (id).
std::string defaultCheckedClass(const MemberPlan& plan)
{
    const bool scalar = plan.statement == MemberStatement::Converting || plan.statement == MemberStatement::Boolean;
    const std::string_view checked = scalar ? std::string_view("NSNumber") : lookup(kCheckedClasses, plan.typeName);
    return checked.empty() ? fillTemplate(templates::kNoClass) : fillTemplate(templates::kClassObject, checked);
}

// The member's fallback keys as an array literal; empty when the text is none.
std::string keysObject(const JsonTreeTag& tag)
{
    const std::optional<std::vector<std::string>> keys = parseFallbackKeys(tag.fallbackKeys);
    if (!keys)
        return {};
    std::string items;
    for (const std::string& key : *keys) {
        if (!items.empty())
            items += fillTemplate(templates::kItemSeparator);
        items += fillTemplate(templates::kStringObject, literalContents(key));
    }
    return fillTemplate(templates::kArrayObject, items);
}

}  // namespace

bool getsClass(const JsonTreeTag& tag)
{
    return tag.isArrayOfObjects() ||
           (valueKindOf(tag.value) == JsonValueKind::Object && !isDictionaryType(tag.generatedType));
}

bool writesBackAsJson(const JsonTreeTag& tag, std::string_view type)
{
    // id holds just what the JSON reader gave: a member of several kinds is id
    // so that each value is written back as it was read.
    if (getsClass(tag) || type == "id")
        return true;
    switch (valueKindOf(tag.value)) {
    case JsonValueKind::Boolean:
        if (type == "BOOL" || !lookup(kBoxers, type).empty())
            return true;
        [[fallthrough]];
    case JsonValueKind::Number:
        if (!lookup(kBoxers, type).empty())
            return true;
        [[fallthrough]];
    default: return !lookup(kCheckedClasses, type).empty();
    }
}

bool isWriteBackMethodName(std::string_view name)
{
    return name == "dictionaryRepresentation" || name == "modelWithJSONData" || name == "JSONDataWithError";
}

bool localsNamedByKey(const JsonTreeTag& tag)
{
    return isIdentifier(tag.key);
}

std::string memberTypeText(const JsonTreeTag& tag)
{
    switch (valueKindOf(tag.value)) {
    case JsonValueKind::Number:
    case JsonValueKind::Boolean:
        return tag.generatedType == "NSNumber" ? fillTemplate(templates::kPointerType, tag.generatedType)
                                               : tag.generatedType.str();
    default:
        // id is a pointer already: "id*" could hold no object.
        return tag.generatedType == "id" ? tag.generatedType.str()
                                         : fillTemplate(templates::kPointerType, tag.generatedType);
    }
}

MemberPlan planMember(const StructureNode& member, const CodeFormats& formats)
{
    const JsonTreeTag& tag = *member.tag;
    MemberPlan plan;
    plan.node = &member;
    plan.kind = valueKindOf(tag.value);
    plan.typeName = tag.generatedType;
    plan.statement = statementOf(tag, plan.kind, plan.typeName);
    plan.type = formats.modern ? modernType(tag, memberTypeText(tag)) : memberTypeText(tag);
    plan.object = plan.type.ends_with('*') || plan.typeName == "id";
    plan.defaultObject = defaultObjectOf(tag);
    plan.required = tag.presence != kOptional;
    plan.canBeNil = plan.object && plan.defaultObject.empty() && (formats.nullSafe || !plan.required);
    plan.name = tag.generatedName;
    plan.ivar.reserve(plan.name.size() + 1);
    plan.ivar.append("_").append(plan.name);
    plan.storage = tag.storageType;
    plan.key = tag.key;
    plan.keyLiteral = literalContents(tag.key);
    if (plan.statement == MemberStatement::Converting) {
        plan.selector = lookup(kSelectors, plan.typeName);
        plan.boxer = lookup(kBoxers, plan.typeName);
    } else if (plan.statement == MemberStatement::Boolean) {
        plan.selector = "boolValue";
        plan.boxer = "numberWithBool";
    } else if (plan.statement == MemberStatement::Plain)
        plan.checkedClass = lookup(kCheckedClasses, plan.typeName);
    if (!plan.defaultObject.empty())
        plan.defaultChecked = defaultCheckedClass(plan);
    if (!tag.fallbackKeys.empty())
        plan.fallbackKeys = keysObject(tag);
    if (plan.statement == MemberStatement::ArrayOfObjects) {
        plan.itemClass = tag.arrayItemType;
        plan.local = localsNamedByKey(tag) ? tag.key.view() : tag.generatedName.view();
    }
    return plan;
}

// An explicit stack keeps nesting of any depth off the call stack.
ClassPlan::ClassPlan(const StructureNode& root)
{
    std::vector<PlannedClass> pending{{&root, root.tag->className(), PlannedClass::kNoHolder}};
    while (!pending.empty()) {
        m_classes.push_back(pending.back());
        pending.pop_back();
        const std::size_t holder = m_classes.size() - 1;
        const std::vector<StructureNode*>& members = m_classes.back().node->children;
        for (auto member = members.rbegin(); member != members.rend(); ++member) {
            if (getsClass(*(*member)->tag))
                pending.push_back({*member, (*member)->tag->className(), holder});
        }
    }
}

bool ClassPlan::anyMember() const
{
    return !m_classes.front().node->children.empty();
}

}  // namespace jsonvelmora
