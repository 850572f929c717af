/*
 * Checks the command-line converter from the parsing of its arguments to what it leaves on its
 * streams and in files, by comparing outputs with expected lines or golden texts. Many tests call
 * convert(), which parses the arguments and runs the converter in this process on string streams.
 * Those built on ConverterProcess run the built program through sh instead, for what only a
 * process shows: inherited streams, environment, memory limits, the status a shell sees. Tables of
 * cases feed shared test bodies, so a new case is often just a new row. File tests work in the
 * fixture's folder and look at its entries and texts after the run, so that a refused or failed
 * run is seen to change nothing.
 */
#include "cli/clioptions.h"
#include "cli/converter.h"
#include "cli/printablename.h"
#include "converterrun.h"
#include "folderfixture.h"
#include "golden.h"
#include "hostiletexts.h"
#include "json/samplejson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace jsonvelmora {

namespace {

// What one run left behind. The tests expect status 0 for a run that finished, even if it warned,
// 1 when the text, an edit or a file is refused, and 2 when the arguments or the choice of paths
// are. It starts at -1, which is no exit status, so a program that could not be started matches
// none of these.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the converter in this process: input plays the part of standard input, and both output
// streams are gathered as strings. Paths in the arguments still name real files, so a test that
// writes needs a folder of its own or /dev/null.
Outcome convert(const std::vector<std::string>& arguments, const std::string& input)
{
    Outcome run;
    CliOptions options;
    std::string why;
    // A refusal by the parser ends the run before runConverter, as status 2 with the bare reason
    // in err. There is no program name before it and no newline after it, so a test of the message
    // as printed has to run the built program.
    if (!parseCliOptions(arguments, options, why)) {
        run.status = 2;
        run.err = why;
        return run;
    }
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    run.status = runConverter(options, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

TEST(ConverterTree, PrintsTheSampleTreeWithDefaults)
{
    const Outcome run = convert({"--tree"}, std::string(kSampleJSON));
    EXPECT_EQ(run.status, 0) << run.err;
    expectMatchesGolden("sample.tree", splitLines(run.out));
}

TEST(ConverterTree, PrintsTheTreeOfAChosenRoot)
{
    // The pointer goes through item 0 of students to the object below it, which becomes the first,
    // unindented line of the tree. The "-" names standard input outright; leaving the file out
    // means the same.
    const Outcome run = convert({"--tree", "--root", "/students/0/address", "-"},
                                R"({"students":[{"address":{"city":"x","zip":[{"code":1}]}}]})");
    EXPECT_EQ(run.status, 0) << run.err;
    // A line has seven tab-separated fields: the key, indented two spaces a level and followed by
    // [] for an array, then the name, type, storage and item class, then two lists joined by |, of
    // types and of storages. An object or scalar leaves the item class empty but keeps its tab, so
    // later fields stay in place.
    EXPECT_EQ(
        splitLines(run.out),
        (std::vector<std::string>{
            "address\taddress\tTaddress\tstrong\t\tTaddress|NSDictionary|NSMutableDictionary\tstrong|retain|weak|"
            "assign",
            "  city\tcity\tNSString\tstrong\t\tNSString|NSMutableString\tstrong|retain|weak|assign",
            "  zip[]\tzip\tNSArray\tstrong\tzip_Item\tNSArray|NSMutableArray\tstrong|retain|weak|assign",
            "    code\tcode\tint\tassign\t\tchar|unsigned char|short|unsigned short|int|unsigned int|long|unsigned "
            "long|long long|unsigned long long|int64_t|uint64_t|float|double|NSInteger|NSUInteger|NSNumber\tstrong|"
            "retain|weak|assign",
        }));
}

// An array of objects, at the top or below it, is a root like an object: its
// item class is the root class. Each row: arguments, input, the tree's lines
// up to the item class field.
struct ArrayRootCase {
    const char* what;
    std::vector<std::string> arguments;
    std::string input;
    std::vector<std::string> tree;
};

// GoogleTest finds this overload by the argument's type and uses it to show a parameter. Without
// it a failing case would be reported as a dump of the struct's bytes.
void PrintTo(const ArrayRootCase& c, std::ostream* os)
{
    *os << c.what;
}

class ConverterArrayRoots : public ::testing::TestWithParam<ArrayRootCase> {};

TEST_P(ConverterArrayRoots, TheItemClassIsTheRootClass)
{
    const Outcome run = convert(GetParam().arguments, GetParam().input);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> heads;
    for (const std::string& line : splitLines(run.out)) {
        // Steps past five tabs, so end is the start of the sixth field and end - 1 the fifth tab.
        // For an int member id, what is left is the key, id, int, assign and a last tab that opens
        // the empty item class. A line needs at least five tabs: a missing one makes find return
        // npos, and npos + 1 wraps to 0.
        std::size_t end = 0;
        for (int field = 0; field < 5; ++field)
            end = line.find('\t', end) + 1;
        heads.push_back(line.substr(0, end - 1));
    }
    EXPECT_EQ(heads, GetParam().tree);
}

// The second student has nick, which the first lacks, and lacks age. Reading only the first item
// gives name and age; reading both gives name, age and nick.
const std::string kStudents = R"({"school":"s","students":[{"name":"a","age":1},{"name":"b","nick":"c"}]})";

// Without --all-items only the first item counts, so the first row gets id and tags. With it
// [null,{"id":1},{"n":"x"}] gets id from the second item and n from the third, and the null adds
// nothing. The item class is named after the root or the key, with _Item added, unless
// --item-class renames it at the array's own pointer, which is empty for a top array. Members of
// an item are addressed through step 0, as in /0/id.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConverterArrayRoots,
    ::testing::Values(ArrayRootCase{"a top array",
                                    {"--tree"},
                                    R"([{"id":1,"tags":["x"]},{"id":2}])",
                                    {"Root[]\tRoot\tNSArray\tstrong\tRoot_Item", "  id\tid\tint\tassign\t",
                                     "  tags[]\ttags\tNSArray\tstrong\t"}},
                      ArrayRootCase{"a top array chosen by the empty pointer",
                                    {"--tree", "--root", ""},
                                    R"([{"id":1}])",
                                    {"Root[]\tRoot\tNSArray\tstrong\tRoot_Item", "  id\tid\tint\tassign\t"}},
                      ArrayRootCase{"a top array with every item read",
                                    {"--tree", "--all-items"},
                                    R"([null,{"id":1},{"n":"x"}])",
                                    {"Root[]\tRoot\tNSArray\tstrong\tRoot_Item", "  id\tid\tint\tassign\t",
                                     "  n\tn\tNSString\tstrong\t"}},
                      ArrayRootCase{"a top array's item renamed",
                                    {"--tree", "--item-class", "", "Student", "--name", "/0/id", "number"},
                                    R"([{"id":1}])",
                                    {"Root[]\tRoot\tNSArray\tstrong\tStudent", "  id\tnumber\tint\tassign\t"}},
                      ArrayRootCase{"an array member",
                                    {"--tree", "--root", "/students"},
                                    kStudents,
                                    {"students[]\tstudents\tNSArray\tstrong\tstudents_Item",
                                     "  name\tname\tNSString\tstrong\t", "  age\tage\tint\tassign\t"}},
                      ArrayRootCase{"an array member, its item renamed",
                                    {"--tree", "--quiet", "--all-items", "--root", "/students", "--item-class",
                                     "/students", "Pupil"},
                                    kStudents,
                                    {"students[]\tstudents\tNSArray\tstrong\tPupil", "  name\tname\tNSString\tstrong\t",
                                     "  age\tage\tint\tassign\t", "  nick\tnick\tNSString\tstrong\t"}}));

TEST(ConverterArrayRoot, TheRootClassNamesTheImportedHeader)
{
    // Sending the header to /dev/null leaves the implementation alone in out, so its import line
    // is the first thing there.
    const Outcome run = convert({"--imports", "--quiet", "--root", "/students", "--header", "/dev/null"}, kStudents);
    ASSERT_EQ(run.status, 0) << run.err;
    // The search for the newline starts at @implementation, so the comparison covers everything
    // from the start of the output to the end of that line. Nothing can stand between the import
    // and the class unnoticed.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n', run.out.find("@implementation"))),
              "#import \"students_Item.h\"\n\n@implementation students_Item");
}

struct ErrorCase {
    std::vector<std::string> arguments;
    std::string input;
    std::string err;
};

// The first 30 characters of the message stand for the case, since an input may be hundreds of
// kilobytes long.
void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.err.substr(0, 30);
}

class ConverterErrors : public ::testing::TestWithParam<ErrorCase> {};

