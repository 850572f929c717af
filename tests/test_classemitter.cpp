/*
 * Runs the converter on JSON samples and checks the Objective-C header and implementation it
 * writes. Most checks are table driven: a CodeCase names the JSON and the options, generate() has
 * the converter write both texts into a temporary directory and reads them back as lines, and
 * these are compared with a pair of golden files. Further tests use the same generate() for facts
 * that hold between runs or that golden files would be too large for, such as very deep nesting.
 * The last test leaves out the converter and calls the emitter on a walked tree, to show that its
 * two ways of producing text agree.
 */
#include "converterrun.h"
#include "objc/classemitter.h"
#include "objc/templates.h"
#include "golden.h"
#include "structure/sampledocument.h"
#include "json/samplejson.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace jsonvelmora {

namespace {

using Lines = std::vector<std::string>;

// Both texts of one run, as lines without their line feeds. generate() fills this by position, so
// the header has to stay the first field; swapped fields would still compile, as both have the
// same type.
struct Generated {
    Lines header;
    Lines source;
};

// Splits a file at its line feeds. The line feed that ends the last line gives no extra empty
// element, so "a\nb\n" and "a\nb" both give two lines. A file that can't be opened gives an empty
// list and no error here, so an output that was not written shows up as a mismatch in the caller's
// comparison.
Lines readLines(const std::string& path)
{
    // Binary mode keeps other bytes, such as a carriage return before a line feed, in the line,
    // where a comparison will see them.
    std::ifstream in(path, std::ios::binary);
    Lines lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The header and implementation the converter writes for json with these arguments.
Generated generate(const std::string& json, std::vector<std::string> arguments)
{
    // mkdtemp replaces the six X in place, so this has to be a writable array and not a pointer to
    // a literal. The new directory is this run's own, so tests running at the same time can't
    // overwrite each other's files.
    char dir[] = "/tmp/jv_code_XXXXXX";
    // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and so don't
    // compile in a function that returns Generated.
    EXPECT_NE(mkdtemp(dir), nullptr);
    const std::string header = std::string(dir) + "/out.h";
    const std::string source = std::string(dir) + "/out.m";
    // The output paths go after the case's own arguments. The vector was taken by value, so the
    // list held by the test parameter does not grow.
    arguments.insert(arguments.end(), {"--header", header, "--source", source});
    EXPECT_EQ(converterOutput(json, arguments), "") << "both texts went to files";
    // Both files are read into memory before the cleanup below. The files have to go before the
    // directory, because rmdir removes only an empty one.
    Generated generated{readLines(header), readLines(source)};
    std::remove(header.c_str());
    std::remove(source.c_str());
    rmdir(dir);
    return generated;
}

// One run of the converter and the golden pair it is held against. The name selects the files, so
// it has to be unique: two cases with the same name would be compared with the same texts.
struct CodeCase {
    std::string name;  // golden files tests/data/code/<name>.h and .m
    std::string json;
    // A flat list, one element for each word: an option with a pointer and a text takes three, as
    // in "--type", "/mut", "NSMutableArray". An empty string can be a pointer too and then means
    // the whole document, which is how the "edits" case types the root as "School". generate()
    // adds the output paths, so they are not listed here.
    std::vector<std::string> arguments;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CodeCase. With it a failing case is reported by its name.
void PrintTo(const CodeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The instantiation below gives these tests the prefix "Cases/", so they run as
// Cases/GeneratedCode and stay apart from the plain TESTs further down that are named
// GeneratedCode as well.
class GeneratedCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(GeneratedCode, MatchesTheGoldenTexts)
{
    const CodeCase& c = GetParam();
    // One run supplies both texts, so the header and the implementation checked below belong
    // together.
    const Generated generated = generate(c.json, c.arguments);
    expectMatchesGolden("code/" + c.name + ".h", generated.header);
    expectMatchesGolden("code/" + c.name + ".m", generated.source);
}

// Shared by the cases and by the line count test. A CodeCase holds its JSON as a string of its
// own, so each case that uses the sample gets a copy.
const std::string kSample(kSampleJSON);

// Defaults of every kind the types take, and fallback keys of a plain member,
// a nested class and an array of objects, with the code options given.
const std::string kMemberReads =
    R"({"count":1,"ratio":1.5,"on":true,"name":"x","tags":["a"],"meta":{"k":1},"avatar_url":"u",)"
    R"("user":{"uid":1},"items":[{"q":1}],"big":1,"any":null})";

// Puts the given code options before a fixed list of edits for kMemberReads. The member_reads
// cases therefore share their JSON and edits and differ only in the code options, so a difference
// between their golden files comes from those options.
std::vector<std::string> memberReadArguments(std::vector<std::string> options)
{
    // The values are picked for their edges: a negative number with an exponent, a string with an
    // escaped quote and a question mark, an empty array, an object, and 18446744073709551615,
    // which is 2^64 - 1, the largest 64-bit unsigned value and too large for a signed type.
    // /avatar_url is given two fallback keys, while /user and /items get one each.
    const std::vector<std::string> edits = {"--quiet",
                                            "--default",
                                            "/count",
                                            "0",
                                            "--default",
                                            "/ratio",
                                            "-2.5e3",
                                            "--default",
                                            "/on",
                                            "false",
                                            "--default",
                                            "/name",
                                            R"("n\"q?")",
                                            "--default",
                                            "/tags",
                                            "[]",
                                            "--type",
                                            "/meta",
                                            "NSDictionary",
                                            "--default",
                                            "/meta",
                                            R"({"k":2})",
                                            "--fallback-key",
                                            "/avatar_url",
                                            "avatarUrl",
                                            "--fallback-key",
                                            "/avatar_url",
                                            "avatar",
                                            "--fallback-key",
                                            "/user",
                                            "person",
                                            "--fallback-key",
                                            "/items",
                                            "entries",
                                            "--type",
                                            "/big",
                                            "unsigned long long",
                                            "--default",
                                            "/big",
                                            "18446744073709551615",
                                            "--type",
                                            "/any",
                                            "id",
                                            "--default",
                                            "/any",
                                            R"("s")"};
    options.insert(options.end(), edits.begin(), edits.end());
    return options;
}

// A new case needs an entry here and its two golden files. No name generator is given, so
// googletest numbers the tests by position, and an entry inserted in the middle shifts the numbers
// of those after it; the golden files go by name and are not affected. The parentheses of
// ::testing::Values are what keep the commas of the entries from splitting the macro's arguments,
// as braces alone don't do that.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneratedCode,
    ::testing::Values(
        CodeCase{"sample", kSample, {}}, CodeCase{"sample_synthesize", kSample, {"--autosynthesize"}},
        CodeCase{"sample_ivars", kSample, {"--declare-ivars"}},
        CodeCase{"sample_both", kSample, {"--autosynthesize", "--declare-ivars"}},
        // Generated R, Ta, Tb, c_Item, Td; listed in the reverse order.
        CodeCase{"nested_order", R"({"a":{"b":{"x":1},"c":[{"y":2}]},"d":{"z":true}})", {"--declare-ivars"}},
        CodeCase{"empty_objects", R"({"e":{},"list":[{},{"later":1}]})", {"--autosynthesize", "--declare-ivars"}},
        CodeCase{"empty_root", "{}", {"--autosynthesize", "--declare-ivars"}},
        CodeCase{"arrays",
                 R"({"nums":[1,2],"nested":[[{"a":1}]],"none":[],"nullFirst":[null,{"a":1}],"objs":[{"a":1}],)"
                 R"("more":[{"b":"x"}],"mut":["s"],"mutobjs":[{"c":null}]})",
                 {"--type", "/mut", "NSMutableArray", "--type", "/mutobjs", "NSMutableArray"}},
        CodeCase{"dictionaries",
                 R"({"d":{"x":1},"m":{"y":2},"c":{"z":3}})",
                 {"--type", "/d", "NSDictionary", "--type", "/m", "NSMutableDictionary"}},
        CodeCase{"numbers",
                 R"({"c":1,"uc":1,"s":1,"us":1,"i":1,"ui":1,"l":1,"ul":1,"ll":1,"i64":1,"ull":1,"u64":1,)"
                 R"("f":1.5,"d":2.5,"ni":1,"nu":1,"n":1,"big":12345678901234,"typo":1})",
                 {"--type", "/c",   "char",          "--type", "/uc",   "unsigned char",
                  "--type", "/s",   "short",         "--type", "/us",   "unsigned short",
                  "--type", "/ui",  "unsigned int",  "--type", "/l",    "long",
                  "--type", "/ul",  "unsigned long", "--type", "/ll",   "long long",
                  "--type", "/i64", "int64_t",       "--type", "/ull",  "unsigned long long",
                  "--type", "/u64", "uint64_t",      "--type", "/f",    "float",
                  "--type", "/ni",  "NSInteger",     "--type", "/nu",   "NSUInteger",
                  "--type", "/n",   "NSNumber",      "--type", "/typo", "Int"}},
        CodeCase{"scalars",
                 R"({"t":true,"f":false,"z":null,"s":"x","ms":"y","digits":"123"})",
                 {"--autosynthesize", "--declare-ivars", "--type", "/ms", "NSMutableString"}},
        CodeCase{"root_below_top",
                 R"({"skip":1,"outer":{"inner":{"v":1,"list":[{"w":2}]},"other":{}}})",
                 {"--root", "/outer/inner"}},
        CodeCase{"root_in_array_item", R"({"list":[{"pos":{"x":1.5,"y":2}}]})", {"--root", "/list/0/pos"}},
        // An array of objects as the root: its item class is the root class.
        CodeCase{"top_array", R"([{"id":1,"pets":[{"kind":"cat"}],"home":{"city":"x"}},{"id":2}])", {"--quiet"}},
        CodeCase{"root_array_member",
                 R"({"skip":1,"list":[{"pos":{"x":1.5}},{"pos":{"x":2}}]})",
                 {"--root", "/list", "--item-class", "/list", "Place"}},
        CodeCase{"edits", kSample, {"--name",    "/term",          "semester",        "--type",    "/grade",
                                    "NSNumber",  "--storage",      "/grade",          "strong",    "--item-class",
                                    "/students", "Student",        "--type",          "",          "School",
                                    "--type",    "/teachers",      "Teacher",         "--storage", "/slogans",
                                    "copy",      "--name",         "/students/0/age", "years",     "--type",
                                    "/students", "NSMutableArray", "--name",          "/term",     "term2"}},
        CodeCase{"escaped_keys",
                 R"({"a\"b":1,"back\\slash":"x","new\nline":[{"q":1}],"tab\tkey":{"in":"v"},"ctl\u0001\u001f":true,)"
                 R"("名前":null,"pct%s":"p"})",
                 {}},
        // Only the literals change: names, types and the array block's local
        // names take the keys as they are. ("?\?" is "??" that g++ reads as no trigraph.)
        CodeCase{"question_marks",
                 "{\"?\?/\":1,\"a?\?'b\":\"s\",\"?\?\?\":{\"x?\":1},\"q?\?=\":[{\"y\":2}],\"one?\":true,"
                 "\"x?\?/\\\"]; abort(); //\":null}",
                 {}},
        CodeCase{"equal_class_names", R"({"x":{"a":1},"y":{"b":2}})", {"--type", "/x", "Same", "--type", "/y", "Same"}},
        // The array block's locals follow the name where the key is no identifier.
        CodeCase{"array_key_no_identifier",
                 R"({"user-list":[{"a":1}],"plain":[{"b":2}]})",
                 {"--name", "/user-list", "users", "--item-class", "/user-list", "TUser", "--name", "/plain", "p"}},
        CodeCase{"fixed",
                 R"({"first-name":"a","firstName":"b","for":{"2fa":true},"ids":{"1":{"n":1},"2":{"n":2}},)"
                 R"("id":505874924095815681,"r":1e-5,"user-list":[{"class":"c"}],"o":{"for":{"x":1}}})",
                 {"--fix", "--quiet", "--declare-ivars", "--autosynthesize"}},
        // Null-safe: the function once at the top of the implementation, then
        // every kind of member statement, the array blocks' locals after the
        // key or the name, and a key read twice escaped twice.
        CodeCase{"sample_nullsafe", kSample, {"--null-safe"}},
        CodeCase{"sample_all", kSample, {"--autosynthesize", "--declare-ivars", "--null-safe"}},
        CodeCase{"nullsafe_kinds",
                 R"({"n":1,"f":1.5,"num":2,"t":true,"s":"x","ms":"y","z":null,"zs":null,"zo":null,"o":{"a":1},)"
                 R"("e":{},"d":{"b":2},"md":{"c":3},"arr":[1],"marr":["m"],"set":[2],"objs":[{"q":1}],)"
                 R"("user-list":[{"r":2}],"mobjs":[{"w":3}],"q\"k":{"in":"v"}})",
                 {"--null-safe",
                  "--quiet",
                  "--type",
                  "/f",
                  "float",
                  "--type",
                  "/num",
                  "NSNumber",
                  "--type",
                  "/ms",
                  "NSMutableString",
                  "--type",
                  "/zs",
                  "NSString",
                  "--type",
                  "/zo",
                  "NSObject",
                  "--type",
                  "/d",
                  "NSDictionary",
                  "--type",
                  "/md",
                  "NSMutableDictionary",
                  "--type",
                  "/marr",
                  "NSMutableArray",
                  "--type",
                  "/set",
                  "NSSet",
                  "--type",
                  "/mobjs",
                  "NSMutableArray",
                  "--name",
                  "/user-list",
                  "users"}},
        // Modern: nullable where the sample or the facts of every item show null or
        // missing, generics on arrays (by their items) and dictionaries.
        CodeCase{"modern_kinds",
                 R"({"s":"x","z":null,"n":1,"b":true,"tags":["a"],"nums":[1,2.5],"mixed":[1],"none":[],)"
                 R"("d":{"k":1},"md":{"k":2},"o":{"a":1},"list":[{"id":1,"nick":"a"},{"id":2}],"m":["s"]})",
                 {"--modern", "--declare-ivars", "--quiet", "--type", "/d", "NSDictionary", "--type", "/md",
                  "NSMutableDictionary", "--type", "/m", "NSMutableArray"}},
        CodeCase{"sample_modern_nullsafe", kSample, {"--modern", "--null-safe"}},
        // Write-back: every kind of member statement, scalars boxed by type,
        // the key literal the JSON key under edited names and types.
        CodeCase{"todict_kinds",
                 R"({"c":1,"i":1,"ll":1,"u":1,"f":1.5,"d":2.5,"t":true,"s":"x","z":null,"num":3,"o":{"a":1},)"
                 R"("e":{},"dict":{"b":2},"arr":[1],"objs":[{"q":1}],"user-list":[{"r":2}],"q\"k":"v","any":1})",
                 {"--to-dictionary",
                  "--quiet",
                  "--type",
                  "/c",
                  "char",
                  "--type",
                  "/ll",
                  "long long",
                  "--type",
                  "/u",
                  "NSUInteger",
                  "--type",
                  "/f",
                  "float",
                  "--type",
                  "/num",
                  "NSNumber",
                  "--type",
                  "/dict",
                  "NSMutableDictionary",
                  "--name",
                  "/user-list",
                  "users",
                  "--name",
                  "/s",
                  "text",
                  "--type",
                  "/any",
                  "id"}},
        // The checked reading: a member's expected class and kind by its
        // statement, required by the facts (extra is null in an item) or by an
        // edit (note), a nested class and an array of objects checked by the
        // functions of their classes; modern, the write-back reads through it.
        CodeCase{"validate_kinds",
                 R"({"title":"box","count":3,"flag":true,"note":"n","any":null,"ms":"m","owner":{"name":"ann"},)"
                 R"("d":{"k":1},"items":[{"num":1,"extra":"x"},{"num":2,"extra":null}],"a\"b":[1]})",
                 {"--validate", "--presence", "/note", "optional", "--type", "/ms", "NSMutableString", "--type", "/d",
                  "NSDictionary", "--name", "/a\"b", "ab"}},
        CodeCase{"validate_modern",
                 R"({"title":"box","note":"n","owner":{"name":"ann"},"items":[{"num":1,"extra":"x"},{"num":2}]})",
                 {"--validate", "--modern", "--to-dictionary", "--presence", "/note", "optional"}},
        CodeCase{"sample_every_option",
                 kSample,
                 {"--autosynthesize", "--declare-ivars", "--null-safe", "--modern", "--to-dictionary"}},
        // Value semantics: each kind of member decoded, encoded, copied,
        // compared, hashed and described its own way.
        CodeCase{"values_kinds",
                 R"({"i":1,"u":2,"c":3,"f":1.5,"d":2.5,"t":true,"num":4,"s":"x","ms":"y","z":null,"o":{"a":1},)"
                 R"("dict":{"b":2},"md":{"c":3},"arr":[1],"marr":["m"],"objs":[{"q":1}],"mobjs":[{"w":3}]})",
                 {"--value-semantics",
                  "--quiet",
                  "--type",
                  "/u",
                  "unsigned long long",
                  "--type",
                  "/c",
                  "char",
                  "--type",
                  "/f",
                  "float",
                  "--type",
                  "/num",
                  "NSNumber",
                  "--storage",
                  "/num",
                  "strong",
                  "--type",
                  "/ms",
                  "NSMutableString",
                  "--type",
                  "/dict",
                  "NSDictionary",
                  "--type",
                  "/md",
                  "NSMutableDictionary",
                  "--type",
                  "/marr",
                  "NSMutableArray",
                  "--type",
                  "/mobjs",
                  "NSMutableArray"}},
        // No member: isEqual: declares no local it would leave unused.
        CodeCase{"values_empty_root", "{}", {"--value-semantics"}},
        CodeCase{
            "values_sample_all", kSample, {"--value-semantics", "--autosynthesize", "--declare-ivars", "--null-safe"}},
        CodeCase{"member_reads", kMemberReads, memberReadArguments({})},
        CodeCase{"member_reads_nullsafe", kMemberReads, memberReadArguments({"--null-safe"})},
        CodeCase{"member_reads_modern", kMemberReads, memberReadArguments({"--modern", "--declare-ivars"})},
        CodeCase{"member_reads_todict", kMemberReads, memberReadArguments({"--to-dictionary"})}));

