// The window from the keyboard: where the focus starts and goes, Next from the
// keys, the mnemonics, and the name and type grid's keys.
#include "wizardharness.h"

#include "ui/jsonsourceedit.h"
#include "ui/windowlanguage.h"

#include "objc/codeoptions.h"
#include "structure/jsontreetag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <Qsci/qsciscintilla.h>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace jsonvelmora {

namespace {

// Nothing is clicked or pressed before the check, so the window itself has to give the memo the
// focus.
TEST(WindowKeys, TheSourceMemoHasTheFocusAtStartSoThatAPasteGoesIn)
{
    WizardHarness wizard;
    EXPECT_EQ(wizard.focus(), wizard.source());
}

// Each row: how the window is brought to the step, where the focus is put, the
// key, and the step the window is on afterwards.
struct NextKey {
    const char* name;
    // Must leave the focus on the control that is to receive the key, because the test presses it
    // without choosing a target.
    std::function<void(WizardHarness&)> prepare;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The same step as before the key means that Next was not pressed.
    WizardStep after;
};

void PrintTo(const NextKey& c, std::ostream* os)
{
    *os << c.name;
}

class NextKeys : public ::testing::TestWithParam<NextKey> {};

// Brings the window to the row's state, presses the key once and compares the step. Where the
// window stays on the source step, the text must also have changed, since a key that was merely
// lost would leave the step alone too.
TEST_P(NextKeys, PressNextOnlyWhereNoTextEditorTakesTheKey)
{
    const NextKey& c = GetParam();
    WizardHarness wizard;
    c.prepare(wizard);
    // Both are read after the preparation and before the key; later there would be nothing left to
    // compare with.
    const WizardStep before = wizard.step();
    const QString source = wizard.source()->text();
    wizard.press(c.key, c.modifiers);
    // Runs what the key press left in the event queue, so that a late change of step is seen as
    // well.
    QCoreApplication::processEvents();
    EXPECT_EQ(wizard.step(), c.after);
    if (c.after == before && before == WizardStep::Source) {
        EXPECT_NE(wizard.source()->text(), source) << "the memo took the key";
    }
}

// Next stays disabled on the structure step until something is chosen, so Root is chosen before
// the focus goes to the tree. A failing ASSERT returns from this helper alone, not from the test
// that called it.
void onStructureRoot(WizardHarness& wizard)
{
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
    wizard.structure()->setFocus();
}

// The grid shows what is chosen in the tree beside it, so Root is chosen before the grid gets the
// focus.
void onNamingGrid(WizardHarness& wizard)
{
    wizard.toNamingWithSampleRoot();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "Root"));
    wizard.grid()->setFocus();
}

// "students[]" is an array, for which the step offers the item class field; with Root chosen that
// field is passed over by the focus.
void inItemClassField(WizardHarness& wizard)
{
    wizard.toNamingWithSampleRoot();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "students[]"));
    wizard.find<QLineEdit>(ObjectName::itemClassField)->setFocus();
}

void inOpenCellEditor(WizardHarness& wizard)
{
    onNamingGrid(wizard);
    // Row 1, column 1 is a name cell, holding "term" in the sample. F2 acts on the current cell,
    // so the cell is set first.
    wizard.grid()->setCurrentIndex(wizard.grid()->model()->index(1, 1));
    wizard.press(Qt::Key_F2);
}

// Plain Return means Next in the tree and the grid, but belongs to the memo, the item class field
// and an open cell editor. Ctrl+Return means Next even from a cell editor. The last row enters the
// structure step and chooses nothing, so Next is disabled and the key must not get past it.
INSTANTIATE_TEST_SUITE_P(
    Keys, NextKeys,
    ::testing::Values(
        NextKey{"CtrlReturnInTheMemo", [](WizardHarness&) {}, Qt::Key_Return, Qt::ControlModifier,
                WizardStep::Structure},
        NextKey{"CtrlEnterInTheMemo", [](WizardHarness&) {}, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier,
                WizardStep::Structure},
        NextKey{"ReturnInTheMemoBreaksALine", [](WizardHarness&) {}, Qt::Key_Return, Qt::NoModifier,
                WizardStep::Source},
        NextKey{"ReturnInTheTree", onStructureRoot, Qt::Key_Return, Qt::NoModifier, WizardStep::Naming},
        NextKey{"ReturnInTheGrid", onNamingGrid, Qt::Key_Return, Qt::NoModifier, WizardStep::Code},
        NextKey{"ReturnInTheItemClassField", inItemClassField, Qt::Key_Return, Qt::NoModifier, WizardStep::Naming},
        NextKey{"ReturnInACellEditor", inOpenCellEditor, Qt::Key_Return, Qt::NoModifier, WizardStep::Naming},
        NextKey{"CtrlReturnInACellEditor", inOpenCellEditor, Qt::Key_Return, Qt::ControlModifier, WizardStep::Code},
        NextKey{"CtrlReturnOnADisabledNext", [](WizardHarness& wizard) { wizard.next(); }, Qt::Key_Return,
                Qt::ControlModifier, WizardStep::Structure}),
    [](const ::testing::TestParamInfo<NextKey>& info) { return std::string(info.param.name); });