// The message is compared whole, with its final newline, so a second line or a stray warning
// beside the error fails the case too.
TEST_P(ConverterErrors, SayWhatAndExitOneWithNothingOnStdout)
{
    const Outcome run = convert(GetParam().arguments, GetParam().input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().err);
}

// {"a":{"a":...,"a":{}},"a":{}}: 20 levels in under 300 bytes ask for 2,097,151 nodes.
std::string repeatedKeysNested(int levels)
{
    std::string json = "{}";
    // A level puts the text so far under a first "a" and an empty object under a second, which
    // takes on the members of the first. Nodes thus go from n to 2n + 1: 1, 3, 7 and, after 20
    // levels, 2^21 - 1 = 2,097,151. The text grows by just 13 bytes a level, from 2 to 262.
    for (int i = 0; i < levels; ++i)
        json = R"({"a":)" + json + R"(,"a":{}})";
    return json;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConverterErrors,
    ::testing::Values(
        ErrorCase{{"--tree"}, "{\n  \"a\": 1\n  \"b\": 2\n}", "-:3:3: expected ',' or '}' after an object member\n"},
        ErrorCase{{"--tree"}, "\n 7", "-:2:2: the text is a number: there are no members to model\n"},
        ErrorCase{{"--tree"}, "[]", "-: the text is an empty array: there are no members to model\n"},
        ErrorCase{{"--tree"},
                  "[1,{}]",
                  "-: the text is an array whose first item is no object: there are no "
                  "members to model\n"},
        ErrorCase{{"--tree", "--all-items"},
                  "[1,[{}]]",
                  "-: the text is an array whose items are no objects: "
                  "there are no members to model\n"},
        ErrorCase{{"--tree", "--root", "/a"},
                  R"({"a":[1]})",
                  "--root \"/a\": \"a\" is an array whose first item is no object: there are no members to model\n"},
        ErrorCase{{"--tree", "--root", "/a"},
                  R"({"a":"s"})",
                  "--root \"/a\": \"a\" is a string: there are no members to model\n"},
        ErrorCase{{"--tree", "--root", "/a/0"},
                  R"({"a":[{}]})",
                  "--root \"/a/0\": an array's item has no node of its own: its members are below \"a[]\", whose "
                  "pointer is \"/a\"\n"},
        ErrorCase{{},
                  repeatedKeysNested(20),
                  "-: the structure would have 2,097,151 nodes, more than the 1,000,000 this tool builds; repeated "
                  "keys repeat the members of their first occurrence\n"},
        ErrorCase{{"--tree", "--root", "/b"}, R"({"a":1})", "--root \"/b\": no member \"b\" in the tree\n"},
        ErrorCase{{"--root", "/teachers", "--name", "/term", "x"},
                  std::string(kSampleJSON),
                  "--name \"/term\": not in the tree of the chosen root\n"},
        ErrorCase{{"--type", "/students/1", "x"},
                  std::string(kSampleJSON),
                  "--type \"/students/1\": the tree shows an array by its first element: the step after "
                  "\"students\" must be 0\n"},
        ErrorCase{{"--tree", "/nonexistent/file.json"},
                  "",
                  "/nonexistent/file.json: cannot read: No such file or directory\n"},
        ErrorCase{{"--tree", "/nonexistent/a\nb\x1B[2J.json"},
                  "",
                  "/nonexistent/a\\nb\\x1B[2J.json: cannot read: No such file or directory\n"},
        ErrorCase{{"--item-class", "/a", "X"}, R"({"a":1})", "--item-class \"/a\": not an array of objects\n"},
        ErrorCase{{"--item-class", "/a", "X"}, R"({"a":[1]})", "--item-class \"/a\": not an array of objects\n"},
        ErrorCase{{"--item-class", "/a", "X"}, R"({"a":{}})", "--item-class \"/a\": not an array of objects\n"},
        ErrorCase{{"--presence", "", "optional"}, R"({"a":1})", "--presence \"\": the root is no member\n"},
        ErrorCase{{"--root", "/o", "--presence", "/o", "optional"},
                  R"({"o":{"a":1}})",
                  "--presence \"/o\": the root is no member\n"}));

std::string repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// The text is parsed as it is read: errors in later array elements, far past
// the first chunk, keep their line and column (counted in characters).
INSTANTIATE_TEST_SUITE_P(
    ReadInChunks, ConverterErrors,
    ::testing::Values(ErrorCase{{"--tree"},
                                "{\"a\":[{\"x\":1},\n" + repeated("{\"y\":2},\r\n", 50000) + "{\"z\":tru}]}",
                                "-:50002:9: expected a JSON value\n"},
                      ErrorCase{{"--tree"},
                                "\xEF\xBB\xBF{\"\xC3\xA9\":[1," + repeated("\"\xC3\xBC\",", 100000) + "\"\xFF\"]}",
                                "-:1:400010: invalid UTF-8 byte sequence\n"}));

// A UTF-8 byte order mark is no column; other encodings are named.
INSTANTIATE_TEST_SUITE_P(
    Encodings, ConverterErrors,
    ::testing::Values(
        ErrorCase{{"--tree"}, "\xEF\xBB\xBF{x}", "-:1:2: expected a member name in double quotes\n"},
        ErrorCase{{"--tree"}, "\xEF\xBB\xBF{\n \"a\": x}", "-:2:7: expected a JSON value\n"},
        ErrorCase{{"--tree"}, "{\"a\":1}\xEF\xBB\xBF", "-:1:8: unexpected text after the top value\n"},
        ErrorCase{{"--tree"}, std::string("{\"a\":1}\0", 8), "-:1:8: a NUL character is not allowed in JSON text\n"},
        ErrorCase{{"--tree"}, std::string("\xFF\xFE{\0}\0", 6), "-:1:1: the text is UTF-16LE; JSON must be UTF-8\n"},
        ErrorCase{{"--tree"}, std::string("{\0}\0", 4), "-:1:1: the text is UTF-16LE; JSON must be UTF-8\n"},
        ErrorCase{{"--tree"}, std::string("{\0", 2), "-:1:1: the text is UTF-16LE; JSON must be UTF-8\n"},
        ErrorCase{{"--tree"}, std::string("\xFE\xFF\0{\0}", 6), "-:1:1: the text is UTF-16BE; JSON must be UTF-8\n"},
        ErrorCase{{"--tree"}, std::string("\0{\0}", 4), "-:1:1: the text is UTF-16BE; JSON must be UTF-8\n"},
        ErrorCase{
            {"--tree"}, std::string("\xFF\xFE\0\0{\0\0\0", 8), "-:1:1: the text is UTF-32LE; JSON must be UTF-8\n"},
        ErrorCase{{"--tree"}, std::string("{\0\0\0}\0\0\0", 8), "-:1:1: the text is UTF-32LE; JSON must be UTF-8\n"},
        ErrorCase{
            {"--tree"}, std::string("\0\0\xFE\xFF\0\0\0{", 8), "-:1:1: the text is UTF-32BE; JSON must be UTF-8\n"},
        ErrorCase{{"--tree"}, std::string("\0\0\0{\0\0\0}", 8), "-:1:1: the text is UTF-32BE; JSON must be UTF-8\n"}));

// The mark must leave no trace in the model, so the whole tree is compared with that of the same
// text without it.
TEST(ConverterTree, ReadsATextAfterAByteOrderMark)
{
    const Outcome plain = convert({"--tree"}, R"({"a":[{"b":true}]})");
    const Outcome marked = convert({"--tree"}, "\xEF\xBB\xBF"
                                               R"({"a":[{"b":true}]})");
    EXPECT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.out, plain.out);
}

// Keys may hold anything, and the names, types and item classes made from
// them too; a node must stay one line of tab-separated fields.
TEST(ConverterTree, EscapesLineBreaksTabsAndBackslashesInFields)
{
    // The second key decodes to n, a backslash, a carriage return and a line feed. The backslash
    // is doubled in the tree, since otherwise a key with a backslash and an n would look like one
    // with a line feed. Names, types and item classes built from a key carry the same escapes.
    const Outcome run = convert({"--tree"}, R"({"k\tl":"x\\y\n","n\\\r\n":{"a":1},"t\tu":[{"b":2}]})");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(splitLines(run.out),
              (std::vector<std::string>{
                  "Root\tRoot\tTRoot\tstrong\t\tTRoot|NSDictionary|NSMutableDictionary\tstrong|retain|weak|assign",
                  "  k\\tl\tk\\tl\tNSString\tstrong\t\tNSString|NSMutableString\tstrong|retain|weak|assign",
                  "  n\\\\\\r\\n\tn\\\\\\r\\n\tTn\\\\\\r\\n\tstrong\t\tTn\\\\\\r\\n|NSDictionary|NSMutableDictionary\t"
                  "strong|retain|weak|assign",
                  "    a\ta\tint\tassign\t\tchar|unsigned char|short|unsigned short|int|unsigned int|long|unsigned "
                  "long|long long|unsigned long long|int64_t|uint64_t|float|double|NSInteger|NSUInteger|NSNumber\t"
                  "strong|retain|weak|assign",
                  "  t\\tu[]\tt\\tu\tNSArray\tstrong\tt\\tu_Item\tNSArray|NSMutableArray\tstrong|retain|weak|assign",
                  "    b\tb\tint\tassign\t\tchar|unsigned char|short|unsigned short|int|unsigned int|long|unsigned "
                  "long|long long|unsigned long long|int64_t|uint64_t|float|double|NSInteger|NSUInteger|NSNumber\t"
                  "strong|retain|weak|assign",
              }));
}

