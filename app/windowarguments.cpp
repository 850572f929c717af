/*
 * Turns the window program's arguments into one WindowArguments, stopping at the first it cannot
 * follow. Each argument is tried as --language, then as --screenshots, and what remains is the
 * file to open. Nothing is printed here: the reason goes into problem, which the caller must test
 * before it uses the other fields.
 */
#include "windowarguments.h"

#include "ui/windowlanguage.h"

#include <string_view>

namespace jsonvelmora {

const char* const kWindowUsage =
    "usage: jsonvelmora [--language en|zh_CN] [FILE | PROJECT.jvproject | --screenshots DIR]\n"
    "  Opens the wizard window with the sample JSON text, or with the text of\n"
    "  FILE, or with a project at the step it was saved on. With --screenshots it\n"
    "  instead drives the window through its steps off screen and saves a PNG of\n"
    "  each step, at each of its sizes, into DIR. The window speaks the system's\n"
    "  language (Simplified Chinese for a Chinese locale, English otherwise), or\n"
    "  the one --language names.\n";

namespace {

bool knownLanguage(const std::string& language)
{
    return windowLanguages().contains(QString::fromStdString(language));
}

// Takes the value of an option written `--name VALUE` or `--name=VALUE`; false when argument is no such option.
bool takeOption(std::string_view name, int argc, const char* const* argv, int& at, std::string& value, bool& missing)
{
    const std::string_view argument = argv[at];
    if (argument == name) {
        // As the last argument an option has no value: with argc 2 and at 1, 2 >= 2 sets missing.
        // Otherwise ++at moves the caller's loop index onto the value, so it is not read again as
        // a file.
        missing = at + 1 >= argc;
        value = missing ? std::string() : std::string(argv[++at]);
        return true;
    }
    // The length test comes first so that argument[name.size()] exists. In --language=en the name
    // has 10 characters, the = is at index 10 and the value starts at 11.
    if (argument.size() > name.size() && argument.substr(0, name.size()) == name && argument[name.size()] == '=') {
        value = std::string(argument.substr(name.size() + 1));
        missing = value.empty();
        return true;
    }
    return false;
}

}  // namespace

WindowArguments readWindowArguments(int argc, const char* const* argv)
{
    WindowArguments arguments;
    for (int at = 1; at < argc && arguments.problem.empty(); ++at) {
        bool missing = false;
        if (takeOption("--language", argc, argv, at, arguments.language, missing)) {
            if (missing)
                arguments.problem = "--language needs a language: en or zh_CN";
            else if (!knownLanguage(arguments.language))
                arguments.problem = "unknown language \"" + arguments.language + "\": the window speaks en and zh_CN";
        } else if (takeOption("--screenshots", argc, argv, at, arguments.screenshots, missing)) {
            if (missing)
                arguments.problem = "--screenshots needs a folder";
        } else if (argv[at][0] == '-' || !arguments.file.empty()) {
            // Reached by a second file as well as by an unknown option, a lone - included.
            arguments.problem = std::string("cannot follow \"") + argv[at] + "\"";
        } else {
            arguments.file = argv[at];
        }
    }
    // Tested after the loop because the file and the folder may come in either order.
    if (arguments.problem.empty() && !arguments.file.empty() && !arguments.screenshots.empty())
        arguments.problem = "--screenshots takes no file";
    return arguments;
}

}  // namespace jsonvelmora
