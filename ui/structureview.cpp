#include "structureview.h"

#include "named.h"
#include "structuretreemodel.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <sys/resource.h>

#include <algorithm>

namespace jsonvelmora {

namespace {

// Qt's tree view lays out expanded nodes by recursion, about 300 bytes of stack
// a level (measured: a chain of 30,000 expanded levels overflows the 8 MB main
// stack). So one expansion opens as many levels as one kilobyte each of the
// stack allows: 8,192 with the usual limit.
constexpr rlim_t kStackPerLevel = 1024;
constexpr int kFewestLevels = 64;
constexpr int kMostLevels = 10000;

// The number of ancestors of a node.
int depthOf(QModelIndex index)
{
    int depth = 0;
    while ((index = index.parent()).isValid())
        ++depth;
    return depth;
}

}  // namespace

StructureView::StructureView(const char* name, QWidget* parent) : QTreeView(parent)
{
    named(this, name);
    setHeaderHidden(true);
    setAlternatingRowColors(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void StructureView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    // Measured over the rows in view only, so a tree of any size costs the same.
    if (model != nullptr && model->columnCount() > 1)
        header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

int StructureView::expandableLevels()
{
    rlimit stack{};
    if (getrlimit(RLIMIT_STACK, &stack) != 0 || stack.rlim_cur == RLIM_INFINITY)
        return kMostLevels;
    return static_cast<int>(std::clamp<rlim_t>(stack.rlim_cur / kStackPerLevel, kFewestLevels, kMostLevels));
}

void StructureView::expandAllLevels()
{
    if (model() == nullptr)
        return;
    // expandRecursively counts the levels below the node it starts from.
    const int below = expandableLevels() - 1;
    for (int row = 0; row < model()->rowCount(); ++row)
        expandRecursively(model()->index(row, 0), below);
}

void StructureView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Asterisk || !currentIndex().isValid()) {
        QTreeView::keyPressEvent(event);
        return;
    }
    const int below = expandableLevels() - 1 - depthOf(currentIndex());
    if (below >= 0)
        expandRecursively(currentIndex(), below);
    event->accept();
}

void StructureView::showTree(StructureTreeModel& model, const StructureTree* tree)
{
    model.setTree(tree);
    for (const StructureNode& node : model.tree().nodes()) {
        if (node.expanded)
            expand(model.indexOf(&node));
    }
}

QModelIndex StructureView::selectedIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

}  // namespace jsonvelmora
