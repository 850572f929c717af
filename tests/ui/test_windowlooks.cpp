// How the window shows itself: failures that stand out, controls that have
// nothing to act on, the layout at every size, and a tooltip on every control.
#include "wizardharness.h"

#include "ui/jsonsourceedit.h"

#include "ui/messageline.h"
#include "ui/nametypedelegate.h"
#include "ui/nametypemodel.h"
#include "ui/stylebook.h"
#include "ui/windowlanguage.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <Qsci/qsciscintilla.h>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <map>

namespace jsonvelmora {

namespace {

// Whether the line shows the style's icon at its left, clear of its text, and its text in the error colour.
void expectStandsOut(const MessageLine* line, const QWidget& window)
{
    ASSERT_NE(line, nullptr);
    const QLabel* icon = line->icon();
    EXPECT_TRUE(icon->isVisibleTo(line)) << line->objectName().toStdString();
    EXPECT_FALSE(icon->pixmap().isNull()) << line->objectName().toStdString();
    EXPECT_LE(icon->geometry().right(), line->contentsRect().left()) << line->objectName().toStdString();
    const QColor text = line->palette().color(QPalette::WindowText);
    EXPECT_EQ(text, MessageLine::errorColor(line->palette())) << line->objectName().toStdString();
    EXPECT_NE(text, window.palette().color(QPalette::WindowText)) << line->objectName().toStdString();
}

TEST(Looks, TheParseErrorAndTheStepFailureStandOut)
{
    WizardHarness wizard;
    wizard.setSource("{\"a\":}");
    wizard.next();
    auto* reason = wizard.find<MessageLine>(ObjectName::parseFailureLine);
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(reason->isVisible());
    expectStandsOut(reason, wizard.window());
    EXPECT_TRUE(reason->icon()->isVisible());
    expectStandsOut(wizard.find<MessageLine>(ObjectName::stepFailureLine), wizard.window());
}

TEST(Looks, ExpandAndCollapseAreDisabledWhileTheTreeIsEmpty)
{
    WizardHarness wizard;
    const QString sample = wizard.source()->text();
    const auto enabled = [&wizard] {
        return std::pair(wizard.find<QAbstractButton>(ObjectName::expandButton)->isEnabled(),
                         wizard.find<QAbstractButton>(ObjectName::collapseButton)->isEnabled());
    };
    wizard.setSource("7");
    wizard.next();
    EXPECT_EQ(enabled(), std::pair(false, false));
    wizard.previous();
    wizard.setSource(sample);
    wizard.next();
    EXPECT_EQ(enabled(), std::pair(true, true));
}

TEST(Looks, TheCodeMemosShareTheWidthAndKeepTheUsersProportionAsTheWindowGrows)
{
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    wizard.next();
    auto* splitter = wizard.find<QSplitter>(ObjectName::codeSplitter);
    const QList<int> even = splitter->sizes();
    EXPECT_LE(std::abs(even[0] - even[1]), 1);
    splitter->setSizes({even[0] / 2, even[1] + even[0] - even[0] / 2});
    const QList<int> given = splitter->sizes();
    wizard.window().resize(1280, 900);
    QCoreApplication::processEvents();
    const QList<int> grown = splitter->sizes();
    EXPECT_GT(grown[0], given[0]);
    EXPECT_NEAR(double(grown[0]) / grown[1], double(given[0]) / given[1], 0.02);
}

TEST(Looks, TheGridsLastColumnFillsItsWidth)
{
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "Root"));
    for (const QSize size : {QSize(924, 662), QSize(1280, 900)}) {
        wizard.window().resize(size);
        QCoreApplication::processEvents();
        QTableView* grid = wizard.grid();
        const int last = NameTypeModel::ColumnCount - 1;
        EXPECT_EQ(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width())
            << size.width();
    }
}

// The bar of the item class stands over the grid only for an array of objects;
// for any other node no empty frame is left in its place.
TEST(Looks, TheItemClassBarShowsOnlyForAnArrayOfObjects)
{
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    auto* place = wizard.find<QWidget>(ObjectName::itemClassBarPlace);
    const int gridSideTop = wizard.find<QWidget>(ObjectName::namingGridSide)->mapTo(&wizard.window(), QPoint()).y();
    const struct {
        const char* node;
        bool bar;
    } cases[] = {{"Root", false}, {"students[]", true}, {"term", false}, {"students[]", true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), c.node));
        QCoreApplication::processEvents();
        EXPECT_EQ(place->isVisible(), c.bar) << c.node;
        const int gridTop = wizard.find<QWidget>(ObjectName::gridFrame)->mapTo(&wizard.window(), QPoint()).y();
        EXPECT_EQ(gridTop == gridSideTop, !c.bar) << c.node << ": the grid's frame starts at the top without the bar";
    }
}

