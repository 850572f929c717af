#pragma once

#include <cstdint>

// The six kinds of JSON value, in this order.
enum TJSONValueKind : std::uint8_t { vkNull, vkObject, vkArray, vkNumber, vkString, vkBoolean };

class JsonValue;

// The kind of a value of a parsed document.
TJSONValueKind ValueKindOf(const JsonValue& value);
