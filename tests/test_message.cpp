#include "json/message.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace jsonvelmora {
namespace {

// A language of the test's own: every pattern it knows, upside down in form.
const std::map<std::string, std::string> kShouted = {
    {"line %1, column %2: %3", "%3 AT %2/%1"},
    {"expected %1", "WANTED %1"},
    {"a value", "A VALUE"},
};

std::string shout(const char* pattern)
{
    const auto found = kShouted.find(pattern);
    return found == kShouted.end() ? pattern : found->second;
}

TEST(Message, SaysItsPatternWithItsValuesInEitherLanguage)
{
    const Message reason(WINDOW_TEXT("CoreMessage", "expected %1"), {Message(WINDOW_TEXT("CoreMessage", "a value"))});
    const Message message(WINDOW_TEXT("CoreMessage", "line %1, column %2: %3"),
                          {std::string("3"), std::string("17"), reason});
    EXPECT_EQ(message.text(), "line 3, column 17: expected a value");
    // The holes are filled in the translation's order; nested messages are translated too.
    EXPECT_EQ(message.text(shout), "WANTED A VALUE AT 17/3");
}

TEST(Message, PutsAValueInOnceAndAsItIs)
{
    struct Case {
        const char* what;
        Message message;
        std::string english;
        std::string translated;
    };
    const Case cases[] = {
        // A value that looks like a pattern or a hole is neither.
        {"value holding a hole", Message(WINDOW_TEXT("CoreMessage", "expected %1"), {std::string("%1 a value")}),
         "expected %1 a value", "WANTED %1 a value"},
        {"value naming a pattern", Message(WINDOW_TEXT("CoreMessage", "expected %1"), {std::string("a value")}),
         "expected a value", "WANTED a value"},
        // A hole with no value, and a lone % at the end, stay as written.
        {"hole without value", Message("expected %2 or %", {}), "expected %2 or %", "expected %2 or %"},
        {"no message", Message(), "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.message.text(), c.english) << c.what;
        EXPECT_EQ(c.message.text(shout), c.translated) << c.what;
    }
}

}  // namespace
}  // namespace jsonvelmora