// Walks through the steps with Next alone and never sets the focus itself, so what is checked is
// where the step puts it.
TEST(WindowKeys, EachStepPutsTheFocusOnItsFirstControl)
{
    WizardHarness wizard;
    wizard.next();
    EXPECT_EQ(wizard.focus(), wizard.structure());
    // Without a chosen node Next is disabled and the walk would end here.
    ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
    wizard.next();
    EXPECT_EQ(wizard.focus(), wizard.selectedStructure());
    wizard.next();
    EXPECT_EQ(wizard.focus(), wizard.find<QWidget>(ObjectName::headerEditor));
}

// A mnemonic presses its button as a click would, once the button's press shows.
TEST(WindowKeys, AltWithTheUnderlinedLetterPressesNextAndPrevious)
{
    WizardHarness wizard;
    wizard.press(Qt::Key_N, Qt::AltModifier);
    // Waiting is needed because the click follows the key only after the button has been shown
    // pressed. The next key must not be sent before the step has changed, or it would meet the old
    // step's controls.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.step() == WizardStep::Structure; }));
    wizard.press(Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.step() == WizardStep::Source; }));
    wizard.press(Qt::Key_W, Qt::AltModifier);
    // Read from the memo and not from the box, so the test also covers that the box acts on the
    // memo.
    EXPECT_TRUE(QTest::qWaitFor([&] { return wizard.source()->wrapMode() == QsciScintilla::WrapNone; }));
}

// Leaves the cell without Return or Tab: Ctrl+Return goes to the next step while the editor is
// still open. The typed name must have reached the tag of row 1 by then.
TEST(WindowKeys, NextFromTheKeyboardKeepsTheEditOfAnOpenCell)
{
    WizardHarness wizard;
    inOpenCellEditor(wizard);
    wizard.type("semester");
    wizard.press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(wizard.step(), WizardStep::Code);
    EXPECT_EQ(wizard.editingTags().at(1)->generatedName, "semester");
}

// The grid of the sample's Root, the focus on one of its cells.
class GridKeys : public ::testing::Test {
protected:
    // The helper's ASSERT would otherwise end only the helper. A fatal failure in SetUp makes
    // googletest skip the test body, which would be working on a grid that is not ready.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(onNamingGrid(m_wizard)); }
    // Moves the current cell but not the focus, so a test that has left the grid must give it the
    // focus again first.
    void at(int row, int column) { m_wizard.grid()->setCurrentIndex(m_wizard.grid()->model()->index(row, column)); }
    // isAncestorOf counts the grid itself.
    bool editing() const
    {
        // An open editor is a widget inside the grid that has the focus. The first half rules out
        // the grid itself, which has the focus while cells are merely walked over.
        return m_wizard.focus() != m_wizard.grid() && m_wizard.grid()->isAncestorOf(m_wizard.focus());
    }
    // Takes columns 0 to 3 row by row, so cell (2, 1) is entry 9. Comparing two such lists shows a
    // change in any of these cells, not just in the one a test touched; column 4 is not part of
    // it.
    QStringList cells() const
    {
        QStringList all;
        for (int row = 0; row < m_wizard.rows(); ++row) {
            for (int column = 0; column < 4; ++column)
                all.append(m_wizard.cell(row, column));
        }
        return all;
    }

    // Googletest builds a new fixture for each test, so edits made in one never reach another.
    WizardHarness m_wizard;
};

struct ArrowCase {
    const char* name;
    // Row and column, both counted from 0, here and in the expected end cell.
    std::pair<int, int> from;
    std::vector<Qt::Key> keys;
    std::pair<int, int> to;
};

