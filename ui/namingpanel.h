#pragma once

#include <QFrame>

class MessageLine;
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

    // The item class field is offered only for an array of objects; otherwise its
    // bar stays in place, empty, so that the grid below does not move.
    void offerItemClassField(bool offered);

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
    // The edits whose node the text no longer has, and the button that drops them.
    MessageLine* staleEditsLine;
    QPushButton* dropStaleEditsButton;
    QPushButton* fixAllButton;
    // Opens the naming style's dialog.
    QPushButton* styleButton;
    NameTypeGrid* grid;
};