TEST(ConverterNames, ControlCharactersAreEscapedOtherBytesKept)
{
    // A backslash stays single here, unlike in the tree's fields, so the shown text cannot always
    // be turned back into the name. U+009B is a control character whose two bytes are both written
    // out; U+00A0, the first code point past that range, is kept, as is an accented letter. The
    // explicit length of 4 keeps the NUL in the string, which a plain literal would end at.
    const std::pair<std::string, std::string> cases[] = {
        {"plain/name.json", "plain/name.json"},
        {"tab\there\nline\rret", "tab\\there\\nline\\rret"},
        {"esc\x1B[31m\x7F\x01", "esc\\x1B[31m\\x7F\\x01"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"c1 \xC2\x9B then \xC2\xA0 and \xC3\xA9", "c1 \\xC2\\x9B then \xC2\xA0 and \xC3\xA9"},
        {"back\\slash", "back\\slash"},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(printableName(name), shown) << name;
}

struct OptionCase {
    std::vector<std::string> arguments;
    std::string why;   // empty: accepted
    std::string file;  // the input file when accepted
};

TEST(ConverterOptions, ValuesThatAreOptionsAndTheEndOfOptions)
{
    // A value that is itself an option, "--" included, is refused, so a forgotten value does not
    // swallow the next option. -h.h starts with a dash but is no option and is taken. After "--" a
    // name may start with a dash, and of two files the first is kept in options.file. Standard
    // input can be named once: a second "-" is an error even with another file in between.
    const OptionCase cases[] = {
        {{"--header", "--tree"}, "--header needs a value, not the option --tree", ""},
        {{"--root", "--sample"}, "--root needs a value, not the option --sample", ""},
        {{"--source", "--null-safe"}, "--source needs a value, not the option --null-safe", ""},
        {{"--name", "/a", "--tree"}, "--name needs a pointer and a text, not the option --tree", ""},
        {{"--type", "--", "x"}, "--type needs a pointer and a text, not the option --", ""},
        {{"--item-class", "/a"}, "--item-class needs a pointer and a text", ""},
        {{"--", "-x"}, "", "-x"},
        {{"--tree", "--", "--sample"}, "", "--sample"},
        {{"--", "-"}, "", "-"},
        {{"--", "a.json", "-b.json"}, "", "a.json"},
        {{"-", "a.json", "-"}, "FILE - can be given once: standard input is read once", ""},
        {{"--header", "-h.h", "in.json"}, "", "in.json"},
    };
    for (const OptionCase& c : cases) {
        CliOptions options;
        std::string why;
        const bool ok = parseCliOptions(c.arguments, options, why);
        EXPECT_EQ(ok, c.why.empty()) << c.arguments.front();
        EXPECT_EQ(why, c.why);
        // Only an accepted command line has its options looked at. The sample flag must be off in
        // each of them, because "--sample" after "--" is a file name and no longer the option.
        if (ok) {
            EXPECT_EQ(options.file, c.file);
            EXPECT_FALSE(options.sample);
        }
    }
}

std::vector<std::string> concatenated(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::vector<std::string> all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

TEST(ConverterCode, WritesHeaderThenImplementationToStdout)
{
    // Neither output has a file, so both texts share standard output, and the comparison with the
    // two golden files end to end allows no separator between them.
    const Outcome run = convert({"--autosynthesize", "--declare-ivars"}, std::string(kSampleJSON));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(splitLines(run.out), concatenated(readGolden("code/sample_both.h"), readGolden("code/sample_both.m")));
}

// With --imports each text is a file of its own: its import line and a blank
// line, then the text as without the option. Each row: the arguments, the golden
// texts (under code/) with imports and those without.
struct ImportCase {
    std::vector<std::string> arguments;
    const char* imported;
    const char* plain;
};

class ConverterImports : public ::testing::TestWithParam<ImportCase> {};

TEST_P(ConverterImports, StartEachTextWithItsImportsThenTheTextWithout)
{
    const ImportCase& c = GetParam();
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back("--imports");
    const Outcome run = convert(arguments, std::string(kSampleJSON));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string imported = c.imported;
    const std::vector<std::string> header = readGolden("code/" + imported + ".h");
    const std::vector<std::string> source = readGolden("code/" + imported + ".m");
    EXPECT_EQ(splitLines(run.out), concatenated(header, source));
    const std::string plain = c.plain;
    // Without its first two lines, the import and the blank one, each text must be exactly the one
    // made without imports. Both sides are golden files, so this ties the two sets to each other:
    // when one is renewed, the other has to be renewed with it. A golden text with imports needs
    // at least those two lines.
    EXPECT_EQ(std::vector<std::string>(header.begin() + 2, header.end()), readGolden("code/" + plain + ".h"));
    EXPECT_EQ(std::vector<std::string>(source.begin() + 2, source.end()), readGolden("code/" + plain + ".m"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConverterImports,
    ::testing::Values(ImportCase{{}, "sample_imports", "sample"},
                      ImportCase{{"--autosynthesize", "--declare-ivars"}, "sample_both_imports", "sample_both"},
                      // The null-safe function comes after the import line.
                      ImportCase{{"--null-safe"}, "sample_nullsafe_imports", "sample_nullsafe"}));

TEST(ConverterImportsNames, TheRootClassAsItWasRenamed)
{
    // The empty pointer names the root, and --type there renames its class. The import must follow
    // the new name, since a header saved for the class School is looked for as School.h.
    const Outcome run =
        convert({"--type", "", "School", "--imports", "--header", "/dev/null"}, std::string(kSampleJSON));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find("@implementation")), "#import \"School.h\"\n\n");
}

// The implementation imports its header by the root class's name, which must
// be able to name a file; a class named after a key may hold anything.
TEST(ConverterImportsRefused, ARootClassThatCannotNameAFile)
{
    // Each row: the key as JSON writes it, and the pointer to it.
    const std::pair<const char*, const char*> roots[] = {
        {R"("a/b")", "/a~1b"}, {R"("a\"b")", "/a\"b"}, {R"("a\nb")", "/a\nb"}};
    // The same key is written differently in the two places: JSON escapes the quote and the line
    // feed, while the pointer holds them as they are and writes only the slash as ~1. The class
    // takes its name from the decoded key.
    for (const auto& [key, pointer] : roots) {
        const Outcome run =
            convert({"--quiet", "--root", pointer, "--imports"}, "{" + std::string(key) + R"(:{"x":1}})");
        EXPECT_EQ(run.status, 1) << key;
        EXPECT_EQ(run.out, "") << key;
        // rfind with position 0 can match only at the very start, so this is a test for a prefix;
        // the rest of the message is left open.
        EXPECT_EQ(run.err.rfind("--imports: ", 0), 0u) << key << ": " << run.err;
    }
}

// An edit's text goes into the code as it is: a text that is no name, type or
// storage attribute is refused in one line that names the option, the pointer
// and the field, with exit 1, also under --quiet, and nothing is written.
class ConverterEditTexts : public FolderFixture {};

TEST_F(ConverterEditTexts, HostileTextsAreRefusedInOneLineAndNothingIsWritten)
{
    // A fallback key is any key: only one that is no UTF-8 is refused (ConverterMemberReads).
    const char* const options[] = {"--name", "--type", "--storage", "--item-class", "--presence", "--default"};
    // Both arrays must be in the order of TagField, because the index is cast to one below to find
    // the role. The static_assert checks how many entries there are, not their order. Counting
    // from 0 to kTagFieldCount - 2 also means that the field left out has to be the last one.
    const char* const fields[] = {"name", "type", "storage", "item class", "presence", "default"};
    static_assert(std::size(options) == kTagFieldCount - 1 && std::size(fields) == kTagFieldCount - 1);
    const std::string json = R"({"list":[{"a":1}]})";
    for (const HostileText& hostile : hostileTexts()) {
        for (int field = 0; field < static_cast<int>(std::size(options)); ++field) {
            SCOPED_TRACE(std::string(hostile.label) + " as " + options[field]);
            // All outputs and a project file are named, so anything written before the refusal
            // would show up in entries(). For --default the case also fixes the order of the
            // checks: an array of objects can take no default at all, yet the message expected is
            // about the text.
            const Outcome run = convert({"--quiet", "--header", path("m.h"), "--source", path("m.m"), "--save-project",
                                         path("p.jvproject"), options[field], "/list", hostile.text},
                                        json);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            const std::vector<std::string> lines = splitLines(run.err);
            ASSERT_EQ(lines.size(), 1u) << run.err;
            const TextRole role = roleOf(static_cast<TagField>(field));
            EXPECT_EQ(lines[0].rfind(options[field] + std::string(" \"/list\": the ") + fields[field] + " \"", 0), 0u)
                << lines[0];
            // The dereference relies on checkText finding a problem, so a text can join
            // hostileTexts() only if each of the six fields refuses it. The reason is worked out
            // with the same functions the program's own wording comes from, so the match is on the
            // end of the line rather than on a copied sentence.
            EXPECT_TRUE(lines[0].ends_with(textProblemReason(role, *checkText(role, hostile.text)).text())) << lines[0];
            EXPECT_TRUE(entries().empty());
        }
    }
    const Outcome wider = convert({"--quiet", "--name", "/list", kWiderLetters}, json);
    EXPECT_EQ(wider.status, 0) << "the fixes mend a name of letters beyond ASCII: " << wider.err;
}

// --default and --fallback-key: repeated fallback keys make one list in the
// order given, whatever the keys hold; a default the member's type does not
// take, or a member that cannot have one, is refused in one line.
TEST(ConverterMemberReads, KeysListedInOrderAndUnfitDefaultsRefused)
{
    const std::string json = R"({"a":1,"s":"x","o":{"k":1},"l":[{"q":1}]})";
    // Three keys are given for one member: one with a quote, an empty one and a line feed. They
    // must come out as Objective-C string literals in a single array, escaped and in the order
    // given. The header goes to /dev/null because the reads are in the implementation.
    const Outcome keys = convert({"--quiet", "--header", "/dev/null", "--fallback-key", "/s", "b\"c", "--fallback-key",
                                  "/s", "", "--fallback-key", "/s", "\n"},
                                 json);
    ASSERT_EQ(keys.status, 0) << keys.err;
    EXPECT_NE(keys.out.find(R"(JVWithFallbackKeys(dict, @"s", @[@"b\"c", @"", @"\n"]);)"), std::string::npos)
        << keys.out;
    // The verdict goes by the member's type once all edits are in: in the second row --default
    // comes before the --type that makes the member an NSString, and 1 is still refused for it. An
    // object or an array of objects has a class of its own and takes no default. The root is no
    // member, so it takes no fallback key. The invalid byte of the last row comes back as it was
    // given.
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } refused[] = {
        {{"--default", "/a", "1.5"}, "--default \"/a\": the default 1.5 is not a whole number, as int needs"},
        {{"--default", "/a", "1", "--type", "/a", "NSString"},
         "--default \"/a\": the default 1 does not suit NSString, which takes a string"},
        {{"--default", "/o", "{}"}, "--default \"/o\": not a member without a class of its own"},
        {{"--default", "/l", "[]"}, "--default \"/l\": not a member without a class of its own"},
        {{"--fallback-key", "", "k"}, "--fallback-key \"\": not a member of a class"},
        {{"--default", "/s", "null"},
         "--default \"/s\": the default \"null\" is or holds null; a default is one JSON value other than null, on one "
         "line, and an array or object in it holds strings, numbers and booleans"},
        {{"--fallback-key", "/s", "\xFF"},
         "--fallback-key \"/s\": the fallback keys \"\xFF\" is not UTF-8; fallback keys are a JSON array of strings "
         "on one line, such as [\"a\",\"b\"]"},
    };
    for (const auto& c : refused) {
        std::vector<std::string> arguments{"--quiet"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Outcome run = convert(arguments, json);
        EXPECT_EQ(run.status, 1) << c.error;
        EXPECT_EQ(run.out, "") << c.error;
        EXPECT_EQ(run.err, c.error + "\n");
    }
}

