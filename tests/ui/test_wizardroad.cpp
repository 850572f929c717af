// The whole road on the real window: the sample pasted, its Root chosen, names
// and types edited, and the code preview compared with the emitter's golden texts.
#include "wizardharness.h"

#include "tests/converterrun.h"
#include "tests/golden.h"

#include "ui/jsonsourceedit.h"

#include "objc/codeoptions.h"
#include "json/samplejson.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QTest>

#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// Lines as the converter prints them: each ended by a line feed.
std::string printed(const std::vector<std::string>& lines)
{
    // The last line is ended too, so a header and a source printed one after the other join
    // without a gap or a missing line feed. An empty list gives an empty text.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// One run of the table below. The golden field is the stem of two files, so "sample_ivars" stands
// for code/sample_ivars.h and code/sample_ivars.m; the flags say which boxes are clicked first.
struct OptionCase {
    const char* golden;
    bool synthesize;
    bool declare;
    bool nullSafe;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its golden stem
// instead of dumping the struct's bytes.
void PrintTo(const OptionCase& c, std::ostream* os)
{
    *os << c.golden;
}

// The runs of this fixture are registered as Options/SampleRoad, so they do not clash with the
// plain tests below that use the bare suite name and the default fixture.
class SampleRoad : public ::testing::TestWithParam<OptionCase> {};

// The options are ticked on the code step itself, so every tick regenerates.
TEST_P(SampleRoad, CodePreviewShowsTheGoldenTexts)
{
    const OptionCase& c = GetParam();
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    wizard.next();
    // On any other step the clicks and comparisons below would mean nothing, so the test ends here
    // if the step is wrong.
    ASSERT_EQ(wizard.step(), WizardStep::Code);
    // A click toggles, so this counts on a new window starting with its option boxes clear.
    if (c.synthesize)
        wizard.click(ObjectName::synthesizeBox);
    if (c.declare)
        wizard.click(ObjectName::declareBox);
    if (c.nullSafe)
        wizard.click(ObjectName::nullSafeBox);
    EXPECT_EQ(wizard.lines(ObjectName::headerEditor), readGolden(std::string("code/") + c.golden + ".h"));
    EXPECT_EQ(wizard.lines(ObjectName::sourceEditor), readGolden(std::string("code/") + c.golden + ".m"));
}

// Six of the eight combinations have golden texts. Synthesize together with null-safe is compared
// with the converter's own output in OptionsKeepTheirStateForTheWindowsLife.
INSTANTIATE_TEST_SUITE_P(
    Options, SampleRoad,
    ::testing::Values(OptionCase{"sample", false, false, false}, OptionCase{"sample_synthesize", true, false, false},
                      OptionCase{"sample_ivars", false, true, false}, OptionCase{"sample_both", true, true, false},
                      OptionCase{"sample_nullsafe", false, false, true}, OptionCase{"sample_all", true, true, true}));

// Qt's plain text of a document turns a no-break space into a blank and a line
// separator (U+2028) into a line feed; both are valid in a JSON key or string.
TEST(Road, NoBreakSpacesAndLineSeparatorsGoFromThePasteToTheCopiedCodeAsTheyAre)
{
    // The compiler turns these escapes into the characters themselves, so the JSON text holds them
    // raw and not as JSON escapes.
    const std::string json = "{\"a\u00a0b\":\"x\u2028y\",\"c\u2028d\":1}";
    WizardHarness wizard;
    wizard.setSource(QString::fromStdString(json));
    // One element is expected: a separator turned into a line feed would give two lines here.
    EXPECT_EQ(wizard.lines(ObjectName::jsonEditor), std::vector<std::string>{json});
    wizard.next();
    EXPECT_EQ(wizard.document().sourceJSONText, json);
    // The streamed part runs only when the assertion fails, so parseError is not dereferenced
    // after a good parse.
    ASSERT_TRUE(wizard.document().jsonObject) << wizard.document().parseError->message();
    ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
    wizard.next();
    wizard.next();
    EXPECT_EQ(wizard.lines(ObjectName::headerEditor), wizard.window().headerLines());
    EXPECT_EQ(wizard.lines(ObjectName::sourceEditor), wizard.window().sourceLines());
    const std::vector<std::string> source = wizard.lines(ObjectName::sourceEditor);
    // Only the keys are looked for, as they stand in the source's string literals. U+2028 stays
    // raw there, unlike U+2029 in the next test.
    for (const char* literal : {"@\"a\u00a0b\"", "@\"c\u2028d\""}) {
        EXPECT_TRUE(std::any_of(source.begin(), source.end(), [literal](const std::string& line) {
            return line.find(literal) != std::string::npos;
        })) << literal;
    }
}

// U+2029 is kept as it is from the paste to the copied code, and every key
// literal the window shows is the converter's (an escape), also where null-safe
// code writes a key twice. The names made from those keys hold U+2029 too, as
// the converter writes them.
TEST(Road, ParagraphSeparatorsGoFromThePasteToTheCopiedCodeAsTheConverterWritesThem)
{
    const std::string json = "{\"p\u2029q\":\"x\u2029y\",\"r\":{\"s\u2029\":1}}";
    WizardHarness wizard;
    // The real clipboard and key presses are used instead of setSource, so that the editor's own
    // paste is on the road. Ctrl+A comes first because the memo opens with the sample, which the
    // paste has to replace.
    QApplication::clipboard()->setText(QString::fromStdString(json));
    wizard.source()->setFocus();
    QTest::keyClick(wizard.source(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(wizard.source(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(wizard.lines(ObjectName::jsonEditor), std::vector<std::string>{json});
    wizard.next();
    ASSERT_TRUE(wizard.document().jsonObject) << wizard.document().parseError->message();
    // The parsed key still holds the character itself; the escape appears only in the generated
    // literal.
    EXPECT_EQ(wizard.document().jsonObject.first().currentKey(), "p\u2029q");
    ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
    wizard.next();
    wizard.next();

    // The order matters: the box is clicked in the second round only and is not cleared
    // afterwards.
    for (const bool nullSafe : {false, true}) {
        if (nullSafe)
            wizard.click(ObjectName::nullSafeBox);
        // Header first, then source, to line up with the order of the converter's output.
        const std::string copied =
            printed(wizard.lines(ObjectName::headerEditor)) + printed(wizard.lines(ObjectName::sourceEditor));
        EXPECT_EQ(copied, converterOutput(json, nullSafe ? std::vector<std::string>{"--null-safe"}
                                                         : std::vector<std::string>{}));
        // The raw string keeps the backslash, so this looks for the six characters of the escape
        // and not for the separator.
        EXPECT_NE(copied.find(R"(@"p\u2029q")"), std::string::npos) << nullSafe;
    }
}

TEST(SampleRoad, UntickingAnOptionGivesBackTheTextsOfBefore)
{
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    wizard.next();
    const auto header = wizard.lines(ObjectName::headerEditor);
    const auto source = wizard.lines(ObjectName::sourceEditor);
    for (const CodeOption& code : kCodeOptions) {
        // The object name is derived from the option's key, so an option added to kCodeOptions
        // needs a box named by its key followed by "Box".
        const std::string option = std::string(code.key) + "Box";
        wizard.click(option.c_str());
        // An option may change just one of the two texts, so a difference in either is enough.
        // Without this check a box that does nothing would pass the comparisons below.
        EXPECT_TRUE(wizard.lines(ObjectName::headerEditor) != header ||
                    wizard.lines(ObjectName::sourceEditor) != source)
            << option;
        wizard.click(option.c_str());
        EXPECT_EQ(wizard.lines(ObjectName::headerEditor), header) << option;
        EXPECT_EQ(wizard.lines(ObjectName::sourceEditor), source) << option;
    }
}

// The converter's "edits" case, made in the editor instead of on the command
// line: each way of committing a cell is used at least once.
TEST(SampleRoad, EditsInTheEditorGiveTheGoldenEditedTexts)
{
    using Commit = WizardHarness::Commit;
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "Root"));
    // Row 0 is the root and rows 1 to 6 are its members in the order of the text: term, grade,
    // class, teachers, slogans, students. The row numbers below rest on this.
    ASSERT_EQ(wizard.rows(), 7);
    wizard.editCell(0, 2, "School", Commit::Enter);
    // The same cell is committed twice, so the golden text also shows that the later name replaces
    // the earlier one.
    wizard.editCell(1, 1, "semester", Commit::Leave);
    wizard.editCell(1, 1, "term2", Commit::Enter);
    wizard.pickInCell(2, 2, "NSNumber");
    wizard.pickInCell(2, 3, "strong");
    // An empty name is committed on purpose; the golden text fixes what the code does with it.
    wizard.editCell(3, 1, "", Commit::Leave);
    wizard.editCell(4, 2, "Teacher", Commit::Leave);
    wizard.editCell(5, 3, "copy", Commit::Enter);
    wizard.pickInCell(6, 2, "NSMutableArray");
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "students[]"));
    wizard.typeItemClassName("Student");
    // Makes sure that the row about to be renamed is the one meant.
    ASSERT_EQ(wizard.cell(2, 0), "age");
    wizard.editCell(2, 1, "years", Commit::Enter);
    wizard.next();
    expectMatchesGolden("code/edits.h", wizard.lines(ObjectName::headerEditor));
    expectMatchesGolden("code/edits.m", wizard.lines(ObjectName::sourceEditor));
}

TEST(SampleRoad, EditsSurviveATripToTheCodeAndANewTripFromTheStructure)
{
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "Root"));
    wizard.editCell(1, 1, "semester", WizardHarness::Commit::Enter);
    wizard.next();
    const auto edited = wizard.lines(ObjectName::headerEditor);
    // Shows that the edit reached the code; otherwise the comparisons with this text would prove
    // nothing about edits.
    EXPECT_NE(edited, readGolden("code/sample.h"));
    wizard.previous();
    EXPECT_EQ(wizard.cell(1, 1), "semester") << "the editor rows stay as they were left";
    wizard.next();
    EXPECT_EQ(wizard.lines(ObjectName::headerEditor), edited);

    // Back to the structure and on again: the second tree is emptied and filled anew, so the edit
    // has to outlive that tree.
    wizard.previous();
    wizard.previous();
    wizard.next();
    wizard.next();
    EXPECT_EQ(wizard.lines(ObjectName::headerEditor), edited) << "a new trip from the structure keeps the edits";
    // Back to the source, which releases the parsed document. The next parse builds a new one, and
    // the edit has to be found again for it.
    wizard.previous();
    wizard.previous();
    wizard.previous();
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
    wizard.next();
    wizard.next();
    EXPECT_EQ(wizard.lines(ObjectName::headerEditor), edited) << "and so does a new parse of the text";
}

