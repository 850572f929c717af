#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jsonvelmora {

// A member's fallback keys (TagField::FallbackKeys) are kept as one line, a
// JSON array of one or more strings: ["avatarUrl","avatar"]. Any key goes
// there and comes back exactly, however odd.

// The keys of such a text in order; nothing when it is no such array.
std::optional<std::vector<std::string>> parseFallbackKeys(std::string_view text);

// The text of keys, as parseFallbackKeys reads it back: compact JSON.
std::string fallbackKeysText(const std::vector<std::string>& keys);

}  // namespace jsonvelmora
