/*
 * Compares the type or item class that the sample led to with the facts gathered at each place in
 * the document. One entry point judges a single member, the other an array's items; both reach the
 * facts through the tag's value and its document, and give nothing when there are none. A hazard
 * carries the message, the field it concerns and, where a change of type helps, the type to put
 * there. Nothing here changes the tag or the document.
 */
#include "facthazards.h"

#include "jsontreetag.h"
#include "nameset.h"
#include "numberfit.h"
#include "structurenode.h"

#include <string>

namespace {

// The type that holds any value of a kind as an object.
const char* ObjectTypeFor(TJSONValueKind kind)
{
    switch (kind) {
    case vkNumber:
    case vkBoolean: return "NSNumber";
    case vkString: return "NSString";
    case vkArray: return "NSArray";
    case vkObject: return "NSDictionary";
    case vkNull: return "NSNull";
    }
    return "id";
}

// The count is what was affected, the items the whole: 2 and 5 give "2 of 5 items".
std::string OfItems(std::uint64_t count, std::uint64_t items)
{
    return std::to_string(count) + " of " + std::to_string(items) + " items";
}

// Leaves out float and double, so the fraction and range checks are made for whole-number types
// only.
bool IsIntegerType(std::string_view type)
{
    return IsScalarNumberType(type) && type != "float" && type != "double";
}

// The integer type (or double) that holds every whole number the facts saw.
std::string WiderType(const PlaceFacts& facts)
{
    // Beyond 64 bits the two stored extremes no longer tell the whole range, so they are not
    // consulted.
    if (facts.beyond64)
        return "double";
    std::string widest = "int";
    const std::string negative =
        facts.largestNegative == 0 ? std::string("0") : std::string("-").append(std::to_string(facts.largestNegative));
    // Both extremes must fit one type. If the positive one needs unsigned long long and a negative
    // was seen, the answer is double, since no integer type here holds both. "long long" replaces
    // only "int", so the second round cannot narrow an unsigned long long found in the first.
    for (const std::string& literal : {std::to_string(facts.largestPositive), negative}) {
        const std::string_view fitting = FittingNumberType(literal);
        if (fitting == "double" || (fitting == "unsigned long long" && facts.largestNegative != 0))
            return "double";
        if (fitting == "unsigned long long" || (fitting == "long long" && widest == "int"))
            widest = fitting;
    }
    return widest;
}

// The whole number of the facts that the type cannot hold, as written; empty when it holds all.
std::string OutOfRange(const PlaceFacts& facts, std::string_view type)
{
    if (facts.beyond64)
        return "a number beyond 64 bits";
    // The positive extreme is tried first, so when both are out of range the message names that
    // one.
    const std::string positive = std::to_string(facts.largestPositive);
    if (FitOfNumber(positive, type) == NumberFit::OutOfRange)
        return positive;
    // largestNegative is a magnitude without its sign: 40000 stands for -40000, and 0 means there
    // is no negative to test.
    const std::string negative = std::string("-").append(std::to_string(facts.largestNegative));
    if (facts.largestNegative != 0 && FitOfNumber(negative, type) == NumberFit::OutOfRange)
        return negative;
    return {};
}

// The first kind other than `kind` and null that the facts saw, and how many values were of other kinds.
std::pair<TJSONValueKind, std::uint64_t> OtherKinds(const PlaceFacts& facts, TJSONValueKind kind)
{
    std::pair<TJSONValueKind, std::uint64_t> found{vkNull, 0};
    // "First" follows the order of the enum, not of the text. The count sums all the other kinds:
    // for a number member with 2 strings and 1 boolean it is 3, though only one kind is named.
    for (int other = vkObject; other <= vkBoolean; ++other) {
        if (other == kind || facts.kinds[other] == 0)
            continue;
        if (found.second == 0)
            found.first = static_cast<TJSONValueKind>(other);
        found.second += facts.kinds[other];
    }
    return found;
}

Hazard Make(HazardKind kind, HazardField field, std::string reason, std::string fix)
{
    return Hazard{kind, field, std::move(reason), std::move(fix)};
}

}  // namespace

