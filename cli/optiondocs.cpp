/*
 * Builds two documents from the same option table: a man page in troff and an option list in
 * Markdown. Both go through the sections in the order of kCliSections and pick each section's
 * options out of the table, so an option shows up under its section wherever it stands in the
 * table. Table text is escaped for the format it goes into, while the markup around it is written
 * here already escaped.
 */
#include "optiondocs.h"

#include "cliusage.h"
#include "textwrap.h"

namespace jsonvelmora {

namespace {

// Text for troff: a backslash is \e, a hyphen \- (so that options copy as typed),
// and a line may not start with a control character.
std::string troff(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '\\')
            escaped += "\\e";
        else if (c == '-')
            escaped += "\\-";
        else
            escaped += c;
    }
    // The \& prints nothing but takes the first place in the line: ".5" becomes "\&.5", which
    // troff prints instead of reading as a request.
    if (!escaped.empty() && (escaped.front() == '.' || escaped.front() == '\''))
        escaped.insert(0, "\\&");
    return escaped;
}

// Text for Markdown: the characters that would start markup are escaped.
std::string markdown(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        // The backslash is in the list too, or one in the text would escape the character after
        // it. For example, "a_b" becomes "a\_b".
        if (c == '\\' || c == '<' || c == '*' || c == '_' || c == '`' || c == '[' || c == ']')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The .TP request takes the next line as the tag and what follows as its indented text, so the
// name and its argument must share one line. An option -x with the argument FILE gets the tag
// "\fB\-x\fR \fIFILE\fR".
std::string manOption(const CliOptionSpec& option)
{
    std::string head = "\\fB" + troff(option.name) + "\\fR";
    if (!option.argument.empty())
        head += " \\fI" + troff(option.argument) + "\\fR";
    return ".TP\n" + head + "\n" + troff(option.help) + "\n";
}

std::string manParagraphs(std::span<const std::string_view> paragraphs)
{
    std::string text;
    // A .PP goes only between paragraphs, because the section heading before the first one already
    // begins a paragraph.
    for (const std::string_view paragraph : paragraphs)
        text += (text.empty() ? "" : ".PP\n") + troff(paragraph) + "\n";
    return text;
}

// Options of the Input and General sections get no brackets of their own here; the input is named
// by kCliSynopsisInput at the end. Each option is a source line of its own, and troff fills these
// into lines of the page's width.
std::string manSynopsis()
{
    std::string text = ".B jsonvelmora\\-cli\n";
    for (const CliOptionSpec& option : cliOptionTable()) {
        if (option.section == CliSection::Input || option.section == CliSection::General)
            continue;
        text += "[\\fB" + troff(option.name) + "\\fR";
        // An unpaddable space keeps an option and its argument on one line.
        if (!option.argument.empty())
            text += "\\ \\fI" + troff(option.argument) + "\\fR";
        text += "]\n";
    }
    return text + troff(kCliSynopsisInput) + "\n";
}

}  // namespace

std::string cliManPage()
{
    std::string page = ".\\\" Made from cli/clioptiontable.cpp by scripts/cli_docs.py: edit the table, not this file.\n"
                       ".TH JSONVELMORA\\-CLI 1 \"\" \"JSONVelmora\" \"User Commands\"\n"
                       // Left-aligned and unhyphenated: option names must read as typed.
                       ".nh\n"
                       ".ad l\n"
                       ".SH NAME\n"
                       "jsonvelmora\\-cli \\- write Objective\\-C model classes for a sample JSON document\n"
                       ".SH SYNOPSIS\n" +
                       manSynopsis() + ".SH DESCRIPTION\n" + manParagraphs(cliDescription()) + ".SH OPTIONS\n";
    for (const CliSection section : kCliSections) {
        page += ".SS " + std::string(cliSectionTitle(section)) + "\n";
        for (const CliOptionSpec& option : cliOptionTable()) {
            // Within a section the options keep the order of the table. A section missing from
            // kCliSections would drop its options from both documents.
            if (option.section == section)
                page += manOption(option);
        }
    }
    page += ".SH NOTES\n" + manParagraphs(cliNotes()) + ".SH \"EXIT STATUS\"\n" + manParagraphs(cliExitStatus());
    return page;
}

std::string cliReadmeOptions()
{
    // The four leading spaces make the synopsis a Markdown code block, where its brackets need no
    // escaping.
    std::string text = cliSynopsis("    jsonvelmora-cli ", 100) + "\n";
    for (const CliSection section : kCliSections) {
        text += "\n" + std::string(cliSectionTitle(section)) + ":\n\n";
        for (const CliOptionSpec& option : cliOptionTable()) {
            if (option.section == section) {
                // Backslash escapes are not read inside a code span, so the option goes in as it
                // is and only its help text passes through markdown().
                const std::string head = "- `" + cliOptionWithArgument(option) + "`: ";
                text += wrapText(head, markdown(option.help), 92, "  ") + "\n";
            }
        }
    }
    return text;
}

}  // namespace jsonvelmora
