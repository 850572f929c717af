/*
 * Checks the project file from both sides and the comparison of recorded structures. projectText
 * turns a Project into text or gives a reason, and readProject turns the text back or fills a
 * ParseError; the round-trip tests send aProject, often with a change or two, through both and
 * compare with expectSameProject. A table of malformed texts pins each message to its line and
 * column, and hostile edit texts are tried in every edit field. The last tests run samples through
 * a Conversion, record their structures and compare the records with structureDrift.
 */
#include "golden.h"
#include "hostiletexts.h"

#include "project/conversion.h"
#include "project/project.h"
#include "project/structurerecord.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// The golden file is the written form of this project, so a change to a value here changes that
// text as well.
Project aProject()
{
    Project project;
    project.samplePath = "samples/twitter.json";
    project.root = "/statuses";
    project.allItems = true;
    project.codeOptions = {.declarePropertyInstance = true, .nullSafe = true};
    project.step = "naming";
    project.edits.set("/statuses/0/user", TagField::Type, "User");
    project.edits.set("/statuses", TagField::ItemClass, "Status");
    project.edits.set("/search_metadata", TagField::Name, "searchMeta");
    // A pointer with an escaped slash, quotes and a newline, so that the escaping of keys in the
    // file is exercised.
    project.edits.set("/a~1b \"quoted\"\n", TagField::Storage, "copy");
    project.structure.nodes = {{"", "object"}, {"/statuses", "array"}, {"/statuses/0/user", "object"}};
    return project;
}

// Compares field by field, so a field added to Project goes unchecked by the round-trip tests
// until it has a line here.
void expectSameProject(const Project& read, const Project& written)
{
    EXPECT_EQ(read.samplePath, written.samplePath);
    EXPECT_EQ(read.sampleText, written.sampleText);
    EXPECT_EQ(read.root, written.root);
    EXPECT_EQ(read.allItems, written.allItems);
    EXPECT_EQ(read.codeOptions, written.codeOptions);
    EXPECT_EQ(read.step, written.step);
    EXPECT_EQ(read.edits, written.edits);
    EXPECT_EQ(read.structure, written.structure);
}

TEST(ProjectFile, IsWrittenReadablyAndReadBackWhole)
{
    Message why;
    const std::optional<std::string> text = projectText(aProject(), why);
    ASSERT_TRUE(text) << why;
    std::vector<std::string> lines;
    // Cuts at newlines and counts on the last line ending in one too, so no empty line follows it.
    for (std::size_t start = 0; start < text->size();) {
        const std::size_t end = text->find('\n', start);
        lines.push_back(text->substr(start, end - start));
        start = end + 1;
    }
    expectMatchesGolden("project/twitter.jvproject", lines);
    ParseError error;
    const std::optional<Project> read = readProject(*text, error);
    ASSERT_TRUE(read) << error.message();
    expectSameProject(*read, aProject());

    // The second trip keeps the sample as text instead of a path; the file takes exactly one of
    // the two.
    Project inlineText = aProject();
    inlineText.samplePath.reset();
    // Holds é once as a JSON escape and once as its two UTF-8 bytes; both spellings must come back
    // as they were, not made alike.
    inlineText.sampleText = "{\"a\": \"\\u00e9\xc3\xa9\"}\n";
    inlineText.structure.complete = false;
    const std::optional<Project> again = readProject(projectText(inlineText, why).value(), error);
    ASSERT_TRUE(again) << error.message();
    expectSameProject(*again, inlineText);
}

// A default and fallback keys are kept as their texts, after the other edits
// of their node; any key, however odd, comes back exactly.
TEST(ProjectFile, DefaultsAndFallbackKeysReadBackExactly)
{
    Project project = aProject();
    // The value is itself a JSON text but is stored as a string, so it is escaped a second time:
    // each quote gains a backslash, and the backslash already before one becomes two.
    project.edits.set("/search_metadata", TagField::Default, R"({"count":0,"q":"a\"b"})");
    project.edits.set("/statuses/0/text", TagField::FallbackKeys, R"(["full_text","\u0000","a\\b\n","é"])");
    Message why;
    const std::optional<std::string> text = projectText(project, why);
    ASSERT_TRUE(text) << why;
    // The line break inside the raw string is part of the search, so default must directly follow
    // the name of the same node.
    EXPECT_NE(text->find(R"("searchMeta",
      "default": "{\"count\":0,\"q\":\"a\\\"b\"}")"),
              std::string::npos)
        << *text;
    ParseError error;
    const std::optional<Project> read = readProject(*text, error);
    ASSERT_TRUE(read) << error.message();
    expectSameProject(*read, project);
}

