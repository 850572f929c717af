// The find bar over the source and code memos, and Go to Line in the source.
#include "wizardharness.h"

#include "ui/findbar.h"
#include "ui/jsonsourceedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace jsonvelmora {

namespace {

// "Ann" and "ann" on the first and last lines, "Name" beside "name".
constexpr char kFixture[] = R"({"name": "Ann",
 "Name": "Bob",
 "nick": "ann"})";

using Key = std::pair<Qt::Key, Qt::KeyboardModifiers>;
// Plain Enter and F3 step to the next match, and with Shift to the previous one, which is what the
// cases below expect of them.
const Key kEnter{Qt::Key_Return, Qt::NoModifier};
const Key kShiftEnter{Qt::Key_Return, Qt::ShiftModifier};
const Key kF3{Qt::Key_F3, Qt::NoModifier};
const Key kShiftF3{Qt::Key_F3, Qt::ShiftModifier};

// Typed into the bar opened at the start of the text, then the keys; where the
// selection starts (line and column from 0) and what the bar says.
struct FindCase {
    // Names the case in printed parameters; nothing is looked up by it.
    const char* name;
    const char* typed;
    // True ticks the match case box before the text is typed, so the typing itself already
    // searches with the option on.
    bool matchCase;
    std::vector<Key> keys;
    // Not compared for the cases that expect "Not found": the test returns before it looks at line
    // and column.
    int line;
    int column;
    // Compared exactly, so an empty string demands that the bar says nothing, also after an
    // earlier message.
    const char* status;
};

// "ann" without case matches at (0, 10) and (2, 10). Typing selects the first, one Enter the
// second, and a second Enter finds nothing below and wraps to (0, 10). Shift+F3 from the first
// match wraps the other way, to (2, 10). "Name" without case is first found at (0, 2) in "name",
// so its Enter lands on (1, 2) without a wrap.
const FindCase kFindCases[] = {
    {"TypingFindsTheFirstMatch", "ann", false, {}, 0, 10, ""},
    {"EnterFindsTheNext", "ann", false, {kEnter}, 2, 10, ""},
    {"F3FindsTheNext", "ann", false, {kF3}, 2, 10, ""},
    {"NextWrapsToTheTop", "ann", false, {kEnter, kEnter}, 0, 10, "Wrapped to the top"},
    {"ShiftEnterFindsThePrevious", "ann", false, {kEnter, kShiftEnter}, 0, 10, ""},
    {"PreviousWrapsToTheBottom", "ann", false, {kShiftF3}, 2, 10, "Wrapped to the bottom"},
    {"MatchCaseSkipsOtherCapitals", "ann", true, {}, 2, 10, ""},
    {"MatchCaseNextWrapsToTheOnlyMatch", "Name", true, {kEnter}, 1, 2, "Wrapped to the top"},
    {"WithoutCaseNameFindsBoth", "Name", false, {kEnter}, 1, 2, ""},
    {"NotFoundSaysSo", "zed", false, {kEnter}, 0, 0, "Not found"},
    {"NotFoundWithCase", "ANN", true, {}, 0, 0, "Not found"},
};

// Chooses the memo that is searched: Source is on the first step, while Header needs the wizard
// walked to the code step.
enum class Memo { Source, Header };

// Googletest finds this overload through the tuple's template arguments, which live in this
// namespace, and a failing parameter is then printed by its case name and memo.
void PrintTo(const std::tuple<FindCase, Memo>& c, std::ostream* os)
{
    *os << std::get<0>(c).name << (std::get<1>(c) == Memo::Source ? " in the source" : " in the header");
}

// The memo holding the fixture with the caret at its start and the focus; the
// code memo is reached through the steps and given the fixture as its text.
QsciScintilla* prepareMemo(WizardHarness& wizard, Memo memo)
{
    // Done for both memos; for the header it happens before the walk through the steps, and the
    // header gets the fixture itself further down.
    wizard.setSource(QString::fromUtf8(kFixture));
    if (memo == Memo::Source) {
        wizard.source()->setCursorPosition(0, 0);
        wizard.source()->setFocus();
        return wizard.source();
    }
    wizard.toNamingWithSampleRoot();
    wizard.next();
    // A fatal ASSERT needs a function returning void, so a wrong step is recorded here and the
    // function goes on.
    EXPECT_EQ(wizard.step(), WizardStep::Code);
    auto* header = wizard.find<ExactTextEdit>(ObjectName::headerEditor);
    header->setUtf8Text(kFixture);
    // The cases count their matches from the top, so the caret has to be there before the bar
    // opens.
    header->setCursorPosition(0, 0);
    header->setFocus();
    return header;
}

class FindCases : public ::testing::TestWithParam<std::tuple<FindCase, Memo>> {};