class ConverterFiles : public FolderFixture {
protected:
    // Uses lstat, so a symbolic link is reported as a link and not as the file it leads to; the
    // tests on links depend on that to see that the link itself was kept. A missing entry fails
    // the test and returns a zeroed struct, which matches no file type.
    struct stat status(const std::string& name) const
    {
        struct stat status {};
        EXPECT_EQ(lstat(path(name).c_str(), &status), 0) << name;
        return status;
    }
    // A character device that acts as /dev/full, made here so that no real device is touched.
    bool makeFullDevice(const std::string& name) const
    {
        // Making a device node takes a privilege that an ordinary user lacks. A false result is no
        // failure of the converter, so callers skip their test on it.
        return mknod(path(name).c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    }
};

TEST_F(ConverterFiles, OneTextToAFileTheOtherToStdout)
{
    const Outcome run = convert({"--header", path("model.h")}, std::string(kSampleJSON));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(splitLines(run.out), readGolden("code/sample.m"));
    std::ifstream header(path("model.h"));
    std::stringstream text;
    text << header.rdbuf();
    EXPECT_EQ(splitLines(text.str()), readGolden("code/sample.h"));
    // The folder must hold the header and nothing else: a temporary file written beside the target
    // and left there would show up here.
    EXPECT_EQ(entries(), std::vector<std::string>{"model.h"});
}

TEST_F(ConverterFiles, ImportsGoIntoTheFilesAsIntoStandardOutput)
{
    const Outcome run =
        convert({"--imports", "--header", path("TRoot.h"), "--source", path("TRoot.m")}, std::string(kSampleJSON));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(splitLines(text("TRoot.h")), readGolden("code/sample_imports.h"));
    EXPECT_EQ(splitLines(text("TRoot.m")), readGolden("code/sample_imports.m"));
    // Comparing lines need not show whether the last one was ended, so the final newline is looked
    // at by itself.
    EXPECT_EQ(text("TRoot.m").back(), '\n');
}

TEST_F(ConverterFiles, AFileThatCannotBeWrittenLeavesNoFileBehind)
{
    // The header's path could be written, but a directory has the name of the implementation. Only
    // the failing path is named in the message, and old.h must keep its text: when one of the two
    // outputs fails, neither is put in place.
    std::filesystem::create_directory(path("taken"));
    std::ofstream(path("old.h")) << "keep me\n";
    const Outcome run =
        convert({"--quiet", "--header", path("old.h"), "--source", path("taken")}, std::string(kSampleJSON));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, path("taken") + ": cannot write: Is a directory\n");
    // Lists compared with entries() are given in name order, here and in the tests below.
    EXPECT_EQ(entries(), (std::vector<std::string>{"old.h", "taken"})) << "no temporary file is left";
    std::ifstream old(path("old.h"));
    std::string kept;
    std::getline(old, kept);
    EXPECT_EQ(kept, "keep me") << "the header is not replaced when the other text fails";

    const Outcome missing = convert({"--quiet", "--source", path("no/such/dir.m")}, std::string(kSampleJSON));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, path("no/such/dir.m") + ": cannot write: No such file or directory\n");
}

struct WarningCase {
    std::string what;
    std::vector<std::string> arguments;
    std::string input;
    std::string err;
};

void PrintTo(const WarningCase& c, std::ostream* os)
{
    *os << c.what;
}

class ConverterWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(ConverterWarnings, OneLinePerHazardAndTheUsualExitStatus)
{
    const Outcome run = convert(GetParam().arguments, GetParam().input);
    // Hazards are advice: the result is still printed and the status is 0, however many lines of
    // warning there are.
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(run.out.empty());
    EXPECT_EQ(run.err, GetParam().err);
}