// The modern header and the write-back are written only when on, after the
// other code options, so that a project without them keeps its text; each
// reads back alone.
TEST(ProjectFile, NewerCodeOptionsAreWrittenOnlyWhenOn)
{
    struct OptionCase {
        bool modern;
        bool toDictionary;
        std::string written;  // the code object's last lines
    };
    // Each text runs up to the closing brace, which proves that nothing else follows the last
    // option; the comma after nullSafe is there only when another option follows.
    const OptionCase cases[] = {
        {false, false, "    \"nullSafe\": true\n  },"},
        {true, false, "    \"nullSafe\": true,\n    \"modern\": true\n  },"},
        {false, true, "    \"nullSafe\": true,\n    \"toDictionary\": true\n  },"},
        {true, true, "    \"nullSafe\": true,\n    \"modern\": true,\n    \"toDictionary\": true\n  },"},
    };
    for (const OptionCase& c : cases) {
        Project project = aProject();
        project.codeOptions.modern = c.modern;
        project.codeOptions.toDictionary = c.toDictionary;
        Message why;
        const std::string text = projectText(project, why).value();
        EXPECT_NE(text.find(c.written), std::string::npos) << text;
        ParseError error;
        const std::optional<Project> read = readProject(text, error);
        ASSERT_TRUE(read) << error.message();
        expectSameProject(*read, project);
    }
}

// Value semantics are written only when on, so that a project saved without
// them stays the text it was (the golden project above), and read back.
TEST(ProjectFile, ValueSemanticsAreWrittenOnlyWhenOn)
{
    Message why;
    Project project = aProject();
    const std::string off = projectText(project, why).value();
    // Off means absent, not written as false.
    EXPECT_EQ(off.find("valueSemantics"), std::string::npos);
    project.codeOptions.valueSemantics = true;
    const std::string on = projectText(project, why).value();
    EXPECT_NE(on.find(R"("nullSafe": true,)"
                      "\n"
                      R"(    "valueSemantics": true)"),
              std::string::npos)
        << on;
    ParseError error;
    const std::optional<Project> read = readProject(on, error);
    ASSERT_TRUE(read) << error.message();
    expectSameProject(*read, project);
}

// A member's presence is an edit like any other, and the checked reading a
// code option written only when on: both go into the file and come back.
TEST(ProjectFile, PresenceAndTheCheckedReadingAreKept)
{
    Message why;
    Project project = aProject();
    project.edits.set("/statuses/0/text", TagField::Presence, "optional");
    project.codeOptions.validate = true;
    const std::string text = projectText(project, why).value();
    EXPECT_NE(text.find(R"("presence": "optional")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("validate": true)"), std::string::npos) << text;
    ParseError error;
    const std::optional<Project> read = readProject(text, error);
    ASSERT_TRUE(read) << error.message();
    expectSameProject(*read, project);
    EXPECT_EQ(read->codeOptions, project.codeOptions);
}

TEST(ProjectFile, ATextThatIsNotUtf8IsNotWritten)
{
    Project project = aProject();
    project.edits.set("/statuses", TagField::Name, "bad\xff");
    Message why;
    EXPECT_FALSE(projectText(project, why));
    EXPECT_EQ(why.text(), "a text of the project (the sample, a key or an edit) is not UTF-8");
}

struct Malformed {
    const char* name;
    std::string text;
    // Line and column count from 1. A bad value is placed at its first character: in {"version":
    // "1"} column 13 is the opening quote of the value. A missing field is placed at the start of
    // the object that lacks it.
    std::size_t line;
    std::size_t column;
    const char* reason;
};

