// The name and type editor of the real window: rows, geometry, the array bar,
// and every way an edit is committed.
#include "wizardharness.h"

#include "ui/nametypemodel.h"

#include "structure/jsontreetag.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace jsonvelmora {

namespace {

using Commit = WizardHarness::Commit;

// One member for each kind of value the tests need: string, integer, boolean, null, array of
// objects, array of strings, array holding an empty object, and nested object. The order fixes the
// row numbers used below. With Root chosen, Root is row 0, title 1, count 2, flag 3, none 4, list
// 5, words 6, empties 7 and nested 8, so a member added anywhere but at the end shifts them.
const char* const kDocument =
    R"({"title":"t","count":2,"flag":true,"none":null,"list":[{"a":1,"b":"x"}],"words":["w"],"empties":[{}],)"
    R"("nested":{"k":1.5}})";

// The window on the naming step of kDocument, its Root chosen in the first tree.
class Editor : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs against a
    // window that stopped short of the naming step.
    void SetUp() override
    {
        m_wizard.setSource(kDocument);
        m_wizard.next();
        ASSERT_TRUE(m_wizard.choose(m_wizard.structure(), "Root"));
        m_wizard.next();
    }

    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void. A
    // node that is not found is reported as a failure here, while the calling test goes on.
    void show(const char* node) { ASSERT_TRUE(m_wizard.choose(m_wizard.selectedStructure(), node)); }
    // Rows of the grid and editing tags share one index, and row 0 is the selected node itself.
    // The list is asked for anew on each call, so the same row gives another tag once another node
    // is shown.
    const JsonTreeTag& tag(int row) const { return *m_wizard.editingTags().at(static_cast<std::size_t>(row)); }
    // isHidden() tells whether the bar itself was hidden, whereas isVisible() would also be false
    // when a parent is not on screen.
    bool barShown() const { return !m_wizard.find<QWidget>(ObjectName::itemClassBar)->isHidden(); }
    QLineEdit* itemClassField() const { return m_wizard.find<QLineEdit>(ObjectName::itemClassField); }

    WizardHarness m_wizard;
};