// No member, no statement to call the function: it is left out, as an unused
// static function would not compile under -Wall -Werror.
TEST(GeneratedCode, NullSafeAddsNothingWhereNoClassHasAMember)
{
    // The same empty object with and without the option: the root is the only class and has no
    // member, so both texts have to be equal line for line.
    const Generated plain = generate("{}", {});
    const Generated safe = generate("{}", {"--null-safe"});
    EXPECT_EQ(safe.header, plain.header);
    EXPECT_EQ(safe.source, plain.source);
    // Cut at its first line feed below, the template gives the one line to look for. Taking it
    // from the template spares this test a change when the helper's wording changes.
    const std::string_view helper = templates::kNullSafeHelper.text();
    // The counterpart: here the root has one member, "e", whose own class is empty. That single
    // member is enough to bring the function in, and its first line has to be the very first line
    // of the implementation.
    EXPECT_EQ(generate(R"({"e":{}})", {"--null-safe"}).source.front(), helper.substr(0, helper.find('\n')));
}

// Counts lines independently of the golden files, so golden files renewed with a wrong number of
// lines would still be noticed here. A deliberate change of the generated layout has to update
// these numbers too.
TEST(GeneratedCode, SampleHasTheLineCountsOfItsThreeClasses)
{
    const Generated off = generate(kSample, {});
    EXPECT_EQ(off.header.size(), 34u);
    EXPECT_EQ(off.source.size(), 58u);
    // Together the two options add 19 lines to the header, from 34 to 53, and 16 to the
    // implementation, from 58 to 74.
    const Generated on = generate(kSample, {"--autosynthesize", "--declare-ivars"});
    EXPECT_EQ(on.header.size(), 53u);
    EXPECT_EQ(on.source.size(), 74u);
}

