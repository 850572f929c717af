#pragma once

#include "cli/clioptions.h"
#include "cli/converter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace jsonvelmora {

// A converter run in process, as the program runs it: its exit status and
// what it printed on standard output and standard error.
struct ConverterRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the converter with these arguments (which must parse) on `in` as standard input.
inline ConverterRun runConverterOn(const std::vector<std::string>& arguments, const std::string& in = "")
{
    CliOptions options;
    std::string why;
    EXPECT_TRUE(parseCliOptions(arguments, options, why)) << why;
    std::istringstream input(in);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runConverter(options, input, out, err);
    return {status, out.str(), err.str()};
}

// What the converter prints for json with these arguments; the run must succeed.
inline std::string converterOutput(const std::string& json, const std::vector<std::string>& arguments)
{
    const ConverterRun run = runConverterOn(arguments, json);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

// A text's lines, without their line feeds.
inline std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace jsonvelmora
