/*
 * Checks how code templates are filled with text values. Static assertions settle at compile time
 * which numbers and types of values a template takes, so a mismatch there breaks the build instead
 * of a test run. The tests then cover counting holes, filling positional and named ones, and
 * splitting or appending the result as lines. Throughout, a value is plain text: neither a hole
 * nor a line break inside it counts as the template's own.
 */
#include "objc/templatefill.h"
#include "objc/templates.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace jsonvelmora {

namespace {

// FillTemplate is callable with exactly as many text values as the template
// has holes; any other call does not compile.
template <typename Pattern, typename... Values>
concept Fillable = requires(const Pattern& pattern, const Values&... values)
{
    // An ill-formed call makes the concept false instead of stopping the build, which lets the
    // assertions below state that a call must not compile.
    fillTemplate(pattern, values...);
};

using Text = std::string;
static_assert(Fillable<decltype(templates::kProperty), Text, Text, Text, Text>);
// Two values are too few for the four holes and five are too many, so the number has to match
// exactly.
static_assert(!Fillable<decltype(templates::kProperty), Text, Text>);
static_assert(!Fillable<decltype(templates::kProperty), Text, Text, Text, Text, Text>);
static_assert(Fillable<decltype(templates::kEnd)>);
static_assert(!Fillable<decltype(templates::kEnd), Text>);
static_assert(Fillable<decltype(templates::kPointerType), std::string_view>);
// A value must be text; a number is not converted.
static_assert(!Fillable<decltype(templates::kPointerType), int>);
static_assert(Fillable<decltype(templates::kArrayOfObjects), Text, Text, Text, Text>);
static_assert(!Fillable<decltype(templates::kArrayOfObjects), Text, Text, Text>);
// Four values fit this template, so twelve are refused just as three are.
static_assert(!Fillable<decltype(templates::kArrayOfObjects), Text, Text, Text, Text, Text, Text, Text, Text, Text,
                        Text, Text, Text>);

struct CountCase {
    std::string_view text;
    std::size_t holes;
};

TEST(TemplateFill, HoleCountFindsEveryHoleAndRejectsALonePercent)
{
    // A percent sign must be followed at once by "s". "%ss" is one hole and a plain "s", while
    // "%%s" is refused because doubling the sign is no escape here.
    const CountCase cases[] = {
        {"", 0},
        {"plain", 0},
        {"%s", 1},
        {"a %s b %s", 2},
        {"%s%s", 2},
        {"%ss", 1},
        {"%", kNotATemplate},
        {"50%", kNotATemplate},
        {"%d", kNotATemplate},
        {"%%s", kNotATemplate},
        {"%s %", kNotATemplate},
        {"% s", kNotATemplate},
    };
    for (const CountCase& c : cases)
        EXPECT_EQ(holeCount(c.text), c.holes) << c.text;
}

TEST(TemplateFill, FillsHolesInOrderAndLeavesValuesAsTheyAre)
{
    static constexpr Template<3> kThree{"<%s|%s|%s>"};
    EXPECT_EQ(fillTemplate(kThree, "a", "", "c"), "<a||c>");
    EXPECT_EQ(fillTemplate(kThree, "%s", "%", "\n"), "<%s|%|\n>") << "a %s inside a value is no hole";
    static constexpr Template<2> kEnds{"%s%s"};
    EXPECT_EQ(fillTemplate(kEnds, "x", "y"), "xy");
    EXPECT_EQ(fillTemplate(templates::kEnd), "@end");
}

// A named hole takes the value given for its name wherever it stands, as often
// as it stands there; a value holding a hole's text is no hole.
TEST(TemplateFill, NamedHolesTakeTheValueOfTheirName)
{
    // The first string lists the names in the order of the values, the second is the text. With a,
    // b, c the leading $second$ becomes b, and $first$ becomes a in both its places.
    static constexpr NamedTemplate<3> kNamed{"first second third", "$second$<$first$|$third$|$first$>"};
    EXPECT_EQ(fillTemplate(kNamed, "a", "b", "c"), "b<a|c|a>");
    EXPECT_EQ(fillTemplate(kNamed, "$second$", "", "%s"), "<$second$|%s|$second$>");
    static constexpr NamedTemplate<1> kBlock{"x", "\n  $x$\n  $x$$x$\n"};
    // The template's three line breaks make four lines. The value's own break stays inside its
    // line, so $x$$x$ gives "1\n21\n2" as a single entry.
    EXPECT_EQ(fillTemplateLines(kBlock, "1\n2"), (LineList{"", "  1\n2", "  1\n21\n2", ""}));
    EXPECT_EQ(fillTemplate(templates::kSynthesize, "count", "_count"), "@synthesize count = _count;");
}

TEST(TemplateFill, SplitsOnlyAtTheTemplatesOwnLineBreaks)
{
    static constexpr Template<2> kBlock{"\n  first %s\n\n  second %s\n"};
    // A break at the start or the end of the template gives an empty first or last line, and the
    // blank line in the middle is kept, which makes five.
    EXPECT_EQ(fillTemplateLines(kBlock, "one\ntwo", "3"), (LineList{"", "  first one\ntwo", "", "  second 3", ""}));
    static constexpr Template<1> kOneLine{"only %s"};
    EXPECT_EQ(fillTemplateLines(kOneLine, "x"), (LineList{"only x"}));
}

TEST(TemplateFill, AppendsLinesToOneTextAndKnowsWhereEachEnds)
{
    static constexpr Template<1> kLine{"@interface %s"};
    LineText text;
    appendTemplate(text, kLine, "A\nB");
    appendTemplate(text, templates::kBlankLine);
    appendTemplate(text, kLine, "C");
    EXPECT_EQ(text.text, "@interface A\nB\n\n@interface C\n") << "printed as it stands";
    EXPECT_EQ(text.lines(), (LineList{"@interface A\nB", "", "@interface C"}));

    // With the last member false the text is built the same way, but no line ends are recorded.
    LineText unmarked{{}, {}, false};
    appendTemplate(unmarked, kLine, "A\nB");
    EXPECT_EQ(unmarked.text, "@interface A\nB\n");
    EXPECT_TRUE(unmarked.ends.empty());
}

}  // namespace

}  // namespace jsonvelmora
