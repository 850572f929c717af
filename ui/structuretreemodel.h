#pragma once

#include "model/structuretree.h"

#include <QAbstractItemModel>

#include <functional>

// Shows a structure tree to a QTreeView: every index points at the tree's own
// node, so nothing is copied and a fill of any size is one model reset.
class StructureTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit StructureTreeModel(StructureTree& tree, QObject* parent = nullptr);

    // Runs change, which refills or clears the tree, inside one model reset.
    void Reload(const std::function<void()>& change);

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
    StructureTree& m_tree;
};
