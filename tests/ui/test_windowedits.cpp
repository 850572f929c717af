// The naming step's edits in the real window: kept through every way back and
// forth, listed when their node is gone, and undone and redone step by step.
#include "wizardharness.h"

#include "structure/jsontreetag.h"
#include "ui/nametypemodel.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

namespace jsonvelmora {

namespace {

using Commit = WizardHarness::Commit;

// Only the second status has "geo", so that node exists in the tree or not depending on whether
// all the items are read. The other members are there either way.
const QString kResponse = QStringLiteral(
    R"({"search_metadata":{"count":2},"statuses":[{"id":1,"text":"a"},{"id":2,"text":"b","geo":{"lat":1}}]})");

// From the structure step, with this root, to the naming step.
void toNaming(WizardHarness& wizard, const char* root)
{
    // A failed ASSERT leaves only this helper, not the test that called it. The step check at the
    // end therefore reports a wizard that never reached the naming step.
    ASSERT_TRUE(wizard.choose(wizard.structure(), root));
    wizard.next();
    ASSERT_EQ(wizard.step(), WizardStep::Naming);
}

// Picks in the naming step's own tree, selectedStructure(), whereas toNaming picks the root in the
// structure step's tree. The grid then shows the chosen node in row 0 and its members from row 1.
void show(WizardHarness& wizard, const char* node)
{
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), node));
}

QString itemClass(const WizardHarness& wizard)
{
    return wizard.find<QLineEdit>(ObjectName::itemClassField)->text();
}

// Starts each test on the naming step with kResponse read and "Root" as the root. The short
// members wrap the free helpers of the same name, which the tests without this fixture call
// directly.
class WindowEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_wizard.setSource(kResponse);
        m_wizard.next();
        // The qualification is needed: inside the class the plain name finds the member toNaming,
        // which takes no wizard.
        jsonvelmora::toNaming(m_wizard, "Root");
    }
    void show(const char* node) { jsonvelmora::show(m_wizard, node); }
    void toNaming(const char* root) { jsonvelmora::toNaming(m_wizard, root); }
    QString shown(const char* name) const { return m_wizard.find<QLabel>(name)->text(); }
    // Asks whether the widget itself was hidden, which does not depend on its parents being on
    // screen as isVisible() would.
    bool visible(const char* name) const { return !m_wizard.find<QWidget>(name)->isHidden(); }
    QAction* action(const char* name) const { return m_wizard.find<QAction>(name); }

    WizardHarness m_wizard;
};

// One route away from the naming step. It starts there with edits made, and must end there with
// "Root" as the root again, since the checks after it read that root's rows.
struct WayBack {
    const char* name;
    std::function<void(WizardHarness&)> take;
};

// Each route gets a new wizard with the same two edits, a member's name and an item class name, so
// no route profits from what an earlier one left behind.
TEST(WindowEditsKept, ThroughEveryWayBackAndForth)
{
    const std::vector<WayBack> ways = {
        {"Previous and Next",
         [](WizardHarness& w) {
             w.previous();
             w.next();
         }},
        {"another root, then back",
         [](WizardHarness& w) {
             w.previous();
             // An ASSERT in one of these lambdas ends only the lambda; the step check after take()
             // is what stops the test if the route broke off.
             ASSERT_TRUE(w.choose(w.structure(), "statuses[]"));
             w.next();
             w.previous();
             ASSERT_TRUE(w.choose(w.structure(), "Root"));
             w.next();
         }},
        {"Read all items",
         [](WizardHarness& w) {
             w.previous();
             // The click flips the box, so the tree is read anew with "geo" in it. The root is
             // then chosen again before going on.
             w.click(ObjectName::allItemsBox);
             ASSERT_TRUE(w.choose(w.structure(), "Root"));
             w.next();
         }},
        {"a changed text",
         [](WizardHarness& w) {
             w.previous();
             // Two steps back lead from naming through structure to the source, where the text can
             // be replaced.
             w.previous();
             // The new text adds a member inside search_metadata, so the document differs while
             // the paths of both edited nodes stay the same. That is what lets the edits find
             // their nodes again.
             w.setSource(
                 QString(kResponse).replace(QStringLiteral(R"("count":2)"), QStringLiteral(R"("count":2,"since":0)")));
             w.next();
             ASSERT_TRUE(w.choose(w.structure(), "Root"));
             w.next();
         }},
    };
    for (const WayBack& way : ways) {
        SCOPED_TRACE(way.name);
        WizardHarness wizard;
        wizard.setSource(kResponse);
        wizard.next();
        toNaming(wizard, "Root");
        show(wizard, "Root");
        // Row 1 of the root is search_metadata and row 2 is statuses; column 1 holds the name. Row
        // 2 is left alone to show that defaults come back beside a kept edit.
        wizard.editCell(1, 1, "searchMeta", Commit::Enter);
        show(wizard, "statuses[]");
        wizard.typeItemClassName("Status");
        way.take(wizard);
        ASSERT_EQ(wizard.step(), WizardStep::Naming);
        show(wizard, "Root");
        EXPECT_EQ(wizard.cell(1, 1), "searchMeta");
        EXPECT_EQ(wizard.cell(2, 1), "statuses") << "an unedited name keeps its default";
        show(wizard, "statuses[]");
        EXPECT_EQ(itemClass(wizard), "Status");
        // The harness collects the questions about unsaved edits. None may come up, since moving
        // between steps or changing the text loses no edit.
        EXPECT_TRUE(wizard.unsavedQuestions.isEmpty());
    }
}