void PrintTo(const ArrowCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes the prepared grid from GridKeys and adds the parameter through the interface class,
// because TestWithParam would bring in a second Test base.
class GridArrows : public GridKeys, public ::testing::WithParamInterface<ArrowCase> {};

// The cells are recorded before the first key and compared after the last: an arrow that changed a
// value on its way would be caught even if it ended on the right cell.
TEST_P(GridArrows, MoveBetweenCellsWithoutEditing)
{
    const ArrowCase& c = GetParam();
    const QStringList before = cells();
    at(c.from.first, c.from.second);
    for (const Qt::Key key : c.keys)
        m_wizard.press(key);
    EXPECT_EQ(m_wizard.currentCell(), c.to);
    EXPECT_FALSE(editing());
    EXPECT_EQ(cells(), before);
}

// Two of the cases walk through the type and storage columns, whose editors offer lists. There Up
// and Down must go to another row and not to another entry: from (0, 2), two Downs end at (2, 2).
INSTANTIATE_TEST_SUITE_P(
    Keys, GridArrows,
    ::testing::Values(ArrowCase{"DownTwiceOnTheRootsType", {0, 2}, {Qt::Key_Down, Qt::Key_Down}, {2, 2}},
                      ArrowCase{"UpOnAStorage", {3, 3}, {Qt::Key_Up}, {2, 3}},
                      ArrowCase{"RightIntoAType", {1, 1}, {Qt::Key_Right}, {1, 2}},
                      ArrowCase{"LeftToTheJsonName", {1, 1}, {Qt::Key_Left}, {1, 0}}),
    [](const ::testing::TestParamInfo<ArrowCase>& info) { return std::string(info.param.name); });

// Goes through the name, type and storage cells of row 3. No key opens the editor beforehand: the
// first letter has to open it and still be part of the text, or the cell would end up as "yped".
TEST_F(GridKeys, TypingOpensTheEditorOverTheValueAndEnterKeepsIt)
{
    // The storage column takes only a storage attribute.
    for (const auto& [column, text] : {std::pair{1, "typed"}, std::pair{2, "typed"}, std::pair{3, "weak"}}) {
        at(3, column);
        m_wizard.type(text);
        ASSERT_TRUE(editing()) << column;
        m_wizard.press(Qt::Key_Return);
        // The editor may close only after the key press has returned, so pending events run before
        // the checks.
        QCoreApplication::processEvents();
        EXPECT_FALSE(editing()) << column;
        EXPECT_EQ(m_wizard.cell(3, column), text) << column;
    }
}

// The editor must start from the cell's present value, where typing replaces it.
TEST_F(GridKeys, F2OpensTheEditorWithTheValue)
{
    at(1, 1);
    m_wizard.press(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(m_wizard.focus());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "term");
}

// Also a text that is an entry of the list: the combo must not take it for a pick.
TEST_F(GridKeys, EscapeGivesBackTheValueOfBeforeTheEdit)
{
    // Covers the whole grid, so the final comparison also catches an edit that ended up in a
    // neighbouring cell.
    const QStringList before = cells();
    const std::pair<int, const char*> edits[] = {{1, "zzz"}, {2, "NSNumber"}, {3, "weak"}};
    for (const auto& [column, text] : edits) {
        at(2, column);
        m_wizard.type(text);
        ASSERT_TRUE(editing()) << column;
        m_wizard.press(Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(editing()) << column;
        // The focus has to be back on the grid itself; the next round types into it again.
        EXPECT_EQ(m_wizard.focus(), m_wizard.grid()) << column;
    }
    EXPECT_EQ(cells(), before);
}

// Opens the root's type cell with F2 and leaves the list closed. Wheel turns must not change the
// entry, and Down must go to the cell below with the type still "TRoot".
TEST_F(GridKeys, AClosedComboIgnoresTheWheelAndLeavesArrowsToTheGrid)
{
    at(0, 2);
    m_wizard.press(Qt::Key_F2);
    auto* combo = qobject_cast<QComboBox*>(m_wizard.focus());
    ASSERT_NE(combo, nullptr);
    // With a single entry the wheel could change nothing, and the checks below would pass without
    // proving anything.
    ASSERT_GT(combo->count(), 1);
    const QPoint middle = combo->rect().center();
    // One notch down, up and down again. Wherever "TRoot" stands in a list of several entries, one
    // of the two directions has a neighbour to move to, so a combo that took the wheel would show
    // it.
    for (const int turn : {-120, 120, -120}) {
        QWheelEvent wheel(middle, combo->mapToGlobal(middle), QPoint(), QPoint(0, turn), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Sent straight to the combo, so the result does not depend on where the mouse pointer is.
        QApplication::sendEvent(combo, &wheel);
        EXPECT_EQ(combo->currentText(), "TRoot");
    }
    m_wizard.press(Qt::Key_Down);
    EXPECT_EQ(m_wizard.currentCell(), std::pair(1, 2));
    EXPECT_EQ(m_wizard.editingTags().at(0)->generatedType, "TRoot");
}

// Starts one cell before the end and one after the beginning, so that both the step inside the
// grid and the step out of it are seen. Forward goes from column 3 to 4 and then to Previous; back
// goes from (0, 1) to (0, 0) and then to the tree.
TEST_F(GridKeys, TabWalksTheCellsAndLeavesTheGridAtItsEnds)
{
    at(m_wizard.rows() - 1, 3);
    m_wizard.press(Qt::Key_Tab);
    EXPECT_EQ(m_wizard.currentCell(), std::pair(m_wizard.rows() - 1, 4));
    EXPECT_EQ(m_wizard.focus(), m_wizard.grid());
    m_wizard.press(Qt::Key_Tab);
    EXPECT_EQ(m_wizard.focus(), m_wizard.find<QWidget>(ObjectName::previousButton));

    // Tab has just moved the focus to the button, and setting the current cell does not bring it
    // back.
    m_wizard.grid()->setFocus();
    at(0, 1);
    m_wizard.press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(m_wizard.currentCell(), std::pair(0, 0));
    m_wizard.press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(m_wizard.focus(), m_wizard.selectedStructure()) << "the item class field of no array is skipped";
}

// In the middle of the grid Tab keeps the text and goes to the next cell without opening an editor
// there. In the last cell there is no next one, so it must keep the text and leave the grid.
TEST_F(GridKeys, TabOutOfAnOpenEditorCommitsItAndMovesOn)
{
    at(1, 1);
    m_wizard.type("semester");
    m_wizard.press(Qt::Key_Tab);
    EXPECT_EQ(m_wizard.cell(1, 1), "semester");
    EXPECT_EQ(m_wizard.currentCell(), std::pair(1, 2));
    EXPECT_FALSE(editing());

    // Column 4 is the last one, so this is the cell from which Tab leaves the grid.
    at(m_wizard.rows() - 1, 4);
    m_wizard.press(Qt::Key_F2);
    m_wizard.type("optional");
    m_wizard.press(Qt::Key_Tab);
    EXPECT_EQ(m_wizard.cell(m_wizard.rows() - 1, 4), "optional");
    EXPECT_EQ(m_wizard.focus(), m_wizard.find<QWidget>(ObjectName::previousButton));
}

}  // namespace

namespace {

// F6 and Shift+F6 go from pane to pane of a step, around. Each row: how the
// window is brought to the step (the focus where the step puts it), and the
// controls F6 reaches one after another, back to where it started.
struct PaneRoad {
    const char* name;
    std::function<void(WizardHarness&)> reach;
    // The first entry is the control that has the focus once reach is done. The way back to it is
    // not listed, as the test goes around by itself.
    std::vector<const char*> road;
};

void PrintTo(const PaneRoad& c, std::ostream* os)
{
    *os << c.name;
}

class PaneRoads : public ::testing::TestWithParam<PaneRoad> {};

// Goes once around in each direction, comparing the focus by object name after every key. The way
// back starts where the way forward ended, at the first control.
TEST_P(PaneRoads, F6GoesAroundThePanesAndShiftF6Back)
{
    const PaneRoad& c = GetParam();
    WizardHarness wizard;
    c.reach(wizard);
    QCoreApplication::processEvents();
    ASSERT_NE(wizard.focus(), nullptr);
    ASSERT_EQ(wizard.focus()->objectName().toStdString(), c.road.front());
    // Runs up to and including the size, so the last press closes the circle: with three controls
    // the expected entries are 1, 2 and 0.
    for (std::size_t i = 1; i <= c.road.size(); ++i) {
        wizard.press(Qt::Key_F6);
        ASSERT_NE(wizard.focus(), nullptr);
        EXPECT_EQ(wizard.focus()->objectName().toStdString(), c.road[i % c.road.size()]) << "F6 number " << i;
    }
    for (std::size_t i = 1; i <= c.road.size(); ++i) {
        wizard.press(Qt::Key_F6, Qt::ShiftModifier);
        ASSERT_NE(wizard.focus(), nullptr);
        // The same circle backwards: with three controls i = 1, 2, 3 gives the entries 2, 1 and 0.
        EXPECT_EQ(wizard.focus()->objectName().toStdString(), c.road[(c.road.size() - i) % c.road.size()])
            << "Shift+F6 number " << i;
    }
}

// Puts the focus on the tree after the choice, since both naming roads begin there.
void namingWith(WizardHarness& wizard, const char* node)
{
    wizard.toNamingWithSampleRoot();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), node));
    wizard.selectedStructure()->setFocus();
}