// The naming step opens on the root's members: the grid is never left empty for a pick.
TEST(Looks, TheNamingStepOpensOnTheRootsMembers)
{
    WizardHarness wizard;
    wizard.toNamingWithSampleRoot();
    EXPECT_EQ(wizard.rows(), 7) << "the root and its six members";
    EXPECT_FALSE(wizard.find<QLineEdit>(ObjectName::itemClassField)->isVisible()) << "the root is no array";
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "students[]"));
    EXPECT_TRUE(wizard.find<QLineEdit>(ObjectName::itemClassField)->isVisible());
}

// Whether every button, box and one-line label of the window's current step
// shows its whole text, inside the window.
void expectWhole(const QWidget& window, const std::string& step)
{
    QCoreApplication::processEvents();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        EXPECT_GE(button->width(), button->sizeHint().width()) << step << " " << button->objectName().toStdString();
        EXPECT_TRUE(window.rect().contains(QRect(button->mapTo(&window, QPoint()), button->size())))
            << step << " " << button->objectName().toStdString();
    }
    // Lines that wrap, and those made to give way (a path, a long reason), are not captions.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() ||
            label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            continue;
        EXPECT_GE(label->width(), label->sizeHint().width()) << step << " " << label->text().toStdString();
    }
    const auto* steps = window.findChild<QListWidget*>(ObjectName::stepList);
    for (int row = 0; row < steps->count(); ++row) {
        const QString text = steps->item(row)->text();
        EXPECT_LE(steps->fontMetrics().horizontalAdvance(text), steps->visualItemRect(steps->item(row)).width())
            << step << " " << text.toStdString();
    }
}

// At the smallest size every button, box and caption shows its whole text, in
// English and in Chinese, and the grid's columns are all in view.
TEST(Looks, AtTheMinimumSizeNothingIsCutInEitherLanguage)
{
    for (const QString& language : windowLanguages()) {
        const WindowLanguage shown(language);
        const std::string in = " (" + language.toStdString() + ")";
        WizardHarness wizard;
        wizard.window().resize(wizard.window().minimumSize());
        QCoreApplication::processEvents();
        ASSERT_EQ(wizard.window().size(), wizard.window().minimumSize());
        expectWhole(wizard.window(), "source" + in);
        wizard.next();
        expectWhole(wizard.window(), "structure" + in);
        ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
        wizard.next();
        ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "Root"));
        expectWhole(wizard.window(), "naming" + in);
        ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "students[]"));
        expectWhole(wizard.window(), "naming, an array" + in);
        QTableView* grid = wizard.grid();
        const int last = NameTypeModel::ColumnCount - 1;
        EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width());
        for (int column = 0; column < NameTypeModel::ColumnCount; ++column)
            EXPECT_GE(grid->columnWidth(column), grid->horizontalHeader()->sectionSizeHint(column)) << column << in;
        wizard.next();
        expectWhole(wizard.window(), "code" + in);
    }
}