TEST_F(WindowEdits, EditsWhoseNodeIsGoneAreListedAndCanBeDropped)
{
    // The edit has to be made while its node exists, so the box is switched on for it and off
    // again afterwards. The second rebuild leaves "geo" out and strands the edit.
    m_wizard.previous();
    m_wizard.click(ObjectName::allItemsBox);  // geo is only in the second item
    toNaming("Root");
    show("geo");
    m_wizard.editCell(0, 2, "NSDictionary", Commit::Enter);
    m_wizard.previous();
    m_wizard.click(ObjectName::allItemsBox);
    toNaming("Root");
    ASSERT_TRUE(visible(ObjectName::staleEditsLine));
    // The path says item 0 although "geo" stands in the second item: the members of an array's
    // items are all addressed through index 0.
    EXPECT_EQ(shown(ObjectName::staleEditsLine), "1 edit no longer applies: /statuses/0/geo (type)");
    m_wizard.click(ObjectName::dropStaleEditsButton);
    EXPECT_FALSE(visible(ObjectName::staleEditsLine));
    EXPECT_FALSE(visible(ObjectName::dropStaleEditsButton));
    // The edit must be gone from the conversion itself and not merely from the line that lists it.
    EXPECT_TRUE(m_wizard.window().conversion().edits().empty());
    action(ObjectName::undoAction)->trigger();
    EXPECT_EQ(shown(ObjectName::staleEditsLine), "1 edit no longer applies: /statuses/0/geo (type)")
        << "dropping is a step to undo like any edit";
}

// Runs through one undo history in order, so each part starts from the state the part before it
// left: "class" as the name of row 1, then "newText" in another node, then the fix of both.
TEST_F(WindowEdits, ACellAFixAndFixAllAreEachOneStepToUndoAndRedo)
{
    QAction* undo = action(ObjectName::undoAction);
    QAction* redo = action(ObjectName::redoAction);
    EXPECT_FALSE(undo->isEnabled());
    show("Root");
    m_wizard.editCell(1, 1, "class", Commit::Enter);  // a name that needs a fix
    EXPECT_EQ(undo->text(), "&Undo Edit Name");
    EXPECT_TRUE(undo->isEnabled());
    m_wizard.grid()->setFocus();
    m_wizard.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_wizard.cell(1, 1), "search_metadata");
    EXPECT_EQ(redo->text(), "&Redo Edit Name");
    // Redo is tried through both of its shortcuts. Each is preceded by an undo, without which
    // there would be nothing to redo and "class" would prove nothing.
    m_wizard.press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m_wizard.cell(1, 1), "class");
    m_wizard.press(Qt::Key_Z, Qt::ControlModifier);
    m_wizard.press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(m_wizard.cell(1, 1), "class") << "Ctrl+Y redoes too";

    show("statuses[]");
    m_wizard.editCell(2, 1, "newText", Commit::Enter);  // a string named in an ownership family
    m_wizard.click(ObjectName::fixAllButton);
    EXPECT_EQ(undo->text(), "&Undo Fix all");
    // The fixed name is read from the grid and not spelled out here; the test needs only that it
    // differs from "newText" and that redo brings back the same one.
    const QString fixed = m_wizard.cell(2, 1);
    EXPECT_NE(fixed, "newText");
    show("Root");
    // The button was clicked while statuses[] was shown, yet the root's member is fixed too: the
    // command covers nodes that are not on display.
    EXPECT_EQ(m_wizard.cell(1, 1), "class_");
    undo->trigger();
    EXPECT_EQ(m_wizard.cell(1, 1), "class") << "one undo takes back every fix";
    show("statuses[]");
    EXPECT_EQ(m_wizard.cell(2, 1), "newText");
    redo->trigger();
    EXPECT_EQ(m_wizard.cell(2, 1), fixed);
    // Three steps are left at this point: the two names and the fix. Undoing them all must empty
    // the edits and also clear the window's unsaved state, which is derived separately from what
    // the cells show.
    while (m_wizard.window().undoStack().canUndo())
        undo->trigger();
    EXPECT_TRUE(m_wizard.window().conversion().edits().empty());
    EXPECT_FALSE(m_wizard.window().hasUnsavedEdits()) << "back where it started";
}