// The button row counts as one pane, entered at a single button. The two naming rows differ by
// what is chosen: for "students[]" the item class field is a pane of its own between the tree and
// the grid, for Root it is left out.
INSTANTIATE_TEST_SUITE_P(
    Steps, PaneRoads,
    ::testing::Values(PaneRoad{"Source",
                               [](WizardHarness&) {},
                               {ObjectName::jsonEditor, ObjectName::nextButton, ObjectName::wordWrapBox}},
                      PaneRoad{"Structure",
                               [](WizardHarness& wizard) {
                                   wizard.next();
                                   // Next is on this road and can take the focus only when it is
                                   // enabled, which needs a chosen node.
                                   ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
                               },
                               {ObjectName::structureTree, ObjectName::nextButton, ObjectName::allItemsBox}},
                      PaneRoad{"NamingAnObject",
                               [](WizardHarness& wizard) { namingWith(wizard, "Root"); },
                               {ObjectName::chosenTree, ObjectName::nameTypeGrid, ObjectName::nextButton}},
                      PaneRoad{"NamingAnArrayOfObjects",
                               [](WizardHarness& wizard) { namingWith(wizard, "students[]"); },
                               {ObjectName::chosenTree, ObjectName::itemClassField, ObjectName::nameTypeGrid,
                                ObjectName::nextButton}},
                      // Next is off on the last step: the button row is entered at Previous.
                      PaneRoad{"Code",
                               [](WizardHarness& wizard) {
                                   wizard.toNamingWithSampleRoot();
                                   wizard.next();
                               },
                               {ObjectName::headerEditor, ObjectName::sourceEditor, ObjectName::previousButton,
                                ObjectName::synthesizeBox}}),
    [](const ::testing::TestParamInfo<PaneRoad>& info) { return std::string(info.param.name); });