// Runs one case on one memo: open the bar, set the option, type, press the keys, then compare the
// status, the selection and the focus. The status is checked first because it decides whether
// there is a match whose position can be compared.
TEST_P(FindCases, SelectTheMatchAndSayWhenWrappedOrNotFound)
{
    const auto& [c, memoKind] = GetParam();
    WizardHarness wizard;
    QsciScintilla* memo = prepareMemo(wizard, memoKind);
    wizard.press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(wizard.find<FindBar>(ObjectName::findBar)->isVisible());
    ASSERT_EQ(wizard.focus(), wizard.find<QLineEdit>(ObjectName::findField));
    if (c.matchCase)
        wizard.click(ObjectName::matchCaseBox);
    // Clicking the box can take the focus away from the field, and the text has to go into the
    // field.
    wizard.find<QLineEdit>(ObjectName::findField)->setFocus();
    wizard.type(QString::fromLatin1(c.typed));
    for (const auto& [key, modifiers] : c.keys)
        wizard.press(key, modifiers);
    int lineFrom = -1, indexFrom = -1, lineTo = -1, indexTo = -1;
    memo->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    const QString status = wizard.find<QLabel>(ObjectName::findStatus)->text();
    EXPECT_EQ(status, QString::fromLatin1(c.status));
    // With "ANN" and match case on, the first letter already matches the A of "Ann" at (0, 10),
    // while "AN" matches nowhere. The position therefore says nothing here, and the test settles
    // for the full text not being selected.
    if (status == QLatin1String("Not found")) {
        // What an earlier letter found may stay selected; the whole text is nowhere.
        EXPECT_NE(memo->selectedText(), QString::fromLatin1(c.typed));
        EXPECT_FALSE(wizard.find<QLabel>(ObjectName::findStatus)->styleSheet().isEmpty()) << "it does not stand out";
        return;
    }
    EXPECT_EQ(std::pair(lineFrom, indexFrom), std::pair(c.line, c.column));
    const Qt::CaseSensitivity cs = c.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    EXPECT_EQ(memo->selectedText().compare(QString::fromLatin1(c.typed), cs), 0) << memo->selectedText().toStdString();
    EXPECT_EQ(wizard.focus(), wizard.find<QLineEdit>(ObjectName::findField)) << "the focus left the bar";
}

// Pairs the 11 cases with both memos, which makes 22 tests. No name generator is given, so the
// tests are numbered and PrintTo tells which case one is.
INSTANTIATE_TEST_SUITE_P(Window, FindCases,
                         ::testing::Combine(::testing::ValuesIn(kFindCases),
                                            ::testing::Values(Memo::Source, Memo::Header)));

// Ctrl+F, the text typed into the bar, and Escape.
void findAndClose(WizardHarness& wizard, const char* text)
{
    // Opening the bar puts the focus in its field, so the text typed next lands there and not in
    // the memo.
    wizard.press(Qt::Key_F, Qt::ControlModifier);
    wizard.type(QString::fromLatin1(text));
    wizard.press(Qt::Key_Escape);
}

class FindBarMemos : public ::testing::TestWithParam<Memo> {};

TEST_P(FindBarMemos, EscapeClosesTheBarAndGivesTheFocusBack)
{
    WizardHarness wizard;
    QsciScintilla* memo = prepareMemo(wizard, GetParam());
    // "Bob" occurs once in the fixture, so the selection checked below can only come from this
    // search.
    findAndClose(wizard, "Bob");
    EXPECT_FALSE(wizard.find<FindBar>(ObjectName::findBar)->isVisible());
    EXPECT_EQ(wizard.focus(), memo);
    EXPECT_EQ(memo->selectedText(), QStringLiteral("Bob")) << "the match stays selected";
}

TEST_P(FindBarMemos, FindOpensWithTheSelectionOfOneLine)
{
    WizardHarness wizard;
    QsciScintilla* memo = prepareMemo(wizard, GetParam());
    auto* field = wizard.find<QLineEdit>(ObjectName::findField);
    memo->setSelection(1, 2, 1, 6);
    wizard.press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("Name"));
    EXPECT_EQ(field->selectedText(), QStringLiteral("Name")) << "typing replaces it";
    wizard.press(Qt::Key_Escape);
    // A selection over lines is no text to find: the field keeps what it had.
    memo->setSelection(0, 0, 2, 3);
    wizard.press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("Name"));
}

TEST_P(FindBarMemos, F3AfterTheBarClosedFindsTheTextAgain)
{
    WizardHarness wizard;
    QsciScintilla* memo = prepareMemo(wizard, GetParam());
    findAndClose(wizard, "ann");
    wizard.press(Qt::Key_F3);
    int line = -1, index = -1;
    memo->getCursorPosition(&line, &index);
    EXPECT_EQ(std::pair(line, index), std::pair(2, 13));
    EXPECT_TRUE(wizard.find<FindBar>(ObjectName::findBar)->isVisible());
}

// Presses F6 twice from the same memo, first with the bar hidden and then with it shown, so that
// the bar is the only difference between the two.
TEST_P(FindBarMemos, F6ReachesTheBarWhileItIsShown)
{
    WizardHarness wizard;
    prepareMemo(wizard, GetParam());
    // The last memo of the step, the pane before the bar's.
    QWidget* lastMemo = GetParam() == Memo::Source ? wizard.find<QWidget>(ObjectName::jsonEditor)
                                                   : wizard.find<QWidget>(ObjectName::sourceEditor);
    auto* field = wizard.find<QLineEdit>(ObjectName::findField);
    lastMemo->setFocus();
    wizard.press(Qt::Key_F6);
    EXPECT_NE(wizard.focus(), field) << "a hidden bar took the focus";
    lastMemo->setFocus();
    wizard.press(Qt::Key_F, Qt::ControlModifier);
    // Ctrl+F has moved the focus into the field; without going back to the memo, F6 would start
    // from the bar.
    lastMemo->setFocus();
    wizard.press(Qt::Key_F6);
    EXPECT_EQ(wizard.focus(), field);
}

