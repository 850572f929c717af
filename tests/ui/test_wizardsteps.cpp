// The step machine and the two structure views of the real window.
#include "wizardharness.h"

#include "ui/jsonsourceedit.h"
#include "ui/structureview.h"

#include "json/valuekind.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace jsonvelmora {

namespace {

// The text a new window opens with. Many row counts in these tests rest on its shape: six members
// at the top, two in teachers, five in the first student.
const QString kSample = QString::fromUtf8(
    R"({"term":"第一学期","grade":3,"class":2,"teachers":{"math":"王老师", "english":"李老师"},"slogans":["好好学习，天天向上","知识就是力量","三年二班最棒"],"students":[{"name":"张三","age":17,"address":"西湖区","gender":"男","subjects":["数学","语文"]},{"name":"李四","age":18,"address":"上城区","gender":"女","subjects":["数学","语文","英语"]}]})");

// Every index of a view's model, parents first.
QModelIndexList allIndexes(const QAbstractItemModel& model)
{
    // The invalid index stands for the model's hidden top and is not returned itself. Pending
    // works as a stack, so siblings come together but the last sibling's children come first: for
    // a root with a{x} and b{y} the order is root, a, b, y, x. Only column 0 is walked.
    QModelIndexList all;
    QModelIndexList pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeLast();
        for (int row = 0; row < model.rowCount(parent); ++row) {
            all.append(model.index(row, 0, parent));
            pending.append(all.last());
        }
    }
    return all;
}

TEST(WizardStart, ShowsTheSampleOnTheSourceStep)
{
    WizardHarness wizard;
    EXPECT_EQ(wizard.window().windowTitle(), "JSONVelmora by Tarnek");
    EXPECT_EQ(wizard.window().size(), QSize(924, 662));
    EXPECT_EQ(wizard.source()->text(), kSample);
    // QString counts UTF-16 units, so each Chinese character of the sample counts as one here and
    // not as its three UTF-8 bytes.
    EXPECT_EQ(wizard.source()->text().size(), 288);
    // Word wrap breaks the text only on screen; the document still has a single line.
    EXPECT_EQ(wizard.source()->lines(), 1);
    EXPECT_EQ(wizard.source()->wrapMode(), QsciScintilla::WrapWord);
    EXPECT_TRUE(wizard.find<QCheckBox>(ObjectName::wordWrapBox)->isChecked());
    EXPECT_EQ(wizard.step(), WizardStep::Source);
    EXPECT_EQ(wizard.frontPanel(), ObjectName::sourcePanel);
    EXPECT_EQ(wizard.listRow(), 0);
    EXPECT_FALSE(wizard.previousEnabled());
    EXPECT_TRUE(wizard.nextEnabled());
}

TEST(WizardStart, StepListHoldsTheFourStepsAndTakesNoClicks)
{
    WizardHarness wizard;
    auto* list = wizard.find<QListWidget>(ObjectName::stepList);
    // The order has to be that of the WizardStep values, since the step table below compares the
    // list's row with the step cast to int.
    const QStringList texts{"Source JSON", "Structure", "Names and Types", "Code"};
    ASSERT_EQ(list->count(), texts.size());
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_EQ(list->item(i)->text(), texts[i]);
        EXPECT_EQ(list->visualItemRect(list->item(i)).height(), 30) << i;
    }
    // Through the window, as the platform delivers a click, so that hit-testing takes part.
    const QPoint onItem = list->viewport()->mapTo(&wizard.window(), list->visualItemRect(list->item(2)).center());
    // The click lands on "Names and Types", so a list that took it would move the current row to
    // 2.
    QTest::mouseClick(wizard.window().windowHandle(), Qt::LeftButton, {}, onItem);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(wizard.step(), WizardStep::Source);
    EXPECT_EQ(wizard.frontPanel(), ObjectName::sourcePanel);
}

TEST(WizardStart, WordWrapFollowsTheBox)
{
    WizardHarness wizard;
    // The box starts ticked, so the first click turns wrapping off and the second turns it on
    // again.
    wizard.click(ObjectName::wordWrapBox);
    EXPECT_EQ(wizard.source()->wrapMode(), QsciScintilla::WrapNone);
    wizard.click(ObjectName::wordWrapBox);
    EXPECT_EQ(wizard.source()->wrapMode(), QsciScintilla::WrapWord);
}

