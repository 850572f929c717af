/*
 * Builds the widgets of the naming page and lays them out: a splitter with the structure tree at
 * the left and, at the right, the item class bar above the hazard line and the grid. The
 * initializer list creates the widgets, parents before children; the constructor's body then sets
 * them up and places them in layouts. No signal is connected and no data filled in here: the owner
 * does that through the public members. Qt's parent ownership frees the widgets.
 */
#include "objectnametypepanel.h"

#include "named.h"
#include "nametypegrid.h"
#include "structureview.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTreeView>

namespace {

constexpr int kRowPitch = 21;
constexpr int kHeaderHeight = 23;

void SetUpGrid(QTableView* grid)
{
    grid->setObjectName(QStringLiteral("grdNameTypes"));
    grid->horizontalHeader()->setObjectName(QStringLiteral("hedNameTypes"));
    grid->horizontalHeader()->setFixedHeight(kHeaderHeight);
    // The last column takes whatever width is left, so no empty strip shows beside it. With
    // sections not movable, the columns on screen keep the model's order.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum is set along with the default because a style's own minimum could exceed 21
    // pixels. Fixed mode keeps the user from dragging a row to another height.
    grid->verticalHeader()->setMinimumSectionSize(kRowPitch);
    grid->verticalHeader()->setDefaultSectionSize(kRowPitch);
    // Typing, F2 or a double click opens a cell's editor (the window adds a single
    // click); moving to a cell does not. Nothing is ever shown as selected.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // A cell can still be the current one without being selected, so F2 and typing have a cell to
    // act on.
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    // Rows have a fixed height of one line; wrapped text would be cut off.
    grid->setWordWrap(false);
    grid->setToolTip(QStringLiteral("The names and types of the chosen node and its members: type, or press F2, "
                                    "to edit a cell; Enter keeps the edit, Escape gives back the value"));
}

}  // namespace

// C++ initializes members in the order the class declares them, whatever the order written here.
// Each parent must therefore be declared before its children: with pnlObjectNameTypeClient
// declared before pnlObjectNameRight, it would be given an uninitialized pointer as its parent.
ObjectNameTypePanel::ObjectNameTypePanel(QWidget* parent)
    : QFrame(parent),
      splObjectName(Named(new QSplitter(Qt::Horizontal, this), "splObjectName")),
      pnlObjectNameLeft(Named(new QFrame(splObjectName), "pnlObjectNameLeft")),
      tvSelectedJSONStructure(new StructureView("tvSelectedJSONStructure", pnlObjectNameLeft)),
      pnlObjectNameRight(Named(new QFrame(splObjectName), "pnlObjectNameRight")),
      pnlObjectNameTypeTopBarPlace(Named(new QFrame(pnlObjectNameRight), "pnlObjectNameTypeTopBarPlace")),
      pnlObjectNameTypeTopBar(Named(new QFrame(pnlObjectNameTypeTopBarPlace), "pnlObjectNameTypeTopBar")),
      lblArrayItemClassName(Named(new QLabel(QStringLiteral("Class name for &items of array"), pnlObjectNameTypeTopBar),
                                  "lblArrayItemClassName")),
      edtArrayItemClassName(Named(new QLineEdit(pnlObjectNameTypeTopBar), "edtArrayItemClassName")),
      pnlObjectNameTypeClient(Named(new QFrame(pnlObjectNameRight), "pnlObjectNameTypeClient")),
      lblHazards(Named(new QLabel(pnlObjectNameTypeClient), "lblHazards")),
      btnFixAll(Named(new QPushButton(QStringLiteral("Fix &all"), pnlObjectNameTypeClient), "btnFixAll")),
      grdNameTypes(new NameTypeGrid(pnlObjectNameTypeClient))
{
    setObjectName(QStringLiteral("pnlObjectNameType"));
    SetUpGrid(grdNameTypes);

    auto* left = new QVBoxLayout(pnlObjectNameLeft);
    left->setContentsMargins(7, 7, 7, 7);
    left->addWidget(tvSelectedJSONStructure);

    tvSelectedJSONStructure->setToolTip(
        QStringLiteral("The chosen root and its members: choose a node to edit its name and type and those of its members"));
    // Room for the bar's content: the field's 22 pixels and the margins of 4 above and below make
    // 30.
    pnlObjectNameTypeTopBarPlace->setFixedHeight(31);
    auto* place = new QVBoxLayout(pnlObjectNameTypeTopBarPlace);
    place->setContentsMargins(0, 0, 0, 0);
    place->addWidget(pnlObjectNameTypeTopBar);
    lblArrayItemClassName->setBuddy(edtArrayItemClassName);
    edtArrayItemClassName->setFixedSize(133, 22);
    edtArrayItemClassName->setToolTip(QStringLiteral("The name of the class generated for the objects of this array"));
    auto* bar = new QHBoxLayout(pnlObjectNameTypeTopBar);
    bar->setContentsMargins(8, 4, 8, 4);
    bar->setSpacing(8);
    bar->addWidget(lblArrayItemClassName);
    bar->addWidget(edtArrayItemClassName);
    bar->addStretch(1);

    // What needs attention in the whole tree, and the one step that fixes it all.
    lblHazards->setTextFormat(Qt::PlainText);
    // Ignored lets the label be narrower than its text. Otherwise a long summary would raise the
    // minimum width of the row.
    lblHazards->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblHazards->setToolTip(QStringLiteral("Names, types and storage attributes that will not compile or lose data"));
    btnFixAll->setToolTip(QStringLiteral("Apply every suggested fix; each can still be changed afterwards (Alt+A)"));
    // Reached by its mnemonic: Tab goes from the tree into the grid and on to the buttons.
    btnFixAll->setFocusPolicy(Qt::ClickFocus);
    // Made without a parent, since addLayout below hands it to the client layout.
    auto* hazards = new QHBoxLayout;
    hazards->setContentsMargins(0, 0, 0, 0);
    hazards->addWidget(lblHazards, 1);
    hazards->addWidget(btnFixAll);

    auto* client = new QVBoxLayout(pnlObjectNameTypeClient);
    client->setContentsMargins(7, 7, 7, 7);
    client->addLayout(hazards);
    client->addWidget(grdNameTypes);

    auto* right = new QVBoxLayout(pnlObjectNameRight);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(pnlObjectNameTypeTopBarPlace);
    right->addWidget(pnlObjectNameTypeClient, 1);

    // Neither side of the splitter gets narrower than 20.
    splObjectName->setHandleWidth(5);
    splObjectName->setChildrenCollapsible(false);
    // An explicit minimum replaces the one the splitter would take from the content's size hint,
    // which could be far wider.
    pnlObjectNameLeft->setMinimumWidth(20);
    pnlObjectNameRight->setMinimumWidth(20);
    // Index 1 is the right side: it takes the extra width when the window grows, and the tree
    // keeps its own.
    splObjectName->setStretchFactor(1, 1);
    // With the handle's 5 pixels these make 800. At another width the splitter shares out the
    // difference.
    splObjectName->setSizes({183, 612});

    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(splObjectName);
}
