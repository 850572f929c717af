// The name and type editor of the real window: rows, geometry, the array bar,
// and every way an edit is committed.
#include "wizardharness.h"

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

namespace {

using Commit = WizardHarness::Commit;

const char* const kDocument =
    R"({"title":"t","count":2,"flag":true,"none":null,"list":[{"a":1,"b":"x"}],"words":["w"],"empties":[{}],)"
    R"("nested":{"k":1.5}})";

// The window on the naming step of kDocument, its Root chosen in the first tree.
class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        wizard.setSource(kDocument);
        wizard.next();
        ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
        wizard.next();
    }

    void show(const char* node) { ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), node)); }
    const JsonTreeTag& tag(int row) const { return *wizard.editingTags().at(static_cast<std::size_t>(row)); }
    bool barShown() const { return !wizard.find<QWidget>(ObjectName::itemClassBar)->isHidden(); }
    QLineEdit* itemClassField() const { return wizard.find<QLineEdit>(ObjectName::itemClassField); }

    WizardHarness wizard;
};

struct NodeRows {
    const char* node;
    QStringList keys;  // the JSON Name column, top to bottom
    bool bar;
};

void PrintTo(const NodeRows& c, std::ostream* os)
{
    *os << c.node;
}

class EditorRows : public Editor, public ::testing::WithParamInterface<NodeRows> {};

TEST_P(EditorRows, ShowTheNodeThenItsChildrenAndTheBarOnlyForAnArrayOfObjects)
{
    const NodeRows& c = GetParam();
    show(c.node);
    QStringList keys;
    for (int row = 0; row < wizard.rows(); ++row)
        keys.append(wizard.cell(row, 0));
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(barShown(), c.bar);
    EXPECT_EQ(itemClassField()->text(), c.bar ? QString::fromStdString(tag(0).ArrayItemType.str()) : QString());
}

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
    QTableView* grid = wizard.grid();
    const QStringList captions{"JSON Name", "Generated Name", "Generated Type", "StorageType"};
    for (const QSize size : {QSize(924, 662), QSize(1600, 1000)}) {
        wizard.window().resize(size);
        QCoreApplication::processEvents();
        int left = 0;
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(grid->model()->headerData(column, Qt::Horizontal).toString(), captions[column]);
            EXPECT_EQ(grid->columnViewportPosition(column), left) << column;
            left += grid->columnWidth(column);
        }
        EXPECT_EQ(left, grid->viewport()->width()) << "the columns end at the edge";
        EXPECT_LE(std::abs(grid->columnWidth(0) - grid->columnWidth(1)), 1) << size.width();
        for (int column : {2, 3}) {
            const int fitted = std::max(grid->horizontalHeader()->sectionSizeHint(column),
                                        static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(column));
            EXPECT_EQ(grid->columnWidth(column), fitted) << column << " at " << size.width();
        }
    }
    EXPECT_EQ(grid->horizontalHeader()->height(), 23);
    for (int row = 0; row < wizard.rows(); ++row)
        EXPECT_EQ(grid->rowViewportPosition(row), 21 * row);
}

TEST_F(Editor, FillingTheCellsShowsTheTagsAndTheirListsAndWritesNothingBack)
{
    show("Root");
    ASSERT_EQ(wizard.cell(2, 0), "count");
    EXPECT_EQ(wizard.cell(2, 1), "count");
    EXPECT_EQ(wizard.cell(2, 2), "int");
    EXPECT_EQ(wizard.cell(2, 3), "assign");
    // Open every editable cell of the row and leave it without typing.
    for (int column = 1; column < 4; ++column) {
        QTest::mouseClick(wizard.grid()->viewport(), Qt::LeftButton, {},
                          wizard.grid()->visualRect(wizard.grid()->model()->index(2, column)).center());
        if (column == 2) {
            auto* combo = wizard.grid()->findChild<QComboBox*>();
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->count(), static_cast<int>(tag(2).GeneratedTypeList->size()));
            EXPECT_EQ(combo->currentIndex(), -1) << "the type list selects no entry";
            EXPECT_EQ(combo->currentText(), "int");
        }
    }
    QTest::mouseClick(wizard.grid()->viewport(), Qt::LeftButton, {},
                      wizard.grid()->visualRect(wizard.grid()->model()->index(0, 0)).center());
    EXPECT_EQ(tag(2).GeneratedName, "count");
    EXPECT_EQ(tag(2).GeneratedType, "int");
    EXPECT_EQ(tag(2).StorageType, "assign");
}