// {"a":{"a":...{}}}: a root and `depth` nested objects, each a class.
std::string deep(int depth)
{
    // Writes `depth` openings, the empty innermost object, then as many closing braces. deep(2)
    // gives {"a":{"a":{}}}, three objects, and deep(0) gives just {}. Building it in loops keeps
    // this helper free of recursion at the depth used below.
    std::string json;
    for (int i = 0; i < depth; ++i)
        json += "{\"a\":";
    json += "{}";
    for (int i = 0; i < depth; ++i)
        json += "}";
    return json;
}

// A class used as a property's type has to be declared before that use, so the nested classes
// precede their holders. At this depth an implementation that recursed once for each level would
// risk running out of stack.
TEST(GeneratedCode, NestingOfAnyDepthGeneratesInnermostFirst)
{
    const Generated generated = generate(deep(100000), {});
    // There are 100001 classes: 100000 with one member, the root among them, at 8 lines each, and
    // the empty innermost one at 6. This is an ASSERT because the checks below index into the list
    // and need it to be filled.
    ASSERT_EQ(generated.header.size(), 100000u * 8 + 6);
    EXPECT_EQ(generated.header.front(), "@interface Ta : NSObject") << "the innermost class comes first";
    // The root has one member and so takes 8 lines. As the last class its first line is 8 from the
    // end.
    EXPECT_EQ(generated.header[generated.header.size() - 8], "@interface TRoot : NSObject");
    // The same sum for the implementation: 13 lines for each class with a member and 12 for the
    // empty one.
    EXPECT_EQ(generated.source.size(), 100000u * 13 + 12);
}

