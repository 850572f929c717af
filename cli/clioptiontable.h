#pragma once

#include "clioptions.h"

#include <span>
#include <string_view>
#include <variant>

namespace jsonvelmora {

// Where an option shows in --help, the README and the man page: sections in
// this order, options in table order within each.
enum class CliSection { Structure, Code, Edits, Output, Projects, Input, General };
inline constexpr CliSection kCliSections[] = {CliSection::Structure, CliSection::Code,     CliSection::Edits,
                                              CliSection::Output,    CliSection::Projects, CliSection::Input,
                                              CliSection::General};

// An option with one value, stored in a field of CliOptions.
struct CliValue {
    std::string CliOptions::*field;
    bool mayBeEmpty;                    // a file name may not be empty: it would print the text instead
    bool CliOptions::*given = nullptr;  // set when the option appears, if not null
};

// An option with a pointer and a text: one tag edit of this field.
struct CliEdit {
    TagField field;
};

// `--`: every later argument is FILE.
struct CliEndOfOptions {};

// A flag sets a field of CliOptions, or turns on a code option (objc/codeoptions.h).
using CliTarget = std::variant<bool CliOptions::*, bool CodeFormats::*, CliValue, CliEdit, CliEndOfOptions>;

// One option of the converter: everything --help, the README and the man page say of it,
// and what the parser does with it. Adding an option is adding one entry.
struct CliOptionSpec {
    std::string_view name;      // "--root"
    std::string_view argument;  // "POINTER", "POINTER TEXT"; empty for a flag
    std::string_view help;      // one paragraph, unwrapped
    CliSection section;
    CliTarget target;
};

// Every option of the converter.
std::span<const CliOptionSpec> cliOptionTable();

// The heading of a section ("Code options").
std::string_view cliSectionTitle(CliSection section);

// The fixed texts around the option list, each a list of paragraphs, unwrapped.
std::span<const std::string_view> cliDescription();  // what the converter does
std::span<const std::string_view> cliNotes();        // how edits, warnings and outputs behave
std::span<const std::string_view> cliExitStatus();
// What the synopsis ends with: the input, after every option but the Input and General ones.
inline constexpr std::string_view kCliSynopsisInput = "[--sample | [--] FILE...]";

}  // namespace jsonvelmora