INSTANTIATE_TEST_SUITE_P(Window, FindBarMemos, ::testing::Values(Memo::Source, Memo::Header));

// The code memo that last had the focus is the one searched.
TEST(FindBar, SearchesTheCodeMemoLastFocused)
{
    WizardHarness wizard;
    // The header gets the focus first and also contains "Bob", so a search that stuck to it would
    // find a match there and fail the last check.
    prepareMemo(wizard, Memo::Header);
    auto* implementation = wizard.find<ExactTextEdit>(ObjectName::sourceEditor);
    implementation->setUtf8Text("one\ntwo Bob\n");
    implementation->setFocus();
    wizard.press(Qt::Key_F, Qt::ControlModifier);
    wizard.type("Bob");
    EXPECT_EQ(implementation->selectedText(), QStringLiteral("Bob"));
    EXPECT_FALSE(wizard.find<ExactTextEdit>(ObjectName::headerEditor)->hasSelectedText());
}

TEST(FindBar, FindDoesNothingAtTheStructureAndNamingSteps)
{
    WizardHarness wizard;
    wizard.setSource(QString::fromUtf8(kFixture));
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
    // Follows the wizard's order, since the body ends by going to the next step. At both steps the
    // find and line keys must leave the bar hidden, the focus where it was and the step unchanged.
    for (WizardStep step : {WizardStep::Structure, WizardStep::Naming}) {
        ASSERT_EQ(wizard.step(), step);
        QWidget* focus = wizard.focus();
        for (const Key& key : {Key{Qt::Key_F, Qt::ControlModifier}, kF3, kShiftF3, Key{Qt::Key_L, Qt::ControlModifier}})
            wizard.press(key.first, key.second);
        EXPECT_FALSE(wizard.find<FindBar>(ObjectName::findBar)->isVisible());
        EXPECT_EQ(wizard.focus(), focus);
        EXPECT_EQ(wizard.step(), step);
        wizard.next();
    }
    // Checked after both steps: Ctrl+L was pressed on each and must not have asked for a line.
    EXPECT_TRUE(wizard.lineQuestions.empty());
}

QString numberedLines(int count)
{
    QString text = QStringLiteral("[\n");
    for (int i = 2; i < count; ++i)
        text += QStringLiteral("  %1,\n").arg(i);
    return text + QStringLiteral("  0]");
}

// The line asked for (or nothing: cancelled), and the line the caret is on after.
struct LineCase {
    const char* name;
    // Handed to the harness as its answer to the line question; nullopt stands for a cancelled
    // one.
    std::optional<int> answer;
    // Counted from 1, as the answer is.
    int caretLine;
    bool centred;  // the text's first and last lines cannot stand in the middle
};

class GoToLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(GoToLine, PutsTheCaretAtTheLineStartInTheMiddleOfTheView)
{
    const LineCase& c = GetParam();
    WizardHarness wizard;
    wizard.setSource(numberedLines(300));
    JsonSourceEdit* memo = wizard.source();
    memo->setCursorPosition(4, 3);
    memo->setFocus();
    // Has to be set before the key press, which asks the question and takes this answer.
    wizard.lineAnswer = c.answer;
    wizard.press(Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(wizard.lineQuestions.size(), 1U);
    EXPECT_EQ(wizard.lineQuestions[0], std::pair(5, 300)) << "starts at the caret's line, ends at the last";
    EXPECT_EQ(wizard.caret().line, c.caretLine);
    EXPECT_EQ(wizard.focus(), memo);
    // After a cancelled question the caret's line and the focus are all there is to check.
    if (!c.answer)
        return;
    EXPECT_EQ(wizard.caret().column, 1);
    const long first = memo->SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
    const long onScreen = memo->SendScintilla(QsciScintilla::SCI_LINESONSCREEN);
    ASSERT_GT(onScreen, 4);
    // Scintilla numbers lines from 0, the case from 1.
    const long shown = c.caretLine - 1;
    EXPECT_TRUE(first <= shown && shown < first + onScreen) << "first visible " << first << " of " << onScreen;
    if (c.centred) {
        EXPECT_LE(std::abs(first + onScreen / 2 - shown), 1) << "first visible " << first << " of " << onScreen;
    }
}

const LineCase kLineCases[] = {
    {"Middle", 150, 150, true},
    {"First", 1, 1, false},
    {"Last", 300, 300, false},
    {"PastTheEndGoesToTheLast", 1000, 300, false},
    {"Cancelled", std::nullopt, 5, false},
};

// These names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Window, GoToLine, ::testing::ValuesIn(kLineCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

}  // namespace

}  // namespace jsonvelmora
