// The converter with project files: a run saved as a project and made again
// from it, on the same sample or on a changed one.
#include "converterrun.h"
#include "folderfixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace jsonvelmora {

namespace {

// The null geo, the member called class and the array of objects are what the flags in the tests
// below act on. The text begins with a brace, a line break, two spaces and "search_metadata"; the
// standard input test searches for exactly that start in its escaped form, so a change to the
// layout here breaks it.
constexpr const char* kResponse = R"({
  "search_metadata": {"count": 2, "query": "a"},
  "statuses": [{"id": 1, "text": "x", "geo": null, "user": {"name": "n", "class": 1}}]
})";

class ConverterProject : public FolderFixture {
protected:
    // The stream is a temporary that closes at the end of the statement, so the whole text is in
    // the file before the converter runs. Binary mode keeps line breaks as they are, for the tests
    // that compare texts or columns exactly.
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
    }
    // The second argument is what the converter gets on standard input; most tests leave it empty
    // and name their files in the arguments.
    static ConverterRun run(const std::vector<std::string>& arguments, const std::string& in = "")
    {
        return runConverterOn(arguments, in);
    }
};

TEST_F(ConverterProject, AProjectPrintsTheCodeTheFlagsPrinted)
{
    write("response.json", kResponse);
    // The pointers count from the top of the document even though --root moves the root: the user
    // is /statuses/0/user, not /0/user.
    const std::vector<std::string> flags = {
        "--root",       "/statuses", "--null-safe", "--fix",  "--name",          "/statuses/0/user", "author",
        "--item-class", "/statuses", "Status",      "--type", "/statuses/0/geo", "NSDictionary"};
    std::vector<std::string> saving = flags;
    // Project and sample lie in the same folder, which is why the project is expected to name the
    // sample by its bare file name.
    saving.insert(saving.end(), {"--save-project", path("s.jvproject"), path("response.json")});
    const ConverterRun flagged = run(saving);
    ASSERT_EQ(flagged.status, 0) << flagged.err;
    // Neither the flags nor the sample are repeated here, so equal output shows that both came
    // back from the project.
    const ConverterRun fromProject = run({"--project", path("s.jvproject")});
    ASSERT_EQ(fromProject.status, 0) << fromProject.err;
    EXPECT_EQ(fromProject.out, flagged.out);
    EXPECT_EQ(fromProject.err, "") << "the fixes are edits of the project: nothing is left to warn of";
    EXPECT_NE(text("s.jvproject").find("\"path\": \"response.json\""), std::string::npos)
        << "the sample is named relative to the project";
    EXPECT_NE(flagged.out.find("@interface Status : NSObject"), std::string::npos);

    // Saved again from the project alone, the project is the same.
    ASSERT_EQ(run({"--project", path("s.jvproject"), "--save-project", path("again.jvproject")}).status, 0);
    EXPECT_EQ(text("again.jvproject"), text("s.jvproject"));
}

// Three edits are saved and the sample is then changed so that they fare differently: the name of
// search_metadata still fits, the type of geo now meets an object instead of null, and the name of
// text has lost its member.
TEST_F(ConverterProject, AChangedSampleKeepsTheEditsAndTellsWhatChanged)
{
    write("old.json", kResponse);
    ASSERT_EQ(run({"--save-project", path("p.jvproject"), "--name", "/search_metadata", "meta", "--type",
                   "/statuses/0/geo", "NSDictionary", "--name", "/statuses/0/text", "body", path("old.json")})
                  .status,
              0);
    write("new.json", R"({"search_metadata": {"count": 2, "query": "a", "since": 1},
                          "statuses": [{"id": 1, "geo": {"lat": 1}, "user": {"name": "n", "class": 1}}]})");
    // A sample named next to --project takes the place of the saved one, while the saved edits
    // stay in force. The warnings below are expected in spite of --quiet.
    const ConverterRun changed = run({"--project", path("p.jvproject"), "--quiet", path("new.json")});
    ASSERT_EQ(changed.status, 0) << changed.err;
    const std::string sample = path("new.json");
    const std::string project = path("p.jvproject");
    // Changes in the sample are reported under the path of the sample, the stale edit under that
    // of the project. The id, which is the same in both samples, gives no line, and neither does
    // the class under user.
    EXPECT_EQ(changed.err,
              sample + ": warning: changed since " + project + " was saved: /search_metadata/since: added (number)\n" +
                  sample + ": warning: changed since " + project + " was saved: /statuses/0/geo: null \u2192 object\n" +
                  sample + ": warning: changed since " + project + " was saved: /statuses/0/geo/lat: added (number)\n" +
                  sample + ": warning: changed since " + project + " was saved: /statuses/0/text: gone (was string)\n" +
                  project + ": warning: an edit no longer applies: /statuses/0/text (name)\n");
    EXPECT_NE(changed.out.find("@property (nonatomic, strong) Tsearch_metadata* meta;"), std::string::npos);
    // The type from the edit holds even though geo is now an object with a member of its own.
    EXPECT_NE(changed.out.find("@property (nonatomic, strong) NSDictionary* geo;"), std::string::npos);
}