// One row of the step table: how to get to the step before, the button, and
// what the window shows afterwards.
struct StepRow {
    const char* name;
    // Takes a new window to the step on which the button is then clicked. It does nothing where
    // the test begins on the source step.
    std::function<void(WizardHarness&)> reach;
    const char* button;
    // For a disabled button this is the step the window is already on, as the click must change
    // nothing.
    WizardStep after;
    // Whether Previous and Next are enabled after the click, not before it.
    bool previous;
    bool next;
    const char* panel;
};

// Without this GoogleTest would print the bytes of the struct, std::function included.
void PrintTo(const StepRow& row, std::ostream* os)
{
    *os << row.name;
}

// No node is chosen here, so Next stays disabled on the step this reaches.
void toStructure(WizardHarness& w)
{
    w.next();
}
void toStructureWithRoot(WizardHarness& w)
{
    w.next();
    // ASSERT leaves only this helper, which is why it returns void. The calling test goes on with
    // the failure recorded, and its own checks then run on a window without a root.
    ASSERT_TRUE(w.choose(w.structure(), "Root"));
}
void toNaming(WizardHarness& w)
{
    w.toNamingWithSampleRoot();
}
void toCode(WizardHarness& w)
{
    w.toNamingWithSampleRoot();
    w.next();
}

class StepTable : public ::testing::TestWithParam<StepRow> {};

TEST_P(StepTable, ButtonLeadsToTheStepWithItsButtonsPanelAndListItem)
{
    const StepRow& row = GetParam();
    WizardHarness wizard;
    // The row's way is walked first and only the click after it is under test, so a failure in
    // getting there shows up as a failure of the helper's own assertion or of a wrong step.
    row.reach(wizard);
    wizard.click(row.button);
    EXPECT_EQ(wizard.step(), row.after);
    // The list's rows and the enumerators of WizardStep share one numbering; this cast breaks if
    // either is reordered alone.
    EXPECT_EQ(wizard.listRow(), static_cast<int>(row.after));
    EXPECT_EQ(wizard.frontPanel(), row.panel);
    EXPECT_EQ(wizard.previousEnabled(), row.previous);
    EXPECT_EQ(wizard.nextEnabled(), row.next);
}

// SourceNext ends with Next disabled because a fresh parse has no root chosen, while
// NamingPrevious ends with it enabled because the earlier choice is kept. The last argument makes
// the test names from the name field, so these may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, StepTable,
                         ::testing::Values(StepRow{"SourceNext", [](WizardHarness&) {}, ObjectName::nextButton,
                                                   WizardStep::Structure, true, false, ObjectName::structurePanel},
                                           StepRow{"StructureNext", toStructureWithRoot, ObjectName::nextButton,
                                                   WizardStep::Naming, true, true, ObjectName::namingPanel},
                                           StepRow{"NamingNext", toNaming, ObjectName::nextButton, WizardStep::Code,
                                                   true, false, ObjectName::codePanel},
                                           StepRow{"CodeNextIsDisabled", toCode, ObjectName::nextButton,
                                                   WizardStep::Code, true, false, ObjectName::codePanel},
                                           StepRow{"SourcePreviousIsDisabled", [](WizardHarness&) {},
                                                   ObjectName::previousButton, WizardStep::Source, false, true,
                                                   ObjectName::sourcePanel},
                                           StepRow{"StructurePrevious", toStructure, ObjectName::previousButton,
                                                   WizardStep::Source, false, true, ObjectName::sourcePanel},
                                           StepRow{"NamingPrevious", toNaming, ObjectName::previousButton,
                                                   WizardStep::Structure, true, true, ObjectName::structurePanel},
                                           StepRow{"CodePrevious", toCode, ObjectName::previousButton,
                                                   WizardStep::Naming, true, true, ObjectName::namingPanel}),
                         [](const ::testing::TestParamInfo<StepRow>& info) { return std::string(info.param.name); });

TEST(StepWork, NextFromTheSourceParsesTheMemoAndShowsRootExpanded)
{
    WizardHarness wizard;
    wizard.next();
    // The document keeps the text as UTF-8, hence the conversion of the sample before comparing.
    EXPECT_EQ(wizard.document().sourceJSONText, kSample.toStdString());
    QTreeView* tree = wizard.structure();
    ASSERT_EQ(tree->model()->rowCount(), 1);
    const QModelIndex root = tree->model()->index(0, 0);
    EXPECT_EQ(root.data().toString(), "Root");
    EXPECT_TRUE(tree->isExpanded(root));
    EXPECT_EQ(tree->model()->rowCount(root), 6);
    // Only the root may be open. The walk covers every depth, so a nested object such as teachers
    // left open would be caught too.
    for (const QModelIndex& index : allIndexes(*tree->model())) {
        if (index != root) {
            EXPECT_FALSE(tree->isExpanded(index)) << index.data().toString().toStdString();
        }
    }
    EXPECT_TRUE(tree->alternatingRowColors());
    EXPECT_FALSE(wizard.find<QLabel>(ObjectName::parseFailureLine)->isVisible());
}

