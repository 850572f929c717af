#pragma once

#include "clioptions.h"

#include <iosfwd>

namespace jsonvelmora {

// Runs the converter as the wizard would: parse, choose the root, fill the
// defaults, apply the edits, then print the tree or the code. Returns the exit
// status: 0 done, 1 an error, 2 the options name one file for two uses (said on
// err; then nothing is written to out and no regular file is replaced). When
// FILE is -, in is standard input, and a regular file it comes from (descriptor
// 0) is the input no output may name. Every message said on err is one line,
// its control characters escaped (SayLine).
int runConverter(const CliOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace jsonvelmora
