#pragma once

#include "jsondocument.h"
#include "parseerror.h"

#include <memory>
#include <optional>
#include <string_view>

// What parsing a source text gave: a document whose top value is an object, or
// the reason the text was rejected.
struct ParseOutcome {
    std::shared_ptr<const JsonDocument> document;
    std::optional<ParseError> error;
};

// Parses text that must be exactly one JSON object with only space, tab, CR and
// LF around it. Strict UTF-8; every member kept in text order, duplicates too.
// Numbers beyond the range of a double are rejected.
ParseOutcome ParseJsonObject(std::string_view text);
