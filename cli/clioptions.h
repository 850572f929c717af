#pragma once

#include "objc/codeoptions.h"
#include "structure/tagfield.h"

#include <string>
#include <vector>

namespace jsonvelmora {

// One tag edit given on the command line, applied after the defaults.
struct TagEdit {
    TagField field;
    std::string pointer;
    std::string text;
};

struct CliOptions {
    bool help = false;
    bool sample = false;  // read the built-in sample text instead of a file
    bool tree = false;
    CodeFormats code = defaultCodeFormats();  // the flags of objc/codeoptions.h turn options on
    bool fix = false;                         // apply every suggested fix before the edits
    bool quiet = false;                       // no hazard warnings
    bool imports = false;                     // each text starts with its import lines, as a file of its own
    bool allItems = false;                    // item classes from every item of each array
    std::string style;                        // the naming style ("camel")
    bool styleGiven = false;
    std::string classPrefix;  // put before the class names the style makes
    std::string root;         // JSON Pointer of the chosen root object
    bool rootGiven = false;
    std::string file = "-";
    std::vector<std::string> moreFiles;  // the FILEs after the first: more samples of the same API
    bool fileGiven = false;              // FILE or --sample: a project's sample is not read
    std::string projectFile;             // a project to apply
    std::string saveProjectFile;         // where the project of this run goes
    std::string headerFile;              // empty: standard output
    std::string sourceFile;
    std::vector<TagEdit> edits;  // in the order given
};

// Reads the arguments (without the program name). False, with `why` set, on bad usage.
bool parseCliOptions(const std::vector<std::string>& arguments, CliOptions& options, std::string& why);

// What --help prints, made from the option table (cli/clioptiontable.cpp).
extern const std::string kCliUsage;

}  // namespace jsonvelmora