// Pointers count from the top value even under --root and write ~ as ~0 and / as ~1.
// 9007199254740993 is 2^53 + 1, the first positive whole number a double cannot hold. v and w each
// pair it with a fraction, so neither long long nor double fits both values and the fix is
// NSNumber. 5000000000 is past the int limit of 2147483647 but whole, so long long will do.
// Members found only in later items need all items read, and no edit brings them in.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConverterWarnings,
    ::testing::Values(
        WarningCase{"pointers from the top object, escaped, into arrays",
                    {"--tree", "--root", "/a~1b"},
                    R"({"a/b":{"x~y":[{"for":1}],"n":1e20}})",
                    "-: warning: /a~1b: class name \"Ta/b\" is no identifier (fix: type \"TaB\")\n"
                    "-: warning: /a~1b/x~0y: name \"x~y\" is no identifier (fix: name \"xY\")\n"
                    "-: warning: /a~1b/x~0y: class name \"x~y_Item\" is no identifier (fix: item class \"xY_Item\")\n"
                    "-: warning: /a~1b/x~0y/0/for: name \"for\" is a C keyword (fix: name \"for_\")\n"
                    "-: warning: /a~1b/n: 1e20 does not fit int (fix: type \"double\")\n"},
        WarningCase{"quiet", {"--quiet"}, R"({"for":1})", ""},
        WarningCase{"fixed: nothing to say", {"--fix"}, R"({"for":1,"o":{"class":"x"}})", ""},
        WarningCase{"the user's edits win over the fixes, and are warned of",
                    {"--fix", "--name", "/a", "for", "--type", "/b", "int"},
                    R"({"a":1,"b":1e-5,"c":2})",
                    "-: warning: /a: name \"for\" is a C keyword (fix: name \"for_\")\n"
                    "-: warning: /b: 1e-5 is not whole: int drops the fraction (fix: type \"double\")\n"},
        WarningCase{"an edit may fix what --fix would", {"--name", "/for", "loop"}, R"({"for":1})", ""},
        WarningCase{"what later items hold",
                    {"--tree"},
                    R"({"s":[{"id":1,"at":null},{"id":5000000000,"at":"x","more":1}]})",
                    "-: warning: /s: later items have members that the class lacks: more (read all items) (fix: none "
                    "by an edit)\n"
                    "-: warning: /s/0/id: int cannot hold 5000000000 of a later item (fix: type \"long long\")\n"
                    "-: warning: /s/0/at: null in the sample, a string in 1 of 2 items (fix: type \"NSString\")\n"},
        WarningCase{"a top array read from its first item",
                    {"--tree"},
                    R"([{"a":1},{"a":2,"b":2}])",
                    "-: warning: : later items have members that the class lacks: b (read all items) (fix: none by "
                    "an edit)\n"},
        WarningCase{"a later item's whole number that no double holds, every item read",
                    {"--tree", "--all-items"},
                    R"([{"v":0.5,"w":9007199254740993},{"v":9007199254740993,"w":1.5}])",
                    "-: warning: /0/v: 9007199254740993 of a later item loses digits as double (fix: type "
                    "\"NSNumber\")\n"
                    "-: warning: /0/w: 9007199254740993 does not fit int (fix: type \"NSNumber\")\n"},
        WarningCase{"a later item's whole number that no double holds, fixed",
                    {"--tree", "--all-items", "--fix"},
                    R"([{"v":0.5,"w":9007199254740993},{"v":9007199254740993,"w":1.5}])",
                    ""},
        WarningCase{"all items read, the rest fixed",
                    {"--tree", "--all-items", "--fix"},
                    R"({"s":[{"id":1,"at":null},{"id":5000000000,"at":"x","more":1}]})",
                    ""}));

TEST(ConverterAllItems, TheItemClassHasEveryItemsMembers)
{
    const std::string json = R"({"s":[null,{"id":1,"at":null},{"id":2.5,"at":"x","more":true}]})";
    const Outcome first = convert({"--tree", "--quiet"}, json);
    const Outcome all = convert({"--tree", "--quiet", "--all-items"}, json);
    ASSERT_EQ(all.status, 0) << all.err;
    // Cuts each line at its third tab and so keeps key, name and type. The innermost find gives
    // the first tab, and each call around it starts one past the tab found before.
    const auto heads = [](const std::string& out) {
        std::vector<std::string> fields;
        for (const std::string& line : splitLines(out))
            fields.push_back(line.substr(0, line.find('\t', line.find('\t', line.find('\t') + 1) + 1)));
        return fields;
    };
    // The first item is null, so reading it alone leaves the array without members below it. With
    // all items read, id keeps int from its first value, 1, although 2.5 follows. at is null at
    // first and takes its type from the string after it, and more comes from the last item alone.
    EXPECT_EQ(heads(first.out), (std::vector<std::string>{"Root\tRoot\tTRoot", "  s[]\ts\tNSArray"}));
    EXPECT_EQ(heads(all.out), (std::vector<std::string>{"Root\tRoot\tTRoot", "  s[]\ts\tNSArray", "    id\tid\tint",
                                                        "    at\tat\tNSString", "    more\tmore\tBOOL"}));
}

TEST(ConverterWarnings, AHundredLinesThenACount)
{
    std::string json = "{";
    // Each key starts with a digit and holds a dash, so none is an identifier and each of the 150
    // members gives exactly one warning.
    for (int i = 0; i < 150; ++i)
        json += (i ? ",\"" : "\"") + std::to_string(i) + "-x\":1";
    json += "}";
    const Outcome run = convert({"--tree"}, json);
    const std::vector<std::string> lines = splitLines(run.err);
    // One hundred warnings and the line with the count. Index 99 holds the key 99-x, which shows
    // that the first hundred are the ones kept, in the order of the members; the other 150 - 100 =
    // 50 are only counted.
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[99], "-: warning: /99-x: name \"99-x\" is no identifier (fix: name \"_99X\")");
    EXPECT_EQ(lines[100], "-: warning: 50 more hazards not shown");
}

TEST(ConverterFix, FixesComeBeforeTheEdits)
{
    // The edit finds its member by the key, /2fa, and not by a name that --fix may have given it.
    // Its name then stands, while "for" has no edit and keeps the fix.
    const Outcome run = convert({"--tree", "--fix", "--name", "/2fa", "twoFactor"}, R"({"2fa":1,"for":2})");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = splitLines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    // The lengths 20 and 15 are those of the expected beginnings, key, name and type with their
    // tabs. They have to change along with the text.
    EXPECT_EQ(lines[1].substr(0, 20), "  2fa\ttwoFactor\tint\t");
    EXPECT_EQ(lines[2].substr(0, 15), "  for\tfor_\tint\t");
}

// One --fix run leaves no hazard a fix could mend under every set of the
// options that change hazards or names, and no scalar declared with an
// object's storage; with the write-back no member missing, null or of several
// kinds is boxed as a scalar it never read.
TEST(ConverterFix, OneRunLeavesNoFixableHazardUnderEveryOptionSet)
{
    // Five documents, the last one being two literals that are joined. They hold members that only
    // a later item has, that are null in one item and filled in another, that change their kind
    // between items, or that repeat a key with a value of another kind.
    const std::vector<std::string> documents = {
        R"([{"id":1},{"id":2,"extra":true}])",
        R"({"f":[{"g":null},{"g":2}]})",
        R"({"items":[{"v":1},{"v":"s"}]})",
        R"({"a":1,"a":"x"})",
        R"({"a":1,"a":"x","b":true,"b":null,"c":[{"n":1,"s":"x","f":true,"arr":[1]},{"n":null,"s":5,"f":"no",)"
        R"("arr":"z"},{"n":2.5,"f":null},{}],"nul":null,"nul2":[{"z":null},{"z":true},{"z":"s"}]})",
    };
    const std::vector<std::vector<std::string>> flags = {
        {"--all-items"},     {"--null-safe"},       {"--modern"},
        {"--to-dictionary"}, {"--value-semantics"}, {"--style", "camel", "--class-prefix", "XY"}};
    for (const std::string& json : documents) {
        // Each bit of set stands for one entry of flags: 33 is binary 100001 and gives --all-items
        // together with --style camel --class-prefix XY. Six entries make 64 sets, and with five
        // documents that is 320 runs; each further entry would double it.
        for (unsigned set = 0; set < (1u << flags.size()); ++set) {
            std::vector<std::string> arguments = {"--fix"};
            for (std::size_t i = 0; i < flags.size(); ++i) {
                if ((set >> i & 1u) != 0)
                    arguments.insert(arguments.end(), flags[i].begin(), flags[i].end());
            }
            SCOPED_TRACE(json + " with option set " + std::to_string(set));
            const Outcome run = convert(arguments, json);
            EXPECT_EQ(run.status, 0) << run.err;
            // A warning may remain only if it says itself that no edit mends it. One that still
            // offers a fix means that --fix left something undone.
            for (const std::string& line : splitLines(run.err))
                EXPECT_NE(line.find("(fix: none by an edit)"), std::string::npos) << line;
            // A scalar property with an object's storage would read "strong) int name" in the
            // header, so the closing bracket, the type and the space are searched for together.
            for (const std::string scalar : {"int", "BOOL", "double"})
                EXPECT_EQ(run.out.find("strong) " + scalar + " "), std::string::npos) << run.out;
            // The three names belong to the first three documents: extra is missing from an item,
            // g is null in one, and v is a number in one and a string in the other. Boxing such a
            // member as a scalar would write back a value that was not in the text.
            EXPECT_EQ(run.out.find("numberWithBool:self.extra]"), std::string::npos);
            EXPECT_EQ(run.out.find("numberWithInt:self.g]"), std::string::npos);
            EXPECT_EQ(run.out.find("numberWithInt:self.v]"), std::string::npos);
        }
    }
}

