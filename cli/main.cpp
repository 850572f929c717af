#include "clioptions.h"
#include "converter.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    CliOptions options;
    std::string why;
    if (!ParseCliOptions(arguments, options, why)) {
        std::cerr << "jsonvelmora-cli: " << why << "\n" << kCliUsage;
        return 2;
    }
    if (options.help) {
        std::cout << kCliUsage;
        return 0;
    }
    const int status = RunConverter(options, std::cin, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "jsonvelmora-cli: cannot write to standard output\n";
        return 1;
    }
    return status;
}
