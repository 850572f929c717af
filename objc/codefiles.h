#pragma once

#include "json/message.h"
#include "structure/linelist.h"

#include <optional>
#include <string>
#include <string_view>

namespace jsonvelmora {

// The header as a file of its own: Foundation's import, a blank line, then the header lines.
LineList headerFileLines(const LineList& header);

// The implementation as a file of its own: the import of rootClass's header
// ("rootClass.h"), a blank line, then the implementation lines.
LineList sourceFileLines(const LineList& source, std::string_view rootClass);

// A file's text: every line ended by a line feed.
std::string fileText(const LineList& lines);

// Why rootClass cannot name the files rootClass.h and rootClass.m and be
// imported by that name; nothing when it can.
std::optional<Message> codeFileNameProblem(std::string_view rootClass);

}  // namespace jsonvelmora
