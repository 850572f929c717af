#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QPushButton;

namespace jsonvelmora {

class MessageLine;
class StructureView;

// The controls of the step Structure: the tree of the whole document, in
// which the root of generation is chosen, with Expand and Collapse, and the
// line that says why a text gave no tree, the line that says why a chosen node
// cannot be the root, and whether every item of an array or only its first
// makes the structure.
class StructurePanel : public QFrame {
    Q_OBJECT

public:
    explicit StructurePanel(QWidget* parent);

    QLabel* caption;
    QPushButton* expandButton;
    QPushButton* collapseButton;
    QCheckBox* allItemsBox;  // item classes from every item of each array
    MessageLine* parseFailureLine;
    QLabel* rootHint;  // why the chosen node cannot become the root class
    // What the structure changed since the project opened was saved.
    MessageLine* driftLine;
    StructureView* tree;
};

}  // namespace jsonvelmora
