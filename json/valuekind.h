#pragma once

#include "windowtext.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace jsonvelmora {

// The six kinds of JSON value, in this order.
enum class JsonValueKind : std::uint8_t { Null, Object, Array, Number, String, Boolean };
inline constexpr std::size_t kValueKindCount = 6;
// Every kind, in their order.
inline constexpr std::array<JsonValueKind, kValueKindCount> kValueKinds{JsonValueKind::Null,   JsonValueKind::Object,
                                                                        JsonValueKind::Array,  JsonValueKind::Number,
                                                                        JsonValueKind::String, JsonValueKind::Boolean};

// A count (or any value) for each kind, indexed by the kind or by its number.
template <class T>
struct PerValueKind : std::array<T, kValueKindCount> {
    using std::array<T, kValueKindCount>::operator[];
    constexpr T& operator[](JsonValueKind kind) { return (*this)[static_cast<std::size_t>(kind)]; }
    constexpr const T& operator[](JsonValueKind kind) const { return (*this)[static_cast<std::size_t>(kind)]; }
};

// The kind as a message names it: "null", "an object", "a number", ... (a pattern of no holes)
constexpr const char* valueKindText(JsonValueKind kind)
{
    switch (kind) {
    case JsonValueKind::Null: return WINDOW_TEXT("CoreMessage", "null");
    case JsonValueKind::Object: return WINDOW_TEXT("CoreMessage", "an object");
    case JsonValueKind::Array: return WINDOW_TEXT("CoreMessage", "an array");
    case JsonValueKind::Number: return WINDOW_TEXT("CoreMessage", "a number");
    case JsonValueKind::String: return WINDOW_TEXT("CoreMessage", "a string");
    case JsonValueKind::Boolean: return WINDOW_TEXT("CoreMessage", "a boolean");
    }
    return WINDOW_TEXT("CoreMessage", "a value");
}

}  // namespace jsonvelmora