// One node of the tree and what the grid must show for it. The bar flag also decides the text
// expected in the item class field: the array's item type when true, nothing when false.
struct NodeRows {
    const char* node;
    QStringList keys;  // the JSON Name column, top to bottom
    bool bar;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NodeRows. Without it a failing case would be printed as raw bytes.
void PrintTo(const NodeRows& c, std::ostream* os)
{
    *os << c.node;
}

class EditorRows : public Editor, public ::testing::WithParamInterface<NodeRows> {};

// Collects column 0 from top to bottom and compares the whole list, so a missing, extra or
// misplaced row fails.
TEST_P(EditorRows, ShowTheNodeThenItsChildrenAndTheBarOnlyForAnArrayOfObjects)
{
    const NodeRows& c = GetParam();
    show(c.node);
    QStringList keys;
    for (int row = 0; row < m_wizard.rows(); ++row)
        keys.append(m_wizard.cell(row, 0));
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(barShown(), c.bar);
    // tag(0) is the array's own tag, because the selected node takes the first row. A null QString
    // equals an empty one, so the other nodes need only an empty field.
    EXPECT_EQ(itemClassField()->text(), c.bar ? QString::fromStdString(tag(0).arrayItemType.str()) : QString());
}

// Nodes are named as the tree shows them, with brackets for arrays, while the expected keys carry
// none: "list[]" gives "list", "a", "b". Rows reach one level down, so Root lists "nested" but not
// its "k". Of the three arrays only "list[]" has the bar: the items of "words[]" are strings, and
// the one object in "empties[]" has no members.
INSTANTIATE_TEST_SUITE_P(
    Nodes, EditorRows,
    ::testing::Values(
        NodeRows{"Root", {"Root", "title", "count", "flag", "none", "list", "words", "empties", "nested"}, false},
        NodeRows{"title", {"title"}, false}, NodeRows{"list[]", {"list", "a", "b"}, true},
        NodeRows{"words[]", {"words"}, false}, NodeRows{"empties[]", {"empties"}, false},
        NodeRows{"nested", {"nested", "k"}, false}));

// The type and storage columns fit their contents (and captions); the two name
// columns share the rest of the width, at every width of the window.
TEST_F(Editor, GridHasTheLaidOutColumnsHeaderAndRowPitch)
{
    show("Root");
    QTableView* grid = m_wizard.grid();
    const QStringList captions{"JSON Name", "Generated Name", "Generated Type", "StorageType", "Presence", "Default",
                               "Keys"};
    for (const QSize size : {QSize(924, 662), QSize(1600, 1000)}) {
        m_wizard.window().resize(size);
        // Lets the pending resize and layout events run, so that the widths are measured at the
        // new size.
        QCoreApplication::processEvents();
        int left = 0;
        for (int column = 0; column < NameTypeModel::ColumnCount; ++column) {
            EXPECT_EQ(grid->model()->headerData(column, Qt::Horizontal).toString(), captions[column]);
            // The running sum of widths must meet the start of each column. That rules out gaps
            // and overlaps, and with column 0 at position 0 also a grid scrolled sideways.
            EXPECT_EQ(grid->columnViewportPosition(column), left) << column;
            left += grid->columnWidth(column);
        }
        EXPECT_EQ(left, grid->viewport()->width()) << "the columns end at the edge";
        // Equal, unless the second's caption needs more than half: then it has what it needs.
        const int secondNeeds = std::max(grid->horizontalHeader()->sectionSizeHint(1),
                                         static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(1));
        EXPECT_GE(grid->columnWidth(1), secondNeeds) << size.width();
        if (grid->columnWidth(1) != secondNeeds) {
            // An odd width cannot be halved evenly: 401 pixels become 200 and 201, hence the
            // tolerance of one.
            EXPECT_LE(std::abs(grid->columnWidth(0) - grid->columnWidth(1)), 1) << size.width();
        }
        for (int column : {2, 3, 4, 5, 6}) {
            // The cast is needed because QTableView redeclares sizeHintForColumn as protected,
            // while it is public in QAbstractItemView. The larger of the caption's and the
            // contents' needs is the fitted width.
            const int fitted = std::max(grid->horizontalHeader()->sectionSizeHint(column),
                                        static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(column));
            EXPECT_EQ(grid->columnWidth(column), fitted) << column << " at " << size.width();
        }
    }
    EXPECT_EQ(grid->horizontalHeader()->height(), 23);
    // Rows follow each other every 21 pixels from the top of the viewport, so row 3 starts at 63.
    for (int row = 0; row < m_wizard.rows(); ++row)
        EXPECT_EQ(grid->rowViewportPosition(row), 21 * row);
}

TEST_F(Editor, FillingTheCellsShowsTheTagsAndTheirListsAndWritesNothingBack)
{
    show("Root");
    ASSERT_EQ(m_wizard.cell(2, 0), "count");
    EXPECT_EQ(m_wizard.cell(2, 1), "count");
    EXPECT_EQ(m_wizard.cell(2, 2), "int");
    EXPECT_EQ(m_wizard.cell(2, 3), "assign");
    // Open every editable cell of the row and leave it without typing.
    for (int column = 1; column < 4; ++column) {
        // Clicking the next cell is also what leaves the one before it, so each pass both opens an
        // editor and closes the previous one.
        QTest::mouseClick(m_wizard.grid()->viewport(), Qt::LeftButton, {},
                          m_wizard.grid()->visualRect(m_wizard.grid()->model()->index(2, column)).center());
        if (column == 2) {
            auto* combo = m_wizard.grid()->findChild<QComboBox*>();
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->count(), static_cast<int>(tag(2).generatedTypeList->size()));
            // The text "int" with index -1 shows that the editor took its text from the tag and
            // not from an entry of the list.
            EXPECT_EQ(combo->currentIndex(), -1) << "the type list selects no entry";
            EXPECT_EQ(combo->currentText(), "int");
        }
    }
    // The JSON Name column is read-only, so this last click only leaves the storage cell. It must
    // come before the checks, or a write made on closing that editor would go unseen.
    QTest::mouseClick(m_wizard.grid()->viewport(), Qt::LeftButton, {},
                      m_wizard.grid()->visualRect(m_wizard.grid()->model()->index(0, 0)).center());
    EXPECT_EQ(tag(2).generatedName, "count");
    EXPECT_EQ(tag(2).generatedType, "int");
    EXPECT_EQ(tag(2).storageType, "assign");
}

// Each row: a cell, the text committed and how; the tag field must hold the text exactly.
struct CellEdit {
    // Also the suffix of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    int row;
    int column;
    const char* text;
    Commit how;
};

void PrintTo(const CellEdit& c, std::ostream* os)
{
    *os << c.name;
}

class CellEdits : public Editor, public ::testing::WithParamInterface<CellEdit> {};