TEST(ConverterHelp, SaysThatEditPointersStartAtTheTopValue)
{
    // These checks hold the usage text to its wording, so a rewritten sentence there has to be
    // changed here as well.
    EXPECT_NE(std::string(kCliUsage).find("taken from the top value, as --root's is, also when --root is given"),
              std::string::npos);
    EXPECT_NE(std::string(kCliUsage).find("--fix"), std::string::npos);
    EXPECT_NE(std::string(kCliUsage).find("--quiet"), std::string::npos);
    EXPECT_NE(std::string(kCliUsage).find("--null-safe"), std::string::npos);
}

// Puts the golden header back together as one string with a newline after each line. Comparing a
// file with it is exact, down to the final newline, where comparing lines may not be.
std::string sampleHeader()
{
    std::string text;
    for (const std::string& line : readGolden("code/sample.h"))
        text += line + "\n";
    return text;
}

TEST_F(ConverterFiles, AFifoIsWrittenIntoNotReplaced)
{
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    // Opened without waiting for a writer; the header fits the pipe's buffer, so
    // the converter never waits for this end to read.
    const int reader = open(path("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    // The reading end has to be open before the converter runs. Opening a FIFO for writing waits
    // until someone reads it, and this one thread plays both parts, so the other order would hang.
    ASSERT_GE(reader, 0);
    const Outcome run = convert({"--header", path("pipe")}, std::string(kSampleJSON));
    std::string received;
    char buffer[4096];
    // The text has been lying in the pipe until now. read gives 0 when the pipe is empty and no
    // writer is left, or -1 if one still had it open; either ends the loop.
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<std::size_t>(n));
    close(reader);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(received, sampleHeader());
    EXPECT_TRUE(S_ISFIFO(status("pipe").st_mode));
    EXPECT_EQ(entries(), std::vector<std::string>{"pipe"});
}

TEST_F(ConverterFiles, SymbolicLinksAreFollowed)
{
    std::filesystem::create_directory(path("real"));
    std::ofstream(path("real/model.h")) << "old\n";
    std::filesystem::create_symlink("real/model.h", path("model.h"));
    // This link leads to a file that does not exist yet, so writing through it has to create
    // real/new.m and leave the link alone. Both targets are relative to the folder the links are
    // in, not to the working directory.
    std::filesystem::create_symlink("real/new.m", path("model.m"));
    const Outcome run = convert({"--header", path("model.h"), "--source", path("model.m")}, std::string(kSampleJSON));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(S_ISLNK(status("model.h").st_mode));
    EXPECT_TRUE(S_ISLNK(status("model.m").st_mode));
    EXPECT_EQ(text("real/model.h"), sampleHeader());
    EXPECT_EQ(splitLines(text("real/new.m")), readGolden("code/sample.m"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"model.h", "model.m", "real"}));
}

TEST_F(ConverterFiles, AReplacedFileKeepsItsModeAndOwner)
{
    std::ofstream(path("model.h")) << "old\n";
    ASSERT_EQ(chmod(path("model.h").c_str(), 0600), 0);
    // Only root can give a file away, so the owner is changed and checked in that case alone. The
    // ids differ from root's own 0, so a new file put in the old one's place without its owner
    // would be noticed.
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(path("model.h").c_str(), 4321, 8765), 0);
    }
    const Outcome run = convert({"--header", path("model.h")}, std::string(kSampleJSON));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(text("model.h"), sampleHeader());
    const struct stat after = status("model.h");
    // The mask drops the file type and leaves the permission bits. 0600 is tighter than what a new
    // file usually gets, so a mode that was not carried over shows.
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    if (root) {
        EXPECT_EQ(after.st_uid, 4321u);
        EXPECT_EQ(after.st_gid, 8765u);
    }
}

// The system lets root write anything; the converter asks root too for a write bit.
TEST_F(ConverterFiles, AFileOrFolderWithoutWritePermissionIsRefused)
{
    std::filesystem::create_directory(path("locked"));
    std::ofstream(path("readonly.h")) << "keep\n";
    std::ofstream(path("locked/model.h")) << "keep\n";
    ASSERT_EQ(chmod(path("readonly.h").c_str(), 0444), 0);
    ASSERT_EQ(chmod(path("locked").c_str(), 0555), 0);
    // Three refusals: a file without a write bit in a folder that has one, a file in a folder
    // without one, and a new file there. In the first the system would not object to a replacement
    // by renaming, which takes rights on the folder only, so the file's own bit has to be asked
    // for.
    for (const std::string name : {"readonly.h", "locked/model.h", "locked/new.h"}) {
        const Outcome run = convert({"--header", path(name)}, std::string(kSampleJSON));
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, path(name) + ": cannot write: Permission denied\n");
    }
    EXPECT_EQ(text("readonly.h"), "keep\n");
    EXPECT_EQ(text("locked/model.h"), "keep\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"locked", "readonly.h"}));
    // The one entry is the old model.h; neither new.h nor a temporary file was made beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("locked")), {}), 1);
    // Gives the write bit back, since without it a user other than root could not delete what the
    // folder holds when the test's files are cleared away.
    chmod(path("locked").c_str(), 0755);
}

TEST_F(ConverterFiles, ANameOfTheLongestLengthIsWritten)
{
    // 255 bytes is the longest file name that common Linux file systems take. A temporary name
    // made by adding even one character to the target's would be refused, so it cannot be built
    // that way.
    const std::string name(255, 'n');
    std::ofstream(path(name)) << "old\n";
    const Outcome run = convert({"--header", path(name)}, std::string(kSampleJSON));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(text(name), sampleHeader());
    EXPECT_EQ(entries(), std::vector<std::string>{name});
}

TEST_F(ConverterFiles, AFullDeviceFailsAndNoRegularFileIsReplaced)
{
    if (!makeFullDevice("full"))
        GTEST_SKIP() << "cannot make a device node here";
    // The implementation's path is writable and holds old text. The failure on the device has to
    // be known before that file is replaced, whichever of the two is named first.
    std::ofstream(path("model.m")) << "keep\n";
    const Outcome run =
        convert({"--quiet", "--header", path("full"), "--source", path("model.m")}, std::string(kSampleJSON));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, path("full") + ": cannot write: No space left on device\n");
    EXPECT_TRUE(S_ISCHR(status("full").st_mode));
    EXPECT_EQ(text("model.m"), "keep\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"full", "model.m"}));
}

TEST_F(ConverterFiles, OneFileNamedForTwoUsesIsRefusedBeforeWriting)
{
    std::ofstream(path("in.json")) << kSampleJSON;
    std::filesystem::create_symlink("in.json", path("link.json"));
    std::filesystem::create_symlink("new.h", path("new-link.h"));
    // What the folder holds before each case and must still hold after it. new.h is named in three
    // ways, directly, through /./ and through a link, and must not come into being.
    const std::vector<std::string> all = {"in.json", "link.json", "new-link.h"};
    // The paths differ as text but lead to one file. Comparing spellings would miss that, and
    // asking the system which file a path is would not help for new.h, which does not exist. The
    // last two rows hold the input against an output, once with the link on each side.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--header", path("new.h"), "--source", m_dir + "/./new.h"},
         "--header and --source name one file: " + m_dir + "/./new.h\n"},
        {{"--header", path("new-link.h"), "--source", path("new.h")},
         "--header and --source name one file: " + path("new.h") + "\n"},
        {{"--source", path("link.json"), path("in.json")},
         "--source names the input file: " + path("link.json") + "\n"},
        {{"--header", path("in.json"), path("link.json")}, "--header names the input file: " + path("in.json") + "\n"},
    };
    for (const auto& [arguments, err] : cases) {
        const Outcome run = convert(arguments, "{}");
        EXPECT_EQ(run.status, 2) << err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, err);
        EXPECT_EQ(entries(), all);
        EXPECT_EQ(text("in.json"), kSampleJSON);
    }
}