// Ends each line with a line feed, the last one included, as the written text does. An empty list
// gives an empty string.
std::string joined(const LineList& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The converter prints the texts a piece at a time as they are generated: the
// pieces, joined, are the model's line lists with their line feeds, a key
// holding a line feed included, over many pieces.
TEST(GeneratedCode, TextsWrittenInPiecesAreTheLineLists)
{
    // In the raw string \n stays a backslash and an n, which JSON reads as an escape, so the
    // parsed key holds a real line feed.
    std::string json = R"({"line\nfeed":[{"x":1}],)";
    // Each round adds an object that holds an array of objects, so it brings two classes. With the
    // root, the first array's item and "last" that makes 4003 classes, enough text to need many
    // pieces. Each round ends with a comma, which is why a further member has to follow the loop.
    for (int i = 0; i < 2000; ++i)
        json += "\"m" + std::to_string(i) + R"(":{"id":1,"name":"n","list":[{"v":true}]},)";
    json += R"("last":{}})";
    SampleDocument model;
    StructureTree tree;
    // The order matters: the walk builds the tree, and only then is there a root whose defaults
    // buildEditableGrids can fill in. The emitter reads the tree after both.
    parseAndWalk(model, json, tree);
    model.buildEditableGrids(tree.item(0));
    // Both rounds emit from the same tree, which is not rebuilt between them, so emitting has to
    // leave it fit for another run. Formats not named here keep their default values.
    for (const CodeFormats formats :
         {CodeFormats{.autosynthesize = true, .declarePropertyInstance = true},
          CodeFormats{.autosynthesize = true, .declarePropertyInstance = true, .nullSafe = true}}) {
        // Declared inside the loop so that each set of formats starts with empty lists.
        LineList header;
        LineList source;
        emitClasses(*tree.item(0), formats, header, source);
        // Pairs each part with the list it should equal. Pointers are used so that the large lists
        // are not copied into the pairs.
        for (const auto& [part, lines] : {std::pair{CodePart::Header, &header}, std::pair{CodePart::Source, &source}}) {
            std::string text;
            int pieces = 0;
            // The callback appends each piece to the text at once, so it keeps no view of a piece
            // after it returns. The count shows how the text was delivered.
            writeClassText(*tree.item(0), formats, part, [&](std::string_view piece) {
                text += piece;
                ++pieces;
            });
            EXPECT_EQ(text, joined(*lines)) << "null-safe " << formats.nullSafe;
            // Equal texts alone would also pass if everything came in one call; the count makes
            // sure that the text really was split up.
            EXPECT_GT(pieces, 2);
        }
    }
}

}  // namespace

}  // namespace jsonvelmora
