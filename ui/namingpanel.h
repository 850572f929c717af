#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;

namespace jsonvelmora {

class MessageLine;
class NameTypeGrid;
class StructureView;

// The controls of the step Names and Types: the tree of the chosen root at the
// left; at the right the bar for the item class name of an array and the grid of
// names and types ("JSON Name", "Generated Name", "Generated Type", "StorageType").
class NamingPanel : public QFrame {
    Q_OBJECT

public:
    explicit NamingPanel(QWidget* parent);

    // The item class field is offered only for an array of objects; otherwise its
    // bar is hidden, and the grid takes its place.
    void offerItemClassField(bool offered);
    // Gives the tree's side of the splitter the width its names take, within
    // two fifths of the panel, no less than its first width; widenOnly: only
    // where that is wider than the side is.
    void fitTreeSide(bool widenOnly = false);

    QSplitter* splitter;
    QFrame* treeSide;
    QLabel* treeLabel;  // names the tree, and its mnemonic reaches it
    StructureView* tree;
    QFrame* gridSide;
    // The bar's frame, shown with the bar.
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

}  // namespace jsonvelmora