TEST_F(ConverterFiles, ADirectoryIsNoInput)
{
    const Outcome run = convert({"--tree", m_dir}, "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, m_dir + ": cannot read: Is a directory\n");
}

// Sparse files about the parser's limit cost no disk. One of 4 GiB or more is
// refused from its size alone; a byte less is read, up to the NUL bytes after
// its object.
TEST_F(ConverterFiles, AFileOfFourGibOrMoreIsRefusedUnread)
{
    std::ofstream(path("huge.json")) << "{}";
    // truncate grows the file with a hole that reads as zero bytes and leaves "{}" in front. The
    // first size is 2^32 - 1, just under the limit, so the text is read and the byte after the
    // braces, in column 3, is the error. Cut to 32 bits, 4 GiB would look like 0 and 5 GiB like 1
    // GiB, so the check needs the full size.
    const std::pair<off_t, std::string> cases[] = {
        {off_t{0xFFFFFFFF}, ":1:3: a NUL character is not allowed in JSON text\n"},
        {off_t{1} << 32, ":1:1: the text is too large: it must be under 4 GiB\n"},
        {off_t{5} << 30, ":1:1: the text is too large: it must be under 4 GiB\n"},
    };
    for (const auto& [size, err] : cases) {
        ASSERT_EQ(truncate(path("huge.json").c_str(), size), 0);
        const Outcome run = convert({"--tree", path("huge.json")}, "");
        EXPECT_EQ(run.status, 1) << size;
        EXPECT_EQ(run.err, path("huge.json") + err) << size;
    }
}

// The build supplies the path of the program to run. It goes into the shell commands unquoted, so
// it must hold no space or other character that means something to sh, nor the letters DIR, which
// shell() replaces.
const std::string kCli = JV_CLI_PATH;

// One command line and what it must lead to. expect() leaves err as it is, so a folder in it has
// to be written out with m_dir; a test that wants DIR there has to replace it itself.
struct ProgramCase {
    std::string command;  // for sh; DIR stands for the test's folder
    int status;
    std::string out;  // the beginning of standard output
    std::string err;
};

// The built program: exit codes and streams as a shell sees them.
class ConverterProcess : public ConverterFiles {
protected:
    // Runs a command line through sh. popen hands over one stream, standard output, so standard
    // error goes through a file. That redirection is added at the very end and so belongs to the
    // last command of the line: of "a | b" it catches what b says, not what a says.
    Outcome shell(std::string command) const
    {
        // Each search starts again from the beginning, so the loop ends only if the folder's own
        // path does not contain DIR.
        for (std::size_t at; (at = command.find("DIR")) != std::string::npos;)
            command.replace(at, 3, m_dir);
        // The file lies beside the folder, not in it, so that it does not turn up in entries().
        const std::string errFile = m_dir + ".err";
        Outcome run;
        if (FILE* pipe = popen((command + " 2>" + errFile).c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                run.out.append(buffer, n);
            // pclose waits for sh, which ends with the status of its last command, and WEXITSTATUS
            // takes that number out of the wait status. If popen fails, this is passed over and
            // status stays -1.
            run.status = WEXITSTATUS(pclose(pipe));
        }
        std::ifstream err(errFile);
        // With NUL as the delimiter getline takes the whole file at once, newlines included.
        std::getline(err, run.err, '\0');
        std::remove(errFile.c_str());
        return run;
    }

    // out is compared as a beginning, so an empty one says nothing about standard output. err has
    // to match to the last byte, and an empty one means that nothing may be said.
    void expect(const ProgramCase& c) const
    {
        const Outcome run = shell(c.command);
        EXPECT_EQ(run.status, c.status) << c.command;
        EXPECT_EQ(run.out.substr(0, c.out.size()), c.out) << c.command;
        EXPECT_EQ(run.err, c.err) << c.command;
    }
};

// The converter runs with glibc's allocator asking for huge pages, unless the
// user set glibc's tunables: seen in its environment while it waits on a FIFO.
TEST_F(ConverterProcess, AsksForHugePagesUnlessTheUserSetTunables)
{
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    // The entries in the environ file are separated by NUL bytes. As lines they can be searched
    // with grep, whose ^ then matches at the start of a variable.
    const std::string tunables = "tr '\\0' '\\n' </proc/$pid/environ | grep ^GLIBC_TUNABLES=";
    // The program runs in the background and waits for the FIFO to get a writer, which leaves the
    // shell time to look at it. environ shows what a process was given at exec, so the variable is
    // polled for, up to 100 times a tenth of a second apart. Once it has been printed, printf lets
    // the program go on, and wait makes the program's exit status that of the whole command.
    const std::string watch = " --tree DIR/fifo & pid=$!; for i in $(seq 100); do " + tunables +
                              " >/dev/null && break; sleep 0.1; done; " + tunables +
                              "; printf '{}' >DIR/fifo; wait $pid";
    // The variable's line comes first because the program has no text to model until grep is done.
    // In the first case the variable is unset beforehand, so it has to come from the program; in
    // the second the user's value must come through unchanged.
    const ProgramCase cases[] = {
        {"unset GLIBC_TUNABLES; " + kCli + watch, 0, "GLIBC_TUNABLES=glibc.malloc.hugetlb=1\nRoot\tRoot\t", ""},
        {"GLIBC_TUNABLES=glibc.malloc.perturb=0 " + kCli + watch, 0, "GLIBC_TUNABLES=glibc.malloc.perturb=0\nRoot\t",
         ""},
    };
    for (const ProgramCase& c : cases)
        expect(c);
}

TEST_F(ConverterProcess, ReadsPipesFifosAndStandardInputByName)
{
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(path("folder"));
    // A pipe or FIFO gives its text once and has no size to go by, so the input has to be read
    // straight through from a single opening. In the second case printf waits in the background
    // until the program opens the FIFO.
    const ProgramCase cases[] = {
        {"printf '{\"a\":1}' | " + kCli + " --tree /dev/stdin", 0, "Root\tRoot\t", ""},
        {"printf '{\"a\":1}' >DIR/fifo & " + kCli + " --tree DIR/fifo", 0, "Root\tRoot\t", ""},
        {kCli + " --tree DIR/folder", 1, "", m_dir + "/folder: cannot read: Is a directory\n"},
        {kCli + " --tree DIR/missing.json", 1, "", m_dir + "/missing.json: cannot read: No such file or directory\n"},
    };
    for (const ProgramCase& c : cases)
        expect(c);
}

// Under a small address space: a file too large to read is refused unread, and
// a document whose structure does not fit in memory ends as one line, not an
// abort. The text is read as it is parsed, so it is not what runs out: ten
// million nested arrays are (each first element is kept).
TEST_F(ConverterProcess, MemoryRunningOutIsOneLine)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#endif
    std::ofstream(path("huge.json")) << "{}";
    ASSERT_EQ(truncate(path("huge.json").c_str(), off_t{5} << 30), 0);
    // ulimit -v counts in KiB, so 300000 is about 307 million bytes: some 30 for each of the ten
    // million arrays, the program itself included. The limit is set in the shell that popen starts
    // and so ends with that command. head and tr make the brackets on the fly, without a file.
    const ProgramCase cases[] = {
        {"ulimit -v 300000; " + kCli + " --tree DIR/huge.json", 1, "",
         m_dir + "/huge.json:1:1: the text is too large: it must be under 4 GiB\n"},
        {"ulimit -v 300000; { printf '{\"a\":'; head -c 10000000 /dev/zero | tr '\\0' '['; } | " + kCli + " --tree -",
         1, "", "jsonvelmora-cli: not enough memory\n"},
    };
    for (const ProgramCase& c : cases)
        expect(c);
}

// /proc/self/fd/1 is the file standard output goes to, as /dev/stdout names it.
TEST_F(ConverterProcess, AnOutputThatIsStandardOutputsFile)
{
    // The implementation has no file here and would go to standard output, into the very file the
    // header is to be written to. The two texts would collide, hence the refusal.
    expect({kCli + " --sample --header /proc/self/fd/1 >DIR/out.h", 2, "",
            "--header names the file standard output goes to: /proc/self/fd/1\n"});
    // With both outputs named, no code is left for standard output, so the header may have its
    // file.
    expect({kCli + " --quiet --sample --header /proc/self/fd/1 --source DIR/model.m >DIR/out.h", 0, "", ""});
    EXPECT_EQ(text("out.h"), sampleHeader());
}

TEST_F(ConverterProcess, HelpToAFullDeviceFails)
{
    if (!makeFullDevice("full"))
        GTEST_SKIP() << "cannot make a device node here";
    // Buffered output may fail only when it is flushed, so a status of 0 here would mean that the
    // result of that last write was not looked at.
    expect({kCli + " --help >DIR/full", 1, "", "jsonvelmora-cli: cannot write to standard output\n"});
}

// An output may not be the input, also when the input comes on standard input
// from a regular file, nor have an empty name (which would print the text):
// refused with exit 2 and nothing written.
TEST_F(ConverterProcess, OutputPathsThatAreRefused)
{
    const std::string usage = "usage: jsonvelmora-cli";
    // Several rows also name a harmless second output, q.h or q.m, which must not appear either,
    // so the check has to come before the first write. Leaving FILE out is the same as "-": both
    // are held against the file redirected into standard input. In the rows with cat standard
    // input is a pipe with no file behind it, and the refusal is for naming /dev/stdin as an
    // output.
    const ProgramCase cases[] = {
        {kCli + " - --header DIR/i.json --source DIR/q.m <DIR/i.json", 2, "",
         "--header names the file standard input comes from: DIR/i.json"},
        {kCli + " --header DIR/i.json --source DIR/q.m <DIR/i.json", 2, "",
         "--header names the file standard input comes from: DIR/i.json"},
        {kCli + " --header DIR/q.h --source DIR/link.json <DIR/i.json", 2, "",
         "--source names the file standard input comes from: DIR/link.json"},
        {kCli + " --source DIR/i.json /dev/stdin <DIR/i.json", 2, "", "--source names the input file: DIR/i.json"},
        {kCli + " --header '' DIR/i.json", 2, "", "jsonvelmora-cli: --header needs a file name, not an empty one"},
        {kCli + " --header DIR/q.h --source '' <DIR/i.json", 2, "",
         "jsonvelmora-cli: --source needs a file name, not an empty one"},
        {kCli + " ''", 2, "", "jsonvelmora-cli: FILE needs a file name, not an empty one"},
        {kCli + " --project - - <DIR/i.json", 2, "",
         "jsonvelmora-cli: --project - and FILE - cannot both be read from standard input"},
        {"cat DIR/i.json | " + kCli + " --header /dev/stdin --source DIR/q.m", 2, "",
         "--header names standard input: /dev/stdin"},
        {"cat DIR/i.json | " + kCli + " DIR/i.json --header DIR/q.h --source /dev/stdin", 2, "",
         "--source names standard input: /dev/stdin"},
    };
    std::ofstream(path("i.json")) << kSampleJSON;
    std::filesystem::create_symlink("i.json", path("link.json"));
    // Each case is copied because DIR in its err is filled in here.
    for (ProgramCase c : cases) {
        for (std::size_t at; (at = c.err.find("DIR")) != std::string::npos;)
            c.err.replace(at, 3, m_dir);
        const Outcome run = shell(c.command);
        EXPECT_EQ(run.status, c.status) << c.command;
        EXPECT_EQ(run.out, "") << c.command;
        // Only the first line of what was said is compared, which is why err has no newline in
        // these rows and why further text after it is allowed.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.err) << c.command;
        EXPECT_EQ(entries(), (std::vector<std::string>{"i.json", "link.json"})) << c.command;
        EXPECT_EQ(text("i.json"), kSampleJSON) << c.command;
    }
    // A regular file on standard input that no output names is read as ever.
    const Outcome read = shell(kCli + " --quiet --header DIR/q.h <DIR/i.json");
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(text("q.h"), sampleHeader());
}

// A project read from standard input is the project file as much as one named:
// no code is written over it, and an output that is the pipe it comes on is refused.
TEST_F(ConverterProcess, AProjectOnStandardInputIsNoOutput)
{
    std::ofstream(path("i.json")) << kSampleJSON;
    // The cases below need this project file, so the test stops here if it cannot be made. Its
    // text is then kept, to show after each refusal that nothing touched it.
    ASSERT_EQ(shell(kCli + " --quiet --save-project DIR/p.jvproject DIR/i.json").status, 0);
    const std::string project = text("p.jvproject");
    // The first two cases name the file redirected into standard input, once as the header and
    // once as the implementation. In the third the project comes through cat, so there is no file
    // to compare with, and the pipe itself is what the output names.
    const ProgramCase cases[] = {
        {"cd DIR && " + kCli + " --project - --header DIR/p.jvproject --source DIR/q.m <DIR/p.jvproject", 2, "",
         "--header names the project file standard input comes from: " + m_dir + "/p.jvproject\n"},
        {"cd DIR && " + kCli + " --project - --header DIR/q.h --source DIR/p.jvproject <DIR/p.jvproject", 2, "",
         "--source names the project file standard input comes from: " + m_dir + "/p.jvproject\n"},
        {"cd DIR && cat p.jvproject | " + kCli + " --project - --header /dev/stdin --source DIR/q.m", 2, "",
         "--header names standard input: /dev/stdin\n"},
    };
    for (const ProgramCase& c : cases) {
        expect(c);
        EXPECT_EQ(entries(), (std::vector<std::string>{"i.json", "p.jvproject"})) << c.command;
        EXPECT_EQ(text("p.jvproject"), project) << c.command;
    }
    // Saved over itself, as a project named may be.
    expect({"cd DIR && " + kCli +
                " --quiet --project - --name /students pupils --save-project DIR/p.jvproject <DIR/p.jvproject",
            0, "", ""});
    // The new name in the saved file shows that the project was read before it was written over:
    // had the file been emptied first, there would have been no /students left to rename.
    EXPECT_NE(text("p.jvproject").find("\"name\": \"pupils\""), std::string::npos);
}

// What the user gives and what the text holds may hold control characters: each
// message shows them escaped and stays one line. Each row: the arguments, the
// input, the lines said, a piece of the first.
struct MessageCase {
    std::vector<std::string> arguments;
    std::string input;
    std::size_t lines;
    std::string escaped;
};

TEST(ConverterMessages, ControlCharactersAreEscapedAndEachMessageIsOneLine)
{
    // The control characters come in through a key, an edit, a pointer or a path, one way a row.
    // The two keys of the first row are both no identifiers and so make two warnings. In the
    // second row --fix does not mend the name, because the user's edit wins, and the one line is
    // about that edit.
    const MessageCase cases[] = {
        {{"--tree"}, R"({"t\u001b]0;title\u0007":1,"a\nb\rc":2})", 2, "t\\x1B]0;title\\x07"},
        {{"--tree", "--fix", "--name", "/a", "x\ny\x1B[2J"}, R"({"a":1})", 1, "x\\ny\\x1B[2J"},
        {{"--tree", "--type", "", "T\x1B\rU"}, "{}", 1, "T\\x1B\\rU"},
        {{"--tree", "--root", "/q\x1B[2J\n"}, "{}", 1, "--root \"/q\\x1B[2J\\n\": no member"},
        {{"--tree", "--name", "/\x07", "x"}, R"({"a":1})", 1, "--name \"/\\x07\": no member"},
        {{"--tree", "/nonexistent/a\x1B.json"}, "", 1, "/nonexistent/a\\x1B.json: cannot read"},
    };
    for (const MessageCase& c : cases) {
        const Outcome run = convert(c.arguments, c.input);
        const std::vector<std::string> lines = splitLines(run.err);
        ASSERT_EQ(lines.size(), c.lines) << run.err;
        EXPECT_EQ(run.err.back(), '\n');
        EXPECT_NE(lines[0].find(c.escaped), std::string::npos) << lines[0];
        for (const std::string& line : lines) {
            // Where char is signed, bytes from 0x80 up are negative, and the b >= 0 test lets them
            // pass, so letters in UTF-8 do not count as control characters. A newline cannot be
            // found here, as the text is already split into lines, but a carriage return or a tab
            // would be.
            EXPECT_EQ(std::count_if(line.begin(), line.end(), [](char b) { return (b >= 0 && b < 0x20) || b == 0x7F; }),
                      0)
                << line;
        }
    }
}