TEST(ProjectFile, EveryMalformedFileGetsOneMessageWithItsPlace)
{
    // An open prefix of 45 characters that many rows complete, so what such a row adds starts at
    // column 46: in "root": null the value stands at 46 + 8 = 54.
    const std::string good = R"({"version": 1, "sample": {"path": "a.json"}, )";
    // The brackets start at column 21 and the error is expected at 36, the sixteenth of them, so
    // 40 is well past the allowed depth.
    const std::string deep = R"({"version": 1, "x": )" + std::string(40, '[') + std::string(40, ']') + "}";
    // Texts with a NUL inside are built with an explicit length, 15 and 6, because a plain literal
    // would end at the first NUL. For a field given twice the expected place is the second value:
    // the second version stands at column 27.
    const std::vector<Malformed> cases = {
        {"empty", "", 1, 1, "not a project file: The document is empty."},
        {"not JSON", "{\"version\": 1,\n  oops}", 2, 3, "not a project file: Missing a name for object member."},
        {"text after it", "{\"version\": 1, \"sample\": {\"path\": \"a\"}} x", 1, 41,
         "not a project file: The document root must not be followed by other values."},
        {"a NUL inside", std::string("{\"version\": 1}\0", 15), 1, 15,
         "not a project file: a NUL character is no JSON"},
        {"too deep", deep, 1, 36, "not a project file: nested deeper than a project file is"},
        {"no object", "[1]", 1, 1, "a project file must be an object, not an array"},
        {"no version", R"({"sample": {"path": "a"}})", 1, 1, "a project file needs \"version\""},
        {"version as text", R"({"version": "1"})", 1, 13, "\"version\" must be a number, not a string"},
        {"another version", "{\n\"version\": 2}", 2, 12,
         "format version 2 is unknown; this JSONVelmora reads version 1"},
        {"no sample", R"({"version": 1})", 1, 1, "a project file needs \"sample\""},
        {"both samples", R"({"version": 1, "sample": {"path": "a", "text": "{}"}})", 1, 26,
         "\"sample\" needs either \"path\" or \"text\""},
        {"sample path a number", R"({"version": 1, "sample": {"path": 3}})", 1, 35,
         "\"sample\"'s \"path\" must be a string, not a number"},
        {"unknown field", good + R"("rooot": "/a"})", 1, 55, "unknown field \"rooot\""},
        {"root not text", good + R"("root": null})", 1, 54, "\"root\" must be a string, not null"},
        {"all items as text", good + R"("allItems": "yes"})", 1, 58,
         "\"allItems\" must be true or false, not a string"},
        {"an unknown code option", good + R"("code": {"strict": true}})", 1, 65,
         "unknown field \"strict\" in \"code\""},
        {"null-safe a number", good + R"("code": {"nullSafe": 1}})", 1, 67,
         "\"nullSafe\" must be true or false, not a number"},
        {"an unknown step", good + R"("step": "end"})", 1, 54,
         "\"step\" must be \"source\", \"structure\", \"naming\" or \"code\""},
        {"edits as a list", good + R"("edits": []})", 1, 55, "\"edits\" must be an object, not an array"},
        {"an unknown edit field", good + R"("edits": {"/a": {"title": "x"}}})", 1, 72,
         "unknown field \"title\" in the edits of \"/a\""},
        {"an edit not text", good + R"("edits": {"/a": {"name": 5}}})", 1, 71,
         "\"name\" of \"/a\" must be a string, not a number"},
        {"a kind not text", good + R"("structure": {"nodes": {"": 1}}})", 1, 74,
         "the kind of \"\" must be a string, not a number"},
        {"version twice", R"({"version": 1, "version": 1, "sample": {"path": "a"}})", 1, 27,
         "\"version\" is given twice"},
        {"two roots", good + "\"root\": \"/a\",\n \"root\": \"/b\"}", 2, 10, "\"root\" is given twice"},
        {"a sample path twice", R"({"version": 1, "sample": {"path": "a", "path": "b"}})", 1, 48,
         "\"path\" is given twice"},
        {"a code option twice", good + R"("code": {"nullSafe": true, "nullSafe": false}})", 1, 85,
         "\"nullSafe\" is given twice"},
        {"a node's edits twice", good + R"("edits": {"/a": {"name": "x"}, "/a": {"type": "T"}}})", 1, 83,
         "\"/a\" is given twice"},
        {"an edit field twice", good + R"("edits": {"/a": {"name": "x", "name": "y"}}})", 1, 84,
         "\"name\" is given twice"},
        {"a recorded node twice", good + R"("structure": {"nodes": {"": "object", "": "array"}}})", 1, 88,
         "\"\" is given twice"},
        {"an object given twice", good + R"("code": {}, "code": {"nullSafe": true}})", 1, 66,
         "\"code\" is given twice"},
        {"a NUL in the sample path", R"({"version": 1, "sample": {"path": "a.json\u0000.txt"}})", 1, 35,
         "\"sample\"'s \"path\" holds a NUL character (\\u0000)"},
        {"an empty sample path", R"({"version": 1, "sample": {"path": ""}})", 1, 35, "\"sample\"'s \"path\" is empty"},
        {"more samples not a list", good + R"("moreSamples": {"path": "b"}})", 1, 61,
         "\"moreSamples\" must be an array, not an object"},
        {"a third sample of neither", good + R"("moreSamples": [{"path": "b"}, {}]})", 1, 77,
         "sample 3 needs either \"path\" or \"text\""},
        {"a second sample's empty path", good + R"("moreSamples": [{"path": ""}]})", 1, 71,
         "sample 2's \"path\" is empty"},
        {"UTF-16", std::string("\xFF\xFE{\0}\0", 6), 1, 1,
         "not a project file: the text is UTF-16LE; a project file is UTF-8"},
        {"after a byte order mark", "\xEF\xBB\xBF{\"version\": \"1\"}", 1, 13,
         "\"version\" must be a number, not a string"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each row, so a place or reason left from the row before cannot pass as this
        // row's.
        ParseError error;
        EXPECT_FALSE(readProject(c.text, error));
        EXPECT_EQ(error.reason.text(), c.reason);
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.column, c.column);
    }
}

