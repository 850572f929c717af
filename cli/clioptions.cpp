#include "clioptions.h"

#include <cstddef>
#include <map>

const char* const kCliUsage =
    "usage: jsonvelmora-cli [--tree] [--root POINTER] [--autosynthesize] [--declare-ivars]\n"
    "                       [--name POINTER TEXT] [--type POINTER TEXT] [--storage POINTER TEXT]\n"
    "                       [--item-class POINTER TEXT] [--fix] [--quiet] [--header FILE] [--source FILE]\n"
    "                       [--sample | FILE]\n"
    "\n"
    "Reads a JSON object from FILE (standard input when FILE is - or absent) and writes\n"
    "Objective-C model classes for it: the header text, then the implementation text.\n"
    "\n"
    "  --tree                  print the chosen root's structure tree instead, one node a line:\n"
    "                          indented text, name, type, storage, item class, type list,\n"
    "                          storage list, separated by tabs\n"
    "  --root POINTER          the object that becomes the root class, as a JSON Pointer from\n"
    "                          the top object (default: the top object); step into an array with 0\n"
    "  --autosynthesize        add @synthesize lines to each implementation\n"
    "  --declare-ivars         declare instance variables in each interface\n"
    "  --name POINTER TEXT     set the generated name of a node of the root's tree\n"
    "  --type POINTER TEXT     set its generated type\n"
    "  --storage POINTER TEXT  set its storage attribute\n"
    "  --item-class POINTER TEXT\n"
    "                          set the item class name of an array of objects\n"
    "  --fix                   apply the suggested fix of every hazard before the edits\n"
    "  --quiet                 do not warn of hazards on standard error\n"
    "  --header FILE           write the header text to FILE\n"
    "  --source FILE           write the implementation text to FILE\n"
    "  --sample                read the sample text the window starts with instead of FILE\n"
    "  --help                  show this text\n"
    "Edits apply in the order given, after the default names and types (and the fixes).\n"
    "An edit's POINTER is taken from the top object, as --root's is, also when --root is given.\n"
    "Each hazard of the generated code (a name, type or storage that will not compile or will\n"
    "lose data) is one warning on standard error: FILE: warning: POINTER: reason (fix: ...).\n";

bool ParseCliOptions(const std::vector<std::string>& arguments, CliOptions& options, std::string& why)
{
    static const std::map<std::string, TagEdit::Field> editFields = {
        {"--name", TagEdit::Name}, {"--type", TagEdit::Type}, {"--storage", TagEdit::Storage},
        {"--item-class", TagEdit::ItemClass}};
    static const std::map<std::string, std::string CliOptions::*> valueOptions = {
        {"--root", &CliOptions::root}, {"--header", &CliOptions::headerFile}, {"--source", &CliOptions::sourceFile}};
    static const std::map<std::string, bool CliOptions::*> flags = {
        {"--help", &CliOptions::help}, {"--tree", &CliOptions::tree}, {"--sample", &CliOptions::sample},
        {"--autosynthesize", &CliOptions::autosynthesize}, {"--declare-ivars", &CliOptions::declareIvars},
        {"--fix", &CliOptions::fix}, {"--quiet", &CliOptions::quiet}};

    bool haveFile = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::size_t left = arguments.size() - i - 1;
        if (const auto flag = flags.find(argument); flag != flags.end()) {
            options.*(flag->second) = true;
        } else if (const auto value = valueOptions.find(argument); value != valueOptions.end()) {
            if (left < 1) {
                why = argument + " needs a value";
                return false;
            }
            options.*(value->second) = arguments[++i];
        } else if (const auto edit = editFields.find(argument); edit != editFields.end()) {
            if (left < 2) {
                why = argument + " needs a pointer and a text";
                return false;
            }
            options.edits.push_back({edit->second, arguments[i + 1], arguments[i + 2]});
            i += 2;
        } else if (argument.size() > 1 && argument.front() == '-') {
            why = "unknown option " + argument;
            return false;
        } else if (haveFile) {
            why = "only one input file can be given";
            return false;
        } else {
            options.file = argument;
            haveFile = true;
        }
    }
    if (options.sample && haveFile) {
        why = "--sample and FILE cannot both be given";
        return false;
    }
    return true;
}
