#pragma once

#include <QTreeView>

namespace jsonvelmora {

class StructureTree;
class StructureTreeModel;

// A tree view set up to show a structure tree: no header, alternating rows,
// one selected node at a time, no editing. The names' column fits them; a
// second column, when the model has one, takes the rest of the width. Opening every level at once stops
// at a depth the stack can take.
class StructureView : public QTreeView {
    Q_OBJECT

public:
    StructureView(const char* name, QWidget* parent);

    void setModel(QAbstractItemModel* model) override;
    // The width the names of the nodes in view take, indented as they are.
    int namesWidth() const { return sizeHintForColumn(0); }

    // Shows a tree of the conversion through model, then opens the nodes the walk left expanded.
    void showTree(StructureTreeModel& model, const StructureTree* tree);
    // The selected node's index; invalid when none is.
    QModelIndex selectedIndex() const;

    // How many nested levels one expansion opens at most.
    static int expandableLevels();
    // Every node expanded, down to ExpandableLevels() levels, in one update.
    void expandAllLevels();

protected:
    // '*' opens the current node's subtree within the same bound.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace jsonvelmora
