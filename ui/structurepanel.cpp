#include "structurepanel.h"

#include "messageline.h"
#include "named.h"
#include "structureview.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

StructurePanel::StructurePanel(QWidget* parent)
    : QFrame(parent),
      lblJSONStructure(
          Named(new QLabel(QStringLiteral("Select a node as root for generating code"), this), "lblJSONStructure")),
      btnStructureExpand(Named(new QPushButton(QStringLiteral("E&xpand"), this), "btnStructureExpand")),
      btnStructureCollapse(Named(new QPushButton(QStringLiteral("&Collapse"), this), "btnStructureCollapse")),
      chkAllItems(Named(new QCheckBox(QStringLiteral("Read all &items"), this), "chkAllItems")),
      lblJSONStructureError(
          Named(new MessageLine(QStyle::SP_MessageBoxCritical, this), "lblJSONStructureError")),
      lblRootHint(Named(new QLabel(this), "lblRootHint")),
      tvJSONStructure(new StructureView("tvJSONStructure", this))
{
    setObjectName(QStringLiteral("pnlJSONStructure"));
    for (QPushButton* button : {btnStructureExpand, btnStructureCollapse}) {
        button->setFixedHeight(21);
        button->setMinimumWidth(78);
    }
    // It must not widen the window: a long reason wraps instead.
    lblJSONStructureError->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblJSONStructureError->setWordWrap(true);
    lblJSONStructureError->hide();
    lblRootHint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblRootHint->setWordWrap(true);
    lblRootHint->hide();
    btnStructureExpand->setToolTip(QStringLiteral("Open every node of the tree"));
    btnStructureCollapse->setToolTip(QStringLiteral("Close every node of the tree"));
    chkAllItems->setToolTip(QStringLiteral("Give each array's item class the members of all its items, each typed "
                                           "after its first value that is not null; off, the first item decides"));
    tvJSONStructure->setToolTip(QStringLiteral("The structure of the whole text: choose the object, or array of "
                                               "objects, whose class becomes the root class (* opens a node's "
                                               "subtree)"));

    auto* top = new QHBoxLayout;
    top->setContentsMargins(1, 0, 0, 0);
    top->setSpacing(2);
    top->addWidget(lblJSONStructure);
    top->addStretch(1);
    top->addWidget(chkAllItems);
    top->addSpacing(8);
    top->addWidget(btnStructureExpand);
    top->addWidget(btnStructureCollapse);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(7, 3, 7, 7);
    column->setSpacing(2);
    column->addLayout(top);
    column->addWidget(lblJSONStructureError);
    column->addWidget(lblRootHint);
    column->addWidget(tvJSONStructure, 1);
}