TEST(StepWork, ReadAllItemsShowsTheMembersOfEveryItemAndBack)
{
    WizardHarness wizard;
    // The two items differ on purpose: the first has only x, the second adds y. Reading the first
    // item alone gives x; reading all gives x and y, with x listed once.
    wizard.setSource(QStringLiteral(R"({"a":[{"x":1},{"x":2,"y":"later"}]})"));
    wizard.next();
    // Model and indexes are fetched at each call, because reading the document anew rebuilds the
    // tree and indexes from before must not be used after that. The array is the first child of
    // Root.
    const auto itemMembers = [&] {
        QStringList names;
        const QAbstractItemModel& model = *wizard.structure()->model();
        const QModelIndex array = model.index(0, 0, model.index(0, 0));
        for (int row = 0; row < model.rowCount(array); ++row)
            names << model.index(row, 0, array).data().toString();
        return names;
    };
    EXPECT_EQ(itemMembers(), QStringList{"x"});
    auto* box = wizard.find<QCheckBox>(ObjectName::allItemsBox);
    ASSERT_NE(box, nullptr);
    // The box is reached by its keyboard shortcut here, and by a direct click further down.
    wizard.press(Qt::Key_I, Qt::AltModifier);
    // Events are processed until the box turns or the wait runs out, so the test does not depend
    // on the shortcut taking effect at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->isChecked(); }));
    EXPECT_TRUE(wizard.document().parseOptions.allItems);
    EXPECT_EQ(wizard.step(), WizardStep::Structure);
    EXPECT_EQ(itemMembers(), (QStringList{"x", "y"}));
    // The choice holds for the window's life: the next parse reads all items too.
    wizard.previous();
    wizard.next();
    EXPECT_EQ(itemMembers(), (QStringList{"x", "y"}));
    box->click();
    EXPECT_EQ(itemMembers(), QStringList{"x"});
    // A node chosen before the document is read anew stays chosen, and Next with it.
    ASSERT_TRUE(wizard.choose(wizard.structure(), "a[]"));
    box->click();
    ASSERT_NE(wizard.window().rootCandidate(), nullptr);
    // The tag holds the plain key; the brackets are added only to the text shown in the tree,
    // which is "a[]" below.
    EXPECT_EQ(wizard.window().rootCandidate()->key, "a");
    EXPECT_TRUE(wizard.nextEnabled());
    // The tree's selection is checked apart from the candidate, since the two could drift apart
    // when the tree is rebuilt.
    const QModelIndexList selected = wizard.structure()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().data().toString(), "a[]");
}

TEST(StepWork, NextFromTheStructureFillsTheSecondTreeWithDefaultsAndShowsTheRootsMembers)
{
    WizardHarness wizard;
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.structure(), "teachers"));
    wizard.next();
    QTreeView* tree = wizard.selectedStructure();
    ASSERT_EQ(tree->model()->rowCount(), 1);
    const QModelIndex top = tree->model()->index(0, 0);
    EXPECT_EQ(top.data().toString(), "teachers");
    EXPECT_EQ(tree->model()->rowCount(top), 2);
    // Nothing was picked in the second tree by the test; entering the step selects its top node,
    // and the grid follows that selection.
    EXPECT_EQ(tree->selectionModel()->selectedRows(), QModelIndexList{top});
    EXPECT_EQ(wizard.rows(), 3) << "the root and its two members, without a pick";
    ASSERT_TRUE(wizard.choose(tree, "math"));
    // Column 2 is the type, and math holds a string. Row 0 is the chosen node itself.
    EXPECT_EQ(wizard.cell(0, 2), "NSString") << "the second walk's tags hold defaults";
}

TEST(StepWork, PreviousFromTheStructureEmptiesTheTreeAndReleasesTheDocument)
{
    WizardHarness wizard;
    wizard.next();
    wizard.previous();
    EXPECT_EQ(wizard.structure()->model()->rowCount(), 0);
    // Only the parsed document goes; the text in the memo stays, so that Next can parse it again.
    EXPECT_FALSE(wizard.document().jsonObject);
    EXPECT_EQ(wizard.source()->text(), kSample);
}

