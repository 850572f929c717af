#pragma once

#include "jsondocument.h"
#include "parseerror.h"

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
// LF around it. Strict UTF-8; every member kept in text order, duplicates too.
// Numbers beyond the range of a double are rejected.
ParseOutcome ParseJsonObject(std::string_view text);
