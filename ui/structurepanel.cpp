#include "structurepanel.h"

#include "named.h"
#include "structureview.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

StructurePanel::StructurePanel(QWidget* parent)
    : QFrame(parent),
      lblJSONStructure(
          Named(new QLabel(QStringLiteral("Select a node as root for generating code"), this), "lblJSONStructure")),
      btnStructureExpand(Named(new QPushButton(QStringLiteral("Expand"), this), "btnStructureExpand")),
      btnStructureCollapse(Named(new QPushButton(QStringLiteral("Collapse"), this), "btnStructureCollapse")),
      lblJSONStructureError(Named(new QLabel(this), "lblJSONStructureError")),
      tvJSONStructure(new StructureView("tvJSONStructure", this))
{
    setObjectName(QStringLiteral("pnlJSONStructure"));
    btnStructureExpand->setFixedSize(78, 21);
    btnStructureCollapse->setFixedSize(78, 21);
    // One line whatever the reason's length; it must not widen the window.
    lblJSONStructureError->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblJSONStructureError->setTextFormat(Qt::PlainText);
    lblJSONStructureError->hide();

    auto* top = new QHBoxLayout;
    top->setContentsMargins(1, 0, 0, 0);
    top->setSpacing(2);
    top->addWidget(lblJSONStructure);
    top->addStretch(1);
    top->addWidget(btnStructureExpand);
    top->addWidget(btnStructureCollapse);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(7, 3, 7, 7);
    column->setSpacing(2);
    column->addLayout(top);
    column->addWidget(lblJSONStructureError);
    column->addWidget(tvJSONStructure, 1);
}