// The default and fallback keys columns: edited, undone and redone as any
// cell, emptied to remove the edit, refused with their reason; the default of
// a member with a class of its own cannot be edited.
TEST_F(WindowEdits, ADefaultAndFallbackKeysAreEditedAndUndoneInTheGrid)
{
    QAction* undo = action(ObjectName::undoAction);
    QAction* redo = action(ObjectName::redoAction);
    show("statuses[]");  // the array of objects, then its items' id and text
    const int defaultColumn = NameTypeModel::DefaultValue;
    const int keysColumn = NameTypeModel::FallbackKeys;
    EXPECT_EQ(m_wizard.cell(1, defaultColumn), "");
    m_wizard.editCell(1, defaultColumn, "7", Commit::Enter);
    EXPECT_EQ(m_wizard.cell(1, defaultColumn), "7");
    EXPECT_EQ(undo->text(), "&Undo Edit Default");
    m_wizard.editCell(2, keysColumn, R"(["full_text","body"])", Commit::Enter);
    EXPECT_EQ(undo->text(), "&Undo Edit Fallback Keys");
    // An edit is found by its node's path and its field, and is kept as the text that was typed.
    // The grid and the stored edit are both checked, so a cell that only looks right is not
    // enough.
    EXPECT_EQ(m_wizard.window().conversion().edits().find("/statuses/0/text", TagField::FallbackKeys),
              R"(["full_text","body"])");
    undo->trigger();
    EXPECT_EQ(m_wizard.cell(2, keysColumn), "");
    redo->trigger();
    EXPECT_EQ(m_wizard.cell(2, keysColumn), R"(["full_text","body"])");

    // A refused text must leave the earlier "7" in place, neither clearing it nor falling back to
    // the empty default.
    m_wizard.editCell(1, defaultColumn, "null", Commit::Enter);
    EXPECT_EQ(m_wizard.cell(1, defaultColumn), "7");
    EXPECT_EQ(shown(ObjectName::stepFailureLine),
              "The default \u201Cnull\u201D is or holds null. A default is one JSON value other than null, on one "
              "line; an array or object in it holds strings, numbers and booleans.");
    // Empty text means something different here than for a name: it takes the edit away, so the
    // lookup below finds nothing, whereas an empty name is refused.
    m_wizard.editCell(1, defaultColumn, "", Commit::Enter);
    EXPECT_EQ(m_wizard.cell(1, defaultColumn), "");
    EXPECT_FALSE(m_wizard.window().conversion().edits().find("/statuses/0/id", TagField::Default));
    // Row 0 is the array of objects, whose items have a class of their own, so its default cell
    // lacks the editable flag.
    EXPECT_FALSE(m_wizard.grid()->model()->index(0, defaultColumn).flags() & Qt::ItemIsEditable);

    while (m_wizard.window().undoStack().canUndo())
        undo->trigger();
    EXPECT_TRUE(m_wizard.window().conversion().edits().empty());
}

// The presence column takes required or optional as an edit like any cell's,
// one step to undo, and refuses any other text with its reason.
TEST_F(WindowEdits, APresenceCellIsAnEditToUndo)
{
    show("Root");
    QAction* undo = action(ObjectName::undoAction);
    EXPECT_EQ(m_wizard.cell(1, NameTypeModel::Presence), "required");
    m_wizard.editCell(1, NameTypeModel::Presence, "optional", Commit::Enter);
    EXPECT_EQ(m_wizard.cell(1, NameTypeModel::Presence), "optional");
    EXPECT_EQ(undo->text(), "&Undo Edit Presence");
    // Exactly one edit is held, so choosing a presence brings no second edit along with it.
    EXPECT_EQ(m_wizard.window().conversion().edits().count(), 1u);
    undo->trigger();
    EXPECT_EQ(m_wizard.cell(1, NameTypeModel::Presence), "required");
    EXPECT_TRUE(m_wizard.window().conversion().edits().empty());
    m_wizard.editCell(1, NameTypeModel::Presence, "maybe", Commit::Enter);
    EXPECT_EQ(m_wizard.cell(1, NameTypeModel::Presence), "required");
    EXPECT_EQ(shown(ObjectName::stepFailureLine), "The presence \u201Cmaybe\u201D is neither required nor optional. A "
                                                  "member's presence is required or optional.");
    // The only earlier step was already undone above, so an enabled undo here could only come from
    // the refused text.
    EXPECT_FALSE(undo->isEnabled());
}

