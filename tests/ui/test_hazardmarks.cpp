// What needs attention in the naming step: marked cells, the count above the
// grid, Fix all, and the tree's marks.
#include "wizardharness.h"

#include "ui/nametypemodel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QTimer>
#include <QColor>
#include <QLabel>
#include <QTableView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// Four members that need attention: the keyword "for", "first-name" with its hyphen, an id too
// large for int, and "class" one level down inside o. The member ok needs nothing and serves as
// the contrast.
const QString kHostile =
    QStringLiteral(R"({"for":1,"first-name":"x","id":505874924095815681,"o":{"class":true},"ok":2})");

class HazardMarks : public ::testing::Test {
protected:
    // Takes the wizard to the naming step: enter the source, go on, choose Root in the structure
    // tree, go on, and choose Root again in the second tree so that the grid shows Root and its
    // direct members. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        m_wizard.setSource(kHostile);
        m_wizard.next();
        ASSERT_TRUE(m_wizard.choose(m_wizard.structure(), "Root"));
        m_wizard.next();
        ASSERT_TRUE(m_wizard.choose(m_wizard.selectedStructure(), "Root"));
    }

    // Reads the model rather than the painted cell; a role without data comes back as an invalid
    // QVariant.
    QVariant role(int row, int column, int role) const
    {
        return m_wizard.grid()->model()->index(row, column).data(role);
    }
    QString summary() const { return m_wizard.find<QLabel>(ObjectName::hazardSummary)->text(); }
    // Finds the first node with this exact name at any depth. It answers false for a missing node
    // as well as for an unmarked one, so an EXPECT_FALSE on a misspelt name would still pass.
    bool treeMarked(const QString& node) const
    {
        const QAbstractItemModel* model = m_wizard.selectedStructure()->model();
        const QModelIndexList found =
            model->match(model->index(0, 0), Qt::DisplayRole, node, 1, Qt::MatchExactly | Qt::MatchRecursive);
        // Every node has an icon while marking (a blank one where there is no mark); a mark says why.
        return !found.isEmpty() && found.first().data(Qt::ToolTipRole).isValid();
    }

    WizardHarness m_wizard;
};

TEST_F(HazardMarks, MarkTheCellsTheyConcernWithReasonAndFix)
{
    // Rows: Root, for, first-name, id, o.
    struct Mark {
        int row;
        int column;
        QString tip;  // empty: no mark
    };
    // The last three rows are cells beside a marked one or without a problem of their own. Row 4
    // is o: what needs a fix is its member class, not the name o.
    for (const Mark& m :
         {Mark{1, NameTypeModel::GeneratedName, R"(name "for" is a C keyword (fix: name "for_"))"},
          Mark{2, NameTypeModel::GeneratedName, R"(name "first-name" is no identifier (fix: name "firstName"))"},
          Mark{3, NameTypeModel::GeneratedType, R"(505874924095815681 does not fit int (fix: type "long long"))"},
          Mark{1, NameTypeModel::GeneratedType, ""}, Mark{3, NameTypeModel::GeneratedName, ""},
          Mark{4, NameTypeModel::GeneratedName, ""}}) {
        EXPECT_EQ(role(m.row, m.column, Qt::ToolTipRole).toString(), m.tip) << m.row << "," << m.column;
        // The icon and the background colour must come and go together with the tip, so a marked
        // cell always says why.
        EXPECT_EQ(role(m.row, m.column, Qt::DecorationRole).isValid(), !m.tip.isEmpty());
        EXPECT_EQ(role(m.row, m.column, Qt::BackgroundRole).value<QColor>().isValid(), !m.tip.isEmpty());
    }
}

TEST_F(HazardMarks, CountTheWholeTreeAndMarkTheNodesAbove)
{
    // The names are for, first-name and class; the type is that of id.
    EXPECT_EQ(summary(), "3 names and 1 type need attention") << "o/class counts, though the grid shows Root's members";
    EXPECT_TRUE(m_wizard.find<QAbstractButton>(ObjectName::fixAllButton)->isEnabled());
    // Root needs nothing itself but is marked for what lies below it, so the trouble can be found
    // from the top of the tree.
    EXPECT_TRUE(treeMarked("Root"));
    EXPECT_TRUE(treeMarked("o")) << "its member class needs a new name";
    EXPECT_TRUE(treeMarked("id"));
    EXPECT_FALSE(treeMarked("ok"));
}

