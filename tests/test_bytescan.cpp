#include "json/bytescan.h"

#include <rapidjson/encodings.h>
#include <rapidjson/stream.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// Run lengths around the 16-byte blocks: in the first block, on either side of
// a block's end, and in the bytes after the last whole block.
constexpr std::size_t kRunLengths[] = {0, 1, 15, 16, 17, 31, 32, 33, 47, 100};

TEST(SkipPlainStringBytes, StopsAtTheFirstByteThatIsNotPlainAscii)
{
    const char stops[] = {'"', '\\', '\0', '\x01', '\x1F', '\x80', '\xC3', '\xFF'};
    for (const std::size_t run : kRunLengths) {
        for (const char stop : stops) {
            // Plain bytes at the edges of the ranges around those that stop a run.
            std::string text;
            for (std::size_t i = 0; i < run; ++i)
                text += " !#[]~\x7F"[i % 7];
            text += stop;
            text += "abc";
            EXPECT_EQ(skipPlainStringBytes(text.data(), text.data() + text.size()) - text.data(),
                      static_cast<std::ptrdiff_t>(run))
                << run << " " << int(static_cast<unsigned char>(stop));
        }
        const std::string plain(run, 'x');
        EXPECT_EQ(skipPlainStringBytes(plain.data(), plain.data() + plain.size()), plain.data() + plain.size()) << run;
    }
}

// Takes every byte RapidJSON's validator takes, and gives how many it took.
struct ByteSink {
    void Put(char) {}
};

std::size_t rapidJsonSequenceLength(const std::string& bytes)
{
    rapidjson::StringStream stream(bytes.c_str());
    ByteSink sink;
    return rapidjson::UTF8<>::Validate(stream, sink) ? stream.Tell() : 0;
}

TEST(Utf8SequenceLength, AcceptsWhatTheReaderAcceptsAndNothingElse)
{
    // Every lead byte that is not ASCII, every second byte, and later bytes at
    // the edges of the continuation range.
    const char edges[] = {'\x7F', '\x80', '\x8F', '\x90', '\x9F', '\xA0', '\xBF', '\xC0'};
    std::size_t accepted = 0;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int second = 1; second <= 0xFF; ++second) {
            for (const char third : edges) {
                for (const char fourth : edges) {
                    const std::string bytes{static_cast<char>(lead), static_cast<char>(second), third, fourth};
                    const std::size_t expected = rapidJsonSequenceLength(bytes);
                    ASSERT_EQ(utf8SequenceLength(bytes.data(), bytes.data() + bytes.size()), expected)
                        << std::hex << lead << " " << second << " " << int(static_cast<unsigned char>(third)) << " "
                        << int(static_cast<unsigned char>(fourth));
                    accepted += expected != 0;
                }
            }
        }
    }
    EXPECT_GT(accepted, 0u);
}

TEST(Utf8SequenceLength, RefusesASequenceCutShortByTheEnd)
{
    const std::vector<std::string> sequences = {"\xC3\xA9", "\xE2\x9C\x93", "\xED\x9F\xBF", "\xF0\x9F\x98\x80",
                                                "\xF4\x8F\xBF\xBF"};
    for (const std::string& sequence : sequences) {
        EXPECT_EQ(utf8SequenceLength(sequence.data(), sequence.data() + sequence.size()), sequence.size());
        for (std::size_t cut = 1; cut < sequence.size(); ++cut)
            EXPECT_EQ(utf8SequenceLength(sequence.data(), sequence.data() + cut), 0u) << sequence << " " << cut;
    }
}

TEST(FindLineBreak, FindsTheFirstLfOrCr)
{
    for (const std::size_t run : kRunLengths) {
        for (const std::string breaks : {"\n", "\r", "\r\n", "\n\r"}) {
            const std::string text = std::string(run, '\x80') + breaks + std::string(20, 'x') + "\n";
            EXPECT_EQ(findLineBreak(text.data(), text.data() + text.size()) - text.data(),
                      static_cast<std::ptrdiff_t>(run))
                << run;
        }
        const std::string none(run, '\x0B');
        EXPECT_EQ(findLineBreak(none.data(), none.data() + none.size()), none.data() + none.size()) << run;
    }
}

TEST(CountCharacters, CountsEachUtf8SequenceOnce)
{
    // Texts of a unit repeated, past 255 blocks of 16 bytes too, where the
    // per-lane counts are summed.
    const struct {
        std::string unit;
        std::size_t characters;  // in the unit
        std::size_t repeats;
    } cases[] = {
        {"a", 1, 0},
        {"a", 1, 17},
        {"\xC3\xA9", 1, 1},
        {"\xC3\xA9", 1, 8},
        {"\xC3\xA9", 1, 9},
        {"\xC3\xA9", 1, 2100},
        {"\xE2\x9C\x93", 1, 33},
        {"\xE2\x9C\x93", 1, 1400},
        {"\xF0\x9F\x98\x80", 1, 1020},
        {"\xF0\x9F\x98\x80", 1, 1021},
        {"x\xC3\xA9yz\xE2\x9C\x93\xF0\x9F\x98\x80", 6, 5000},
    };
    for (const auto& c : cases) {
        std::string text;
        for (std::size_t i = 0; i < c.repeats; ++i)
            text += c.unit;
        EXPECT_EQ(countCharacters(text.data(), text.data() + text.size()), c.characters * c.repeats)
            << c.unit << " " << c.repeats;
    }
}

}  // namespace

}  // namespace jsonvelmora
