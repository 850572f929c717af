#include "cli/clioptions.h"
#include "cli/converter.h"
#include "golden.h"
#include "model/samplejson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

Outcome Convert(const std::vector<std::string>& arguments, const std::string& input)
{
    Outcome run;
    CliOptions options;
    std::string why;
    if (!ParseCliOptions(arguments, options, why)) {
        run.status = 2;
        run.err = why;
        return run;
    }
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    run.status = RunConverter(options, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

TEST(ConverterTree, PrintsTheSampleTreeWithDefaults)
{
    const Outcome run = Convert({"--tree"}, std::string(kSampleJSON));
    EXPECT_EQ(run.status, 0) << run.err;
    ExpectMatchesGolden("sample.tree", Lines(run.out));
}

TEST(ConverterTree, PrintsTheTreeOfAChosenRoot)
{
    const Outcome run = Convert({"--tree", "--root", "/students/0/address", "-"},
                            R"({"students":[{"address":{"city":"x","zip":[{"code":1}]}}]})");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{
                  "address\taddress\tTaddress\tstrong\t\tTaddress|NSDictionary|NSMutableDictionary\tstrong|retain|weak|assign",
                  "  city\tcity\tNSString\tstrong\t\tNSString|NSMutableString\tstrong|retain|weak|assign",
                  "  zip[]\tzip\tNSArray\tstrong\tzip_Item\tNSArray|NSMutableArray\tstrong|retain|weak|assign",
                  "    code\tcode\tint\tassign\t\tchar|unsigned char|short|unsigned short|int|unsigned int|long|unsigned "
                  "long|long long|unsigned long long|int64_t|uint64_t|float|double|NSInteger|NSUInteger|NSNumber\tstrong|"
                  "retain|weak|assign",
              }));
}

struct ErrorCase {
    std::vector<std::string> arguments;
    std::string input;
    std::string err;
};

void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.err.substr(0, 30);
}

class ConverterErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ConverterErrors, SayWhatAndExitOneWithNothingOnStdout)
{
    const Outcome run = Convert(GetParam().arguments, GetParam().input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConverterErrors,
    ::testing::Values(
        ErrorCase{{"--tree"}, "{\n  \"a\": 1\n  \"b\": 2\n}", "-:3:3: expected ',' or '}' after an object member\n"},
        ErrorCase{{"--tree"}, "[]", "-:1:1: expected a JSON object, found an array\n"},
        ErrorCase{{"--tree", "--root", "/a"}, R"({"a":[{}]})", "--root \"/a\": names no object node\n"},
        ErrorCase{{"--tree", "--root", "/b"}, R"({"a":1})", "--root \"/b\": no member \"b\" in the tree\n"},
        ErrorCase{{"--root", "/teachers", "--name", "/term", "x"}, std::string(kSampleJSON),
                  "--name \"/term\": not in the tree of the chosen root\n"},
        ErrorCase{{"--type", "/students/1", "x"}, std::string(kSampleJSON),
                  "--type \"/students/1\": the tree shows an array by its first element: the step after "
                  "\"students\" must be 0\n"},
        ErrorCase{{"--tree", "/nonexistent/file.json"}, "", "/nonexistent/file.json: cannot read: No such file or directory\n"}));

std::vector<std::string> Concatenated(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::vector<std::string> all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

TEST(ConverterCode, WritesHeaderThenImplementationToStdout)
{
    const Outcome run = Convert({"--autosynthesize", "--declare-ivars"}, std::string(kSampleJSON));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out), Concatenated(ReadGolden("code/sample_both.h"), ReadGolden("code/sample_both.m")));
}

class ConverterFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(mkdtemp(m_dir.data()), nullptr); }
    void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }
    std::string path(const std::string& name) const { return m_dir + "/" + name; }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string m_dir = "/tmp/jv_files_XXXXXX";
};

