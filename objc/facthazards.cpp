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

// Where the values counted lie: in some items of an array, in some of the
// samples whose top objects merge, or in repeats of a key within one object
// (the dictionary keeps only one of them).
Message in(std::uint64_t count, std::uint64_t items, bool samples)
{
    if (items >= 2)
        return Message(samples ? WINDOW_TEXT("CoreMessage", "in %1 of %2 samples")
                               : WINDOW_TEXT("CoreMessage", "in %1 of %2 items"),
                       {std::to_string(count), std::to_string(items)});
    return count == 1 ? Message(WINDOW_TEXT("CoreMessage", "in a repeat of its key"))
                      : Message(WINDOW_TEXT("CoreMessage", "in %1 repeats of its key"), {std::to_string(count)});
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
Message outOfRange(const PlaceFacts& facts, std::string_view type)
{
    if (facts.beyond64)
        return Message(WINDOW_TEXT("CoreMessage", "a number beyond 64 bits"));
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

Hazard make(HazardKind kind, HazardField field, Message reason, std::string fix)
{
    return Hazard{kind, field, std::move(reason), std::move(fix)};
}

// A sample of null typed NSNull while other items hold values: the type of
// those values, or id when they are of kinds no one type holds.
std::optional<Hazard> nullSampleHazard(const PlaceFacts& facts, std::uint64_t items, bool samples,
                                       std::string_view type)
{
    if (type != "NSNull" || facts.nonNull() == 0)
        return std::nullopt;
    const char* fix = objectTypeFor(facts.firstKind);
    if (otherKinds(facts, JsonValueKind::Null, fix).second > 0)
        fix = "id";
    return make(HazardKind::NullInItems, HazardField::Type,
                Message(WINDOW_TEXT("CoreMessage", "null in the sample, %1 %2"),
                        {Message(valueKindText(facts.firstKind)), in(facts.nonNull(), items, samples)}),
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
std::optional<Hazard> nullScalarHazard(const PlaceFacts& facts, std::uint64_t items, bool samples, JsonValueKind kind,
                                       std::string_view type, bool nullSafe, bool writeBack)
{
    const std::uint64_t nulls = facts.kinds[JsonValueKind::Null];
    if (nulls == 0)
        return std::nullopt;
    // "null in 2 of 5 items: int" and what that type makes of it.
    const auto nullIn = [&](const char* what) {
        return Message(WINDOW_TEXT("CoreMessage", "null %1: %2 %3"),
                       {in(nulls, items, samples), std::string(type), Message(what)});
    };
    const char* fix = writeBack ? scalarObjectFix(facts, kind) : "NSNumber";
    if (kind == JsonValueKind::Number && isScalarNumberType(type)) {
        if (!nullSafe)
            return make(HazardKind::NullInItems, HazardField::Type,
                        nullIn(WINDOW_TEXT("CoreMessage", "raises on load (or use null-safe initializers)")), fix);
        if (writeBack)
            return make(HazardKind::NullInItems, HazardField::Type,
                        nullIn(WINDOW_TEXT("CoreMessage", "reads it as 0, and the write-back writes 0")), fix);
        return std::nullopt;
    }
    if (kind != JsonValueKind::Boolean || !isScalarBoolean(type))
        return std::nullopt;
    // Under the write-back NSNumber keeps the null, as it does for a number.
    if (writeBack)
        return make(HazardKind::NullInItems, HazardField::Type,
                    nullIn(nullSafe ? WINDOW_TEXT("CoreMessage", "reads it as NO, and the write-back writes false")
                                    : WINDOW_TEXT("CoreMessage", "raises on load")),
                    fix);
    if (!nullSafe)
        return make(HazardKind::NullInItems, HazardField::Node,
                    nullIn(WINDOW_TEXT("CoreMessage", "raises on load; use null-safe initializers")), "");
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
        return make(
            HazardKind::LaterLosesDigits, HazardField::Type,
            Message(WINDOW_TEXT("CoreMessage", "%1 of a later item loses digits as %2"), {value, std::string(type)}),
            holdingType(facts));
    }
    if (facts.fractional)
        return make(HazardKind::LaterFraction, HazardField::Type,
                    Message(WINDOW_TEXT("CoreMessage", "a fraction in later items: %1 drops it"), {std::string(type)}),
                    holdingType(facts));
    if (Message beyond = outOfRange(facts, type); !beyond.empty())
        return make(HazardKind::LaterOutOfRange, HazardField::Type,
                    Message(WINDOW_TEXT("CoreMessage", "%1 cannot hold %2 of a later item"),
                            {std::string(type), std::move(beyond)}),
                    holdingType(facts));
    return std::nullopt;
}

// Values of kinds the type does not hold. Where the initializer only stores the
// value, id holds them all; where it converts or builds, it raises on them
// unless it is null-safe.
std::optional<Hazard> otherKindsHazard(const JsonTreeTag& tag, const PlaceFacts& facts, std::uint64_t items,
                                       bool samples, std::string_view type, bool nullSafe, bool writeBack)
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
    return make(
        HazardKind::MixedKinds, plain ? HazardField::Type : HazardField::Node,
        plain ? Message(WINDOW_TEXT("CoreMessage", "%1 %2"), {Message(valueKindText(other)), in(count, items, samples)})
              : Message(WINDOW_TEXT("CoreMessage", "%1 %2: reading it raises; use null-safe initializers"),
                        {Message(valueKindText(other)), in(count, items, samples)}),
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
    return make(
        HazardKind::NonObjectItems, HazardField::Node,
        Message(
            others == 1
                ? WINDOW_TEXT("CoreMessage",
                              "%1 of %2 items is no object (%3): reading it raises; use null-safe initializers")
                : WINDOW_TEXT(
                      "CoreMessage",
                      "%1 of %2 items are no objects (the first: %3): reading them raises; use null-safe initializers"),
            {std::to_string(others), std::to_string(items.values()), Message(valueKindText(first))}),
        "");
}

// A scalar missing from some items reads 0 or NO: a hazard for a number, and
// for a boolean under the write-back, which would write false for it.
std::optional<Hazard> missingScalarHazard(const PlaceFacts& facts, std::uint64_t items, bool samples,
                                          JsonValueKind kind, std::string_view type, bool writeBack)
{
    if (facts.present >= items)
        return std::nullopt;
    // "missing from 2 of 5 items: int" and what that type makes of it.
    const auto missing = [&](const char* what) {
        return Message(
            samples ? WINDOW_TEXT("CoreMessage", "missing from %1 of %2 samples: %3 %4")
                    : WINDOW_TEXT("CoreMessage", "missing from %1 of %2 items: %3 %4"),
            {std::to_string(items - facts.present), std::to_string(items), std::string(type), Message(what)});
    };
    if (kind == JsonValueKind::Number && isScalarNumberType(type))
        return make(HazardKind::MissingInItems, HazardField::Type, missing(WINDOW_TEXT("CoreMessage", "reads it as 0")),
                    writeBack ? scalarObjectFix(facts, kind) : "NSNumber");
    if (kind == JsonValueKind::Boolean && writeBack && isScalarBoolean(type))
        return make(HazardKind::MissingInItems, HazardField::Type,
                    missing(WINDOW_TEXT("CoreMessage", "reads it as NO, and the write-back writes false")),
                    scalarObjectFix(facts, kind));
    return std::nullopt;
}

// The hazard facts show for the member's type, items being how many objects
// the facts are of (1 for the repeats of a key within one object), samples
// whether those are the top objects of several samples.
std::optional<Hazard> factsHazard(const JsonTreeTag& tag, const PlaceFacts& facts, std::uint64_t items, bool samples,
                                  std::string_view type, bool nullSafe, bool writeBack)
{
    const JsonValueKind kind = valueKindOf(tag.value);
    if (kind == JsonValueKind::Null) {
        if (std::optional<Hazard> hazard = nullSampleHazard(facts, items, samples, type))
            return hazard;
    }
    if (std::optional<Hazard> hazard = nullScalarHazard(facts, items, samples, kind, type, nullSafe, writeBack))
        return hazard;
    if (std::optional<Hazard> hazard = widerNumberHazard(facts, kind, type))
        return hazard;
    if (std::optional<Hazard> hazard = otherKindsHazard(tag, facts, items, samples, type, nullSafe, writeBack))
        return hazard;
    return missingScalarHazard(facts, items, samples, kind, type, writeBack);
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
    if (facts == nullptr)
        return std::nullopt;
    // The top objects of several samples share the first place.
    const bool samples = facts->parent == 0 && tag.value.document()->samples > 1;
    return factsHazard(tag, *facts, items, samples, type, nullSafe, writeBack);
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
    return factsHazard(tag, values, 1, false, type, nullSafe, writeBack);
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
        return make(
            HazardKind::LaterObjects, HazardField::Node,
            Message(items.kinds[JsonValueKind::Object] == 1
                        ? WINDOW_TEXT("CoreMessage", "%1, but %2 item is an object: read all items for an item class")
                        : WINDOW_TEXT("CoreMessage", "%1, but %2 items are objects: read all items for an item class"),
                    {first.isSet() ? Message(WINDOW_TEXT("CoreMessage", "the first item is %1"),
                                             {Message(valueKindText(valueKindOf(first)))})
                                   : Message(WINDOW_TEXT("CoreMessage", "the array is empty in the sample")),
                     std::to_string(items.kinds[JsonValueKind::Object])}),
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
    const Message members =
        count > 3 ? Message(WINDOW_TEXT("CoreMessage", "%1 and %2 more"), {lacking, std::to_string(count - 3)})
                  : Message(lacking);
    return make(
        HazardKind::LaterMembers, HazardField::Node,
        Message(WINDOW_TEXT("CoreMessage", "later items have members that the class lacks: %1 (read all items)"),
                {members}),
        "");
}

}  // namespace jsonvelmora