// The checks run in order and the first that applies is returned, so one call reports at most one
// hazard. Asking again with the fixed type can show the next: once int has become double, the
// integer checks no longer apply.
std::optional<Hazard> MemberFactHazard(const TJSONTreeTag& tag, std::string_view type)
{
    const JsonDocument* document = tag.Value.document();
    const PlaceFacts* facts = document == nullptr ? nullptr : document->facts(tag.Value.index());
    if (facts == nullptr || facts->parent == PlaceFacts::None)
        return std::nullopt;
    // The objects seen at the parent's place are the items the member could have occurred in, and
    // the total in the messages. With fewer than two there is nothing to compare.
    const std::uint64_t items = document->places[facts->parent].kinds[vkObject];
    if (items < 2)
        return std::nullopt;
    const TJSONValueKind kind = ValueKindOf(tag.Value);
    const bool scalarNumber = kind == vkNumber && IsScalarNumberType(type);
    const std::uint64_t nulls = facts->kinds[vkNull];

    // The sample's null says nothing about the real type, so the fix comes from the other items: a
    // first kind of string suggests NSString.
    if (kind == vkNull && facts->NonNull() > 0) {
        return Make(HazardKind::NullInItems, HazardField::Type,
                    "null in the sample, " + std::string(ValueKindText(facts->firstKind)) + " in " +
                        OfItems(facts->NonNull(), items),
                    ObjectTypeFor(facts->firstKind));
    }
    if (nulls > 0 && scalarNumber) {
        return Make(HazardKind::NullInItems, HazardField::Type,
                    "null in " + OfItems(nulls, items) + ": " + std::string(type) +
                        " raises on load (or use null-safe initializers)",
                    "NSNumber");
    }
    // Unlike a number, a boolean gets no replacement type. The hazard sits on the node, and the
    // message points to the initializers instead.
    if (nulls > 0 && kind == vkBoolean) {
        return Make(HazardKind::NullInItems, HazardField::Node,
                    "null in " + OfItems(nulls, items) + ": " + std::string(type) +
                        " raises on load; use null-safe initializers",
                    "");
    }
    if (kind == vkNumber && IsIntegerType(type)) {
        // Fractions come before range because widening to another integer type would still drop
        // them.
        if (facts->fractional)
            return Make(HazardKind::LaterFraction, HazardField::Type,
                        "a fraction in later items: " + std::string(type) + " drops it", "double");
        if (const std::string beyond = OutOfRange(*facts, type); !beyond.empty())
            return Make(HazardKind::LaterOutOfRange, HazardField::Type,
                        std::string(type) + " cannot hold " + beyond + " of a later item", WiderType(*facts));
    }
    if (const auto [other, count] = OtherKinds(*facts, kind); count > 0) {
        // For these kinds changing the type to id is offered as the fix. Objects, booleans and
        // arrays with an item class get an empty fix, and the message names the null-safe
        // initializers.
        const bool plain = kind == vkNumber || kind == vkString || kind == vkNull ||
                           (kind == vkArray && !tag.SelfObject);
        return Make(HazardKind::MixedKinds, plain ? HazardField::Type : HazardField::Node,
                    std::string(ValueKindText(other)) + " in " + OfItems(count, items) +
                        (plain ? "" : ": reading it raises; use null-safe initializers"),
                    plain ? "id" : "");
    }
    // Only a scalar loses the difference between missing and 0. Present in 3 of 5 items, the
    // member is reported as missing from 2 of 5.
    if (scalarNumber && facts->present < items) {
        return Make(HazardKind::MissingInItems, HazardField::Type,
                    "missing from " + OfItems(items - facts->present, items) + ": " + std::string(type) +
                        " reads it as 0",
                    "NSNumber");
    }
    return std::nullopt;
}

// Does nothing when the structure was already made from all items, as no later item can then add
// to it.
std::optional<Hazard> ItemsFactHazard(const StructureNode& array)
{
    const TJSONTreeTag& tag = *array.tag;
    const JsonDocument* document = tag.Value.document();
    if (document == nullptr || document->allItems || ValueKindOf(tag.Value) != vkArray)
        return std::nullopt;
    // An array inside another has the place of its own; any other, that of its first item.
    std::uint32_t itemsPlace = PlaceFacts::None;
    if (const PlaceFacts* facts = document->facts(tag.Value.index()))
        itemsPlace = facts->items;
    else if (const JsonValue first = tag.Value.firstChild(); first.isSet())
        itemsPlace = document->nodes[first.index()].place;
    // Reached with no place when, for example, an array that has no facts of its own is also
    // empty.
    if (itemsPlace == PlaceFacts::None)
        return std::nullopt;
    const PlaceFacts& items = document->places[itemsPlace];
    // No item class exists here, so one object among the items is enough for a hazard.
    if (!tag.SelfObject) {
        if (items.kinds[vkObject] == 0)
            return std::nullopt;
        const JsonValue first = tag.Value.firstChild();
        return Make(HazardKind::LaterObjects, HazardField::Node,
                    (first.isSet() ? "the first item is " + std::string(ValueKindText(ValueKindOf(first)))
                                   : std::string("the array is empty in the sample")) +
                        ", but " + std::to_string(items.kinds[vkObject]) +
                        (items.kinds[vkObject] == 1 ? " item is an object" : " items are objects") +
                        ": read all items for an item class",
                    "");
    }
    // Keys the item class already has; the walk below follows the linked list of members seen in
    // any item and keeps those not in this set.
    NameSet<ExactNameRule> known;
    known.reserve(array.children.size());
    for (const StructureNode* child : array.children)
        known.insert(child->tag->Key);
    std::string lacking;
    std::size_t count = 0;
    for (std::uint32_t member = items.firstMember; member != PlaceFacts::None;
         member = document->places[member].nextMember) {
        const std::string_view key = document->placeKey(document->places[member]);
        if (known.contains(key))
            continue;
        // All lacking members are counted but only three are named: a, b, c, d, e become "a, b, c
        // and 2 more".
        if (++count <= 3)
            lacking += (count > 1 ? ", " : "") + std::string(key);
    }
    if (count == 0)
        return std::nullopt;
    if (count > 3)
        lacking += " and " + std::to_string(count - 3) + " more";
    return Make(HazardKind::LaterMembers, HazardField::Node,
                "later items have members that the class lacks: " + lacking + " (read all items)", "");
}
