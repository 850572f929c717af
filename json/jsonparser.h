#pragma once

#include "jsondocument.h"
#include "parseerror.h"
#include "textsource.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

namespace jsonvelmora {

// What parsing a source text gave: a document whose top value is an object or
// an array, or the reason the text was rejected.
struct ParseOutcome {
    std::shared_ptr<const JsonDocument> document;
    std::optional<ParseError> error;
};

// Texts of this many bytes (4 GiB) or more are refused: the document's offsets
// are 32 bits, and in a shorter text every offset and length fits them.
inline constexpr std::size_t kJsonTextSizeLimit = std::size_t{std::numeric_limits<std::uint32_t>::max()} + 1;
// Why such a text is refused.
inline constexpr const char* kJsonTextTooLarge =
    WINDOW_TEXT("CoreMessage", "the text is too large: it must be under 4 GiB");

// How a text is read.
struct ParseOptions {
    // The document merges every item of each array into its one element: an
    // object of the members of all object items, in order of first appearance,
    // each with its first value that is not null; see MergedDocument.
    bool allItems = false;
};

// Why a text whose items hold more distinct members than the facts follow is
// refused when every item counts.
inline constexpr const char* kTooManyPlaces = WINDOW_TEXT(
    "CoreMessage",
    "the items hold more than 1,000,000 distinct members, too many to merge; read only first items instead");

// Parses text that must be exactly one JSON object or array with only space,
// tab, CR and LF around it. Strict UTF-8; numbers beyond the range of a double are rejected.
// The document keeps what the structure is made of: every member of every kept
// object in text order, duplicates too, and of each array its first element
// (later elements are checked and counted in the array's count, but not kept).
// Every value adds to the document's facts about its place.
ParseOutcome parseJsonObject(std::string_view text, const ParseOptions& options = {});
// The same for a text read from source a chunk at a time: it is never held
// whole, and errors get the same line and column.
ParseOutcome parseJsonObject(TextSource& source, const ParseOptions& options = {});

}  // namespace jsonvelmora