TEST_F(HazardMarks, FixAllFixesEverythingAndEditsStillWorkAfterwards)
{
    m_wizard.click(ObjectName::fixAllButton);
    EXPECT_EQ(summary(), "Nothing needs attention: the code will compile as it stands");
    EXPECT_FALSE(m_wizard.find<QAbstractButton>(ObjectName::fixAllButton)->isEnabled());
    EXPECT_EQ(m_wizard.cell(1, NameTypeModel::GeneratedName), "for_");
    EXPECT_EQ(m_wizard.cell(2, NameTypeModel::GeneratedName), "firstName");
    EXPECT_EQ(m_wizard.cell(3, NameTypeModel::GeneratedType), "long long");
    // The JSON name is what the generated code looks up in the dictionary, so a fix may change the
    // generated name alone.
    EXPECT_EQ(m_wizard.cell(1, NameTypeModel::JsonName), "for") << "the key never changes";
    EXPECT_FALSE(treeMarked("Root"));

    // An edit may bring a problem back: the keyword is accepted as typed, then counted and marked
    // again.
    m_wizard.editCell(1, NameTypeModel::GeneratedName, "default", WizardHarness::Commit::Enter);
    EXPECT_EQ(m_wizard.cell(1, NameTypeModel::GeneratedName), "default");
    EXPECT_EQ(summary(), "1 name needs attention");
    EXPECT_EQ(role(1, NameTypeModel::GeneratedName, Qt::ToolTipRole).toString(),
              R"(name "default" is a C keyword (fix: name "default_"))");
    m_wizard.editCell(1, NameTypeModel::GeneratedName, "loop", WizardHarness::Commit::Enter);
    EXPECT_EQ(summary(), "Nothing needs attention: the code will compile as it stands");

    m_wizard.next();
    const std::vector<std::string> source = m_wizard.lines(ObjectName::sourceEditor);
    // The property has its new name loop, while the lookup still uses the key "for" from the JSON.
    EXPECT_NE(std::find(source.begin(), source.end(), R"(        self.loop = [[dict objectForKey:@"for"] intValue];)"),
              source.end());
}

TEST_F(HazardMarks, ACellOffersItsOwnFixFromItsMenu)
{
    QTableView* grid = m_wizard.grid();
    // Asks for the menu at a cell, triggers its first entry, and returns whether a menu came up at
    // all.
    const auto menuAt = [grid](int row, int column) {
        bool shown = false;
        // The menu runs its own loop: its first entry is picked from inside it,
        // once the menu is up.
        QTimer poll;
        // The signal below does not return while the menu is open, so this has to run from a timer
        // inside the menu's loop. Stopping the timer first keeps a second tick from triggering the
        // entry again.
        QObject::connect(&poll, &QTimer::timeout, [&shown, &poll] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                poll.stop();
                shown = true;
                menu->actions().first()->activate(QAction::Trigger);
                menu->close();
            }
        });
        // Must start before the signal is emitted, since afterwards nothing here runs until the
        // menu is closed.
        poll.start(10);
        emit grid->customContextMenuRequested(grid->visualRect(grid->model()->index(row, column)).center());
        poll.stop();
        return shown;
    };
    EXPECT_TRUE(menuAt(2, NameTypeModel::GeneratedName));
    EXPECT_EQ(m_wizard.cell(2, NameTypeModel::GeneratedName), "firstName");
    EXPECT_EQ(m_wizard.cell(1, NameTypeModel::GeneratedName), "for") << "only that cell";
    EXPECT_EQ(summary(), "2 names and 1 type need attention");
    // Row 5 is the member ok.
    EXPECT_FALSE(menuAt(5, NameTypeModel::GeneratedName)) << "a cell that needs nothing offers nothing";
    EXPECT_FALSE(menuAt(2, NameTypeModel::GeneratedName)) << "nor once it is fixed";
}

TEST_F(HazardMarks, TheCodeStepSaysWhenTheCodeWillNotCompile)
{
    // Looks the label up at each call, so the same check serves before and after going back a
    // step.
    const auto bar = [this] { return m_wizard.find<QLabel>(ObjectName::codeHazardLine); };
    m_wizard.next();
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->text(),
              "As it stands this code will not compile or will lose data: 3 names and 1 type need attention");
    m_wizard.previous();
    // The fix is made in the naming step, and the code step must take it up when it is entered
    // again.
    m_wizard.click(ObjectName::fixAllButton);
    m_wizard.next();
    EXPECT_FALSE(bar()->isVisible());
}

