#pragma once

#include "clioptions.h"

#include <iosfwd>

// Runs the converter as the wizard would: parse, choose the root, fill the
// defaults, apply the edits, then print the tree or the code. Returns the exit
// status: 0 done, 1 an error (said on err; nothing written to out).
int RunConverter(const CliOptions& options, std::istream& in, std::ostream& out, std::ostream& err);