TEST_F(ConverterProcess, ExitCodes)
{
    EXPECT_EQ(shell(kCli + " --help").status, 0);
    EXPECT_NE(shell(kCli + " --help").out.find("usage: jsonvelmora-cli"), std::string::npos);
    // Seven command lines that are refused for their arguments: an unknown option, missing values,
    // an option where a value belongs, and "-" given twice, in the last case after "--". printf
    // supplies a valid text each time, so the status 2 cannot come from the input.
    for (const std::string bad :
         {"--bogus", "--root", "--name /a", "- a.json -", "--header --tree", "--root --sample", "-- - -"}) {
        const Outcome run = shell("printf '{}' | " + kCli + " " + bad);
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_EQ(run.out, "") << bad;
    }
    // The inner printf turns \033 and \007 into real control bytes inside the argument. Its "--"
    // is needed because the format that follows begins with dashes itself.
    const Outcome unknown = shell(kCli + " \"$(printf -- '--x\\033]0;t\\007')\"");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err.substr(0, unknown.err.find('\n')), "jsonvelmora-cli: unknown option --x\\x1B]0;t\\x07");
    // A text that breaks off is an error in the input and gives 1, which a script can tell from
    // the 2 for wrong arguments.
    EXPECT_EQ(shell("printf '{\"a\":' | " + kCli + " --tree").status, 1);
    const Outcome ok = shell("printf '{\"a\":1}' | " + kCli + " --tree -");
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out.substr(0, 5), "Root\t");
}

}  // namespace

}  // namespace jsonvelmora
