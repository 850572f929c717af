#pragma once

#include "clioptiontable.h"

#include <string>
#include <string_view>

namespace jsonvelmora {

// The synopsis: `prefix`, then each option in table order but the Input and
// General ones, then the input, wrapped at `width` under the first option.
std::string cliSynopsis(std::string_view prefix, std::size_t width);

// An option as the synopsis and the lists name it: "--root POINTER".
std::string cliOptionWithArgument(const CliOptionSpec& option);

// What --help prints: synopsis, description, the options by section, notes.
std::string cliUsageText();

}  // namespace jsonvelmora