// At the smallest size, in each language, every type and storage cell of the
// grid shows its whole text with the hazard icon clear of it, and the four
// columns stay in view. The test runs again at QT_SCALE_FACTOR=1.5.
TEST(Looks, TheGridsTypeAndStorageCellsShowTheirWholeTextInEitherLanguage)
{
    for (const QString& language : windowLanguages()) {
        const WindowLanguage shown(language);
        const std::string in = " (" + language.toStdString() + ")";
        WizardHarness wizard;
        wizard.window().resize(wizard.window().minimumSize());
        wizard.setSource(R"({"for":1,"id":505874924095815681,"list":[1,2],"s":"x","d":{"k":"v"},"f":1.5,"b":true,)"
                         R"("m":[{"a":1},{"a":1.5}]})");
        wizard.next();
        ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
        wizard.next();
        ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "Root"));
        QCoreApplication::processEvents();
        QTableView* grid = wizard.grid();
        const QAbstractItemModel* model = grid->model();
        ASSERT_GT(model->rowCount(), 6) << in;
        int marked = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (const int column : {NameTypeModel::GeneratedType, NameTypeModel::StorageType}) {
                const QModelIndex cell = model->index(row, column);
                QStyleOptionViewItem option;
                option.initFrom(grid);
                option.widget = grid;
                option.rect = grid->visualRect(cell);
                const NameTypeDelegate::CellPlaces at = NameTypeDelegate::places(option, cell);
                const QString text = cell.data().toString();
                const std::string where = text.toStdString() + " in row " + std::to_string(row) + in;
                // What the cell paints: the text elided to its room.
                EXPECT_EQ(option.fontMetrics.elidedText(text, Qt::ElideRight, at.text.width()), text) << where;
                EXPECT_TRUE(option.rect.contains(at.text)) << where;
                if (!cell.data(Qt::DecorationRole).isValid())
                    continue;
                ++marked;
                EXPECT_FALSE(at.icon.intersects(at.text)) << where;
                EXPECT_TRUE(option.rect.contains(at.icon)) << where;
            }
        }
        EXPECT_GT(marked, 0) << "the sample has a hazard on a type" << in;
        EXPECT_LE(grid->columnViewportPosition(3) + grid->columnWidth(3), grid->viewport()->width()) << in;
    }
}

TEST(Looks, EveryControlAndMenuCommandHasATooltip)
{
    WizardHarness wizard;
    for (const QWidget* control : wizard.window().findChildren<QWidget*>()) {
        const bool isControl =
            qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLineEdit*>(control) ||
            qobject_cast<const QsciScintilla*>(control) ||
            (qobject_cast<const QAbstractItemView*>(control) && !qobject_cast<const QHeaderView*>(control));
        // Every control of the window is named; Qt's own parts (the menu bar's overflow
        // button, named qt_..., the grid's unnamed corner button) are not the window's.
        if (isControl && !control->objectName().isEmpty() && !control->objectName().startsWith("qt_")) {
            EXPECT_FALSE(control->toolTip().isEmpty())
                << control->metaObject()->className() << " " << control->objectName().toStdString();
        }
    }
    for (const QMenu* menu : wizard.window().findChildren<QMenu*>()) {
        for (const QAction* action : menu->actions()) {
            // Without a tooltip of its own, an action shows its text.
            if (!action->isSeparator()) {
                EXPECT_NE(action->toolTip(), QString(action->text()).remove(u'&'))
                    << action->objectName().toStdString();
            }
        }
    }
}

// The style sheet selects controls by object name: each name it gives is that of
// one control of the window, of the class the selector names.
TEST(Looks, TheStyleSheetSelectsControlsTheWindowHas)
{
    WizardHarness wizard;
    const QRegularExpression selector(QStringLiteral("(\\w+)#(\\w+)"));
    int selectors = 0;
    for (const QRegularExpressionMatch& match : selector.globalMatch(styleBook2())) {
        ++selectors;
        const QList<QWidget*> named = wizard.window().findChildren<QWidget*>(match.captured(2));
        ASSERT_EQ(named.size(), 1) << match.captured(0).toStdString();
        EXPECT_TRUE(named.first()->inherits(match.captured(1).toLatin1().constData()))
            << match.captured(0).toStdString();
    }
    EXPECT_GT(selectors, 0);
}

// The tests, the screenshot tour and the style sheet find a control by its name alone.
TEST(Looks, NoTwoControlsShareAName)
{
    WizardHarness wizard;
    std::map<QString, int> uses;
    for (const QObject* object : wizard.window().findChildren<QObject*>()) {
        if (!object->objectName().isEmpty() && !object->objectName().startsWith("qt_"))
            ++uses[object->objectName()];
    }
    EXPECT_GT(uses.size(), 40u);
    for (const auto& [name, count] : uses)
        EXPECT_EQ(count, 1) << name.toStdString();
}

// At a 1.5 scale factor a 1600 x 1000 screen has about 1066 x 640 for windows:
// the window opens within it, Previous and Next on the screen.
TEST(Looks, TheFirstSizeFitsTheScreen)
{
    const struct {
        QSize available;
        QSize first;
    } cases[] = {
        {{1600, 1000}, {924, 662}}, {{1066, 640}, {924, 600}}, {{940, 620}, {924, 580}},
        {{1000, 610}, {924, 570}},  {{800, 500}, {924, 662}},  // too small for any size that shows every control: the
                                                               // usual one
    };
    for (const auto& c : cases)
        EXPECT_EQ(WizardWindow::firstSize(c.available), c.first) << c.available.width() << "x" << c.available.height();
}