// A tree's label has a mnemonic: from the grid (or any control of the step) one
// key reaches the tree, where Shift+Tab would walk back through every cell.
TEST(WindowKeys, TheTreesAreReachedByTheirMnemonics)
{
    WizardHarness wizard;
    wizard.next();
    // Moves the focus off the tree, where the step had put it; otherwise the check would pass
    // without the key doing anything.
    wizard.find<QWidget>(ObjectName::allItemsBox)->setFocus();
    // A label's mnemonic hands the focus to its buddy at once, so no waiting is needed as it is
    // for a button's click.
    wizard.press(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(wizard.focus(), wizard.structure());
    ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "Root"));
    wizard.grid()->setFocus();
    // Leaves the current cell inside the grid, away from where the grid was entered.
    wizard.press(Qt::Key_Right);
    wizard.press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(wizard.focus(), wizard.selectedStructure());
}

// The letter Alt goes with in a control's text ("Fix &all", "全部修复(&A)"), in
// capitals; nothing for a text without one ("&&" is an ampersand).
QChar mnemonic(const QString& text)
{
    // Goes on two characters after a doubled ampersand, so its second half is not taken for the
    // start of a mnemonic. In "a&&&b" the pair at 1 is skipped and the ampersand at 3 gives B. One
    // at the very end has no letter after it and ends the search.
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'&', at + 2)) {
        if (text[at + 1] != u'&')
            return text[at + 1].toUpper();
    }
    return {};
}