TEST_F(ConverterProject, FlagsGivenWinOverTheProject)
{
    write("a.json", kResponse);
    ASSERT_EQ(run({"--save-project", path("p.jvproject"), "--root", "/statuses", "--name", "/statuses/0/text", "body",
                   path("a.json")})
                  .status,
              0);
    // No sample is given, so it comes from the project, while --root replaces the saved root and
    // --name adds an edit at a pointer the project has none for.
    const ConverterRun overridden = run({"--project", path("p.jvproject"), "--quiet", "--root", "/statuses/0/user",
                                         "--name", "/statuses/0/user/name", "screenName"});
    ASSERT_EQ(overridden.status, 0) << overridden.err;
    EXPECT_NE(overridden.out.find("@interface Tuser : NSObject"), std::string::npos) << "--root replaces the root";
    EXPECT_EQ(overridden.out.find("statuses_Item"), std::string::npos);
    EXPECT_NE(overridden.out.find("screenName"), std::string::npos);
    // This names the same pointer as a saved edit: the new name must replace body, not stand
    // beside it.
    const ConverterRun renamed =
        run({"--project", path("p.jvproject"), "--quiet", "--name", "/statuses/0/text", "content"});
    EXPECT_NE(renamed.out.find("NSString* content;"), std::string::npos);
    EXPECT_EQ(renamed.out.find("NSString* body;"), std::string::npos);
}

