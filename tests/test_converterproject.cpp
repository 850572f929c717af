// The converter with project files: a run saved as a project and made again
// from it, on the same sample or on a changed one.
#include "converterrun.h"
#include "folderfixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kResponse = R"({
  "search_metadata": {"count": 2, "query": "a"},
  "statuses": [{"id": 1, "text": "x", "geo": null, "user": {"name": "n", "class": 1}}]
})";

class ConverterProject : public FolderFixture {
protected:
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
    }
    static ConverterRun run(const std::vector<std::string>& arguments, const std::string& in = "")
    {
        return RunConverterOn(arguments, in);
    }
};

TEST_F(ConverterProject, AProjectPrintsTheCodeTheFlagsPrinted)
{
    write("response.json", kResponse);
    const std::vector<std::string> flags = {
        "--root",       "/statuses", "--null-safe", "--fix",  "--name",          "/statuses/0/user", "author",
        "--item-class", "/statuses", "Status",      "--type", "/statuses/0/geo", "NSDictionary"};
    std::vector<std::string> saving = flags;
    saving.insert(saving.end(), {"--save-project", path("s.jvproject"), path("response.json")});
    const ConverterRun flagged = run(saving);
    ASSERT_EQ(flagged.status, 0) << flagged.err;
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

TEST_F(ConverterProject, AChangedSampleKeepsTheEditsAndTellsWhatChanged)
{
    write("old.json", kResponse);
    ASSERT_EQ(run({"--save-project", path("p.jvproject"), "--name", "/search_metadata", "meta", "--type",
                   "/statuses/0/geo", "NSDictionary", "--name", "/statuses/0/text", "body", path("old.json")})
                  .status,
              0);
    write("new.json", R"({"search_metadata": {"count": 2, "query": "a", "since": 1},
                          "statuses": [{"id": 1, "geo": {"lat": 1}, "user": {"name": "n", "class": 1}}]})");
    const ConverterRun changed = run({"--project", path("p.jvproject"), "--quiet", path("new.json")});
    ASSERT_EQ(changed.status, 0) << changed.err;
    const std::string sample = path("new.json");
    const std::string project = path("p.jvproject");
    EXPECT_EQ(changed.err,
              sample + ": warning: changed since " + project + " was saved: /search_metadata/since: added (number)\n" +
                  sample + ": warning: changed since " + project + " was saved: /statuses/0/geo: null \u2192 object\n" +
                  sample + ": warning: changed since " + project + " was saved: /statuses/0/geo/lat: added (number)\n" +
                  sample + ": warning: changed since " + project + " was saved: /statuses/0/text: gone (was string)\n" +
                  project + ": warning: an edit no longer applies: /statuses/0/text (name)\n");
    EXPECT_NE(changed.out.find("@property (nonatomic, strong) Tsearch_metadata* meta;"), std::string::npos);
    EXPECT_NE(changed.out.find("@property (nonatomic, strong) NSDictionary* geo;"), std::string::npos);
}

TEST_F(ConverterProject, FlagsGivenWinOverTheProject)
{
    write("a.json", kResponse);
    ASSERT_EQ(run({"--save-project", path("p.jvproject"), "--root", "/statuses", "--name", "/statuses/0/text", "body",
                   path("a.json")})
                  .status,
              0);
    const ConverterRun overridden = run({"--project", path("p.jvproject"), "--quiet", "--root", "/statuses/0/user",
                                         "--name", "/statuses/0/user/name", "screenName"});
    ASSERT_EQ(overridden.status, 0) << overridden.err;
    EXPECT_NE(overridden.out.find("@interface Tuser : NSObject"), std::string::npos) << "--root replaces the root";
    EXPECT_EQ(overridden.out.find("statuses_Item"), std::string::npos);
    EXPECT_NE(overridden.out.find("screenName"), std::string::npos);
    const ConverterRun renamed =
        run({"--project", path("p.jvproject"), "--quiet", "--name", "/statuses/0/text", "content"});
    EXPECT_NE(renamed.out.find("NSString* content;"), std::string::npos);
    EXPECT_EQ(renamed.out.find("NSString* body;"), std::string::npos);
}

TEST_F(ConverterProject, ATextFromStandardInputIsKeptInTheProject)
{
    ASSERT_EQ(run({"--save-project", path("p.jvproject"), "--name", "/search_metadata", "meta"}, kResponse).status, 0);
    EXPECT_NE(text("p.jvproject").find("\"text\": \"{\\n  \\\"search_metadata\\\""), std::string::npos);
    const ConverterRun again = run({"--project", path("p.jvproject"), "--quiet"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, run({"--quiet", "--name", "/search_metadata", "meta"}, kResponse).out);
}

TEST_F(ConverterProject, ABadProjectIsOneMessageAndNothingIsWritten)
{
    write("a.json", kResponse);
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
        {"an edit that would put code in the header",
         R"({"version": 1, "sample": {"path": "a.json"}, "edits": {"/statuses": {"type": )"
         R"("\n#define JV_INJECTED 1\nNSString"}}})",
         ":1:78: \"type\" of \"/statuses\" holds a line break (U+000A); a type is a name of letters, digits and _, "
         "or a C scalar type such as unsigned long long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write("p.jvproject", c.project);
        const ConverterRun bad = run({"--quiet", "--project", path("p.jvproject"), "--header", path("h.h"), "--source",
                                      path("s.m"), "--save-project", path("q.jvproject")});
        EXPECT_EQ(bad.status, 1);
        EXPECT_EQ(bad.err, path("p.jvproject") + c.message + "\n");
        EXPECT_EQ(entries(), (std::vector<std::string>{"a.json", "p.jvproject"}));
    }
    write("p.jvproject", R"({"version": 1, "sample": {"path": "gone.json"}})");
    const ConverterRun missing = run({"--project", path("p.jvproject")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, path("gone.json") + ": cannot read: No such file or directory\n");
}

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
    const ConverterRun inPlace =
        run({"--project", path("p.jvproject"), "--save-project", path("p.jvproject"), "--name", "/statuses", "posts"});
    EXPECT_EQ(inPlace.status, 0) << "a project may be saved over itself";
    EXPECT_NE(text("p.jvproject").find("\"name\": \"posts\""), std::string::npos);
    EXPECT_EQ(text("a.json"), kResponse);
}

}  // namespace
