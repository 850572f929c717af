#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace jsonvelmora {

// A text as a message shows it: control characters (C0, DEL and the UTF-8
// encoded C1 range) escaped as \n, \t, \r or \xHH, so that the message stays one
// line and what it quotes (a file name, a key, an argument) cannot drive the
// terminal. Other bytes stay as they are.
std::string printableName(std::string_view name);

// Says one message on err: its text as PrintableName shows it, then a line feed.
void sayLine(std::ostream& err, std::string_view message);

}  // namespace jsonvelmora
