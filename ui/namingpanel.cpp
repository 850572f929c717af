#include "namingpanel.h"

#include "messageline.h"
#include "named.h"
#include "nametypegrid.h"
#include "objectnames.h"
#include "structureview.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace jsonvelmora {

namespace {

constexpr int kRowPitch = 21;
constexpr int kHeaderHeight = 23;
constexpr int kLeastTreeSide = 183;

void setUpGrid(QTableView* grid)
{
    named(grid, ObjectName::nameTypeGrid);
    named(grid->horizontalHeader(), ObjectName::nameTypeHeader);
    grid->horizontalHeader()->setFixedHeight(kHeaderHeight);
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setMinimumSectionSize(kRowPitch);
    grid->verticalHeader()->setDefaultSectionSize(kRowPitch);
    // Typing, F2 or a double click opens a cell's editor (the window adds a single
    // click); moving to a cell does not. Nothing is ever shown as selected.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setWordWrap(false);
    grid->setToolTip(NamingPanel::tr("The names and types of the chosen node and its members: type, or press F2, "
                                     "to edit a cell; Enter keeps the edit, Escape gives back the value"));
}

}  // namespace

NamingPanel::NamingPanel(QWidget* parent)
    : QFrame(parent),
      splitter(named(new QSplitter(Qt::Horizontal, this), ObjectName::namingSplitter)),
      treeSide(named(new QFrame(splitter), ObjectName::namingTreeSide)),
      treeLabel(
          named(new QLabel(QCoreApplication::translate("jsonvelmora::NamingPanel", "&Classes and members"), treeSide),
                ObjectName::chosenTreeLabel)),
      tree(new StructureView(ObjectName::chosenTree, treeSide)),
      gridSide(named(new QFrame(splitter), ObjectName::namingGridSide)),
      itemClassBarPlace(named(new QFrame(gridSide), ObjectName::itemClassBarPlace)),
      itemClassBar(named(new QFrame(itemClassBarPlace), ObjectName::itemClassBar)),
      itemClassLabel(named(new QLabel(tr("Class name for &items of array"), itemClassBar), ObjectName::itemClassLabel)),
      itemClassField(named(new QLineEdit(itemClassBar), ObjectName::itemClassField)),
      gridFrame(named(new QFrame(gridSide), ObjectName::gridFrame)),
      hazardSummary(named(new QLabel(gridFrame), ObjectName::hazardSummary)),
      staleEditsLine(named(new MessageLine(QStyle::SP_MessageBoxWarning, gridFrame), ObjectName::staleEditsLine)),
      dropStaleEditsButton(named(new QPushButton(tr("&Drop Them"), gridFrame), ObjectName::dropStaleEditsButton)),
      fixAllButton(named(new QPushButton(tr("Fix &all"), gridFrame), ObjectName::fixAllButton)),
      styleButton(named(new QPushButton(tr("&Style\u2026"), gridFrame), ObjectName::styleButton)),
      grid(new NameTypeGrid(gridFrame))
{
    named(this, ObjectName::namingPanel);
    setUpGrid(grid);

    auto* left = new QVBoxLayout(treeSide);
    left->setContentsMargins(7, 7, 7, 7);
    left->setSpacing(3);
    left->addWidget(treeLabel);
    left->addWidget(tree);
    treeLabel->setBuddy(tree);
    // The names a node shows when opened may need more room.
    connect(tree, &QTreeView::expanded, this, [this] { fitTreeSide(true); });

    tree->setToolTip(
        tr("The chosen root and its members: choose a node to edit its name and type and those of its members"));
    itemClassBarPlace->setFixedHeight(31);
    auto* place = new QVBoxLayout(itemClassBarPlace);
    place->setContentsMargins(0, 0, 0, 0);
    place->addWidget(itemClassBar);
    itemClassLabel->setBuddy(itemClassField);
    itemClassField->setFixedSize(133, 22);
    itemClassField->setToolTip(tr("The name of the class generated for the objects of this array"));
    auto* bar = new QHBoxLayout(itemClassBar);
    bar->setContentsMargins(8, 4, 8, 4);
    bar->setSpacing(8);
    bar->addWidget(itemClassLabel);
    bar->addWidget(itemClassField);
    bar->addStretch(1);

    // What needs attention in the whole tree, and the one step that fixes it all.
    hazardSummary->setTextFormat(Qt::PlainText);
    hazardSummary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hazardSummary->setToolTip(tr("Names, types and storage attributes that will not compile or lose data"));
    fixAllButton->setToolTip(tr("Apply every suggested fix; each can still be changed afterwards (Alt+A)"));
    // Reached by its mnemonic: Tab goes from the tree into the grid and on to the buttons.
    fixAllButton->setFocusPolicy(Qt::ClickFocus);
    auto* hazards = new QHBoxLayout;
    hazards->setContentsMargins(0, 0, 0, 0);
    hazards->addWidget(hazardSummary, 1);
    hazards->addWidget(fixAllButton);
    styleButton->setToolTip(QCoreApplication::translate(
        "jsonvelmora::NamingPanel", "Name every property and class in the project's style, in one step (Alt+S)"));
    styleButton->setFocusPolicy(Qt::ClickFocus);
    hazards->addWidget(styleButton);

    // Edits kept for nodes the text no longer has: said above the grid, until dropped.
    staleEditsLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    staleEditsLine->setWordWrap(true);
    dropStaleEditsButton->setToolTip(tr("Forget the edits that no longer apply (Alt+D)"));
    dropStaleEditsButton->setFocusPolicy(Qt::ClickFocus);
    auto* stale = new QHBoxLayout;
    stale->setContentsMargins(0, 0, 0, 0);
    stale->addWidget(staleEditsLine, 1);
    stale->addWidget(dropStaleEditsButton);
    staleEditsLine->hide();
    dropStaleEditsButton->hide();

    auto* client = new QVBoxLayout(gridFrame);
    client->setContentsMargins(7, 7, 7, 7);
    client->addLayout(stale);
    client->addLayout(hazards);
    client->addWidget(grid);

    auto* right = new QVBoxLayout(gridSide);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(itemClassBarPlace);
    right->addWidget(gridFrame, 1);

    // Neither side of the splitter gets narrower than 20.
    splitter->setHandleWidth(5);
    splitter->setChildrenCollapsible(false);
    treeSide->setMinimumWidth(20);
    gridSide->setMinimumWidth(20);
    // A wider window widens the tree a little and the grid most.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({kLeastTreeSide, 612});

    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(splitter);
}

void NamingPanel::offerItemClassField(bool offered)
{
    // Empty, its frame would stand over the grid as a box with nothing in it.
    itemClassBarPlace->setVisible(offered);
    itemClassBar->setEnabled(offered);
    itemClassLabel->setVisible(offered);
    itemClassField->setVisible(offered);
}

void NamingPanel::fitTreeSide(bool widenOnly)
{
    const QMargins margins = treeSide->layout()->contentsMargins();
    const int wanted = tree->namesWidth() + 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width() +
                       margins.left() + margins.right();
    const int total = splitter->width() - splitter->handleWidth();
    const int side = std::clamp(wanted, kLeastTreeSide, std::max(kLeastTreeSide, total * 2 / 5));
    // A node opened may widen the side, never narrow what the user or an earlier fit gave.
    if (widenOnly && side <= splitter->sizes().constFirst())
        return;
    splitter->setSizes({side, total - side});
}

}  // namespace jsonvelmora
