/*
 * Builds the --help text and the synopsis from the option table, so an entry added there shows up
 * here with no further change. The full text takes the synopsis first, then the description, the
 * options grouped by section, and the notes. Line breaking is left to wrapText; the code here
 * picks widths, indents and which words must stay together.
 */
#include "cliusage.h"

#include "textwrap.h"

#include <algorithm>

namespace jsonvelmora {

namespace {

constexpr std::size_t kWidth = 94;
constexpr std::size_t kHelpColumn = 26;  // where an option's help starts

void addParagraphs(std::string& text, std::span<const std::string_view> paragraphs)
{
    for (const std::string_view paragraph : paragraphs)
        text += wrapText("", paragraph, kWidth, "") + "\n";
}

// "  --root POINTER          the object, ..." with the help under its column; an
// option too long for the column has its help start on the next line.
std::string optionLines(const CliOptionSpec& option)
{
    std::string head = "  " + cliOptionWithArgument(option);
    const std::string column(kHelpColumn, ' ');
    // Two spaces must remain before the help: "  --root POINTER" is 16 long and fits, while a head
    // over 24 goes on its own line. The resize below therefore only pads, never cuts.
    if (head.size() + 2 > kHelpColumn)
        return head + "\n" + wrapText(column, option.help, kWidth, column) + "\n";
    head.resize(kHelpColumn, ' ');
    return wrapText(head, option.help, kWidth, column) + "\n";
}

}  // namespace

std::string cliOptionWithArgument(const CliOptionSpec& option)
{
    return option.argument.empty() ? std::string(option.name)
                                   : std::string(option.name) + " " + std::string(option.argument);
}

std::string cliSynopsis(std::string_view prefix, std::size_t width)
{
    std::string words;
    for (const CliOptionSpec& option : cliOptionTable()) {
        if (option.section == CliSection::Input || option.section == CliSection::General)
            continue;
        // A non-breaking placeholder keeps "[--root POINTER]" on one line.
        std::string word = "[" + cliOptionWithArgument(option) + "]";
        std::replace(word.begin(), word.end(), ' ', '\x1F');
        words += word + " ";
    }
    // The input part holds spaces too, so it gets the same placeholder and moves to a new line
    // whole.
    std::string input(kCliSynopsisInput);
    std::replace(input.begin(), input.end(), ' ', '\x1F');
    std::string synopsis = wrapText(prefix, words + input, width, std::string(prefix.size(), ' '));
    // Spaces come back only after wrapping; restored earlier, they would be break points again.
    std::replace(synopsis.begin(), synopsis.end(), '\x1F', ' ');
    return synopsis;
}

std::string cliUsageText()
{
    std::string text = cliSynopsis("usage: jsonvelmora-cli ", kWidth + 6) + "\n\n";
    addParagraphs(text, cliDescription());
    // The whole table is scanned for each section, so entries need not be grouped, but a section
    // absent from kCliSections would drop its options from the help.
    for (const CliSection section : kCliSections) {
        text += "\n" + std::string(cliSectionTitle(section)) + ":\n";
        for (const CliOptionSpec& option : cliOptionTable()) {
            if (option.section == section)
                text += optionLines(option);
        }
    }
    text += "\n";
    addParagraphs(text, cliNotes());
    return text;
}

}  // namespace jsonvelmora
