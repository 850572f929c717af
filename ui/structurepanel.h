#pragma once

#include <QFrame>

class MessageLine;
class QLabel;
class QPushButton;
class StructureView;

// The controls of the step "JSON结构预览": the tree of the whole document, in
// which the root of generation is chosen, with Expand and Collapse, and the
// line that says why a text gave no tree.
class StructurePanel : public QFrame {
public:
    explicit StructurePanel(QWidget* parent);

    QLabel* lblJSONStructure;
    QPushButton* btnStructureExpand;
    QPushButton* btnStructureCollapse;
    MessageLine* lblJSONStructureError;
    StructureView* tvJSONStructure;
};
