#pragma once

#include "model/structuretree.h"

#include <QAbstractItemModel>

#include <functional>
#include <memory>

// Shows a structure tree to a QTreeView: every index points at the tree's own
// node, so nothing is copied and a fill of any size is one model reset. The
// model owns the tree it shows; a new tree is built outside and swapped in.
class StructureTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit StructureTreeModel(QObject* parent = nullptr);

    const StructureTree& Tree() const { return *m_tree; }
    // Shows `built` from now on, in one model reset; the old tree goes after it.
    void SetTree(std::unique_ptr<StructureTree> built);
    // Shows an empty tree.
    void Clear();
    // Marks the nodes for which `marked` holds with a warning icon (their tooltip
    // says why); an empty function marks none. Views repaint to show it.
    void SetMarked(std::function<bool(const StructureNode*)> marked);

    StructureNode* NodeAt(const QModelIndex& index) const;
    QModelIndex IndexOf(const StructureNode* node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::unique_ptr<StructureTree> m_tree;
    std::function<bool(const StructureNode*)> m_marked;
};
