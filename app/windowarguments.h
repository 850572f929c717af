#pragma once

#include <string>

namespace jsonvelmora {

// What the window program was asked for on its command line.
struct WindowArguments {
    std::string language;     // --language: "en" or "zh_CN"; empty to follow the system's
    std::string screenshots;  // --screenshots DIR: the folder; empty for the window itself
    std::string file;         // a JSON file or project to open; empty for the sample
    std::string problem;      // why the command line cannot be followed; empty when it can
};

// Reads `jsonvelmora [--language LANG] [FILE | PROJECT.jvproject | --screenshots DIR]`.
WindowArguments readWindowArguments(int argc, const char* const* argv);

// How to call the program, for a command line it cannot follow.
extern const char* const kWindowUsage;

}  // namespace jsonvelmora
