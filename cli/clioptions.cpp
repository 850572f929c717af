/*
 * Turns the converter's arguments into CliOptions in one pass from left to right. Each option is
 * looked up in the table, and its target, a variant, picks the OptionReader overload that stores
 * it and takes its values; other arguments are FILEs. Rules that join two options are tested after
 * the pass, since either may come first. The first failure sets why and returns false, with
 * options possibly half filled.
 */
#include "clioptions.h"

#include "clioptiontable.h"
#include "cliusage.h"

#include "project/edittext.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <variant>

namespace jsonvelmora {

const std::string kCliUsage = cliUsageText();

namespace {

// The whole argument must equal the name, so --root=/a is not found and is reported as an unknown
// option.
const CliOptionSpec* findOption(std::string_view name)
{
    for (const CliOptionSpec& option : cliOptionTable()) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

// The arguments after an option, as the option reads them.
struct OptionReader {
    const std::vector<std::string>& arguments;
    // This is the index of the parsing loop itself: an overload leaves it on the last argument it
    // took, and the loop's own ++i goes on from there.
    std::size_t& i;
    CliOptions& options;
    std::string& why;
    bool& optionsEnded;

    // A value that is itself an option is far more likely a forgotten value than a
    // file or name spelt like an option.
    bool takeValues(std::size_t count, const char* needs) const
    {
        const std::string& option = arguments[i];
        // i is a valid index, so the subtraction cannot wrap. With --name at index 3 of 5
        // arguments, 5 - 3 - 1 = 1 is left, fewer than the 2 it needs.
        if (arguments.size() - i - 1 < count) {
            why = option + " needs " + needs;
            return false;
        }
        for (std::size_t k = i + 1; k <= i + count; ++k) {
            // The table holds -- as well, so that is refused as a value too.
            if (findOption(arguments[k])) {
                why = option + " needs " + needs + ", not the option " + arguments[k];
                return false;
            }
        }
        return true;
    }

    bool operator()(bool CliOptions::*flag) const
    {
        options.*flag = true;
        return true;
    }

    bool operator()(bool CodeFormats::*option) const
    {
        options.code.*option = true;
        return true;
    }

    bool operator()(const CliValue& value) const
    {
        if (!takeValues(1, "a value"))
            return false;
        // An empty file name would print the text instead of writing a file.
        if (!value.mayBeEmpty && arguments[i + 1].empty()) {
            why = arguments[i] + " needs a file name, not an empty one";
            return false;
        }
        // A repeated option overwrites the earlier value. The given flag tells an explicit empty
        // text, as in --root "", from no option at all.
        options.*(value.field) = arguments[++i];
        if (value.given)
            options.*(value.given) = true;
        return true;
    }

    bool operator()(const CliEdit& edit) const
    {
        if (!takeValues(2, "a pointer and a text"))
            return false;
        // Edits are appended, so repeated ones on the same pointer all survive, in order.
        options.edits.push_back({edit.field, arguments[i + 1], arguments[i + 2]});
        i += 2;
        return true;
    }

    bool operator()(CliEndOfOptions) const
    {
        optionsEnded = true;
        return true;
    }
};

// The style and the prefix are checked once every option is read, since either may come first.
bool checkStyle(const CliOptions& options, std::string& why)
{
    if (options.styleGiven && options.style != kCamelStyle) {
        why = "unknown style \"" + options.style + "\" (the one style is " + std::string(kCamelStyle) + ")";
        return false;
    }
    // This runs even when no prefix was given, so the check has to accept an empty text.
    if (checkText(TextRole::ClassPrefix, options.classPrefix)) {
        why = std::string(kClassPrefixFlag.name) +
              " needs an identifier (ASCII letters, digits and _, not first a digit), not \"" + options.classPrefix +
              '"';
        return false;
    }
    if (!options.classPrefix.empty() && !options.styleGiven) {
        why = std::string(kClassPrefixFlag.name) + " needs " + std::string(kStyleFlag.name) + ' ' +
              std::string(kCamelStyle);
        return false;
    }
    return true;
}

}  // namespace

bool parseCliOptions(const std::vector<std::string>& arguments, CliOptions& options, std::string& why)
{
    bool haveFile = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone - is shorter than 2 characters and so counts as a FILE, as does everything after
        // --.
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            if (argument.empty()) {
                why = "FILE needs a file name, not an empty one";
                return false;
            }
            // Standard input can be read once.
            if (argument == "-" && haveFile &&
                (options.file == "-" || std::ranges::find(options.moreFiles, "-") != options.moreFiles.end())) {
                why = "FILE - can be given once: standard input is read once";
                return false;
            }
            // options.file starts as "-", so only haveFile can tell a first FILE from the default.
            if (haveFile)
                options.moreFiles.push_back(argument);
            else
                options.file = argument;
            haveFile = true;
        } else if (const CliOptionSpec* option = findOption(argument)) {
            if (!std::visit(OptionReader{arguments, i, options, why, optionsEnded}, option->target))
                return false;
        } else {
            why = "unknown option " + argument;
            return false;
        }
    }
    if (options.sample && haveFile) {
        why = "--sample and FILE cannot both be given";
        return false;
    }
    // Without haveFile the default "-" would make --project - fail even when no FILE was named.
    const bool readsStandardInput =
        haveFile && (options.file == "-" || std::ranges::find(options.moreFiles, "-") != options.moreFiles.end());
    if (readsStandardInput && options.projectFile == "-") {
        why = "--project - and FILE - cannot both be read from standard input";
        return false;
    }
    options.fileGiven = haveFile || options.sample;
    return checkStyle(options, why);
}

}  // namespace jsonvelmora