// The structure tree says in its second column what each node holds, so that
// a root and the types can be chosen without reading the JSON. Each row: the
// node, what it holds when only first items count, and when every item does.
TEST(Looks, TheStructureTreeSaysWhatEachNodeHolds)
{
    WizardHarness wizard;
    wizard.setSource(
        R"({"id":505874924095815681,"at":"Sun Aug 31","s":[{"h":[1,2],"n":null},{"h":[3,4,5],"t":true}]})");
    wizard.next();
    const struct {
        const char* node;
        const char* first;
        const char* all;
    } cases[] = {{"Root", "object with 3 members", "object with 3 members"},
                 {"id", "number 505874924095815681", "number 505874924095815681"},
                 {"at", "string \"Sun Aug 31\"", "string \"Sun Aug 31\""},
                 {"s[]", "array of 2 objects", "array of 2 objects"},
                 {"h[]", "array of 2 numbers", "array of 5 numbers in 2 arrays"},
                 {"n", "null", "null"},
                 {"t", nullptr, "true"}};
    for (const bool all : {false, true}) {
        if (all)
            wizard.click(ObjectName::allItemsBox);
        wizard.structure()->expandAll();
        const QAbstractItemModel* model = wizard.structure()->model();
        ASSERT_EQ(model->columnCount(), 2);
        for (const auto& c : cases) {
            const QModelIndexList found =
                model->match(model->index(0, 0), Qt::DisplayRole, c.node, 1, Qt::MatchExactly | Qt::MatchRecursive);
            const char* expected = all ? c.all : c.first;
            ASSERT_EQ(found.isEmpty(), expected == nullptr) << c.node;
            if (expected == nullptr)
                continue;
            const QModelIndex value = found.first().siblingAtColumn(1);
            EXPECT_EQ(value.data().toString(), QString::fromUtf8(expected)) << c.node << (all ? " (all items)" : "");
            // The names' column fits them: the value stands clear of the name.
            const QRect name = wizard.structure()->visualRect(found.first());
            EXPECT_GE(wizard.structure()->visualRect(value).left(),
                      name.left() + wizard.structure()->fontMetrics().horizontalAdvance(QString::fromUtf8(c.node)))
                << c.node;
        }
    }
}

// At 1600 px the extra width goes to the names: the tree shows its names
// whole, the name columns share the grid's width, and the type and storage
// columns stay as wide as their contents.
TEST(Looks, AWideWindowGivesItsWidthToTheNames)
{
    WizardHarness wizard;
    wizard.window().resize(1600, 1000);
    wizard.setSource(R"({"in_reply_to_status_id_str":"1","retweeted_status_of_the_user":)"
                     R"({"in_reply_to_screen_name_of_the_author":"x"}})");
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
    wizard.next();
    QCoreApplication::processEvents();
    QTreeView* tree = wizard.selectedStructure();
    // Opened as a user opens a node.
    const QModelIndexList nested =
        tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, "retweeted_status_of_the_user", 1,
                             Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(nested.size(), 1);
    tree->collapse(nested.first());
    tree->setCurrentIndex(nested.first());
    QTest::keyClick(tree, Qt::Key_Right);
    ASSERT_TRUE(tree->isExpanded(nested.first()));
    QCoreApplication::processEvents();
    for (const char* name : {"retweeted_status_of_the_user", "in_reply_to_screen_name_of_the_author"}) {
        const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, name, 1,
                                                           Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << name;
        const QRect place = tree->visualRect(found.first());
        EXPECT_GE(tree->viewport()->width(), place.left() + tree->fontMetrics().horizontalAdvance(name)) << name;
    }
    ASSERT_TRUE(wizard.choose(tree, "Root"));
    QCoreApplication::processEvents();
    QTableView* grid = wizard.grid();
    const int jsonName = grid->columnWidth(0);
    EXPECT_GE(jsonName, grid->fontMetrics().horizontalAdvance("in_reply_to_status_id_str") + 8);
    EXPECT_LE(std::abs(jsonName - grid->columnWidth(1)), 1);
    EXPECT_EQ(grid->columnWidth(3), std::max(grid->horizontalHeader()->sectionSizeHint(3),
                                             static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(3)));
    EXPECT_LT(grid->columnWidth(3), jsonName) << "the storage column takes no more than its contents";
}

}  // namespace

}  // namespace jsonvelmora
