/*
 * Parses the command line, runs the converter on the standard streams and turns the result into
 * the exit status. Wrong options end with the usage text and status 2, before any input is read.
 */
#include "clioptions.h"
#include "converter.h"
#include "heap/hugepageheap.h"
#include "printablename.h"

#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

int run(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    CliOptions options;
    std::string why;
    if (!parseCliOptions(arguments, options, why)) {
        sayLine(std::cerr, "jsonvelmora-cli: " + why);
        std::cerr << kCliUsage;
        return 2;
    }
    if (options.help) {
        std::cout << kCliUsage;
        return 0;
    }
    return runConverter(options, std::cin, std::cout, std::cerr);
}

}  // namespace

}  // namespace jsonvelmora

using namespace jsonvelmora;

// Every failure ends as one line on standard error and a nonzero status, never as an escaped exception.
int main(int argc, char** argv)
{
    restartWithHugePageHeap(argv);
    // Has to come before the first input or output on the standard streams, or its effect is not
    // defined by the standard.
    std::ios::sync_with_stdio(false);
    int status = 1;
    try {
        status = run(argc, argv);
    } catch (const std::bad_alloc&) {
        // A fixed text, since building a string could need the memory that has just run out.
        std::cerr << "jsonvelmora-cli: not enough memory\n";
        return 1;
    } catch (const std::exception& error) {
        sayLine(std::cerr, std::string("jsonvelmora-cli: ") + error.what());
        return 1;
    }
    // Buffered output may fail only here, on a full disk for instance; then status 1 replaces the
    // converter's own.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "jsonvelmora-cli: cannot write to standard output\n";
        return 1;
    }
    return status;
}
