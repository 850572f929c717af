/*
 * Checks that classifyJsonText gives each byte of a text a kind, by turning the kinds into a
 * string of letters that lines up with the input.
 */
#include "json/jsontokenkinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// One letter a byte: blank, number, string, unclosed string, property,
// escape, punctuation, keyword, error.
std::string letters(const std::string& text)
{
    // Sized to the text beforehand; a byte the classifier skipped would show as x.
    std::vector<JsonTokenKind> kinds(text.size(), JsonTokenKind::Error);
    classifyJsonText(text, kinds);
    std::string letters;
    // The enum value is the index, so the letters must keep the enum's order.
    for (const JsonTokenKind kind : kinds)
        letters += ".nsupeokx"[static_cast<int>(kind)];
    return letters;
}

}  // namespace

TEST(JsonTokenKinds, EveryByteGetsTheKindOfItsToken)
{
    // An unclosed string ends at the newline, and the next line is classified afresh. A lone
    // backslash at the end of the text counts as unclosed string, not as escape.
    const struct {
        std::string text;
        std::string letters;
    } cases[] = {
        {R"({"a": 1, "b":"x\ny"})", std::string("opppo.no.pppo") + "ss" + "ee" + "ss" + "o"},
        {"[true, nul, -1.5e+3]", std::string("o") + "kkkk" + "o." + "xxx" + "o." + "nnnnnnn" + "o"},
        {"\"ab\n\"c\": 2", std::string("uuu") + "." + "pppo.n"},
        {"{\"\\u00e9\" : \"\xc3\xa9\"}", std::string("op") + "eeeeee" + "p.o." + "ssss" + "o"},
        {R"("a\"b")", std::string("ss") + "ee" + "ss"},
        {R"("a\)", "uuu"},
        {"{\r\n  \"k\": [\r\n", std::string("o..") + "..pppo.o.."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(letters(c.text), c.letters) << c.text;
}

}  // namespace jsonvelmora
