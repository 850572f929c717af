#include "valuesummary.h"

#include <array>
#include <optional>
#include <utility>
#include <cstdint>
#include <string_view>

namespace jsonvelmora {

namespace {

// A string's contents as a summary shows them: control characters escaped as
// JSON writes them, so that the summary stays one line; cut after
// kSummaryTextLength characters.
std::string shownText(std::string_view text)
{
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool starts = (byte & 0xC0) != 0x80;
        if (starts && characters++ == kSummaryTextLength)
            return shown + "\u2026";
        if (byte == '\n')
            shown += "\\n";
        else if (byte == '\t')
            shown += "\\t";
        else if (byte == '\r')
            shown += "\\r";
        else if (byte < 0x20)
            shown += "\\u00" + std::string(1, "0123456789abcdef"[byte >> 4]) + "0123456789abcdef"[byte & 15];
        else
            shown += text[i];
    }
    return shown;
}

// A count and its noun: one is the pattern for 1, many for other counts.
Message counted(std::uint64_t count, const char* one, const char* many)
{
    return Message(count == 1 ? one : many, {std::to_string(count)});
}

// The items' noun: their kind when they are all of one, "items" otherwise.
Message itemsNoun(const PerValueKind<std::uint32_t>& kinds, std::uint64_t count)
{
    constexpr const char* kOne[] = {WINDOW_TEXT("CoreMessage", "%1 null"),   WINDOW_TEXT("CoreMessage", "%1 object"),
                                    WINDOW_TEXT("CoreMessage", "%1 array"),  WINDOW_TEXT("CoreMessage", "%1 number"),
                                    WINDOW_TEXT("CoreMessage", "%1 string"), WINDOW_TEXT("CoreMessage", "%1 boolean")};
    constexpr const char* kMany[] = {
        WINDOW_TEXT("CoreMessage", "%1 nulls"),   WINDOW_TEXT("CoreMessage", "%1 objects"),
        WINDOW_TEXT("CoreMessage", "%1 arrays"),  WINDOW_TEXT("CoreMessage", "%1 numbers"),
        WINDOW_TEXT("CoreMessage", "%1 strings"), WINDOW_TEXT("CoreMessage", "%1 booleans")};
    constexpr const char* kOneItem = WINDOW_TEXT("CoreMessage", "%1 item");
    constexpr const char* kManyItems = WINDOW_TEXT("CoreMessage", "%1 items");
    std::size_t only = kinds.size();
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        if (kinds[kind] == 0)
            continue;
        if (only != kinds.size())
            return counted(count, kOneItem, kManyItems);
        only = kind;
    }
    if (only == kinds.size())
        return counted(count, kOneItem, kManyItems);
    return counted(count, kOne[only], kMany[only]);
}

// The facts of the place of an array's items, or null when the facts stopped before it.
const PlaceFacts* itemFacts(const JsonValue& array)
{
    const JsonDocument& document = *array.document();
    const PlaceFacts* facts = document.facts(array.index());
    if (facts == nullptr || facts->items == PlaceFacts::None)
        return nullptr;
    return &document.places[facts->items];
}

Message arraySummary(const JsonValue& array)
{
    constexpr const char* kEmpty = WINDOW_TEXT("CoreMessage", "empty array");
    constexpr const char* kArrayOf = WINDOW_TEXT("CoreMessage", "array of %1");
    const PlaceFacts* items = itemFacts(array);
    if (array.document()->allItems && items != nullptr) {
        const std::uint64_t count = items->values();
        if (count == 0)
            return Message(kEmpty);
        const std::uint32_t arrays = array.document()->facts(array.index())->kinds[JsonValueKind::Array];
        if (arrays > 1)
            return Message(WINDOW_TEXT("CoreMessage", "array of %1 in %2 arrays"),
                           {itemsNoun(items->kinds, count), std::to_string(arrays)});
        return Message(kArrayOf, {itemsNoun(items->kinds, count)});
    }
    const std::uint32_t count = array.count();
    if (count == 0)
        return Message(kEmpty);
    if (items != nullptr)
        return Message(kArrayOf, {itemsNoun(items->kinds, count)});
    // Without facts (a document of first items keeps them only inside arrays),
    // the first item names them, as it makes the item class.
    PerValueKind<std::uint32_t> first{};
    first[array.firstChild().kind()] = 1;
    return Message(kArrayOf, {itemsNoun(first, count)});
}

// Where several samples merge, how many of the objects that could hold a
// member did: "in 37 of 40 objects"; nothing for a value that is no member.
std::optional<Message> seenIn(const JsonValue& value)
{
    const JsonDocument& document = *value.document();
    const PlaceFacts* facts = document.samples > 1 ? document.facts(value.index()) : nullptr;
    if (facts == nullptr || facts->parent == PlaceFacts::None ||
        document.places[facts->parent].items == document.nodes[value.index()].place)
        return std::nullopt;
    const std::uint32_t objects = document.places[facts->parent].kinds[JsonValueKind::Object];
    return Message(WINDOW_TEXT("CoreMessage", "in %1 of %2 objects"),
                   {std::to_string(facts->present), std::to_string(objects)});
}

Message ownSummary(const JsonValue& value)
{
    switch (value.kind()) {
    case JsonValueKind::Null: return std::string("null");
    case JsonValueKind::Boolean: return std::string(value.boolean() ? "true" : "false");
    case JsonValueKind::Number: return Message(WINDOW_TEXT("CoreMessage", "number %1"), {shownText(value.text())});
    case JsonValueKind::String: return Message(WINDOW_TEXT("CoreMessage", "string \"%1\""), {shownText(value.text())});
    case JsonValueKind::Object:
        if (value.count() == 0)
            return Message(WINDOW_TEXT("CoreMessage", "empty object"));
        return Message(WINDOW_TEXT("CoreMessage", "object with %1"),
                       {counted(value.count(), WINDOW_TEXT("CoreMessage", "%1 member"),
                                WINDOW_TEXT("CoreMessage", "%1 members"))});
    case JsonValueKind::Array: return arraySummary(value);
    }
    return {};
}

}  // namespace

Message valueSummary(const JsonValue& value)
{
    Message own = ownSummary(value);
    if (std::optional<Message> seen = seenIn(value))
        return Message(WINDOW_TEXT("CoreMessage", "%1, %2"), {std::move(own), std::move(*seen)});
    return own;
}

}  // namespace jsonvelmora