// A byte order mark, as editors on some systems write one, is skipped.
TEST(ProjectFile, AByteOrderMarkBeforeItIsSkipped)
{
    Message why;
    const std::string text = projectText(aProject(), why).value();
    ParseError error;
    const std::optional<Project> read = readProject("\xEF\xBB\xBF" + text, error);
    ASSERT_TRUE(read) << error.message();
    expectSameProject(*read, aProject());
}

// A project no reader would take is not written: a sample text kept in it may make it too large.
TEST(ProjectFile, AProjectLargerThanAFileCanBeIsNotWritten)
{
    Project project = aProject();
    project.samplePath.reset();
    // The spaces alone reach the limit, so the quotes and the other fields around them take the
    // text past it.
    project.sampleText = std::string(Project::kMostFileBytes, ' ');
    Message why;
    EXPECT_FALSE(projectText(project, why));
    EXPECT_EQ(why.text(), "the project is larger than a project file can be (64 MiB)");
}

// A JSON string of text: quote, backslash and controls escaped, other bytes as they are.
std::string jsonString(const std::string& text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c >= 0 && c < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            json += std::string("\\u00") + kHex[c >> 4] + kHex[c & 0xF];
        } else {
            json += c;
        }
    }
    return json + '"';
}

// An edit's text goes into the code as it is: a project whose edit is no name,
// type or storage attribute is refused at the edit's value, as any bad field is.
TEST(ProjectFile, AnEditThatIsNoNameTypeOrStorageIsRefusedAtItsValue)
{
    // The order must be that of the TagField values, as the index is cast to one below. The
    // assertion catches a wrong count, not a wrong order.
    const char* const keys[] = {"name", "type", "storage", "itemClass", "presence", "default", "fallbackKeys"};
    static_assert(std::size(keys) == kTagFieldCount);
    for (const HostileText& hostile : hostileTexts()) {
        for (int field = 0; field < kTagFieldCount; ++field) {
            SCOPED_TRACE(std::string(hostile.label) + " as " + keys[field]);
            // Everything before the value on the second line; its length gives the expected
            // column. For name it has 25 characters, so the value starts at 26.
            const std::string start = "\"edits\": {\"/a\": {\"" + std::string(keys[field]) + "\": ";
            const std::string text =
                "{\"version\": 1, \"sample\": {\"path\": \"a.json\"},\n" + start + jsonString(hostile.text) + "}}}";
            ParseError error;
            EXPECT_FALSE(readProject(text, error));
            // A project file is UTF-8 as a whole: its reader refuses other bytes before any field.
            if (hostile.fault == TextFault::NotUtf8)
                continue;
            const TextRole role = roleOf(static_cast<TagField>(field));
            // The result of checkText is dereferenced, so each text that gets here must be at
            // fault in every role; a text that is a good name but a bad type has no place in
            // hostileTexts.
            EXPECT_EQ(error.reason.text(), "\"" + std::string(keys[field]) + "\" of \"/a\" " +
                                               textProblemReason(role, *checkText(role, hostile.text)).text());
            EXPECT_EQ(error.line, 2u);
            EXPECT_EQ(error.column, start.size() + 1);
        }
    }
    ParseError error;
    // The other side of the check: letters that must be accepted in a name, so that a stricter
    // rule fails here.
    const std::string wider =
        R"({"version": 1, "sample": {"path": "a.json"}, "edits": {"/a": {"name": ")" + kWiderLetters + "\"}}}";
    EXPECT_TRUE(readProject(wider, error)) << error.reason;
}