TEST(StepWork, PreviousFromNamingEmptiesTheSecondTreeAndTheEditorButKeepsTheChoice)
{
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "students[]"));
    // This pointer is read again after Previous, so the test needs the tags to outlive the second
    // tree's rows. The class name is copied, as a later change of the tag would otherwise go
    // unseen.
    const JsonTreeTag* arrayTag = wizard.editingTags().front();
    const std::string itemClass = arrayTag->arrayItemType.str();
    wizard.previous();
    EXPECT_EQ(wizard.selectedStructure()->model()->rowCount(), 0);
    EXPECT_EQ(wizard.rows(), 0);
    auto* field = wizard.find<QLineEdit>(ObjectName::itemClassField);
    EXPECT_TRUE(field->text().isEmpty());
    // The bar is emptied but not hidden, so the field can still take the typing below.
    EXPECT_FALSE(wizard.find<QWidget>(ObjectName::itemClassBar)->isHidden());
    const QModelIndexList kept = wizard.structure()->selectionModel()->selectedRows();
    ASSERT_EQ(kept.size(), 1);
    // The first tree keeps its selection although the second one was emptied; that is what lets
    // Next go on at once.
    EXPECT_EQ(kept.first().data().toString(), "Root");
    EXPECT_EQ(wizard.window().rootCandidate()->key, "Root");
    // The field is unlinked: what is typed into it now reaches no tag.
    field->setFocus();
    QTest::keyClicks(field, "Stray");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(arrayTag->arrayItemType, itemClass);
}

TEST(StepWork, PreviousFromTheCodeEmptiesBothMemosAndKeepsTheEditor)
{
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "Root"));
    wizard.next();
    // Both memos have to hold text first, or finding them empty after Previous would prove
    // nothing.
    EXPECT_FALSE(wizard.find<QsciScintilla>(ObjectName::headerEditor)->text().isEmpty());
    EXPECT_FALSE(wizard.find<QsciScintilla>(ObjectName::sourceEditor)->text().isEmpty());
    wizard.previous();
    EXPECT_TRUE(wizard.find<QsciScintilla>(ObjectName::headerEditor)->text().isEmpty());
    EXPECT_TRUE(wizard.find<QsciScintilla>(ObjectName::sourceEditor)->text().isEmpty());
    // The root and its six members: the grid is left alone when the code is cleared.
    EXPECT_EQ(wizard.rows(), 7);
}

// Texts that cannot be used (not JSON, or no object or array at the top): the
// reason above an empty tree, Next disabled, and Previous back to the unchanged text with the cursor
// where the parser stopped, the reason above it and that place marked until the
// text changes.
struct BadText {
    const char* name;
    const char* text;
    // The whole text of the label, prefix included, and not just the parser's part.
    const char* reason;
    // Line and column count from 1, as the caret helper does, while the editor's marker lines
    // count from 0.
    int line;
    int column;
    // No character to mark at the end of the text.
    bool marksCharacter = true;
};

// The line that holds the fault marker (-1 for none), and whether the character
// at the caret carries the fault indicator.
struct Marks {
    // Counted from 0, as the editor numbers its lines.
    int line;
    bool character;
    // EXPECT_EQ needs the comparison; the default one compares both fields.
    bool operator==(const Marks&) const = default;
};

void PrintTo(const Marks& m, std::ostream* os)
{
    *os << "line " << m.line << (m.character ? ", character marked" : ", no character marked");
}

Marks faultMarks(const JsonSourceEdit& memo)
{
    const int line = memo.markerFindNext(0, 1 << JsonSourceEdit::kFaultMarker);
    // The indicator is asked for at the caret, so this is only meaningful while the caret still
    // stands where the parser stopped.
    const long at = memo.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    return {line, memo.SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, JsonSourceEdit::kFaultIndicator, at) != 0};
}

void PrintTo(const BadText& c, std::ostream* os)
{
    *os << c.name;
}

class BadTexts : public ::testing::TestWithParam<BadText> {};

