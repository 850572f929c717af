#pragma once

#include <string>
#include <vector>

// An ordered list of text lines; an empty string is a blank line.
using LineList = std::vector<std::string>;