StructureRecord recordOf(const std::string& text)
{
    // The order matters: the preview is recorded after parse has read the text given to setText.
    // The expectation is not fatal, so a failed parse still goes on to the record.
    Conversion conversion;
    conversion.setText(text);
    EXPECT_TRUE(conversion.parse()) << text;
    return recordStructure(conversion.preview());
}

TEST(StructureDrift, SaysWhatWasAddedWhatWentAndWhatChangedKind)
{
    const StructureRecord before = recordOf(R"({"id": 1, "geo": null, "old": "x", "list": [{"a": 1}], "a/b": true})");
    const StructureRecord now = recordOf(R"({"id": 1, "geo": {"lat": 1}, "list": [{"a": "1", "b": 2}], "a/b": true})");
    std::vector<std::string> drift;
    for (const Message& change : structureDrift(before, now))
        drift.push_back(change.text());
    // The gone /old stands last, though old comes before list in the sample. The members id and
    // a/b keep their kinds and are not mentioned; a is listed because 1 and "1" differ in kind.
    EXPECT_EQ(drift, (std::vector<std::string>{
                         "/geo: null \u2192 object",
                         "/geo/lat: added (number)",
                         "/list/0/a: number \u2192 string",
                         "/list/0/b: added (number)",
                         "/old: gone (was string)",
                     }));
    EXPECT_TRUE(structureDrift(now, now).empty());
    StructureRecord partial = before;
    partial.complete = false;
    // Of the five changes above, the two added ones drop out, which leaves three: the kinds of geo
    // and a, and the missing old.
    EXPECT_EQ(structureDrift(partial, now).size(), 3u) << "what a partial record lacks is not called added";
}

TEST(StructureDrift, ADeepDocumentIsRecordedOnlyToItsDepthLimit)
{
    std::string deep;
    for (int i = 0; i < 100; ++i)
        deep += "{\"k\": ";
    deep += "1" + std::string(100, '}');
    const StructureRecord record = recordOf(deep);
    EXPECT_FALSE(record.complete);
    // One node for each level down to the limit and one for the root, whose pointer is empty.
    ASSERT_EQ(record.nodes.size(), StructureRecord::kRecordDepth + 1);
    // Each level adds /k, two characters, so the deepest pointer is twice the depth long.
    EXPECT_EQ(record.nodes.back().pointer.size(), 2 * StructureRecord::kRecordDepth);
    EXPECT_TRUE(structureDrift(record, record).empty());
}

}  // namespace

}  // namespace jsonvelmora
