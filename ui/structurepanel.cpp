/*
 * Builds the widgets of the structure step and lays them out, with no behaviour of its own. A
 * caption, a check box and two buttons stand in a row above three message lines and the tree. The
 * message lines start hidden and are filled and shown from outside through the public pointers.
 */
#include "structurepanel.h"

#include "messageline.h"
#include "named.h"
#include "objectnames.h"
#include "structureview.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace jsonvelmora {

// Every widget gets this panel as parent, which deletes them with it. They also get object names
// by which they can be looked up; the tree takes its name in its own constructor.
StructurePanel::StructurePanel(QWidget* parent)
    : QFrame(parent),
      caption(named(new QLabel(tr("Select a node as &root for generating code"), this), ObjectName::structureCaption)),
      expandButton(named(new QPushButton(tr("E&xpand"), this), ObjectName::expandButton)),
      collapseButton(named(new QPushButton(tr("&Collapse"), this), ObjectName::collapseButton)),
      allItemsBox(named(new QCheckBox(tr("Read all &items"), this), ObjectName::allItemsBox)),
      parseFailureLine(named(new MessageLine(QStyle::SP_MessageBoxCritical, this), ObjectName::parseFailureLine)),
      rootHint(named(new QLabel(this), ObjectName::rootHint)),
      driftLine(named(new MessageLine(QStyle::SP_MessageBoxInformation, this), ObjectName::driftLine)),
      tree(new StructureView(ObjectName::structureTree, this))
{
    named(this, ObjectName::structurePanel);
    // Alt+R reaches the tree from anywhere on the step.
    caption->setBuddy(tree);
    for (QPushButton* button : {expandButton, collapseButton}) {
        button->setFixedHeight(21);
        button->setMinimumWidth(78);
    }
    // It must not widen the window: a long reason wraps instead.
    parseFailureLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    parseFailureLine->setWordWrap(true);
    // A hidden widget takes no room in the layout, so the tree moves up until there is something
    // to say.
    parseFailureLine->hide();
    // The same policy as above: the Ignored width keeps a long hint from setting the panel's
    // width.
    rootHint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    rootHint->setWordWrap(true);
    rootHint->hide();
    driftLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    driftLine->setWordWrap(true);
    driftLine->hide();
    expandButton->setToolTip(tr("Open every node of the tree"));
    collapseButton->setToolTip(tr("Close every node of the tree"));
    allItemsBox->setToolTip(tr("Give each array's item class the members of all its items, each typed "
                               "after its first value that is not null; off, the first item decides"));
    tree->setToolTip(tr("The structure of the whole text: choose the object, or array of "
                        "objects, whose class becomes the root class (* opens a node's "
                        "subtree)"));

    auto* top = new QHBoxLayout;
    top->setContentsMargins(1, 0, 0, 0);
    top->setSpacing(2);
    top->addWidget(caption);
    // The stretch takes the spare width, which keeps the caption at the left and the controls at
    // the right.
    top->addStretch(1);
    top->addWidget(allItemsBox);
    top->addSpacing(8);
    top->addWidget(expandButton);
    top->addWidget(collapseButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(7, 3, 7, 7);
    column->setSpacing(2);
    column->addLayout(top);
    column->addWidget(parseFailureLine);
    column->addWidget(rootHint);
    column->addWidget(driftLine);
    // Only the tree has a stretch factor, so it gets the height that the rows above leave.
    column->addWidget(tree, 1);
}

}  // namespace jsonvelmora