// Each row: a cell, the text committed and how; the tag field must hold the text exactly.
struct CellEdit {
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
bool DeclaresProperty(const std::vector<std::string>& header, const JsonTreeTag& tag)
{
    const std::string start = "@property (nonatomic, " + tag.StorageType.str() + ") " + tag.GeneratedType.str();
    const std::string end = tag.GeneratedName.str() + ";";
    for (const std::string& line : header) {
        if (line.rfind(start, 0) == 0 && line.size() > start.size() + end.size() &&
            line.compare(line.size() - end.size(), end.size(), end) == 0) {
            const char before = line[line.size() - end.size() - 1];
            if (before == ' ' || before == '*')
                return true;
        }
    }
    return false;
}

std::string FieldOf(const JsonTreeTag& tag, int column)
{
    return (column == 1 ? tag.GeneratedName : column == 2 ? tag.GeneratedType : tag.StorageType).str();
}

TEST_P(CellEdits, ReachTheTagAndTheGeneratedText)
{
    const CellEdit& c = GetParam();
    show("Root");
    wizard.editCell(c.row, c.column, QString::fromUtf8(c.text), c.how);
    EXPECT_EQ(FieldOf(tag(c.row), c.column), c.text);
    EXPECT_EQ(wizard.cell(c.row, c.column), QString::fromUtf8(c.text)) << "the cell shows the tag";
    if (c.how != Commit::Next)
        wizard.next();
    ASSERT_EQ(wizard.step(), WizardStep::Code);
    EXPECT_TRUE(DeclaresProperty(wizard.lines(ObjectName::headerEditor), tag(c.row)));
}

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
    wizard.pickInCell(2, 2, "NSNumber");
    EXPECT_EQ(tag(2).GeneratedType, "NSNumber");
    wizard.pickInCell(1, 3, "weak");
    EXPECT_EQ(tag(1).StorageType, "weak");
}

// Storage is one of the attributes as the list spells them: another case is
// refused, and the cell keeps its storage.
TEST_F(Editor, StorageInAnotherCaseIsRefusedAndTheCellKept)
{
    show("Root");
    wizard.editCell(1, 3, "WEAK", Commit::Enter);
    EXPECT_EQ(tag(1).StorageType, "strong");
    EXPECT_EQ(wizard.cell(1, 3), "strong");
    EXPECT_EQ(wizard.find<QLabel>(ObjectName::stepFailureLine)->text(),
              "The storage \u201CWEAK\u201D is none of the storage attributes. Storage is assign, copy, retain, "
              "strong, weak or unsafe_unretained.");
}

TEST_F(Editor, EditsSurviveSelectingAnotherNodeAndComingBack)
{
    show("Root");
    wizard.editCell(2, 1, "total", Commit::Enter);
    show("nested");
    EXPECT_EQ(wizard.cell(0, 0), "nested");
    show("Root");
    EXPECT_EQ(wizard.cell(2, 1), "total");
}

TEST_F(Editor, TheFirstRowEditsTheSelectedNodesOwnTag)
{
    show("nested");
    wizard.editCell(0, 2, "TNested", Commit::Enter);
    show("Root");
    ASSERT_EQ(wizard.cell(8, 0), "nested");
    EXPECT_EQ(wizard.cell(8, 2), "TNested");
}

// A column the user widened keeps its width through later rows and steps; the
// other name column takes what is left, and the fitted ones stay fitted.
TEST_F(Editor, ColumnWidthsTheUserGaveSurviveARebuild)
{
    show("Root");
    QHeaderView* header = wizard.grid()->horizontalHeader();
    const int fitted = wizard.grid()->columnWidth(2);
    const int before = wizard.grid()->columnWidth(1);
    // Dragging the right border of "Generated Name" 70 to the right.
    const int border = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(border, 10));
    QTest::mouseMove(header->viewport(), QPoint(border + 70, 10));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(border + 70, 10));
    const int given = wizard.grid()->columnWidth(1);
    ASSERT_EQ(given, before + 70);
    const auto expectKept = [&](const char* when) {
        EXPECT_EQ(wizard.grid()->columnWidth(1), given) << when;
        EXPECT_EQ(wizard.grid()->columnWidth(2), fitted) << when;
        EXPECT_EQ(wizard.grid()->columnWidth(0) + given + fitted + wizard.grid()->columnWidth(3),
                  wizard.grid()->viewport()->width())
            << when << ": JSON Name takes the rest";
    };
    expectKept("after the drag");
    show("Root");
    expectKept("after a rebuild");
    wizard.previous();
    wizard.next();
    show("Root");
    expectKept("back from the structure step");
}

TEST_F(Editor, BarRenamesTheItemClassOfTheArray)
{
    show("list[]");
    ASSERT_TRUE(barShown());
    EXPECT_EQ(itemClassField()->text(), "list_Item");
    wizard.typeItemClassName("Entry");
    EXPECT_EQ(tag(0).ArrayItemType, "Entry");
    wizard.next();
    const std::vector<std::string> header = wizard.lines(ObjectName::headerEditor);
    EXPECT_NE(std::find(header.begin(), header.end(), "@interface Entry : NSObject"), header.end());
}

TEST_F(Editor, BarIsUnlinkedBeforeItIsClearedForAnotherNode)
{
    show("list[]");
    const JsonTreeTag& array = tag(0);
    show("title");
    EXPECT_FALSE(barShown());
    EXPECT_EQ(array.ArrayItemType, "list_Item") << "clearing the field wrote nothing into the array's tag";
    itemClassField()->setText("Ghost");
    QMetaObject::invokeMethod(itemClassField(), "editingFinished");
    EXPECT_EQ(array.ArrayItemType, "list_Item");
}

// No moment without a node: the step opens on the root's rows, with the bar as
// choosing the root shows it, so that nothing typed waits for a node.
TEST_F(Editor, TheStepOpensOnTheRootsRowsAndItsBar)
{
    QStringList keys;
    for (int row = 0; row < wizard.rows(); ++row)
        keys.append(wizard.cell(row, 0));
    EXPECT_EQ(keys, (QStringList{"Root", "title", "count", "flag", "none", "list", "words", "empties", "nested"}));
    EXPECT_FALSE(barShown()) << "the root is an object";
    EXPECT_TRUE(itemClassField()->text().isEmpty());
}

}  // namespace
