#include "cli/clioptions.h"
#include "cli/clioptiontable.h"
#include "cli/cliusage.h"
#include "cli/optiondocs.h"
#include "cli/textwrap.h"

#include <gtest/gtest.h>

#include <ranges>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace jsonvelmora {

namespace {

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (const auto line : std::views::split(text, '\n'))
        lines.emplace_back(line.begin(), line.end());
    return lines;
}

// The arguments that give an option what it reads: a value, or a pointer and a text.
// The naming style's options are checked once every option is read (a style
// from a set, a prefix only beside a style): their converter tests cover that.
bool checkedAfterReading(const CliOptionSpec& option)
{
    return option.name == "--style" || option.name == "--class-prefix";
}

// The value each value option is given: one it takes.
std::string valueFor(const CliOptionSpec& option)
{
    if (option.name == "--style")
        return "camel";
    return option.name == "--class-prefix" ? "XY" : "value.x";
}

std::vector<std::string> invocation(const CliOptionSpec& option)
{
    std::vector<std::string> arguments{std::string(option.name)};
    if (option.name == "--class-prefix")
        arguments.insert(arguments.begin(), {"--style", "camel"});
    if (std::holds_alternative<CliValue>(option.target))
        arguments.push_back(valueFor(option));
    if (std::holds_alternative<CliEdit>(option.target))
        arguments.insert(arguments.end(), {"/a", "text"});
    if (std::holds_alternative<CliEndOfOptions>(option.target))
        arguments.push_back("--looks-like-an-option");
    return arguments;
}

}  // namespace

TEST(CliOptionTable, EachEntryIsWhole)
{
    std::set<std::string_view> names;
    for (const CliOptionSpec& option : cliOptionTable()) {
        SCOPED_TRACE(option.name);
        EXPECT_TRUE(names.insert(option.name).second) << "named twice";
        EXPECT_EQ(option.name.substr(0, 2), "--");
        EXPECT_FALSE(option.help.empty());
        EXPECT_NE(option.help.back(), '.') << "help texts are phrases, without a full stop";
        EXPECT_EQ(option.help.find('\n'), std::string_view::npos) << "the layout is made, not written";
        const bool takesValues =
            std::holds_alternative<CliValue>(option.target) || std::holds_alternative<CliEdit>(option.target);
        EXPECT_EQ(takesValues, !option.argument.empty()) << "the argument shown is not the one read";
    }
}

// Every entry does what its target says when the parser meets it.
TEST(CliOptionTable, EachEntryParsesIntoItsTarget)
{
    for (const CliOptionSpec& option : cliOptionTable()) {
        SCOPED_TRACE(option.name);
        CliOptions options;
        std::string why;
        ASSERT_TRUE(parseCliOptions(invocation(option), options, why)) << why;
        if (const auto* flag = std::get_if<bool CliOptions::*>(&option.target)) {
            EXPECT_TRUE(options.*(*flag));
        } else if (const auto* code = std::get_if<bool CodeFormats::*>(&option.target)) {
            EXPECT_TRUE(options.code.*(*code));
        } else if (const auto* value = std::get_if<CliValue>(&option.target)) {
            EXPECT_EQ(options.*(value->field), valueFor(option));
            EXPECT_TRUE(!value->given || options.*(value->given));
        } else if (const auto* edit = std::get_if<CliEdit>(&option.target)) {
            ASSERT_EQ(options.edits.size(), 1u);
            EXPECT_EQ(options.edits[0].field, edit->field);
            EXPECT_EQ(options.edits[0].pointer, "/a");
            EXPECT_EQ(options.edits[0].text, "text");
        } else {
            EXPECT_EQ(options.file, "--looks-like-an-option");
        }
    }
}

// A value option's value may be empty only where the entry says so.
TEST(CliOptionTable, EmptyValuesAsTheEntrySays)
{
    for (const CliOptionSpec& option : cliOptionTable()) {
        const auto* value = std::get_if<CliValue>(&option.target);
        if (!value || checkedAfterReading(option))
            continue;
        SCOPED_TRACE(option.name);
        CliOptions options;
        std::string why;
        EXPECT_EQ(parseCliOptions({std::string(option.name), ""}, options, why), value->mayBeEmpty) << why;
    }
}

