#pragma once

#include <iosfwd>
#include <optional>
#include <string>

// The converter's input text: `in` when file is "-", else the file's. A regular
// file is read in one piece of its size, anything else (a pipe, a FIFO, a device)
// until its end. Nothing, with one line said on err, when it cannot be read or
// holds kJsonTextSizeLimit bytes or more; a regular file that large is not read at all.
std::optional<std::string> ReadInputText(const std::string& file, std::istream& in, std::ostream& err);