// Null-safe initializers raise on nothing: the code step's line and the naming
// step drop what only raised, and keep what loses data.
TEST(HazardMarksNullSafe, TheOptionDropsWhatOnlyRaises)
{
    WizardHarness wizard;
    // The second item has null for n and b, and a number where s was a string, so the sample mixes
    // nulls with a change of kind.
    wizard.setSource(QStringLiteral(R"({"a":[{"n":1,"b":true,"s":"x"},{"n":null,"b":null,"s":5}]})"));
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "Root"));
    const auto summary = [&wizard] { return wizard.find<QLabel>(ObjectName::hazardSummary)->text(); };
    EXPECT_EQ(summary(), "2 types and 1 member need attention");
    wizard.next();
    QLabel* bar = wizard.find<QLabel>(ObjectName::codeHazardLine);
    EXPECT_EQ(bar->text(),
              "As it stands this code will not compile or will lose data: 2 types and 1 member need attention");
    // The line must change as soon as the box is ticked, without leaving the step.
    wizard.find<QCheckBox>(ObjectName::nullSafeBox)->setChecked(true);
    EXPECT_EQ(bar->text(), "As it stands this code will not compile or will lose data: 1 type needs attention")
        << "a string where a number was still loses data";
    // The option is set in the code step but counts for the naming step too, so both must give the
    // same number after going back.
    wizard.previous();
    EXPECT_EQ(summary(), "1 type needs attention");
    wizard.click(ObjectName::fixAllButton);
    EXPECT_EQ(summary(), "Nothing needs attention: the code will compile as it stands");
}

// Leaving the naming step backwards empties the summary and disables the button, so neither speaks
// of a choice that is no longer current.
TEST_F(HazardMarks, GoneWhenTheUserGoesBack)
{
    m_wizard.previous();
    EXPECT_EQ(summary(), "");
    EXPECT_FALSE(m_wizard.find<QAbstractButton>(ObjectName::fixAllButton)->isEnabled());
}

// The mark takes a column of its own: the names of marked and unmarked
// siblings start at the same place, so that none looks like another level.
TEST_F(HazardMarks, MarkedAndUnmarkedSiblingsLineUp)
{
    // initStyleOption is protected in QStyledItemDelegate; the using declaration makes it
    // callable, so the test can fill an option the way a delegate does before painting.
    struct OpenDelegate : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    } delegate;
    QTreeView* tree = m_wizard.selectedStructure();
    // Rows under a collapsed parent have no visual rectangle, so the tree is opened before any
    // position is measured.
    tree->expandAll();
    const QModelIndex root = tree->model()->index(0, 0);
    std::map<int, std::vector<std::string>> byLeft;  // where a name's text starts: the names there
    for (int row = 0; row < tree->model()->rowCount(root); ++row) {
        const QModelIndex node = tree->model()->index(row, 0, root);
        QStyleOptionViewItem option;
        option.initFrom(tree);
        option.rect = tree->visualRect(node);
        // A view without an icon size of its own reports an invalid one, and the text position
        // depends on the room kept for the icon, so a fixed size stands in.
        option.decorationSize = tree->iconSize().isValid() ? tree->iconSize() : QSize(16, 16);
        delegate.initStyleOption(&option, node);
        // The left edge of the text as the style lays it out, after the indentation and the icon.
        const int left = tree->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, tree).left();
        // The "!" records which names are marked, for the checks below and for the message if the
        // places differ.
        byLeft[left].push_back(node.data().toString().toStdString() + (treeMarked(node.data().toString()) ? "!" : ""));
    }
    ASSERT_EQ(byLeft.size(), 1u) << "the names start at " << byLeft.size()
                                 << " places: " << ::testing::PrintToString(byLeft);
    const std::vector<std::string>& names = byLeft.begin()->second;
    // Without both a marked and an unmarked name in the group, a single left edge would prove
    // nothing about lining them up.
    EXPECT_NE(std::find(names.begin(), names.end(), "ok"), names.end()) << "an unmarked name is among them";
    EXPECT_NE(std::find(names.begin(), names.end(), "o!"), names.end()) << "a marked name is among them";
}

}  // namespace

}  // namespace jsonvelmora