TEST_P(BadTexts, LeaveAnEmptyTreeWithTheReasonAndLeadBackToTheFault)
{
    const BadText& c = GetParam();
    WizardHarness wizard;
    wizard.setSource(QString::fromUtf8(c.text));
    wizard.next();
    EXPECT_EQ(wizard.structure()->model()->rowCount(), 0);
    EXPECT_FALSE(wizard.nextEnabled());
    auto* reason = wizard.find<QLabel>(ObjectName::parseFailureLine);
    EXPECT_TRUE(reason->isVisible());
    // Compared twice: with the fixed wording of the table, and then with the prefix put before the
    // parser's message. The second check ties the label to the error the document holds.
    EXPECT_EQ(reason->text(), QString::fromUtf8(c.reason));
    EXPECT_EQ(reason->text(),
              "Cannot use this text — " + QString::fromStdString(wizard.document().parseError->message().text()));

    wizard.previous();
    EXPECT_EQ(wizard.source()->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(wizard.caret().line, c.line);
    EXPECT_EQ(wizard.caret().column, c.column);
    // The focus has to be back in the memo so that the user can type the correction at once.
    EXPECT_TRUE(wizard.source()->hasFocus());
    EXPECT_TRUE(wizard.find<QWidget>(ObjectName::sourceFaultBar)->isVisible());
    EXPECT_EQ(wizard.find<QLabel>(ObjectName::sourceFaultReason)->text(), reason->text());
    EXPECT_FALSE(wizard.find<QLabel>(ObjectName::sourceFaultIcon)->pixmap().isNull());
    EXPECT_EQ(faultMarks(*wizard.source()), (Marks{c.line - 1, c.marksCharacter}));

    // A single blank is enough: any change of the text makes the old place doubtful, so the bar
    // and both marks go without waiting for a new parse.
    QTest::keyClick(wizard.source(), Qt::Key_Space);
    EXPECT_FALSE(wizard.find<QWidget>(ObjectName::sourceFaultBar)->isVisible());
    EXPECT_EQ(faultMarks(*wizard.source()), (Marks{-1, false}));

    // The same label is used again, so an old reason left visible over a full tree would be
    // noticed here.
    wizard.setSource(kSample);
    wizard.next();
    EXPECT_FALSE(reason->isVisible()) << "a successful parse takes the reason away";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTexts,
    ::testing::Values(
        BadText{"Empty", "",
                "Cannot use this text — line 1, column 1: the text is empty; a JSON object or array is expected", 1, 1,
                false},
        BadText{"Malformed", "{\n  \"a\": 1\n  \"b\": 2\n}",
                "Cannot use this text — line 3, column 3: expected ',' or '}' after an object member", 3, 3},
        BadText{"Number", "  -2.5",
                "Cannot use this text — line 1, column 3: the text is a number: there are no members to model", 1, 3},
        BadText{"Null", "null",
                "Cannot use this text — line 1, column 1: the text is null: there are no members to model", 1, 1},
        // Columns count characters, not bytes: two Chinese characters take six bytes.
        BadText{"AfterWideCharacters", R"({"名字":})", "Cannot use this text — line 1, column 7: expected a JSON value",
                1, 7}),
    [](const ::testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

// Back on a rejected text, the faulty line stands in the middle of the view,
// with the line before it (often the one missing a comma) in sight; near the
// top or the end of the text, the view goes no further than the text. Each
// row: the line of the fault in a text of 300 member lines.
class CentredFaults : public ::testing::TestWithParam<int> {};

TEST_P(CentredFaults, ShowTheFaultyLineInTheMiddleOfTheView)
{
    const int faultLine = GetParam();
    QString text = "{\n";
    for (int line = 2; line <= 301; ++line)
        text += QString("  \"m%1\": %1%2\n").arg(line).arg(line + 1 == faultLine || line == 301 ? "" : ",");
    text += "}";
    WizardHarness wizard;
    wizard.setSource(text);
    wizard.next();
    ASSERT_TRUE(wizard.document().parseError);
    wizard.previous();
    // If the parser had stopped elsewhere, the position worked out below would be for the wrong
    // line.
    ASSERT_EQ(wizard.caret().line, faultLine);
    // Whatever scrolls to the caret once the page is shown and painted has done so.
    QCoreApplication::processEvents();
    // Grabbing the viewport forces a paint, and the events it leaves behind are handled before the
    // scroll position is read.
    wizard.source()->viewport()->grab();
    QCoreApplication::processEvents();
    JsonSourceEdit* memo = wizard.source();
    const long first = memo->SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
    const long onScreen = memo->SendScintilla(QsciScintilla::SCI_LINESONSCREEN);
    // Counted from 0 like the first visible line; for this text it is 301. The member lines are
    // short, so wrapping should not make shown lines differ from document lines.
    const long last = memo->SendScintilla(QsciScintilla::SCI_GETLINECOUNT) - 1;
    // In a very low view the middle and the edges would nearly coincide and the check would say
    // little.
    ASSERT_GT(onScreen, 10);
    const long shown = faultLine - 1;
    const long expected = std::clamp(shown - onScreen / 2, 0L, std::max(0L, last - onScreen + 1));
    // One line of leeway allows for rounding when half the view is taken.
    EXPECT_NEAR(first, expected, 1) << "lines on screen: " << onScreen;
    EXPECT_GE(shown - 1, first) << "the line before the fault is in sight";
}

// One fault near the top, one in the middle and one near the end, so that both limits of the clamp
// and the plain case are reached.
INSTANTIATE_TEST_SUITE_P(Lines, CentredFaults, ::testing::Values(4, 150, 299));

// Choosing the root: Next follows the kind of the chosen node, and a line says
// why a node cannot be the root. An array of objects can be the root (its item
// class becomes the root class).
struct RootChoice {
    // The text shown in the tree, so arrays carry brackets that their keys lack.
    const char* node;
    const char* hint;  // empty when Next is enabled
};

void PrintTo(const RootChoice& c, std::ostream* os)
{
    *os << c.node;
}

class RootChoices : public ::testing::TestWithParam<RootChoice> {};

TEST_P(RootChoices, EnableNextOnlyForObjectsAndArraysOfObjectsAndSayWhy)
{
    const RootChoice& c = GetParam();
    const QString hint = QString::fromUtf8(c.hint);
    WizardHarness wizard;
    // The key "arr[]" belongs to a number and looks in the tree just like an array, so the kind
    // has to come from the value and not from the shown name. The array aa holds another array, sc
    // a number, and e nothing.
    wizard.setSource(R"({"obj":{"x":1},"arr[]":0,"list":[{"y":2}],"n":1.5,"s":"t","b":true,"z":null,"sc":[1],)"
                     R"("e":[],"aa":[[{"w":1}]]})");
    wizard.next();
    const QLabel* line = wizard.window().findChild<QLabel*>(ObjectName::rootHint);
    ASSERT_NE(line, nullptr);
    // Before any choice Next is disabled as well, but no reason is shown yet.
    EXPECT_TRUE(line->isHidden());
    ASSERT_TRUE(wizard.choose(wizard.structure(), c.node));
    // Next and the line are two sides of one decision: the line is visible exactly when Next is
    // disabled by the chosen node.
    EXPECT_EQ(wizard.nextEnabled(), hint.isEmpty());
    EXPECT_EQ(line->isVisible(), !hint.isEmpty());
    if (!hint.isEmpty()) {
        // The table holds only the part that differs; the advice after the semicolon is the same
        // for each refused node.
        EXPECT_EQ(line->text(), hint + "; choose an object or an array of objects.");
    }
    // A refused node is still recorded as the candidate; it is Next that keeps it from being used.
    ASSERT_NE(wizard.window().rootCandidate(), nullptr);
    EXPECT_EQ(wizard.structure()->selectionModel()->selectedIndexes().first().data().toString(), c.node);
    // Whatever was chosen before, an object enables Next again, becomes the root and clears the line.
    ASSERT_TRUE(wizard.choose(wizard.structure(), "obj"));
    EXPECT_TRUE(wizard.nextEnabled());
    EXPECT_TRUE(line->isHidden());
    EXPECT_EQ(wizard.window().rootCandidate()->key, "obj");
}

// The hints name a node by its key, so "sc[]" in the tree is "sc" in the hint, while "arr[]" keeps
// its brackets because they are part of the key. An empty array has its own wording, since it has
// no first item to speak of.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RootChoices,
    ::testing::Values(
        RootChoice{"Root", ""}, RootChoice{"obj", ""},
        RootChoice{"x", R"("x" is a number: there are no members to model)"},
        RootChoice{"arr[]", R"("arr[]" is a number: there are no members to model)"}, RootChoice{"list[]", ""},
        RootChoice{"y", R"("y" is a number: there are no members to model)"},
        RootChoice{"n", R"("n" is a number: there are no members to model)"},
        RootChoice{"s", R"("s" is a string: there are no members to model)"},
        RootChoice{"b", R"("b" is a boolean: there are no members to model)"},
        RootChoice{"z", R"("z" is null: there are no members to model)"},
        RootChoice{"sc[]", R"("sc" is an array whose first item is no object: there are no members to model)"},
        RootChoice{"e[]", R"("e" is an empty array: there are no members to model)"},
        RootChoice{"aa[]", R"("aa" is an array whose first item is no object: there are no members to model)"}));

TEST(StructureViews, FirstTreeIgnoresSelectionsOutsideItsStep)
{
    WizardHarness wizard;
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
    wizard.next();
    // Kept as a pointer, so the check below demands the very same tag and not merely one with the
    // same key.
    const JsonTreeTag* chosen = wizard.window().rootCandidate();
    QTreeView* tree = wizard.structure();
    const QModelIndex term =
        tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, "term", 1, Qt::MatchRecursive).first();
    // The selection is changed from code while the naming step is in front, which sends the same
    // signal as a click would. The node is a string, so taking it as the root would also make Next
    // wrong.
    tree->selectionModel()->setCurrentIndex(term, QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(wizard.window().rootCandidate(), chosen);
    EXPECT_TRUE(wizard.nextEnabled());
}

TEST(StructureViews, SecondTreeIgnoresSelectionsOutsideItsStep)
{
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "teachers"));
    wizard.next();
    // The tags of teachers and its two members. The top node selected next is Root, which would
    // fill seven rows if the grid followed.
    const std::vector<JsonTreeTag*> shown = wizard.editingTags();
    QTreeView* tree = wizard.selectedStructure();
    tree->selectionModel()->setCurrentIndex(tree->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(wizard.editingTags(), shown);
    EXPECT_EQ(wizard.rows(), 3);
}

TEST(StructureViews, ChangeToNoSelectionChangesNothing)
{
    WizardHarness wizard;
    wizard.next();
    // A string is chosen, so there is a candidate although Next is disabled. That lets the test
    // tell an unchanged state from a cleared one.
    ASSERT_TRUE(wizard.choose(wizard.structure(), "term"));
    const JsonTreeTag* chosen = wizard.window().rootCandidate();
    wizard.structure()->selectionModel()->clearSelection();
    EXPECT_EQ(wizard.window().rootCandidate(), chosen);
    EXPECT_FALSE(wizard.nextEnabled());
}

TEST(StructureViews, ExpandAndCollapseReachEveryDepth)
{
    WizardHarness wizard;
    // Two branches of equal depth, one through objects and one through an array, so that both
    // kinds of node have to be opened and closed.
    wizard.setSource(R"({"a":{"b":{"c":{"d":1}},"e":[{"f":{"g":2}}]},"h":3})");
    wizard.next();
    QTreeView* tree = wizard.structure();
    // Collected once for both clicks: expanding and collapsing change the view, not the model, so
    // the indexes stay valid.
    const QModelIndexList all = allIndexes(*tree->model());
    wizard.click(ObjectName::collapseButton);
    for (const QModelIndex& index : all)
        EXPECT_FALSE(tree->isExpanded(index)) << index.data().toString().toStdString();
    // An item under a closed parent has an empty rectangle, which shows that the rows are really
    // gone from view.
    EXPECT_EQ(tree->visualRect(tree->model()->index(0, 0, tree->model()->index(0, 0))), QRect())
        << "only the root's line stays";
    wizard.click(ObjectName::expandButton);
    for (const QModelIndex& index : all) {
        // Nodes without children are left out, as there is nothing in them to open.
        if (tree->model()->hasChildren(index)) {
            EXPECT_TRUE(tree->isExpanded(index)) << index.data().toString().toStdString();
        }
    }
    const QModelIndex g =
        tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, "g", 1, Qt::MatchRecursive).first();
    EXPECT_TRUE(tree->visualRect(g).isValid()) << "the deepest node is shown";
}

