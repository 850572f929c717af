#pragma once

#include <string>
#include <string_view>

// A file name as a message shows it: control characters (C0, DEL and the UTF-8
// encoded C1 range) escaped as \n, \t, \r or \xHH, so that the message stays one
// line and the name cannot drive the terminal. Other bytes stay as they are.
std::string PrintableName(std::string_view name);
