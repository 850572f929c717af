#include "clioptions.h"

#include <cstddef>
#include <map>

const char* const kCliUsage =
    "usage: jsonvelmora-cli [--tree] [--root POINTER] [--all-items] [--autosynthesize] [--declare-ivars]\n"
    "                       [--null-safe] [--value-semantics] [--imports] [--name POINTER TEXT]\n"
    "                       [--type POINTER TEXT] [--storage POINTER TEXT] [--item-class POINTER TEXT]\n"
    "                       [--fix] [--quiet] [--header FILE] [--source FILE] [--project PROJECT]\n"
    "                       [--save-project PROJECT] [--sample | [--] FILE]\n"
    "\n"
    "Reads a JSON object or array from FILE (standard input when FILE is - or absent) and\n"
    "writes Objective-C model classes for it: the header text, then the implementation text.\n"
    "FILE may be any readable file: a regular file, a pipe or FIFO, /dev/stdin. The text\n"
    "must be UTF-8 (a byte order mark at its start is skipped) and under 4 GiB.\n"
    "\n"
    "  --tree                  print the chosen root's structure tree instead, one node a line:\n"
    "                          indented text, name, type, storage, item class, type list,\n"
    "                          storage list, separated by tabs; a backslash, tab, line feed\n"
    "                          or carriage return in a field is written \\\\, \\t, \\n, \\r\n"
    "  --root POINTER          the object, or array of objects, whose class becomes the root\n"
    "                          class (an array's item class), as a JSON Pointer from the top\n"
    "                          value (default: the top value); step into an array with 0\n"
    "  --all-items             read every item of each array, not only the first: an item class\n"
    "                          gets the members of all object items, in order of first\n"
    "                          appearance, each typed after its first value that is not null\n"
    "  --autosynthesize        add @synthesize lines to each implementation\n"
    "  --declare-ivars         declare instance variables in each interface\n"
    "  --null-safe             write initializers that never raise: a member that is NSNull,\n"
    "                          missing or of another class than its type reads nil, 0 or NO\n"
    "  --value-semantics       make each class NSSecureCoding and NSCopying (a deep copy), with\n"
    "                          isEqual:, hash and description built from all its members\n"
    "  --imports               start the header with #import <Foundation/Foundation.h> and the\n"
    "                          implementation with #import \"ROOT.h\" (ROOT: the root class), each\n"
    "                          followed by a blank line, as the window saves them\n"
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
    "  --project PROJECT       apply a project file (.jvproject) the window or --save-project\n"
    "                          wrote: its sample (unless FILE or --sample is given), root, Read\n"
    "                          all items, code options and edits; options given here add to\n"
    "                          them, --root replaces its root, and edits given here win\n"
    "                          over its edits. What the structure changed since it was saved,\n"
    "                          and edits whose node is gone, are warnings on standard error\n"
    "  --save-project PROJECT  write the project of this run: its sample (a path relative to\n"
    "                          PROJECT, or the text itself when it is read from standard input\n"
    "                          or is --sample), root, options and edits, the fixes among them\n"
    "  --help                  show this text\n"
    "  --                      end of the options: the next argument is FILE, even if it\n"
    "                          begins with -\n"
    "Edits apply in the order given, after the default names and types (and the fixes).\n"
    "An edit's POINTER is taken from the top value, as --root's is, also when --root is given.\n"
    "Each hazard of the generated code (a name, type or storage that will not compile or will\n"
    "lose data) is one warning on standard error: FILE: warning: POINTER: reason (fix: ...).\n"
    "An option's value may not be another option, nor an output file's name empty. A\n"
    "regular output file (or one a symbolic link names) is replaced whole, keeping its\n"
    "mode, and only once every text is written; a FIFO or a device is written into. A\n"
    "file the user may not write, and one file named for both texts, for a text and the\n"
    "input (standard input's file too), or for a text and the printed one, are refused.\n";

bool ParseCliOptions(const std::vector<std::string>& arguments, CliOptions& options, std::string& why)
{
    static const std::map<std::string, TagField> editFields = {
        {"--name", TagField::Name}, {"--type", TagField::Type}, {"--storage", TagField::Storage},
        {"--item-class", TagField::ItemClass}};
    static const std::map<std::string, std::string CliOptions::*> valueOptions = {
        {"--root", &CliOptions::root}, {"--header", &CliOptions::headerFile}, {"--source", &CliOptions::sourceFile},
        {"--project", &CliOptions::projectFile}, {"--save-project", &CliOptions::saveProjectFile}};
    static const std::map<std::string, bool CliOptions::*> flags = {
        {"--help", &CliOptions::help}, {"--tree", &CliOptions::tree}, {"--sample", &CliOptions::sample},
        {"--autosynthesize", &CliOptions::autosynthesize}, {"--declare-ivars", &CliOptions::declareIvars},
        {"--null-safe", &CliOptions::nullSafe}, {"--value-semantics", &CliOptions::valueSemantics}, {"--fix", &CliOptions::fix}, {"--quiet", &CliOptions::quiet},
        {"--imports", &CliOptions::imports}, {"--all-items", &CliOptions::allItems}};

    // A value that is itself an option is far more likely a forgotten value than a
    // file or name spelt like an option.
    const auto isOption = [&](const std::string& value) {
        return value == "--" || flags.count(value) != 0 || valueOptions.count(value) != 0 ||
               editFields.count(value) != 0;
    };
    const auto takeValues = [&](std::size_t i, std::size_t count, const char* needs) {
        const std::string& option = arguments[i];
        if (arguments.size() - i - 1 < count) {
            why = option + " needs " + needs;
            return false;
        }
        for (std::size_t k = i + 1; k <= i + count; ++k) {
            if (isOption(arguments[k])) {
                why = option + " needs " + needs + ", not the option " + arguments[k];
                return false;
            }
        }
        return true;
    };

    bool haveFile = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            if (haveFile) {
                why = "only one input file can be given";
                return false;
            }
            options.file = argument;
            haveFile = true;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (const auto flag = flags.find(argument); flag != flags.end()) {
            options.*(flag->second) = true;
        } else if (const auto value = valueOptions.find(argument); value != valueOptions.end()) {
            if (!takeValues(i, 1, "a value"))
                return false;
            // An empty file name would print the text instead of writing a file.
            if (argument != "--root" && arguments[i + 1].empty()) {
                why = argument + " needs a file name, not an empty one";
                return false;
            }
            options.*(value->second) = arguments[++i];
            options.rootGiven = options.rootGiven || argument == "--root";
        } else if (const auto edit = editFields.find(argument); edit != editFields.end()) {
            if (!takeValues(i, 2, "a pointer and a text"))
                return false;
            options.edits.push_back({edit->second, arguments[i + 1], arguments[i + 2]});
            i += 2;
        } else {
            why = "unknown option " + argument;
            return false;
        }
    }
    if (options.sample && haveFile) {
        why = "--sample and FILE cannot both be given";
        return false;
    }
    options.fileGiven = haveFile || options.sample;
    return true;
}