TEST(SampleRoad, OptionsKeepTheirStateForTheWindowsLife)
{
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    wizard.next();
    wizard.click(ObjectName::synthesizeBox);
    // Three steps back reach the source, where toNamingWithSampleRoot starts from.
    wizard.previous();
    wizard.previous();
    wizard.previous();
    wizard.toNamingWithSampleRoot();
    wizard.next();
    EXPECT_TRUE(wizard.find<QCheckBox>(ObjectName::synthesizeBox)->isChecked());
    EXPECT_FALSE(wizard.find<QCheckBox>(ObjectName::declareBox)->isChecked());
    EXPECT_FALSE(wizard.find<QCheckBox>(ObjectName::nullSafeBox)->isChecked());
    EXPECT_EQ(wizard.lines(ObjectName::sourceEditor), readGolden("code/sample_synthesize.m"));

    wizard.click(ObjectName::nullSafeBox);
    wizard.previous();
    wizard.next();
    EXPECT_TRUE(wizard.find<QCheckBox>(ObjectName::nullSafeBox)->isChecked());
    // No golden text exists for this pair of options, so the converter is run with the same two.
    // Its header goes to /dev/null, which leaves the source alone to compare.
    EXPECT_EQ(printed(wizard.lines(ObjectName::sourceEditor)),
              converterOutput(std::string(kSampleJSON), {"--autosynthesize", "--null-safe", "--header", "/dev/null"}));
}

TEST(SampleRoad, CodeMemosAreReadOnlyFixedWidthAndUnwrapped)
{
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    wizard.next();
    for (const char* name : {ObjectName::headerEditor, ObjectName::sourceEditor}) {
        auto* memo = wizard.find<QsciScintilla>(name);
        const QString before = memo->text();
        // Keys are really typed, because the read-only flag alone would not show that the text
        // withstands them.
        memo->setFocus();
        QTest::keyClicks(memo, "stray");
        EXPECT_EQ(memo->text(), before) << name;
        EXPECT_TRUE(memo->isReadOnly()) << name;
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(memo->selectedText(), before) << name << ": selectable by keyboard";
        // Narrow and wide letters take the same width only in a fixed-width font. The lexer's font
        // is asked because the lexer sets the style of the shown text.
        const QFontMetrics metrics(memo->lexer()->font(QsciLexerCPP::Default));
        EXPECT_EQ(metrics.horizontalAdvance("iiii"), metrics.horizontalAdvance("WWWW")) << name << ": fixed width";
        EXPECT_EQ(memo->wrapMode(), QsciScintilla::WrapNone) << name;
    }
}

}  // namespace

}  // namespace jsonvelmora
