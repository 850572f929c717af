#pragma once

#include <string>
#include <string_view>

namespace jsonvelmora {

// The text on which a number's default type is decided, made from its literal:
// a literal of 12 or more characters without "." that is a signed 64-bit whole
// number is written back as that integer; every other literal is read as a double
// and written in the general format with 15 significant digits ("2.5", "100000",
// "5E-5", "1.5E20").
std::string numberText(std::string_view literal);

// "double" when the number's text holds ".", otherwise "int".
std::string defaultNumberType(std::string_view literal);

}  // namespace jsonvelmora
