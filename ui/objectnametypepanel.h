#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class NameTypeGrid;
class StructureView;

// The controls of the step "对象命名与类型": the tree of the chosen root at the
// left; at the right the bar for the item class name of an array and the grid of
// names and types ("JSON Name", "Generated Name", "Generated Type", "StorageType").
class ObjectNameTypePanel : public QFrame {
public:
    explicit ObjectNameTypePanel(QWidget* parent);

    QSplitter* splObjectName;
    QFrame* pnlObjectNameLeft;
    StructureView* tvSelectedJSONStructure;
    QFrame* pnlObjectNameRight;
    // Holds the bar's place, so that the grid stays put when the bar is hidden.
    QFrame* pnlObjectNameTypeTopBarPlace;
    QFrame* pnlObjectNameTypeTopBar;
    QLabel* lblArrayItemClassName;
    QLineEdit* edtArrayItemClassName;
    QFrame* pnlObjectNameTypeClient;
    QLabel* lblHazards;
    QPushButton* btnFixAll;
    NameTypeGrid* grdNameTypes;
};
