#include "cli/clioptions.h"
#include "converterrun.h"
#include "folderfixture.h"
#include "golden.h"
#include "objc/namingstyle.h"
#include "objc/objcnames.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

const std::string kTwitter = std::string(JV_TEST_DATA) + "/twitter.json";
const std::vector<std::string> kStyle = {"--style", "camel", "--class-prefix", "TW"};

std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more)
{
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

std::vector<std::string> split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, separator);)
        fields.push_back(field);
    return fields;
}

TEST(ConverterStyle, TwitterCodeMatchesItsGoldenTexts)
{
    const std::vector<std::string> lines =
        splitLines(converterOutput("", with(kStyle, {"--fix", "--quiet", kTwitter})));
    // No null-safe function: the implementation starts with its first class.
    const auto source = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& line) { return line.starts_with("@implementation"); });
    ASSERT_NE(source, lines.end());
    expectMatchesGolden("code/twitter_style.h", std::vector<std::string>(lines.begin(), source));
    expectMatchesGolden("code/twitter_style.m", std::vector<std::string>(source, lines.end()));
}

// One node of a --tree line: its key (the display text without "[]"), depth and fields.
struct TreeNode {
    std::string key;
    bool isRoot;
    std::string name;
    std::string type;
    std::string storage;
    std::string itemClass;
    std::string typeList;
};