// How many nested levels are expanded, going down the first child from the top.
int expandedLevels(const QTreeView& tree)
{
    // Stops at the first closed node or where no child is left. With Root and its first child open
    // and the next one closed, the result is 2. Other branches are not seen, so it fits a chain of
    // single members.
    int levels = 0;
    for (QModelIndex node = tree.model()->index(0, 0); node.isValid() && tree.isExpanded(node);
         node = tree.model()->index(0, 0, node))
        ++levels;
    return levels;
}

// Expanding a chain deeper than the tree view's layout can recurse would
// overflow the stack: Expand and '*' stop at a bound, Collapse still closes all.
TEST(StructureViews, ExpandOfAVeryDeepDocumentStopsAtTheBound)
{
    constexpr int kDepth = 30000;
    // The chain has to be deeper than the bound, or Expand would reach the end without being
    // stopped.
    ASSERT_LT(StructureView::expandableLevels(), kDepth);
    std::string json;
    // Each round opens one more object; the innermost is the empty one added below, followed by as
    // many closing braces as there were rounds.
    for (int i = 0; i < kDepth; ++i)
        json += R"({"a":)";
    json += "{}" + std::string(kDepth, '}');
    WizardHarness wizard;
    wizard.setSource(QString::fromStdString(json));
    wizard.next();
    QTreeView* tree = wizard.structure();
    wizard.click(ObjectName::expandButton);
    // Exactly the bound and not merely less, so an Expand that gave up early would fail too.
    EXPECT_EQ(expandedLevels(*tree), StructureView::expandableLevels());
    wizard.click(ObjectName::collapseButton);
    EXPECT_EQ(expandedLevels(*tree), 0);

    // The key acts on the current item of the focused tree, so both are set first. QTreeView
    // handles '*' itself, on another path than the button, and the bound has to hold there as
    // well.
    tree->setFocus();
    tree->setCurrentIndex(tree->model()->index(0, 0));
    QTest::keyClick(tree, Qt::Key_Asterisk);
    EXPECT_EQ(expandedLevels(*tree), StructureView::expandableLevels());
    // Scrolling to the end and handling the events lays out and paints the deepest open rows.
    // Getting through this is the check; a stack overflow would end the run here.
    tree->scrollToBottom();
    QApplication::processEvents();
}

