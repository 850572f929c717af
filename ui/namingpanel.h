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
class NamingPanel : public QFrame {
public:
    explicit NamingPanel(QWidget* parent);

    QSplitter* splitter;
    QFrame* treeSide;
    StructureView* tree;
    QFrame* gridSide;
    // Holds the bar's place, so that the grid stays put when the bar is hidden.
    QFrame* itemClassBarPlace;
    QFrame* itemClassBar;
    QLabel* itemClassLabel;
    QLineEdit* itemClassField;
    QFrame* gridFrame;
    QLabel* hazardSummary;
    QPushButton* fixAllButton;
    NameTypeGrid* grid;
};
