/*
 * Holds the converter's options and the fixed paragraphs of its help as data, so that the parser
 * and the help text work from one list. Each row pairs a name, its argument and its help with a
 * target, which is either a pointer to the flag to set or a small value saying what to read and
 * where it goes. allOptions joins these rows with the code options, and cliOptionTable builds that
 * list once and hands out views of it. Adding an option of a kind the parser already handles
 * therefore takes one row here and a field to store it in.
 */
#include "clioptiontable.h"

#include <array>
#include <vector>

namespace jsonvelmora {

namespace {

using S = CliSection;

// The converter's own options; the code options (objc/codeoptions.h) open the
// Code section. --help, the synopsis, the README's option list and
// doc/jsonvelmora-cli.1 are made from both (scripts/cli_docs.py writes the last two).
const std::array kOwnOptions = {
    CliOptionSpec{"--tree", "",
                  "print the chosen root's structure tree instead, one node a line: indented text, name, type, "
                  "storage, item class, type list, storage list, separated by tabs; a backslash, tab, line feed "
                  "or carriage return in a field is written \\\\, \\t, \\n, \\r",
                  S::Structure, &CliOptions::tree},
    CliOptionSpec{"--root", "POINTER",
                  "the object, or array of objects, whose class becomes the root class (an array's item class), "
                  "as a JSON Pointer from the top value (default: the top value); step into an array with 0",
                  S::Structure, CliValue{&CliOptions::root, true, &CliOptions::rootGiven}},
    CliOptionSpec{"--all-items", "",
                  "read every item of each array, not only the first: an item class gets the members of all "
                  "object items, in order of first appearance, each typed after its first value that is not null",
                  S::Structure, &CliOptions::allItems},
    CliOptionSpec{"--imports", "",
                  "start the header with #import <Foundation/Foundation.h> and the implementation with "
                  "#import \"ROOT.h\" (ROOT: the root class), each followed by a blank line, as the window "
                  "saves them",
                  S::Code, &CliOptions::imports},
    CliOptionSpec{"--name", "POINTER TEXT", "set the generated name of a node of the root's tree", S::Edits,
                  CliEdit{TagField::Name}},
    CliOptionSpec{"--type", "POINTER TEXT", "set its generated type", S::Edits, CliEdit{TagField::Type}},
    CliOptionSpec{"--storage", "POINTER TEXT", "set its storage attribute", S::Edits, CliEdit{TagField::Storage}},
    CliOptionSpec{"--item-class", "POINTER TEXT", "set the item class name of an array of objects", S::Edits,
                  CliEdit{TagField::ItemClass}},
    CliOptionSpec{"--presence", "POINTER TEXT",
                  "mark a member required or optional (by default it is optional when the sample shows it null, or "
                  "missing from an object that could hold it)",
                  S::Edits, CliEdit{TagField::Presence}},
    CliOptionSpec{"--default", "POINTER JSON",
                  "give a member the value it takes when its key is missing or null: one JSON value other than "
                  "null that its type takes (a number, true or false, a string, or an array or object of those)",
                  S::Edits, CliEdit{TagField::Default}},
    CliOptionSpec{"--fallback-key", "POINTER KEY",
                  "read a member from KEY when its own key is missing or null; repeated, the keys are tried in "
                  "the order given",
                  S::Edits, CliEdit{TagField::FallbackKeys}},
    CliOptionSpec{kStyleFlag.name, kStyleFlag.argument, kStyleFlag.help, S::Edits,
                  CliValue{&CliOptions::style, true, &CliOptions::styleGiven}},
    CliOptionSpec{kClassPrefixFlag.name, kClassPrefixFlag.argument, kClassPrefixFlag.help, S::Edits,
                  CliValue{&CliOptions::classPrefix, true}},
    CliOptionSpec{"--fix", "", "apply the suggested fix of every hazard before the edits", S::Edits, &CliOptions::fix},
    CliOptionSpec{"--quiet", "", "do not warn of hazards on standard error", S::Output, &CliOptions::quiet},
    CliOptionSpec{"--header", "FILE", "write the header text to FILE", S::Output,
                  CliValue{&CliOptions::headerFile, false}},
    CliOptionSpec{"--source", "FILE", "write the implementation text to FILE", S::Output,
                  CliValue{&CliOptions::sourceFile, false}},
    CliOptionSpec{"--project", "PROJECT",
                  "apply a project file (.jvproject) the window or --save-project wrote: its samples (unless "
                  "FILE or --sample is given), root, Read all items, code options and edits; options given here "
                  "add to them, --root replaces its root, and edits given here win over its edits. What the "
                  "structure changed since it was saved, and edits whose node is gone, are warnings on standard "
                  "error",
                  S::Projects, CliValue{&CliOptions::projectFile, false}},
    CliOptionSpec{"--save-project", "PROJECT",
                  "write the project of this run: its samples (each a path relative to PROJECT, or the text "
                  "itself when it is read from standard input or is --sample), root, options and edits, the fixes "
                  "among them",
                  S::Projects, CliValue{&CliOptions::saveProjectFile, false}},
    CliOptionSpec{"--sample", "", "read the sample text the window starts with instead of FILE", S::Input,
                  &CliOptions::sample},
    CliOptionSpec{"--", "", "end of the options: every argument after it is a FILE, even if it begins with -", S::Input,
                  CliEndOfOptions{}},
    CliOptionSpec{"--help", "", "show this text", S::General, &CliOptions::help},
};

// One element is one paragraph, and adjacent literals without a comma between them join into it.
// The count in the type must follow the list: too many elements do not compile, but too few, or a
// lost comma, leave an empty paragraph at the end. The views point at string literals, so they
// stay valid for the whole run.
const std::array<std::string_view, 3> kDescription = {
    "Reads a JSON object or array from FILE (standard input when FILE is - or absent) and writes Objective-C "
    "model classes for it: the header text, then the implementation text.",
    "FILE may be any readable file: a regular file, a pipe or FIFO, /dev/stdin. The text must be UTF-8 (a byte "
    "order mark at its start is skipped) and under 4 GiB.",
    "Several FILEs are samples of one API (- may be one of them): their members merge as --all-items merges the "
    "items of an array, the same --root applies to each, and each top value must be of the first's kind. A "
    "member seen in some samples only, or null in one, can be nil.",
};

// Some of these notes describe rules kept by the parser and must change with it:
// OptionReader::takeValues refuses an option as a value, and rows whose CliValue has false as its
// second member refuse an empty file name. The edits keep their order because the parser appends
// them to one vector.
const std::array<std::string_view, 5> kNotes = {
    "Edits apply in the order given, after the default names and types (and the style and the fixes).",
    "An edit's POINTER is taken from the top value, as --root's is, also when --root is given.",
    "Each hazard of the generated code (a name, type or storage that will not compile or will lose data) is "
    "one warning on standard error: FILE: warning: POINTER: reason (fix: ...).",
    "An option's value may not be another option, nor an output file's name empty.",
    "A regular output file (or one a symbolic link names) is replaced whole, keeping its mode, and only once "
    "every text is written; a FIFO or a device is written into. A file the user may not write, and one file "
    "named for both texts, for a text and the input (standard input's file too), or for a text and the "
    "printed one, are refused.",
};

// Scripts depend on these numbers, so the text has to agree with what the program returns. A false
// result from parseCliOptions is the bad usage that status 2 speaks of.
const std::array<std::string_view, 3> kExitStatus = {
    "0: the tree or the code was written.",
    "1: the text was refused (said as FILE:LINE:COLUMN: reason) or another failure, said in one line on "
    "standard error.",
    "2: bad usage, or one file named for two uses; nothing was written.",
};

// Every option in the order the synopsis and each section list them.
std::vector<CliOptionSpec> allOptions()
{
    std::vector<CliOptionSpec> options;
    // The rows are copied in table order, so options of one section must stand next to each other
    // to be listed together.
    for (const CliOptionSpec& own : kOwnOptions) {
        // True only at the first row of a run of Code rows. After --all-items the last section is
        // Structure, so on reaching --imports the code options go in first and --imports follows
        // them. The Code rows must stay together, since a second run elsewhere in the table would
        // insert the code options again and list each twice. At least one such row must also
        // remain, because with none the code options would never be added and the parser would
        // call them unknown.
        if (own.section == S::Code && (options.empty() || options.back().section != S::Code)) {
            // The target here is a pointer to a member of CodeFormats, not of CliOptions, which
            // makes the parser pick the overload that writes into options.code.
            for (const CodeOption& code : kCodeOptions)
                options.push_back({.name = code.flag.name,
                                   .argument = code.flag.argument,
                                   .help = code.flag.help,
                                   .section = S::Code,
                                   .target = code.member});
        }
        options.push_back(own);
    }
    return options;
}

}  // namespace

// The list is built on the first call and never changed afterwards, so the span, and the pointers
// findOption returns into it, stay valid until the program ends. Returning a span of a local
// vector instead would leave callers with freed memory.
std::span<const CliOptionSpec> cliOptionTable()
{
    static const std::vector<CliOptionSpec> options = allOptions();
    return options;
}

std::string_view cliSectionTitle(CliSection section)
{
    // With no default label, a compiler that warns about unhandled enumerators can point out a
    // section added without a title here.
    switch (section) {
    case CliSection::Structure: return "Structure";
    case CliSection::Code: return "Code";
    case CliSection::Edits: return "Edits";
    case CliSection::Output: return "Output";
    case CliSection::Projects: return "Projects";
    case CliSection::Input: return "Input";
    // General leaves the switch for the return below it, which also gives the function a result
    // for a value outside the enumerators.
    case CliSection::General: break;
    }
    return "General";
}

// The span refers to an array with static storage, so callers may keep it and need not copy it.
// The same holds for the notes and the exit statuses.
std::span<const std::string_view> cliDescription()
{
    return kDescription;
}

std::span<const std::string_view> cliNotes()
{
    // Converting the array to a span carries its length along, so a note added to the array
    // reaches callers without a change here.
    return kNotes;
}

std::span<const std::string_view> cliExitStatus()
{
    return kExitStatus;
}

}  // namespace jsonvelmora