TEST(StructureViews, ForwardBackAndForwardKeepsTheEdits)
{
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "Root"));
    wizard.editCell(1, 1, "semester", WizardHarness::Commit::Enter);
    // Confirms that the edit was taken before the trip, so that a later mismatch points to the
    // trip.
    ASSERT_EQ(wizard.cell(1, 1), "semester");
    wizard.previous();
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "Root"));
    // Previous emptied the second tree and Next filled it again, so the name must have been kept
    // outside the rows of the grid.
    EXPECT_EQ(wizard.cell(1, 1), "semester");
    EXPECT_EQ(wizard.cell(2, 1), "grade") << "the others keep their defaults";
}

// Every Next and every parse of the text keeps the root chosen and the node
// the grid showed, as long as the text still has them (by their pointers);
// where it does not, the structure waits for a choice and the grid shows the root.
TEST(StepWork, TheRootAndTheGridsNodeStayChosenWhileTheTextHasThem)
{
    WizardHarness wizard;
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.structure(), "students[]"));
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "subjects[]"));
    // The first cell of row 0 identifies the node shown in the grid; the cases below compare with
    // it.
    const QString subjects = wizard.cell(0, 0);
    // An empty grid gives an empty string instead of a read from a row that is not there.
    const auto shown = [&wizard] { return wizard.rows() > 0 ? wizard.cell(0, 0) : QString(); };
    // Gives an empty string unless exactly one node is selected, so a lost selection and a doubled
    // one both fail the comparisons.
    const auto chosenRoot = [&wizard] {
        const QModelIndexList chosen = wizard.structure()->selectionModel()->selectedRows();
        return chosen.size() == 1 ? chosen.first().data().toString() : QString();
    };
    wizard.previous();
    wizard.next();
    EXPECT_EQ(shown(), subjects) << "back and on again";

    wizard.previous();
    wizard.previous();
    wizard.source()->setFocus();
    wizard.press(Qt::Key_End, Qt::ControlModifier);
    // A trailing blank changes the text but not its JSON, so the new parse has the same nodes at
    // the same pointers and both choices have to come back.
    wizard.type(QStringLiteral(" "));
    wizard.next();
    EXPECT_EQ(chosenRoot(), "students[]") << "the text edited";
    EXPECT_TRUE(wizard.nextEnabled());
    wizard.next();
    EXPECT_EQ(shown(), subjects) << "the text edited";

    wizard.previous();
    wizard.previous();
    // The root students is still in this text, but its item has only a name, so the node the grid
    // showed is gone and the grid falls back to the root.
    wizard.setSource(QStringLiteral(R"({"students":[{"name":"x"}]})"));
    wizard.next();
    EXPECT_EQ(chosenRoot(), "students[]") << "the node is still there";
    wizard.next();
    EXPECT_NE(shown(), subjects);
    EXPECT_EQ(wizard.rows(), 2) << "subjects is gone: the root and its one member";

    wizard.previous();
    wizard.previous();
    // Now the root itself is missing: nothing is selected in its place, and Next waits for a new
    // choice.
    wizard.setSource(QStringLiteral(R"({"term":"x"})"));
    wizard.next();
    EXPECT_EQ(chosenRoot(), QString()) << "the root is gone";
    EXPECT_FALSE(wizard.nextEnabled());
}

}  // namespace

}  // namespace jsonvelmora
