#pragma once

#include <cstdint>

// The six kinds of JSON value, in this order.
enum JsonValueKind : std::uint8_t { vkNull, vkObject, vkArray, vkNumber, vkString, vkBoolean };

// The kind as a message names it: "null", "an object", "a number", ...
constexpr const char* ValueKindText(JsonValueKind kind)
{
    switch (kind) {
    case vkNull: return "null";
    case vkObject: return "an object";
    case vkArray: return "an array";
    case vkNumber: return "a number";
    case vkString: return "a string";
    case vkBoolean: return "a boolean";
    }
    return "a value";
}