// --help names every option once, at the start of a line, under its own section's heading.
TEST(CliUsageText, ListsEachOptionUnderItsSection)
{
    const std::vector<std::string> lines = splitLines(kCliUsage);
    for (const CliOptionSpec& option : cliOptionTable()) {
        SCOPED_TRACE(option.name);
        const std::string head = "  " + cliOptionWithArgument(option);
        std::string section;
        int found = 0;
        for (const std::string& line : lines) {
            if (!line.empty() && line.back() == ':' && line.front() != ' ')
                section = line.substr(0, line.size() - 1);
            if (line.compare(0, head.size(), head) == 0 && (line.size() == head.size() || line[head.size()] == ' ')) {
                ++found;
                EXPECT_EQ(section, cliSectionTitle(option.section));
            }
        }
        EXPECT_EQ(found, 1);
    }
}

TEST(CliUsageText, FitsItsWidthAndEndsWithTheInput)
{
    for (const std::string& line : splitLines(kCliUsage))
        EXPECT_LE(line.size(), 100u) << line;
    const std::string synopsis = cliSynopsis("usage: jsonvelmora-cli ", 100);
    EXPECT_EQ(synopsis.substr(synopsis.size() - kCliSynopsisInput.size()), kCliSynopsisInput);
    // An option and its argument are never split over two lines.
    EXPECT_NE(synopsis.find("[--item-class POINTER TEXT]"), std::string::npos);
    EXPECT_EQ(synopsis.find("[--help]"), std::string::npos);
}

TEST(TextWrap, Cases)
{
    struct Case {
        std::string prefix, text;
        std::size_t width;
        std::string indent, wrapped;
    };
    const Case cases[] = {
        {"", "", 10, "", ""},
        {"", "a b c", 10, "", "a b c"},
        {"", "aaa bbb ccc", 7, "", "aaa bbb\nccc"},
        {"", "aaa bbb ccc", 6, "  ", "aaa\n  bbb\n  ccc"},
        {"- ", "word longerthanwidth x", 8, "  ", "- word\n  longerthanwidth\n  x"},
        {"  --x   ", "help  text", 14, "        ", "  --x   help\n        text"},
        {"", "  leading and trailing  ", 40, "", "leading and trailing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapText(c.prefix, c.text, c.width, c.indent), c.wrapped) << '"' << c.text << '"';
}

// Each option as a tagged paragraph of the man page, its hyphens and backslashes escaped.
TEST(CliManPage, HasEachOptionEscaped)
{
    const std::string page = cliManPage();
    EXPECT_NE(page.find(".TP\n\\fB\\-\\-root\\fR \\fIPOINTER\\fR\n"), std::string::npos);
    EXPECT_NE(page.find("written \\e\\e, \\et, \\en, \\er"), std::string::npos);
    std::size_t tagged = 0;
    for (std::size_t at = page.find(".TP\n"); at != std::string::npos; at = page.find(".TP\n", at + 1))
        ++tagged;
    EXPECT_EQ(tagged, cliOptionTable().size());
    // Only the macros the page uses start a line; a text line starting with a
    // dot or an apostrophe would be read as a request.
    const std::set<std::string> macros = {".\\\"", ".TH", ".nh", ".ad", ".SH", ".SS", ".TP", ".PP", ".B"};
    for (const std::string& line : splitLines(page)) {
        const bool request = !line.empty() && (line[0] == '.' || line[0] == '\'');
        EXPECT_TRUE(!request || macros.count(line.substr(0, line.find(' '))) == 1) << line;
    }
}

TEST(CliReadmeOptions, ListsEachOptionInMarkdown)
{
    const std::string list = cliReadmeOptions();
    for (const CliOptionSpec& option : cliOptionTable())
        EXPECT_NE(list.find("\n- `" + cliOptionWithArgument(option) + "`: "), std::string::npos) << option.name;
    // Markup characters of a help text are escaped, not taken as markup.
    EXPECT_NE(list.find("#import \\<Foundation/Foundation.h>"), std::string::npos);
}

}  // namespace jsonvelmora
