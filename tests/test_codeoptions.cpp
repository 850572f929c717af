// The table of code options drives the converter's flags, the project file and
// the generated code: each option, turned on by its flag alone, shows in the
// code, is saved under its project key and comes back from the project.
#include "converterrun.h"
#include "folderfixture.h"

#include "objc/codeoptions.h"
#include "project/project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace jsonvelmora {

namespace {

// A line only an option's effect writes into the sample's code.
struct OptionMark {
    std::string_view flag;
    std::string_view line;
};

constexpr OptionMark kMarks[] = {
    {"--autosynthesize", "@synthesize name = _name;"},
    {"--declare-ivars", "    NSString* _name;"},
    {"--null-safe", "static id JVObjectForKey(NSDictionary* dict, NSString* key, Class expected)"},
    {"--modern", "NS_ASSUME_NONNULL_BEGIN"},
    {"--to-dictionary", "- (NSDictionary*)dictionaryRepresentation;"},
    {"--value-semantics", "@interface TRoot : NSObject <NSSecureCoding, NSCopying>"},
    {"--validate", "+ (id)modelWithDictionary:(NSDictionary*)dict error:(NSError**)error;"},
};

bool has(const std::string& text, std::string_view line)
{
    const std::vector<std::string> lines = splitLines(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

const CodeOption* optionOfFlag(std::string_view flag)
{
    const auto option = std::ranges::find(kCodeOptions, flag, [](const CodeOption& o) { return o.flag.name; });
    return option == kCodeOptions.end() ? nullptr : &*option;
}

class CodeOptionRoad : public FolderFixture {};

}  // namespace

TEST(CodeOptions, EachHasItsOwnNamesAndOneMnemonic)
{
    std::set<std::string_view> keys;
    std::set<std::string_view> flags;
    std::set<std::string_view> projectKeys;
    std::vector<bool CodeFormats::*> members;  // member pointers have no order
    for (const CodeOption& option : kCodeOptions) {
        SCOPED_TRACE(option.key);
        EXPECT_TRUE(keys.insert(option.key).second);
        EXPECT_TRUE(flags.insert(option.flag.name).second);
        EXPECT_TRUE(projectKeys.insert(option.projectKey).second);
        EXPECT_EQ(std::ranges::count(members, option.member), 0) << "two options set one member";
        members.push_back(option.member);
        EXPECT_TRUE(option.flag.name.starts_with("--")) << option.flag.name;
        EXPECT_TRUE(option.flag.argument.empty()) << "a code option is a switch";
        EXPECT_FALSE(option.flag.help.empty());
        EXPECT_FALSE(option.toolTip.empty());
        EXPECT_EQ(std::ranges::count(option.label, '&'), 1) << option.label;
        EXPECT_FALSE(option.byDefault) << "a flag can only turn an option on";
    }
    // CodeFormats holds only bools, one byte each.
    EXPECT_EQ(members.size(), sizeof(CodeFormats)) << "every member of CodeFormats has its option";
}

// With each flag alone the sample's code gains the option's line, which it lacks
// without; the parsed flag turns on its own member and no other.
TEST(CodeOptions, EachFlagTurnsOnItsMemberAndItsCode)
{
    ASSERT_EQ(std::size(kMarks), kCodeOptions.size()) << "each option needs its line here";
    const std::string plain = converterOutput("", {"--sample"});
    for (const OptionMark& mark : kMarks) {
        SCOPED_TRACE(mark.flag);
        const CodeOption* option = optionOfFlag(mark.flag);
        ASSERT_NE(option, nullptr);
        CliOptions parsed;
        std::string why;
        ASSERT_TRUE(parseCliOptions({std::string(mark.flag)}, parsed, why)) << why;
        CodeFormats alone;
        alone.*option->member = true;
        EXPECT_EQ(parsed.code, alone);
        EXPECT_FALSE(has(plain, mark.line));
        EXPECT_TRUE(has(converterOutput("", {"--sample", std::string(mark.flag)}), mark.line));
    }
}

// Saved with its flag, an option is its project key, true; the project read
// back holds it alone and prints the code the flag printed.
TEST_F(CodeOptionRoad, EachOptionIsSavedUnderItsKeyAndReadBack)
{
    for (const CodeOption& option : kCodeOptions) {
        SCOPED_TRACE(option.flag.name);
        const std::string name = std::string(option.key) + ".jvproject";
        const std::string flagged =
            converterOutput("", {"--sample", std::string(option.flag.name), "--save-project", path(name)});
        const std::string text = this->text(name);
        EXPECT_NE(text.find("    \"" + std::string(option.projectKey) + "\": true"), std::string::npos) << text;
        ParseError error;
        const std::optional<Project> read = readProject(text, error);
        ASSERT_TRUE(read) << error.message();
        CodeFormats alone;
        alone.*option.member = true;
        EXPECT_EQ(read->codeOptions, alone);
        EXPECT_EQ(converterOutput("", {"--project", path(name)}), flagged);
    }
}

// An option written also when off is in every project; one added later is
// written only when on, so that older projects keep their text.
TEST_F(CodeOptionRoad, OnlyTheFirstOptionsAreWrittenWhenOff)
{
    converterOutput("", {"--sample", "--save-project", path("plain.jvproject")});
    const std::string text = this->text("plain.jvproject");
    for (const CodeOption& option : kCodeOptions) {
        const bool written = text.find("\"" + std::string(option.projectKey) + "\": false") != std::string::npos;
        EXPECT_EQ(written, option.writtenWhenOff) << option.projectKey;
    }
}

}  // namespace jsonvelmora