// Whether the header declares the tag's property with its storage, type and name.
bool declaresProperty(const std::vector<std::string>& header, const JsonTreeTag& tag)
{
    // A line passes if it begins with the attributes and type and ends with the name and
    // semicolon. For storage assign, type "long long" and name "count", the line "@property
    // (nonatomic, assign) long long count;" matches.
    const std::string start = "@property (nonatomic, " + tag.storageType.str() + ") " + tag.generatedType.str();
    const std::string end = tag.generatedName.str() + ";";
    for (const std::string& line : header) {
        // rfind with position 0 tests the prefix only. The strict size comparison leaves at least
        // one character between start and end, so the two cannot overlap and the character read
        // below exists.
        if (line.rfind(start, 0) == 0 && line.size() > start.size() + end.size() &&
            line.compare(line.size() - end.size(), end.size(), end) == 0) {
            // Only a space or an asterisk may stand before the name. Otherwise a property called
            // "discount" would pass for "count".
            const char before = line[line.size() - end.size() - 1];
            if (before == ' ' || before == '*')
                return true;
        }
    }
    return false;
}

std::string fieldOf(const JsonTreeTag& tag, int column)
{
    // Any column other than 1 and 2 yields the storage, so callers must pass 1, 2 or 3.
    return (column == 1 ? tag.generatedName : column == 2 ? tag.generatedType : tag.storageType).str();
}

TEST_P(CellEdits, ReachTheTagAndTheGeneratedText)
{
    const CellEdit& c = GetParam();
    show("Root");
    m_wizard.editCell(c.row, c.column, QString::fromUtf8(c.text), c.how);
    EXPECT_EQ(fieldOf(tag(c.row), c.column), c.text);
    EXPECT_EQ(m_wizard.cell(c.row, c.column), QString::fromUtf8(c.text)) << "the cell shows the tag";
    // Commit::Next ends the edit by going on to the code step, so a second next() is left out for
    // it.
    if (c.how != Commit::Next)
        m_wizard.next();
    ASSERT_EQ(m_wizard.step(), WizardStep::Code);
    EXPECT_TRUE(declaresProperty(m_wizard.lines(ObjectName::headerEditor), tag(c.row)));
}

// The cases cross the three editable columns 1 to 3 with the three ways of committing. "NSSet" for
// the array "words" and "id" for the null "none" are typed as free text, and "long long" checks
// that a type with a space arrives whole.
INSTANTIATE_TEST_SUITE_P(Ways, CellEdits,
                         ::testing::Values(CellEdit{"NameByEnter", 1, 1, "heading", Commit::Enter},
                                           CellEdit{"NameByLeaving", 1, 1, "caption", Commit::Leave},
                                           CellEdit{"TypeOutsideTheList", 6, 2, "NSSet", Commit::Enter},
                                           CellEdit{"TypeByLeaving", 2, 2, "NSDecimalNumber", Commit::Leave},
                                           CellEdit{"TypeByGoingOn", 2, 2, "long long", Commit::Next},
                                           CellEdit{"StorageOutsideTheList", 1, 3, "copy", Commit::Leave},
                                           CellEdit{"TypeOfANullWithoutList", 4, 2, "id", Commit::Enter}),
                         [](const ::testing::TestParamInfo<CellEdit>& info) { return std::string(info.param.name); });

TEST_F(Editor, PickingAnEntryCommitsIt)
{
    show("Root");
    m_wizard.pickInCell(2, 2, "NSNumber");
    EXPECT_EQ(tag(2).generatedType, "NSNumber");
    m_wizard.pickInCell(1, 3, "weak");
    EXPECT_EQ(tag(1).storageType, "weak");
}

// Storage is one of the attributes as the list spells them: another case is
// refused, and the cell keeps its storage.
TEST_F(Editor, StorageInAnotherCaseIsRefusedAndTheCellKept)
{
    show("Root");
    m_wizard.editCell(1, 3, "WEAK", Commit::Enter);
    EXPECT_EQ(tag(1).storageType, "strong");
    EXPECT_EQ(m_wizard.cell(1, 3), "strong");
    // The whole sentence is compared, with the typed text quoted as it was entered, so a change to
    // the set of attributes must be made here too.
    EXPECT_EQ(m_wizard.find<QLabel>(ObjectName::stepFailureLine)->text(),
              "The storage \u201CWEAK\u201D is none of the storage attributes. Storage is assign, copy, retain, "
              "strong, weak or unsafe_unretained.");
}

TEST_F(Editor, EditsSurviveSelectingAnotherNodeAndComingBack)
{
    show("Root");
    m_wizard.editCell(2, 1, "total", Commit::Enter);
    show("nested");
    // Proves that the rows of Root were really replaced. Without this, the check below could pass
    // on a grid that never changed.
    EXPECT_EQ(m_wizard.cell(0, 0), "nested");
    show("Root");
    EXPECT_EQ(m_wizard.cell(2, 1), "total");
}

