#pragma once

#include "objc/hazardcheck.h"

#include <iosfwd>
#include <string>

namespace jsonvelmora {

// Writes one line per hazard of report, in tree order:
// "FILE: warning: POINTER: reason (fix: field "text")", where POINTER is the
// node's JSON Pointer from the top object (rootPointer, the chosen root's, then
// the steps within the checked tree): the pointer an edit of that node takes.
// After the first hundred, one line says how many more there are. Control
// characters in a line are escaped as PrintableName shows them.
void warnOfHazards(const HazardReport& report, const std::string& file, const std::string& rootPointer,
                   std::ostream& err);

}  // namespace jsonvelmora