std::vector<TreeNode> treeNodes(const std::string& tree)
{
    std::vector<TreeNode> nodes;
    for (const std::string& line : splitLines(tree)) {
        const std::vector<std::string> fields = split(line, '\t');
        EXPECT_EQ(fields.size(), 7u) << line;
        if (fields.size() != 7)
            continue;
        std::string key = fields[0].substr(fields[0].find_first_not_of(' '));
        if (key.ends_with("[]"))
            key.resize(key.size() - 2);
        nodes.push_back({key, !line.starts_with(" "), fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return nodes;
}

// The class names of a --tree output's nodes: an object's type (its type list
// names NSDictionary), an array of objects' item class.
std::vector<std::string> classNames(const TreeNode& node)
{
    std::vector<std::string> names;
    if (node.typeList.find("|NSDictionary|") != std::string::npos)
        names.push_back(node.type);
    if (!node.itemClass.empty())
        names.push_back(node.itemClass);
    return names;
}

// Where a property name keeps a "_", the key left the style no choice (its
// camel form is none); the fixes of names the compiler refuses add none.
TEST(ConverterStyle, TwitterPropertiesAreCamelCaseAndClassesPrefixed)
{
    const std::vector<TreeNode> nodes =
        treeNodes(converterOutput("", with(kStyle, {"--fix", "--quiet", "--tree", kTwitter})));
    ASSERT_GT(nodes.size(), 90u);
    int classes = 0;
    for (const TreeNode& node : nodes) {
        SCOPED_TRACE(node.key);
        if (!node.isRoot && node.name.find('_') != std::string::npos) {
            EXPECT_FALSE(camelPropertyName(node.key)) << node.name;
        }
        for (const std::string& className : classNames(node)) {
            ++classes;
            EXPECT_TRUE(className.starts_with("TW")) << className;
            EXPECT_EQ(className.find('_'), std::string::npos) << className;
        }
    }
    // Root, statuses, metadata, user, its entities, url, urls, description, the
    // status's entities, hashtags, urls, user_mentions, search_metadata.
    EXPECT_EQ(classes, 13);
}

// Styled and fixed, a document has no hazard left and no '_' that a key did
// not force (one the style leaves to the fixes: a leading digit). Every item
// read or not, with the write-back or not.
TEST(ConverterStyle, AStyledFixedDocumentHasNoHazardAndNoUnforcedUnderscore)
{
    const std::string inlineDocument =
        R"({"description": "d", "new_id": "n", "class": "c", "copy_x": "x", "new_count": 3, "user_name": "u",
            "userName": "v", "for": {"self": 1, "hash": "h"}, "2fa": 1, "größe": {"n": 1},
            "items": [{"v": 0.5, "id": 1}, {"v": 9007199254740993, "id": 9007199254740993}]})";
    struct Case {
        const char* what;
        std::vector<std::string> options;
        std::string file;
    };
    const Case cases[] = {
        {"inline", {}, ""},
        {"inline, every item, write-back", {"--all-items", "--to-dictionary"}, ""},
        {"twitter", {}, kTwitter},
        {"twitter, every item, write-back, null-safe", {"--all-items", "--to-dictionary", "--null-safe"}, kTwitter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> arguments = with(with(kStyle, {"--fix", "--tree"}), c.options);
        if (!c.file.empty())
            arguments.push_back(c.file);
        const ConverterRun run = runConverterOn(arguments, c.file.empty() ? inlineDocument : "");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "") << "no hazard left";
        const std::vector<TreeNode> nodes = treeNodes(run.out);
        EXPECT_GT(nodes.size(), 15u);
        for (const TreeNode& node : nodes) {
            if (!node.isRoot && node.name.find('_') != std::string::npos) {
                EXPECT_TRUE(node.key.front() >= '0' && node.key.front() <= '9') << node.key << ": " << node.name;
            }
            for (const std::string& className : classNames(node))
                EXPECT_EQ(className.find('_'), std::string::npos) << node.key << ": " << className;
        }
    }
}

// Without --fix the names the style makes twice are warnings, with the numbered fix.
TEST(ConverterStyle, CollisionsAreWarningsWithoutFix)
{
    const ConverterRun run = runConverterOn({"--style", "camel", "--tree"}, R"({"a_b": {"x": 1}, "aB": {"y": 2}})");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("-: warning: /aB: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("(fix: name \"aB2\")"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("(fix: type \"AB2\")"), std::string::npos) << run.err;
}

// The style keeps the edits given and reads their types; the fixes mend what
// it made, and the edits given win over them.
TEST(ConverterStyle, TheEditsGivenWinOverTheStyleAndTheFixes)
{
    const ConverterRun run =
        runConverterOn({"--style", "camel", "--class-prefix", "XY", "--fix", "--tree", "--name", "/first_name", "class",
                        "--type", "/home_address", "Home", "--type", "/tags", "NSMutableArray"},
                       R"({"first_name": "a", "last_name": "b", "lastName": "c", "home_address": {"x": 1},
                           "tags": ["t"], "words": ["w"]})");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<TreeNode> nodes = treeNodes(run.out);
    ASSERT_EQ(nodes.size(), 8u);
    const std::vector<std::string> names = {nodes[1].name, nodes[2].name, nodes[3].name, nodes[4].name};
    EXPECT_EQ(names, (std::vector<std::string>{"class", "lastName", "lastName2", "homeAddress"}));
    EXPECT_EQ(nodes[4].type, "Home");
    EXPECT_EQ(nodes[6].storage, "strong") << "a mutable type given keeps strong storage";
    EXPECT_EQ(nodes[7].storage, "copy");
    EXPECT_NE(run.err.find("/first_name: name \"class\""), std::string::npos) << "the edit won over its fix";
}

TEST(ConverterStyle, BadStylesAndPrefixesAreUsageErrors)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string why;
    };
    const Case cases[] = {
        {{"--style", "snake"}, "unknown style \"snake\" (the one style is camel)"},
        {{"--style", ""}, "unknown style \"\" (the one style is camel)"},
        {{"--style"}, "--style needs a value"},
        {{"--style", "camel", "--class-prefix", "1X"},
         "--class-prefix needs an identifier (ASCII letters, digits and _, not first a digit), not \"1X\""},
        {{"--style", "camel", "--class-prefix", "T W"},
         "--class-prefix needs an identifier (ASCII letters, digits and _, not first a digit), not \"T W\""},
        {{"--class-prefix", "TW"}, "--class-prefix needs --style camel"},
        {{"--style", "camel", "--class-prefix", "--fix"}, "--class-prefix needs a value, not the option --fix"},
    };
    for (const Case& c : cases) {
        CliOptions options;
        std::string why;
        EXPECT_FALSE(parseCliOptions(c.arguments, options, why)) << c.why;
        EXPECT_EQ(why, c.why);
    }
}

TEST(ConverterStyle, ATreeTooDeepToStyleIsOneLineAndExitOne)
{
    std::string json;
    for (int i = 0; i < 10000; ++i)
        json += R"({"a":)";
    json += "1" + std::string(10000, '}');
    const ConverterRun run = runConverterOn({"--style", "camel"}, json);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("-: --style camel: the style would make edits whose pointers take ")) << run.err;
    EXPECT_EQ(splitLines(run.err).size(), 1u);
}

class ConverterStyleProject : public FolderFixture {};

// The style's names are edits: a saved project makes the same code without --style.
TEST_F(ConverterStyleProject, KeepsTheStylesNamesAsEdits)
{
    const std::string styled =
        converterOutput("", with(kStyle, {"--fix", "--quiet", "--save-project", path("t.jvproject"), kTwitter}));
    EXPECT_NE(text("t.jvproject").find("\"name\": \"inReplyToStatusId\""), std::string::npos);
    EXPECT_EQ(converterOutput("", {"--quiet", "--project", path("t.jvproject")}), styled);
    EXPECT_NE(converterOutput("", {"--quiet", kTwitter}), styled);
}

}  // namespace

}  // namespace jsonvelmora
