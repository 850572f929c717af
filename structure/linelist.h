#pragma once

#include <string>
#include <vector>

namespace jsonvelmora {

// An ordered list of text lines; an empty string is a blank line.
using LineList = std::vector<std::string>;

}  // namespace jsonvelmora
