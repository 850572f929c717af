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

// What parsing a source text gave: a document whose top value is an object, or
// the reason the text was rejected.
struct ParseOutcome {
    std::shared_ptr<const JsonDocument> document;
    std::optional<ParseError> error;
};

// Texts of this many bytes or more are refused: the document's offsets are 32 bits.
inline constexpr std::size_t kJsonTextSizeLimit = std::numeric_limits<std::uint32_t>::max();
// Why such a text is refused.
inline constexpr const char* kJsonTextTooLarge = "the text is too large: at most 4 GiB can be read";

// Parses text that must be exactly one JSON object with only space, tab, CR and
// LF around it. Strict UTF-8; numbers beyond the range of a double are rejected.
// The document keeps what the structure is made of: every member of every kept
// object in text order, duplicates too, and of each array its first element
// (later elements are checked and counted in the array's count, but not kept).
ParseOutcome ParseJsonObject(std::string_view text);
// The same for a text read from source a chunk at a time: it is never held
// whole, and errors get the same line and column.
ParseOutcome ParseJsonObject(TextSource& source);
