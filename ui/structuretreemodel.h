#pragma once

#include "structure/structuretree.h"

#include <QAbstractItemModel>

#include <functional>

namespace jsonvelmora {

// Shows a structure tree to a QTreeView: every index points at the tree's own
// node, so nothing is copied and a fill of any size is one model reset. The
// tree belongs to its conversion, which must keep it until the model is given
// another (or none). With values, a second column says what each node holds
// ("number 42", "array of 100 objects").
class StructureTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Columns { NamesOnly = 1, NamesAndValues = 2 };

    explicit StructureTreeModel(Columns columns = NamesOnly, QObject* parent = nullptr);

    const StructureTree& tree() const { return *m_tree; }
    // Shows `tree` from now on (null: an empty one), in one model reset.
    void setTree(const StructureTree* tree);
    // Shows an empty tree.
    void clear();
    // Marks the nodes for which `marked` holds with a warning icon (their tooltip
    // says why); an empty function marks none. While marking, every other node
    // has a blank icon of the same size, so that the names of siblings line up.
    // Views repaint to show it.
    void setMarked(std::function<bool(const StructureNode*)> marked);

    StructureNode* nodeAt(const QModelIndex& index) const;
    QModelIndex indexOf(const StructureNode* node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant decoration(const StructureNode* node) const;

    const StructureTree* m_tree;
    Columns m_columns;
    std::function<bool(const StructureNode*)> m_marked;
};

}  // namespace jsonvelmora