// The controls Alt reaches on the step shown, by their letters: buttons and
// boxes, labels with a buddy, the menu bar's menus.
std::multimap<QChar, QString> shownMnemonics(const QWidget& window)
{
    // A multimap, because two controls with the same letter are what the caller looks for; a plain
    // map would keep just the first.
    std::multimap<QChar, QString> shown;
    const auto add = [&shown](const QString& text, const QString& control) {
        if (const QChar letter = mnemonic(text); !letter.isNull())
            shown.emplace(letter, control);
    };
    // The search covers the whole window, including steps that are not shown, so hidden controls
    // are left out. Their letters may well be used again on another step.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            add(button->text(), button->objectName());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Without a buddy a label has nothing to give the focus to, so its letter does not count.
        if (label->isVisible() && label->buddy() != nullptr)
            add(label->text(), label->objectName());
    }
    // Menus are listed by their text in place of an object name. The window must have a menu bar,
    // as the result of the search is used unchecked.
    for (const QAction* menu : window.findChild<QMenuBar*>()->actions())
        add(menu->text(), menu->text());
    return shown;
}

// Uses EXPECT throughout, so one run reports each clash on a step, with the names of the controls
// involved.
void expectNoMnemonicTwice(const QWidget& window, const std::string& step)
{
    const std::multimap<QChar, QString> shown = shownMnemonics(window);
    // Guards the loop below, which would pass without a single check if no mnemonics were
    // collected.
    EXPECT_GE(shown.size(), 4u) << step;
    // Jumps from letter to letter: upper_bound gives the first entry of the next letter, so a
    // shared letter is reported once and not once per control.
    for (auto it = shown.begin(); it != shown.end(); it = shown.upper_bound(it->first)) {
        const auto [first, last] = shown.equal_range(it->first);
        QStringList controls;
        for (auto control = first; control != last; ++control)
            controls.append(control->second);
        EXPECT_EQ(controls.size(), 1) << step << ": Alt+" << QString(it->first).toStdString() << " reaches "
                                      << controls.join(", ").toStdString();
    }
}

// One letter reaches one control on every step, with the find bar open where
// there is one, in each language: Alt with a letter two controls share only
// moves the focus between them.
TEST(WindowKeys, NoTwoControlsOfAStepShareAMnemonic)
{
    for (const QString& language : windowLanguages()) {
        // Must come before the wizard, so that the window is built in this language. Being
        // declared first, it is also destroyed last and outlasts the window.
        const WindowLanguage shown(language);
        const std::string in = " (" + language.toStdString() + ")";
        WizardHarness wizard;
        wizard.press(Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(wizard.find<QWidget>(ObjectName::findBar)->isVisible());
        expectNoMnemonicTwice(wizard.window(), "source" + in);
        wizard.next();
        expectNoMnemonicTwice(wizard.window(), "structure" + in);
        ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
        wizard.next();
        // With an array chosen the step shows the item class field, so its mnemonic is compared
        // with the others as well.
        ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "students[]"));
        expectNoMnemonicTwice(wizard.window(), "naming" + in);
        wizard.next();
        // Opened again for the code step, as the bar adds its own letters to those of the options
        // there.
        wizard.press(Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(wizard.find<QWidget>(ObjectName::findBar)->isVisible());
        expectNoMnemonicTwice(wizard.window(), "code" + in);
    }
}

// With the find bar open on the code step, each option's letter ticks its box
// (and once more unticks it) where the find bar's letters do not reach it.
TEST(WindowKeys, TheCodeOptionsTickByTheirMnemonicsWithTheFindBarOpen)
{
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    wizard.next();
    wizard.press(Qt::Key_F, Qt::ControlModifier);
    for (const CodeOption& option : kCodeOptions) {
        // A box's object name is the option's key followed by "Box", so an option added to
        // kCodeOptions is covered here once its box is named that way.
        const std::string name = std::string(option.key) + "Box";
        auto* box = wizard.find<QCheckBox>(name.c_str());
        // Read from the box's own text, so a changed caption needs no change here.
        const QChar letter = mnemonic(box->text());
        ASSERT_FALSE(letter.isNull()) << name;
        SCOPED_TRACE(name);
        // A mnemonic clicks a box a moment after the key, as a click it shows.
        const bool before = box->isChecked();
        const auto ticked = [box] { return box->isChecked(); };
        // Qt's key codes for A to Z equal the capitals' character codes, and mnemonic() returns
        // capitals, so the cast gives the right key.
        wizard.press(static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticked() != before; }, 1000));
        // The second press brings the box back to its first state, so the next option is tried
        // with the others as they were at the start.
        wizard.press(static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticked() == before; }, 1000));
    }
}

}  // namespace

}  // namespace jsonvelmora
