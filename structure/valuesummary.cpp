#include "valuesummary.h"

#include <array>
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

std::string counted(std::uint64_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The items' noun: their kind when they are all of one, "items" otherwise.
std::string itemsNoun(const PerValueKind<std::uint32_t>& kinds, std::uint64_t count)
{
    constexpr const char* kOne[] = {"null", "object", "array", "number", "string", "boolean"};
    constexpr const char* kMany[] = {"nulls", "objects", "arrays", "numbers", "strings", "booleans"};
    std::size_t only = kinds.size();
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        if (kinds[kind] == 0)
            continue;
        if (only != kinds.size())
            return counted(count, "item", "items");
        only = kind;
    }
    if (only == kinds.size())
        return counted(count, "item", "items");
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

std::string arraySummary(const JsonValue& array)
{
    const PlaceFacts* items = itemFacts(array);
    if (array.document()->allItems && items != nullptr) {
        const std::uint64_t count = items->values();
        if (count == 0)
            return "empty array";
        const std::uint32_t arrays = array.document()->facts(array.index())->kinds[JsonValueKind::Array];
        const std::string in = arrays > 1 ? " in " + std::to_string(arrays) + " arrays" : std::string();
        return "array of " + itemsNoun(items->kinds, count) + in;
    }
    const std::uint32_t count = array.count();
    if (count == 0)
        return "empty array";
    if (items != nullptr)
        return "array of " + itemsNoun(items->kinds, count);
    // Without facts (a document of first items keeps them only inside arrays),
    // the first item names them, as it makes the item class.
    PerValueKind<std::uint32_t> first{};
    first[array.firstChild().kind()] = 1;
    return "array of " + itemsNoun(first, count);
}

}  // namespace

std::string valueSummary(const JsonValue& value)
{
    switch (value.kind()) {
    case JsonValueKind::Null: return "null";
    case JsonValueKind::Boolean: return value.boolean() ? "true" : "false";
    case JsonValueKind::Number: return "number " + shownText(value.text());
    case JsonValueKind::String: return "string \"" + shownText(value.text()) + "\"";
    case JsonValueKind::Object:
        return value.count() == 0 ? "empty object" : "object with " + counted(value.count(), "member", "members");
    case JsonValueKind::Array: return arraySummary(value);
    }
    return {};
}

}  // namespace jsonvelmora