TEST_F(WindowEdits, UndoOnTheCodeStepShowsTheCodeAgainAndTheSourceKeepsItsOwnUndo)
{
    show("Root");
    m_wizard.editCell(1, 1, "meta", Commit::Enter);
    m_wizard.next();
    // Taken before the undo as the text to differ from. Comparing with headerLines() afterwards
    // shows that the editor was filled again and did not keep the code of the undone edit.
    const auto edited = m_wizard.lines(ObjectName::headerEditor);
    action(ObjectName::undoAction)->trigger();
    EXPECT_NE(m_wizard.lines(ObjectName::headerEditor), edited);
    EXPECT_EQ(m_wizard.lines(ObjectName::headerEditor), m_wizard.window().headerLines());
    // Three steps back lead from the code through naming and structure to the source.
    m_wizard.previous();
    m_wizard.previous();
    m_wizard.previous();
    // An edit could still be redone at this point, and the window's action has to be off whatever
    // its stack holds, so that the shortcut reaches the text editor.
    EXPECT_FALSE(action(ObjectName::undoAction)->isEnabled()) << "Ctrl+Z belongs to the memo here";
}

// A cell or the item class field given a text that is no name, type or
// storage keeps what it had, and the line beside the buttons says why until
// the next edit is kept.
TEST_F(WindowEdits, ATextThatIsNoNameTypeOrStorageIsRefusedWithItsReason)
{
    show("Root");
    // The columns are 1 for the name, 2 for the type and 3 for the storage. Each reason quotes the
    // refused text as typed, spaces included, and names the first character at fault: for " a b "
    // that is the leading space, U+0020.
    const struct {
        int column;
        const char* text;
        const char* reason;
    } cells[] = {
        {1, "a;b", "The name \u201Ca;b\u201D holds \u201C;\u201D. A name is letters, digits and _."},
        {1, "", "The name is empty. A name is letters, digits and _."},
        {1, " a b ",
         "The name \u201C a b \u201D holds a space or an invisible character (U+0020). A name is letters, digits "
         "and _."},
        {1, "#error", "The name \u201C#error\u201D holds \u201C#\u201D. A name is letters, digits and _."},
        {2, "NSString*",
         "The type \u201CNSString*\u201D holds \u201C*\u201D. A type is a name of letters, digits and _, or a C "
         "scalar type such as unsigned long long."},
        {3, "strong) id x; @property (nonatomic",
         "The storage \u201Cstrong) id x; @property (nonatomic\u201D is none of the storage attributes. Storage is "
         "assign, copy, retain, strong, weak or unsafe_unretained."},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text);
        // Read anew for each case, so the check holds for whichever column is tried and does not
        // rest on the default names being spelled here.
        const QString before = m_wizard.cell(1, c.column);
        m_wizard.editCell(1, c.column, QString::fromUtf8(c.text), Commit::Enter);
        EXPECT_EQ(m_wizard.cell(1, c.column), before);
        EXPECT_TRUE(visible(ObjectName::stepFailureLine));
        // No kept edit comes between the cases, so each refusal has to replace the reason of the
        // one before it.
        EXPECT_EQ(shown(ObjectName::stepFailureLine), QString::fromUtf8(c.reason));
    }
    // Checked after the whole table: one text wrongly accepted in any row would leave an edit or
    // an undo step behind.
    EXPECT_TRUE(m_wizard.window().conversion().edits().empty());
    EXPECT_FALSE(action(ObjectName::undoAction)->isEnabled()) << "a refused text is no step to undo";

    show("statuses[]");
    m_wizard.typeItemClassName("Status;");
    // The field falls back to the default class name, made of the array's name and "_Item", so the
    // refused text does not stay in it.
    EXPECT_EQ(itemClass(m_wizard), "statuses_Item");
    EXPECT_EQ(shown(ObjectName::stepFailureLine),
              "The item class \u201CStatus;\u201D holds \u201C;\u201D. A name is letters, digits and _.");
    EXPECT_TRUE(m_wizard.window().conversion().edits().empty());

    // Follows a refusal on purpose: the line is showing at this moment, and only an accepted edit
    // may hide it.
    m_wizard.typeItemClassName("Status");
    EXPECT_EQ(itemClass(m_wizard), "Status");
    EXPECT_FALSE(visible(ObjectName::stepFailureLine)) << "a kept edit puts the refusal away";
}

}  // namespace

}  // namespace jsonvelmora
