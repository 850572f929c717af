#include "facthazards.h"

#include "structure/jsontreetag.h"
#include "structure/nameset.h"
#include "numberfit.h"
#include "structure/structurenode.h"

#include <string>

namespace jsonvelmora {

namespace {

// The type that holds any value of a kind as an object.
const char* objectTypeFor(JsonValueKind kind)
{
    switch (kind) {
    case JsonValueKind::Number:
    case JsonValueKind::Boolean: return "NSNumber";
    case JsonValueKind::String: return "NSString";
    case JsonValueKind::Array: return "NSArray";
    case JsonValueKind::Object: return "NSDictionary";
    case JsonValueKind::Null: return "NSNull";
    }
    return "id";
}

// Where the values counted lie: in some items of an array, or in repeats of a
// key within one object (the dictionary keeps only one of them).
std::string in(std::uint64_t count, std::uint64_t items)
{
    if (items >= 2)
        return "in " + std::to_string(count) + " of " + std::to_string(items) + " items";
    return count == 1 ? std::string("in a repeat of its key") : "in " + std::to_string(count) + " repeats of its key";
}

// Whether a member declared with type holds a value of kind as the initializer
// reads it: id and NSObject hold any, a Foundation class its own kind, a scalar
// number type numbers, BOOL booleans. A class of the user's holds none of them.
bool typeHolds(std::string_view type, JsonValueKind kind)
{
    if (type == "id" || type == "NSObject")
        return true;
    switch (kind) {
    case JsonValueKind::Number: return type == "NSNumber" || isScalarNumberType(type);
    case JsonValueKind::Boolean: return type == "NSNumber" || type == "BOOL" || type == "bool" || type == "_Bool";
    case JsonValueKind::String: return type == "NSString" || type == "NSMutableString";
    case JsonValueKind::Array: return type == "NSArray" || type == "NSMutableArray";
    case JsonValueKind::Object: return type == "NSDictionary" || type == "NSMutableDictionary";
    case JsonValueKind::Null: return type == "NSNull";
    }
    return false;
}

bool isIntegerType(std::string_view type)
{
    return isScalarNumberType(type) && type != "float" && type != "double";
}

// The integer type (or double) that holds every whole number the facts saw.
std::string widerType(const PlaceFacts& facts)
{
    if (facts.beyond64)
        return "double";
    std::string widest = "int";
    const std::string negative =
        facts.largestNegative == 0 ? std::string("0") : std::string("-").append(std::to_string(facts.largestNegative));
    for (const std::string& literal : {std::to_string(facts.largestPositive), negative}) {
        const std::string_view fitting = fittingNumberType(literal);
        if (fitting == "double" || (fitting == "unsigned long long" && facts.largestNegative != 0))
            return "double";
        if (fitting == "unsigned long long" || (fitting == "long long" && widest == "int"))
            widest = fitting;
    }
    return widest;
}

// The whole number of the facts that the type cannot hold, as written; empty when it holds all.
std::string outOfRange(const PlaceFacts& facts, std::string_view type)
{
    if (facts.beyond64)
        return "a number beyond 64 bits";
    const std::string positive = std::to_string(facts.largestPositive);
    if (fitOfNumber(positive, type) == NumberFit::OutOfRange)
        return positive;
    const std::string negative = std::string("-").append(std::to_string(facts.largestNegative));
    if (facts.largestNegative != 0 && fitOfNumber(negative, type) == NumberFit::OutOfRange)
        return negative;
    return {};
}

// The first kind other than `kind` and null that the facts saw and type does
// not hold, and how many values were of such kinds.
std::pair<JsonValueKind, std::uint64_t> otherKinds(const PlaceFacts& facts, JsonValueKind kind, std::string_view type)
{
    std::pair<JsonValueKind, std::uint64_t> found{JsonValueKind::Null, 0};
    for (const JsonValueKind other : kValueKinds) {
        if (other == JsonValueKind::Null || other == kind || facts.kinds[other] == 0 || typeHolds(type, other))
            continue;
        if (found.second == 0)
            found.first = other;
        found.second += facts.kinds[other];
    }
    return found;
}

Hazard make(HazardKind kind, HazardField field, std::string reason, std::string fix)
{
    return Hazard{kind, field, std::move(reason), std::move(fix)};
}

// A sample of null typed NSNull while other items hold values: the type of
// those values, or id when they are of kinds no one type holds.
std::optional<Hazard> nullSampleHazard(const PlaceFacts& facts, std::uint64_t items, std::string_view type)
{
    if (type != "NSNull" || facts.nonNull() == 0)
        return std::nullopt;
    const char* fix = objectTypeFor(facts.firstKind);
    if (otherKinds(facts, JsonValueKind::Null, fix).second > 0)
        fix = "id";
    return make(HazardKind::NullInItems, HazardField::Type,
                "null in the sample, " + std::string(valueKindText(facts.firstKind)) + " " + in(facts.nonNull(), items),
                fix);
}

// Whether a member of this type holds a boolean as BOOL (or a C boolean): not
// NSNumber or id, which hold it as the object the dictionary gives.
bool isScalarBoolean(std::string_view type)
{
    return type != "NSNumber" && type != "id";
}

// The object type that keeps what a scalar member read: NSNumber, or id where
// values of other kinds than numbers and booleans come too.
const char* scalarObjectFix(const PlaceFacts& facts, JsonValueKind kind)
{
    return otherKinds(facts, kind, "NSNumber").second > 0 ? "id" : "NSNumber";
}

// Null where a scalar cannot hold it: the initializer raises, unless it is
// null-safe; then it reads 0 or NO, which only the write-back would write.
std::optional<Hazard> nullScalarHazard(const PlaceFacts& facts, std::uint64_t items, JsonValueKind kind,
                                       std::string_view type, bool nullSafe, bool writeBack)
{
    const std::uint64_t nulls = facts.kinds[JsonValueKind::Null];
    if (nulls == 0)
        return std::nullopt;
    const std::string nullIn = "null " + in(nulls, items) + ": " + std::string(type);
    const char* fix = writeBack ? scalarObjectFix(facts, kind) : "NSNumber";
    if (kind == JsonValueKind::Number && isScalarNumberType(type)) {
        if (!nullSafe)
            return make(HazardKind::NullInItems, HazardField::Type,
                        nullIn + " raises on load (or use null-safe initializers)", fix);
        if (writeBack)
            return make(HazardKind::NullInItems, HazardField::Type,
                        nullIn + " reads it as 0, and the write-back writes 0", fix);
        return std::nullopt;
    }
    if (kind != JsonValueKind::Boolean || !isScalarBoolean(type))
        return std::nullopt;
    // Under the write-back NSNumber keeps the null, as it does for a number.
    if (writeBack)
        return make(HazardKind::NullInItems, HazardField::Type,
                    nullIn + (nullSafe ? " reads it as NO, and the write-back writes false" : " raises on load"), fix);
    if (!nullSafe)
        return make(HazardKind::NullInItems, HazardField::Node, nullIn + " raises on load; use null-safe initializers",
                    "");
    return std::nullopt;
}

// The type that holds every number the facts saw as read: an integer type or
// double where one does, else NSNumber, which keeps the reader's own value,
// whole or not, digit for digit.
std::string holdingType(const PlaceFacts& facts)
{
    const std::string type = facts.fractional ? std::string("double") : widerType(facts);
    return floatingHoldsWhole(type, facts.mostBits) ? type : std::string("NSNumber");
}

// Numbers of a later item the type drops, cannot hold, or rounds.
std::optional<Hazard> widerNumberHazard(const PlaceFacts& facts, JsonValueKind kind, std::string_view type)
{
    if (kind != JsonValueKind::Number)
        return std::nullopt;
    if (!isIntegerType(type)) {
        if (floatingHoldsWhole(type, facts.mostBits))
            return std::nullopt;
        const std::string value = (facts.mostBitsNegative ? "-" : "") + std::to_string(facts.mostBits);
        return make(HazardKind::LaterLosesDigits, HazardField::Type,
                    value + " of a later item loses digits as " + std::string(type), holdingType(facts));
    }
    if (facts.fractional)
        return make(HazardKind::LaterFraction, HazardField::Type,
                    "a fraction in later items: " + std::string(type) + " drops it", holdingType(facts));
    if (const std::string beyond = outOfRange(facts, type); !beyond.empty())
        return make(HazardKind::LaterOutOfRange, HazardField::Type,
                    std::string(type) + " cannot hold " + beyond + " of a later item", holdingType(facts));
    return std::nullopt;
}

// Values of kinds the type does not hold. Where the initializer only stores the
// value, id holds them all; where it converts or builds, it raises on them
// unless it is null-safe.
std::optional<Hazard> otherKindsHazard(const JsonTreeTag& tag, const PlaceFacts& facts, std::uint64_t items,
                                       std::string_view type, bool nullSafe, bool writeBack)
{
    const JsonValueKind kind = valueKindOf(tag.value);
    const auto [other, count] = otherKinds(facts, kind, type);
    if (count == 0)
        return std::nullopt;
    // A boolean read as BOOL would be written back as NO for a value of another
    // kind: under the write-back it is kept as read, in id, like a number (as
    // it is where NSNumber already holds it).
    const bool plain = kind == JsonValueKind::Number || kind == JsonValueKind::String || kind == JsonValueKind::Null ||
                       (kind == JsonValueKind::Array && !tag.selfObject) ||
                       (kind == JsonValueKind::Boolean && (writeBack || !isScalarBoolean(type)));
    if (!plain && nullSafe)
        return std::nullopt;
    return make(HazardKind::MixedKinds, plain ? HazardField::Type : HazardField::Node,
                std::string(valueKindText(other)) + " " + in(count, items) +
                    (plain ? "" : ": reading it raises; use null-safe initializers"),
                plain ? "id" : "");
}

// Items of an array of objects that are no objects: the item class's
// initializer sends them objectForKey:, which raises.
std::optional<Hazard> nonObjectItemsHazard(const PlaceFacts& items)
{
    const std::uint64_t others = items.values() - items.kinds[JsonValueKind::Object];
    if (others == 0)
        return std::nullopt;
    JsonValueKind first = JsonValueKind::Null;
    for (const JsonValueKind kind : kValueKinds) {
        if (kind != JsonValueKind::Object && items.kinds[kind] > 0) {
            first = kind;
            break;
        }
    }
    return make(HazardKind::NonObjectItems, HazardField::Node,
                std::to_string(others) + " of " + std::to_string(items.values()) + " items " +
                    (others == 1 ? "is no object (" : "are no objects (the first: ") + valueKindText(first) +
                    (others == 1 ? "): reading it raises" : "): reading them raises") + "; use null-safe initializers",
                "");
}

// A scalar missing from some items reads 0 or NO: a hazard for a number, and
// for a boolean under the write-back, which would write false for it.
std::optional<Hazard> missingScalarHazard(const PlaceFacts& facts, std::uint64_t items, JsonValueKind kind,
                                          std::string_view type, bool writeBack)
{
    if (facts.present >= items)
        return std::nullopt;
    const std::string missing = "missing from " + std::to_string(items - facts.present) + " of " +
                                std::to_string(items) + " items: " + std::string(type);
    if (kind == JsonValueKind::Number && isScalarNumberType(type))
        return make(HazardKind::MissingInItems, HazardField::Type, missing + " reads it as 0",
                    writeBack ? scalarObjectFix(facts, kind) : "NSNumber");
    if (kind == JsonValueKind::Boolean && writeBack && isScalarBoolean(type))
        return make(HazardKind::MissingInItems, HazardField::Type,
                    missing + " reads it as NO, and the write-back writes false", scalarObjectFix(facts, kind));
    return std::nullopt;
}

// The hazard facts show for the member's type, items being how many objects
// the facts are of (1 for the repeats of a key within one object).
std::optional<Hazard> factsHazard(const JsonTreeTag& tag, const PlaceFacts& facts, std::uint64_t items,
                                  std::string_view type, bool nullSafe, bool writeBack)
{
    const JsonValueKind kind = valueKindOf(tag.value);
    if (kind == JsonValueKind::Null) {
        if (std::optional<Hazard> hazard = nullSampleHazard(facts, items, type))
            return hazard;
    }
    if (std::optional<Hazard> hazard = nullScalarHazard(facts, items, kind, type, nullSafe, writeBack))
        return hazard;
    if (std::optional<Hazard> hazard = widerNumberHazard(facts, kind, type))
        return hazard;
    if (std::optional<Hazard> hazard = otherKindsHazard(tag, facts, items, type, nullSafe, writeBack))
        return hazard;
    return missingScalarHazard(facts, items, kind, type, writeBack);
}

// The facts of a member that occurs more than once (in two items or more, or
// twice in one), with how many objects its parent place counts; null for any other.
const PlaceFacts* repeatedMemberFacts(const JsonTreeTag& tag, std::uint64_t& items)
{
    const JsonDocument* document = tag.value.document();
    const PlaceFacts* facts = document == nullptr ? nullptr : document->facts(tag.value.index());
    if (facts == nullptr || facts->parent == PlaceFacts::None)
        return nullptr;
    items = document->places[facts->parent].kinds[JsonValueKind::Object];
    // A key that repeats within one object counts more values than objects that hold it.
    return items < 2 && facts->values() <= facts->present ? nullptr : facts;
}

}  // namespace

std::optional<Hazard> memberFactHazard(const JsonTreeTag& tag, std::string_view type, bool nullSafe, bool writeBack)
{
    std::uint64_t items = 0;
    const PlaceFacts* facts = repeatedMemberFacts(tag, items);
    return facts == nullptr ? std::nullopt : factsHazard(tag, *facts, items, type, nullSafe, writeBack);
}

std::string numberFixForItems(const JsonTreeTag& tag, std::string fix)
{
    std::uint64_t items = 0;
    const PlaceFacts* facts = repeatedMemberFacts(tag, items);
    if (facts == nullptr || fix.empty())
        return fix;
    std::optional<Hazard> wider = widerNumberHazard(*facts, JsonValueKind::Number, fix);
    return wider ? std::move(wider->fix) : fix;
}

std::optional<Hazard> repeatedKeyHazard(const JsonTreeTag& tag, const PlaceFacts& values, std::string_view type,
                                        bool nullSafe, bool writeBack)
{
    return factsHazard(tag, values, 1, type, nullSafe, writeBack);
}

std::optional<Hazard> itemsFactHazard(const StructureNode& array, bool nullSafe)
{
    const JsonTreeTag& tag = *array.tag;
    const JsonDocument* document = tag.value.document();
    if (document == nullptr || valueKindOf(tag.value) != JsonValueKind::Array)
        return std::nullopt;
    // An array inside another has the place of its own; any other, that of its first item.
    std::uint32_t itemsPlace = PlaceFacts::None;
    if (const PlaceFacts* facts = document->facts(tag.value.index()))
        itemsPlace = facts->items;
    else if (const JsonValue first = tag.value.firstChild(); first.isSet())
        itemsPlace = document->nodes[first.index()].place;
    if (itemsPlace == PlaceFacts::None)
        return std::nullopt;
    const PlaceFacts& items = document->places[itemsPlace];
    if (tag.selfObject && !nullSafe) {
        if (std::optional<Hazard> hazard = nonObjectItemsHazard(items))
            return hazard;
    }
    if (document->allItems)
        return std::nullopt;
    if (!tag.selfObject) {
        if (items.kinds[JsonValueKind::Object] == 0)
            return std::nullopt;
        const JsonValue first = tag.value.firstChild();
        return make(HazardKind::LaterObjects, HazardField::Node,
                    (first.isSet() ? "the first item is " + std::string(valueKindText(valueKindOf(first)))
                                   : std::string("the array is empty in the sample")) +
                        ", but " + std::to_string(items.kinds[JsonValueKind::Object]) +
                        (items.kinds[JsonValueKind::Object] == 1 ? " item is an object" : " items are objects") +
                        ": read all items for an item class",
                    "");
    }
    NameSet<ExactNameRule> known;
    known.reserve(array.children.size());
    for (const StructureNode* child : array.children)
        known.insert(child->tag->key);
    std::string lacking;
    std::size_t count = 0;
    for (std::uint32_t member = items.firstMember; member != PlaceFacts::None;
         member = document->places[member].nextMember) {
        const std::string_view key = document->placeKey(document->places[member]);
        if (known.contains(key))
            continue;
        if (++count <= 3)
            lacking += (count > 1 ? ", " : "") + std::string(key);
    }
    if (count == 0)
        return std::nullopt;
    if (count > 3)
        lacking += " and " + std::to_string(count - 3) + " more";
    return make(HazardKind::LaterMembers, HazardField::Node,
                "later items have members that the class lacks: " + lacking + " (read all items)", "");
}

}  // namespace jsonvelmora
