#pragma once

#include <string>
#include <string_view>

namespace jsonvelmora {

// The contents of an Objective-C string literal that denotes exactly `text`:
// backslash and double quote get a backslash, LF, CR and tab become \n \r \t,
// other characters below U+0020 three-digit octal escapes, and a '?' beside
// another '?' becomes \? so that no trigraph can form, U+2029 becomes \u2029;
// everything else, non-ASCII included, stays as it is. Without this a key holding a quote or a
// backslash would look up another key at run time, or break the generated code.
std::string literalContents(std::string_view text);

}  // namespace jsonvelmora
