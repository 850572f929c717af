#include "optiondocs.h"

#include "cliusage.h"
#include "textwrap.h"

namespace {

// Text for troff: a backslash is \e, a hyphen \- (so that options copy as typed),
// and a line may not start with a control character.
std::string Troff(std::string_view text)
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
    if (!escaped.empty() && (escaped.front() == '.' || escaped.front() == '\''))
        escaped.insert(0, "\\&");
    return escaped;
}

// Text for Markdown: the characters that would start markup are escaped.
std::string Markdown(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == '<' || c == '*' || c == '_' || c == '`' || c == '[' || c == ']')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string ManOption(const CliOptionSpec& option)
{
    std::string head = "\\fB" + Troff(option.name) + "\\fR";
    if (!option.argument.empty())
        head += " \\fI" + Troff(option.argument) + "\\fR";
    return ".TP\n" + head + "\n" + Troff(option.help) + "\n";
}

std::string ManParagraphs(std::span<const std::string_view> paragraphs)
{
    std::string text;
    for (const std::string_view paragraph : paragraphs)
        text += (text.empty() ? "" : ".PP\n") + Troff(paragraph) + "\n";
    return text;
}

std::string ManSynopsis()
{
    std::string text = ".B jsonvelmora\\-cli\n";
    for (const CliOptionSpec& option : CliOptionTable()) {
        if (option.section == CliSection::Input || option.section == CliSection::General)
            continue;
        text += "[\\fB" + Troff(option.name) + "\\fR";
        // An unpaddable space keeps an option and its argument on one line.
        if (!option.argument.empty())
            text += "\\ \\fI" + Troff(option.argument) + "\\fR";
        text += "]\n";
    }
    return text + Troff(kCliSynopsisInput) + "\n";
}

}  // namespace

std::string CliManPage()
{
    std::string page = ".\\\" Made from cli/clioptiontable.cpp by scripts/cli_docs.py: edit the table, not this file.\n"
                       ".TH JSONVELMORA\\-CLI 1 \"\" \"JSONVelmora\" \"User Commands\"\n"
                       // Left-aligned and unhyphenated: option names must read as typed.
                       ".nh\n"
                       ".ad l\n"
                       ".SH NAME\n"
                       "jsonvelmora\\-cli \\- write Objective\\-C model classes for a sample JSON document\n"
                       ".SH SYNOPSIS\n" +
                       ManSynopsis() + ".SH DESCRIPTION\n" + ManParagraphs(CliDescription()) + ".SH OPTIONS\n";
    for (const CliSection section : kCliSections) {
        page += ".SS " + std::string(CliSectionTitle(section)) + "\n";
        for (const CliOptionSpec& option : CliOptionTable()) {
            if (option.section == section)
                page += ManOption(option);
        }
    }
    page += ".SH NOTES\n" + ManParagraphs(CliNotes()) + ".SH \"EXIT STATUS\"\n" + ManParagraphs(CliExitStatus());
    return page;
}

std::string CliReadmeOptions()
{
    std::string text = CliSynopsis("    jsonvelmora-cli ", 100) + "\n";
    for (const CliSection section : kCliSections) {
        text += "\n" + std::string(CliSectionTitle(section)) + ":\n\n";
        for (const CliOptionSpec& option : CliOptionTable()) {
            if (option.section == section) {
                const std::string head = "- `" + CliOptionWithArgument(option) + "`: ";
                text += WrapText(head, Markdown(option.help), 92, "  ") + "\n";
            }
        }
    }
    return text;
}
