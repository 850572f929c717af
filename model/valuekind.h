#pragma once

#include <cstdint>

// The six kinds of JSON value, in this order.
enum TJSONValueKind : std::uint8_t { vkNull, vkObject, vkArray, vkNumber, vkString, vkBoolean };