// Standard input has no path to go back to, so the project must hold the text itself for a later
// run to work.
TEST_F(ConverterProject, ATextFromStandardInputIsKeptInTheProject)
{
    ASSERT_EQ(run({"--save-project", path("p.jvproject"), "--name", "/search_metadata", "meta"}, kResponse).status, 0);
    // The search is for the JSON-escaped form: a backslash followed by n, not a real line break,
    // and a backslash before the inner quotes.
    EXPECT_NE(text("p.jvproject").find("\"text\": \"{\\n  \\\"search_metadata\\\""), std::string::npos);
    // Standard input is empty in this run, so the sample can only be the text in the project.
    const ConverterRun again = run({"--project", path("p.jvproject"), "--quiet"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, run({"--quiet", "--name", "/search_metadata", "meta"}, kResponse).out);
}

TEST_F(ConverterProject, ABadProjectIsOneMessageAndNothingIsWritten)
{
    write("a.json", kResponse);
    // Each message is what follows the path of the project: line, column counted from 1, and the
    // reason. With the version as a value of the wrong kind or number, the column is where that
    // value starts: in {"version": 3 the 3 is the 13th character. For two roots it is the second
    // value, at 66, that is pointed at. The \n in the last case is a JSON escape inside a raw
    // string, so that project is still a single line.
    const struct {
        const char* name;
        std::string project;
        std::string message;
    } cases[] = {
        {"not JSON", "{\"version\": 1,", ":1:15: not a project file: Missing a name for object member."},
        {"another version", R"({"version": 3, "sample": {"path": "a.json"}})",
         ":1:13: format version 3 is unknown; this JSONVelmora reads version 1"},
        {"a root of the wrong kind", R"({"version": 1, "sample": {"path": "a.json"}, "root": 5})",
         ":1:54: \"root\" must be a string, not a number"},
        {"two roots", R"({"version": 1, "sample": {"path": "a.json"}, "root": "", "root": "/statuses"})",
         ":1:66: \"root\" is given twice"},
        {"a NUL in the sample path", R"({"version": 1, "sample": {"path": "a.json\u0000.x"}})",
         ":1:35: \"sample\"'s \"path\" holds a NUL character (\\u0000)"},
        {"an empty sample path", R"({"version": 1, "sample": {"path": ""}})", ":1:35: \"sample\"'s \"path\" is empty"},
        {"an edit that would put code in the header",
         R"({"version": 1, "sample": {"path": "a.json"}, "edits": {"/statuses": {"type": )"
         R"("\n#define JV_INJECTED 1\nNSString"}}})",
         ":1:78: \"type\" of \"/statuses\" holds a line break (U+000A); a type is a name of letters, digits and _, "
         "or a C scalar type such as unsigned long long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write("p.jvproject", c.project);
        // All three outputs are asked for at once, so one refused run shows that none of them is
        // written.
        const ConverterRun bad = run({"--quiet", "--project", path("p.jvproject"), "--header", path("h.h"), "--source",
                                      path("s.m"), "--save-project", path("q.jvproject")});
        EXPECT_EQ(bad.status, 1);
        EXPECT_EQ(bad.err, path("p.jvproject") + c.message + "\n");
        // The whole folder is compared, so a leftover of any name would fail the test too, not
        // just h.h, s.m or q.jvproject.
        EXPECT_EQ(entries(), (std::vector<std::string>{"a.json", "p.jvproject"}));
    }
    // Here the project itself is sound and its sample is absent, so the message names the sample,
    // resolved against the folder of the project.
    write("p.jvproject", R"({"version": 1, "sample": {"path": "gone.json"}})");
    const ConverterRun missing = run({"--project", path("p.jvproject")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, path("gone.json") + ": cannot read: No such file or directory\n");
}

// A project file is small and regular: anything else is refused before it is
// read (a FIFO would wait for a writer, /dev/zero never end), and a larger one,
// also from standard input, after 64 MiB.
TEST_F(ConverterProject, OnlyASmallRegularFileIsReadAsAProject)
{
    write("a.json", kResponse);
    std::filesystem::create_directory(path("folder"));
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    write("large.jvproject", "{}");
    // Growing the file with truncate gives it 67108865 bytes, one more than 64 MiB, without
    // writing them out.
    ASSERT_EQ(truncate(path("large.jvproject").c_str(), (off_t{64} << 20) + 1), 0);
    const std::string tooLarge = ": a project file is at most 64 MiB\n";
    // The in field is used only by the last case, where the project "-" is standard input, again
    // one byte over the limit; the message then has "-" where a path would stand.
    const struct {
        std::string project;
        std::string in;
        std::string err;
    } cases[] = {
        {"/dev/zero", "", "/dev/zero: a project file is a regular file, not a character device\n"},
        {path("folder"), "", path("folder") + ": a project file is a regular file, not a folder\n"},
        {path("fifo"), "", path("fifo") + ": a project file is a regular file, not a FIFO\n"},
        {path("large.jvproject"), "", path("large.jvproject") + tooLarge},
        {"-", std::string((std::size_t{64} << 20) + 1, ' '), "-" + tooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project);
        // The sample is given and readable in every case, so the refusal can only come from the
        // project.
        const ConverterRun refused = run({"--project", c.project, "--header", path("h.h"), path("a.json")}, c.in);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, c.err);
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.json", "fifo", "folder", "large.jvproject"}));
    // A project of the largest size, all but its object blanks, is read.
    std::string largest(std::size_t{64} << 20, ' ');
    const std::string project = R"({"version": 1, "sample": {"path": "a.json"}})";
    // As many characters are replaced as are put in, so the text stays at exactly 64 MiB, the
    // largest size allowed. Blanks after the object are valid JSON.
    largest.replace(0, project.size(), project);
    write("large.jvproject", largest);
    EXPECT_EQ(run({"--project", path("large.jvproject"), "--quiet"}).status, 0);
}

// Saved through a symbolic link to its folder or not, a project names its
// sample so that it is found through the link and through the folder itself.
TEST_F(ConverterProject, TheSampleIsFoundWhereverTheProjectIsOpenedFrom)
{
    std::filesystem::create_directories(path("real/projects"));
    std::filesystem::create_directory(path("data"));
    // The target of the link is relative and so is resolved from the folder that holds the link.
    std::filesystem::create_directory_symlink("real/projects", path("link"));
    write("data/a.json", kResponse);
    const std::string expected = run({"--quiet", path("data/a.json")}).out;
    // Both names lead to the same file, so the second round overwrites the first, and each saved
    // project is opened by both ways: four runs in all.
    for (const char* savedIn : {"link", "real/projects"}) {
        const std::string project = path(std::string(savedIn) + "/p.jvproject");
        ASSERT_EQ(run({"--quiet", "--save-project", project, path("data/a.json")}).status, 0);
        // The path is counted from the real folder, two levels up. Counted from the spelling
        // link/p.jvproject it would be ../data/a.json, which does not lead to the sample from
        // real/projects.
        EXPECT_NE(text("real/projects/p.jvproject").find("\"path\": \"../../data/a.json\""), std::string::npos)
            << savedIn;
        for (const char* openedIn : {"link", "real/projects"}) {
            const ConverterRun opened = run({"--quiet", "--project", path(std::string(openedIn) + "/p.jvproject")});
            EXPECT_EQ(opened.status, 0) << savedIn << ' ' << openedIn << ": " << opened.err;
            EXPECT_EQ(opened.out, expected) << savedIn << ' ' << openedIn;
        }
    }
    // A project saved through the link by a path read from the link is still read through it.
    write("real/projects/old.jvproject", R"({"version": 1, "sample": {"path": "../data/a.json"}})");
    const ConverterRun old = run({"--quiet", "--project", path("link/old.jvproject")});
    EXPECT_EQ(old.status, 0) << old.err;
    EXPECT_EQ(old.out, expected);
    // Where none of the places has it, each is named.
    const ConverterRun gone = run({"--project", path("real/projects/old.jvproject")});
    EXPECT_EQ(gone.status, 1);
    EXPECT_EQ(gone.err, path("real/data/a.json") + ": cannot read: No such file or directory\n");
    write("real/projects/gone.jvproject", R"({"version": 1, "sample": {"path": "../gone.json"}})");
    const ConverterRun neither = run({"--project", path("link/gone.jvproject")});
    EXPECT_EQ(neither.status, 1);
    // The place reached from the real folder is listed first, then the one reached from the link
    // as spelled.
    EXPECT_EQ(neither.err, path("link/gone.jvproject") +
                               ": the sample \"../gone.json\" is in none of the places tried: " +
                               path("real/gone.json") + ", " + path("gone.json") + "\n");
}

// Edits that no longer apply are warned of as changes are: the first hundred, then how many more.
TEST_F(ConverterProject, EditsThatNoLongerApplyAreWarnedOfInAScreenful)
{
    std::string edits;
    for (int i = 0; i < 150; ++i)
        edits += std::string(i == 0 ? "" : ", ") + "\"/gone" + std::to_string(i) + "\": {\"name\": \"x\"}";
    // The sample is held in the project as text and has only the member a, so none of the 150
    // pointers leads anywhere.
    write("p.jvproject", R"({"version": 1, "sample": {"text": "{\"a\": 1}"}, "edits": {)" + edits + "}}");
    const ConverterRun stale = run({"--project", path("p.jvproject"), "--quiet"});
    ASSERT_EQ(stale.status, 0) << stale.err;
    const std::vector<std::string> lines = splitLines(stale.err);
    // A hundred warnings and one closing line that counts the remaining 50.
    ASSERT_EQ(lines.size(), 101u);
    // In the order of their pointers, as the edits are kept.
    EXPECT_EQ(lines.front(), path("p.jvproject") + ": warning: an edit no longer applies: /gone0 (name)");
    // The pointers sort as text, not as numbers: gone0 is first, gone1 with gone10 to gone19 and
    // gone100 to gone149 makes 62, the groups of 2, 3 and 4 add 11 each for 95, and then gone5,
    // gone50, gone51, gone52 and gone53 reach the hundredth.
    EXPECT_EQ(lines[99], path("p.jvproject") + ": warning: an edit no longer applies: /gone53 (name)");
    EXPECT_EQ(lines.back(), path("p.jvproject") + ": warning: 50 more edits that no longer apply not shown");
}

// An output that would land on an input is refused with status 2, where a project or sample that
// cannot be read gives 1. The one exception is a project saved over itself.
TEST_F(ConverterProject, AProjectIsNeverWrittenOverTheSampleNorCodeOverTheProject)
{
    write("a.json", kResponse);
    ASSERT_EQ(run({"--save-project", path("p.jvproject"), path("a.json")}).status, 0);
    const ConverterRun overSample = run({"--save-project", path("a.json"), path("a.json")});
    EXPECT_EQ(overSample.status, 2);
    EXPECT_EQ(overSample.err, "--save-project names the input file: " + path("a.json") + "\n");
    const ConverterRun overProject = run({"--project", path("p.jvproject"), "--header", path("p.jvproject")});
    EXPECT_EQ(overProject.status, 2);
    EXPECT_EQ(overProject.err, "--header names the project file: " + path("p.jvproject") + "\n");
    // This run also shows that the refused --header left the project readable, as it is loaded
    // from the same file.
    const ConverterRun inPlace =
        run({"--project", path("p.jvproject"), "--save-project", path("p.jvproject"), "--name", "/statuses", "posts"});
    EXPECT_EQ(inPlace.status, 0) << "a project may be saved over itself";
    EXPECT_NE(text("p.jvproject").find("\"name\": \"posts\""), std::string::npos);
    // Checked last, so it covers every run above: the sample still has its first text.
    EXPECT_EQ(text("a.json"), kResponse);
}

}  // namespace

}  // namespace jsonvelmora
