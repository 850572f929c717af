#pragma once

#include "cli/clioptions.h"
#include "cli/converter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// What the converter prints for json with these arguments, run in process as
// the program runs it; the arguments must parse and the run succeed.
inline std::string ConverterOutput(const std::string& json, const std::vector<std::string>& arguments)
{
    CliOptions options;
    std::string why;
    EXPECT_TRUE(ParseCliOptions(arguments, options, why)) << why;
    std::istringstream in(json);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunConverter(options, in, out, err), 0) << err.str();
    return out.str();
}
