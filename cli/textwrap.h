#pragma once

#include <string>
#include <string_view>

namespace jsonvelmora {

// `prefix` and then the words of `text` (split at blanks) as lines of at most
// `width` characters (a longer word stands alone), each line after the first
// started with `indent`; no final line feed. The converter's --help and its
// README option list are laid out with it.
std::string wrapText(std::string_view prefix, std::string_view text, std::size_t width, std::string_view indent);

}  // namespace jsonvelmora
