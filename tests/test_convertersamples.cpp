// The converter reading several files as samples of one API.
#include "converterrun.h"
#include "folderfixture.h"
#include "golden.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// Two responses of one API: a user with and without an email, an owner whose
// site is null in one, items whose members differ.
constexpr const char* kFirst =
    R"({"id": 1, "name": "Ann", "email": "ann@example.org", "owner": {"login": "ann", "site": null},
        "items": [{"n": 1}, {"n": 2, "extra": "x"}]})";
constexpr const char* kSecond =
    R"({"id": 2, "name": "Bob", "owner": {"login": "bob", "site": "https://b.example"},
        "items": [{"n": 3, "tag": "t"}], "since": 2020})";

class ConverterSamples : public FolderFixture {
protected:
    void SetUp() override
    {
        FolderFixture::SetUp();
        write("first.json", kFirst);
        write("second.json", kSecond);
    }
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
    }
};

TEST_F(ConverterSamples, MergesTheSamplesIntoOneModel)
{
    const ConverterRun run = runConverterOn({"--modern", "--quiet", path("first.json"), path("second.json")});
    ASSERT_EQ(run.status, 0) << run.err;
    expectMatchesGolden("code/merged_samples.txt", splitLines(run.out));
    // A scalar some samples lack is said to be missing from them.
    EXPECT_EQ(runConverterOn({path("first.json"), path("second.json")}).err,
              path("first.json") +
                  ": warning: /since: missing from 1 of 2 samples: int reads it as 0 (fix: type \"NSNumber\")\n");
    // Standard input is one of the samples, in its place among them.
    EXPECT_EQ(runConverterOn({"--modern", "--quiet", path("first.json"), "-"}, kSecond).out, run.out);
}

TEST_F(ConverterSamples, OneRefusedSampleIsOneLineNamingItAndNothingIsPrinted)
{
    write("list.json", "\n [1, 2]");
    const ConverterRun run = runConverterOn({path("first.json"), path("list.json"), path("second.json")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, path("list.json") + ":2:2: the top value is an array, but the first sample's is an object\n");

    write("broken.json", "{\"a\": }");
    const ConverterRun broken = runConverterOn({path("first.json"), path("second.json"), path("broken.json")});
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.err, path("broken.json") + ":1:7: expected a JSON value\n");
}

TEST_F(ConverterSamples, StandardInputIsReadOnce)
{
    CliOptions options;
    std::string why;
    EXPECT_FALSE(parseCliOptions({"-", path("first.json"), "-"}, options, why));
    EXPECT_EQ(why, "FILE - can be given once: standard input is read once");
}

// A project keeps every sample, by its path or, read from standard input, as
// its text, and makes the same code again.
TEST_F(ConverterSamples, AProjectKeepsEverySample)
{
    const ConverterRun saved = runConverterOn(
        {"--modern", "--quiet", "--save-project", path("p.jvproject"), path("first.json"), "-"}, kSecond);
    ASSERT_EQ(saved.status, 0) << saved.err;
    const std::string project = text("p.jvproject");
    EXPECT_NE(project.find("\"path\": \"first.json\""), std::string::npos) << project;
    EXPECT_NE(project.find("\"moreSamples\": [\n    {\n      \"text\": \"{\\\"id\\\": 2"), std::string::npos)
        << project;
    const ConverterRun again = runConverterOn({"--project", path("p.jvproject"), "--quiet"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, saved.out);
    // One sample saved writes no list of more.
    ASSERT_EQ(runConverterOn({"--quiet", "--save-project", path("one.jvproject"), path("first.json")}).status, 0);
    EXPECT_EQ(text("one.jvproject").find("moreSamples"), std::string::npos);
}

}  // namespace

}  // namespace jsonvelmora