TEST_F(Editor, TheFirstRowEditsTheSelectedNodesOwnTag)
{
    show("nested");
    m_wizard.editCell(0, 2, "TNested", Commit::Enter);
    show("Root");
    // "nested" has one tag seen from two places: row 0 when it is selected itself, and row 8 under
    // Root.
    ASSERT_EQ(m_wizard.cell(8, 0), "nested");
    EXPECT_EQ(m_wizard.cell(8, 2), "TNested");
}

// A column the user widened keeps its width through later rows and steps; the
// other name column takes what is left, and the fitted ones stay fitted.
TEST_F(Editor, ColumnWidthsTheUserGaveSurviveARebuild)
{
    show("Root");
    // Wide enough that JSON Name keeps its least width after the drag.
    m_wizard.window().resize(QSize(1200, 700));
    QCoreApplication::processEvents();
    QHeaderView* header = m_wizard.grid()->horizontalHeader();
    const int fitted = m_wizard.grid()->columnWidth(2);
    const int before = m_wizard.grid()->columnWidth(1);
    // Dragging the right border of "Generated Name" 40 to the right.
    const int border = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
    // The press lands on the last pixel inside the section, where the header takes a drag as a
    // resize: a section at 300 that is 200 wide is gripped at 499. The move must come between
    // press and release, for it is what changes the width.
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(border, 10));
    QTest::mouseMove(header->viewport(), QPoint(border + 40, 10));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(border + 40, 10));
    const int given = m_wizard.grid()->columnWidth(1);
    // Fatal, since the later checks compare with this width and would mean little if the drag had
    // not worked.
    ASSERT_EQ(given, before + 40);
    const auto expectKept = [&](const char* when) {
        EXPECT_EQ(m_wizard.grid()->columnWidth(1), given) << when;
        EXPECT_EQ(m_wizard.grid()->columnWidth(2), fitted) << when;
        // The seven widths must add up to the viewport. With column 1 as dragged and the others
        // fitted, column 0 is what absorbs the difference.
        EXPECT_EQ(m_wizard.grid()->columnWidth(0) + given + fitted + m_wizard.grid()->columnWidth(3) +
                      m_wizard.grid()->columnWidth(4) + m_wizard.grid()->columnWidth(5) +
                      m_wizard.grid()->columnWidth(6),
                  m_wizard.grid()->viewport()->width())
            << when << ": JSON Name takes the rest";
    };
    expectKept("after the drag");
    show("Root");
    expectKept("after a rebuild");
    m_wizard.previous();
    m_wizard.next();
    show("Root");
    expectKept("back from the structure step");
}

TEST_F(Editor, BarRenamesTheItemClassOfTheArray)
{
    show("list[]");
    ASSERT_TRUE(barShown());
    EXPECT_EQ(itemClassField()->text(), "list_Item");
    m_wizard.typeItemClassName("Entry");
    EXPECT_EQ(tag(0).arrayItemType, "Entry");
    m_wizard.next();
    const std::vector<std::string> header = m_wizard.lines(ObjectName::headerEditor);
    // std::find compares whole lines, so the new name must stand in the interface line exactly as
    // typed.
    EXPECT_NE(std::find(header.begin(), header.end(), "@interface Entry : NSObject"), header.end());
}

TEST_F(Editor, BarIsUnlinkedBeforeItIsClearedForAnotherNode)
{
    show("list[]");
    // Taken before the selection changes, because tag(0) afterwards belongs to "title". The
    // reference keeps watching the array's tag.
    const JsonTreeTag& array = tag(0);
    show("title");
    EXPECT_FALSE(barShown());
    EXPECT_EQ(array.arrayItemType, "list_Item") << "clearing the field wrote nothing into the array's tag";
    itemClassField()->setText("Ghost");
    // setText() does not emit editingFinished, so the signal is raised by name to play a user
    // finishing an edit. With "Ghost" in the field, a link still in place would write it into the
    // array's tag.
    QMetaObject::invokeMethod(itemClassField(), "editingFinished");
    EXPECT_EQ(array.arrayItemType, "list_Item");
}

// No moment without a node: the step opens on the root's rows, with the bar as
// choosing the root shows it, so that nothing typed waits for a node.
TEST_F(Editor, TheStepOpensOnTheRootsRowsAndItsBar)
{
    // No show() comes first, on purpose: the rows must be there from entering the step alone, and
    // choosing a node here would hide their absence.
    QStringList keys;
    for (int row = 0; row < m_wizard.rows(); ++row)
        keys.append(m_wizard.cell(row, 0));
    EXPECT_EQ(keys, (QStringList{"Root", "title", "count", "flag", "none", "list", "words", "empties", "nested"}));
    EXPECT_FALSE(barShown()) << "the root is an object";
    EXPECT_TRUE(itemClassField()->text().isEmpty());
}

}  // namespace

}  // namespace jsonvelmora