TEST_F(ConverterFiles, OneTextToAFileTheOtherToStdout)
{
    const Outcome run = Convert({"--header", path("model.h")}, std::string(kSampleJSON));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out), ReadGolden("code/sample.m"));
    std::ifstream header(path("model.h"));
    std::stringstream text;
    text << header.rdbuf();
    EXPECT_EQ(Lines(text.str()), ReadGolden("code/sample.h"));
    EXPECT_EQ(entries(), std::vector<std::string>{"model.h"});
}

TEST_F(ConverterFiles, AFileThatCannotBeWrittenLeavesNoFileBehind)
{
    std::filesystem::create_directory(path("taken"));
    std::ofstream(path("old.h")) << "keep me\n";
    const Outcome run =
        Convert({"--quiet", "--header", path("old.h"), "--source", path("taken")}, std::string(kSampleJSON));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, path("taken") + ": cannot write: Is a directory\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"old.h", "taken"})) << "no temporary file is left";
    std::ifstream old(path("old.h"));
    std::string kept;
    std::getline(old, kept);
    EXPECT_EQ(kept, "keep me") << "the header is not replaced when the other text fails";

    const Outcome missing = Convert({"--quiet", "--source", path("no/such/dir.m")}, std::string(kSampleJSON));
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
    const Outcome run = Convert(GetParam().arguments, GetParam().input);
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(run.out.empty());
    EXPECT_EQ(run.err, GetParam().err);
}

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
        WarningCase{"an edit may fix what --fix would", {"--name", "/for", "loop"}, R"({"for":1})", ""}));

TEST(ConverterWarnings, AHundredLinesThenACount)
{
    std::string json = "{";
    for (int i = 0; i < 150; ++i)
        json += (i ? ",\"" : "\"") + std::to_string(i) + "-x\":1";
    json += "}";
    const Outcome run = Convert({"--tree"}, json);
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[99], "-: warning: /99-x: name \"99-x\" is no identifier (fix: name \"_99X\")");
    EXPECT_EQ(lines[100], "-: warning: 50 more hazards not shown");
}

TEST(ConverterFix, FixesComeBeforeTheEdits)
{
    const Outcome run = Convert({"--tree", "--fix", "--name", "/2fa", "twoFactor"}, R"({"2fa":1,"for":2})");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 20), "  2fa\ttwoFactor\tint\t");
    EXPECT_EQ(lines[2].substr(0, 15), "  for\tfor_\tint\t");
}

TEST(ConverterHelp, SaysThatEditPointersStartAtTheTopObject)
{
    EXPECT_NE(std::string(kCliUsage).find("taken from the top object, as --root's is, also when --root is given"),
              std::string::npos);
    EXPECT_NE(std::string(kCliUsage).find("--fix"), std::string::npos);
    EXPECT_NE(std::string(kCliUsage).find("--quiet"), std::string::npos);
}

// The installed program: exit codes and streams as a shell sees them.
Outcome RunProgram(const std::string& arguments, const std::string& input)
{
    const std::string command = "printf '%s' '" + input + "' | " + JV_CLI_PATH + " " + arguments + " 2>/dev/null";
    Outcome run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.out.append(buffer, n);
        run.status = WEXITSTATUS(pclose(pipe));
    }
    return run;
}

TEST(ConverterProgram, ExitCodes)
{
    EXPECT_EQ(RunProgram("--help", "").status, 0);
    EXPECT_NE(RunProgram("--help", "").out.find("usage: jsonvelmora-cli"), std::string::npos);
    for (const std::string bad : {"--bogus", "--root", "--name /a", "a.json b.json"}) {
        const Outcome run = RunProgram(bad, "{}");
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_EQ(run.out, "") << bad;
    }
    EXPECT_EQ(RunProgram("--tree", "{\"a\":").status, 1);
    const Outcome ok = RunProgram("--tree -", "{\"a\":1}");
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out.substr(0, 5), "Root\t");
}

}  // namespace
