#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The template with each %s replaced, in order, by the next argument. Arguments
// are inserted as they are; a %s inside an argument is not a place.
std::string FillTemplate(std::string_view pattern, std::initializer_list<std::string_view> arguments);
