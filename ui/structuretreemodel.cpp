/*
 * Answers a view's questions about a structure tree straight from its nodes. Each index carries a
 * node's address, and nodeAt and indexOf translate between the two, so indexes are valid only as
 * long as the tree shown. Giving the model another tree is a reset, after which views drop their
 * old indexes and ask anew.
 */
#include "structuretreemodel.h"

#include "qtstring.h"

#include "structure/jsontreetag.h"
#include "structure/valuesummary.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyle>

#include <utility>

namespace jsonvelmora {

namespace {

// Stands in when there is no tree, so that m_tree is never null and the methods need no check for
// it.
const StructureTree kNoTree;

// An icon that shows nothing, as large as the warning icon: it takes the place
// of the mark beside an unmarked node.
QIcon blankIcon()
{
    const int size = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    QPixmap blank(size, size);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

}  // namespace

StructureTreeModel::StructureTreeModel(Columns columns, QObject* parent)
    : QAbstractItemModel(parent),
      m_tree(&kNoTree),
      m_columns(columns)
{
}

void StructureTreeModel::setTree(const StructureTree* tree)
{
    // Nothing that can throw runs inside the reset.
    beginResetModel();
    m_tree = tree != nullptr ? tree : &kNoTree;
    endResetModel();
}

void StructureTreeModel::clear()
{
    setTree(nullptr);
}

StructureNode* StructureTreeModel::nodeAt(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<StructureNode*>(index.internalPointer()) : nullptr;
}

QModelIndex StructureTreeModel::indexOf(const StructureNode* node) const
{
    // The node's stored row must equal its place among its siblings, or parent and index would
    // disagree. The index is always in column 0, where the children hang.
    return node ? createIndex(node->row, 0, node) : QModelIndex();
}

QModelIndex StructureTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    const StructureNode* owner = nodeAt(parent);
    // hasIndex has checked the row against rowCount, so it is in range here. An invalid parent
    // means the top level, whose items come from the tree.
    return createIndex(row, column, owner ? owner->child(row) : m_tree->item(row));
}

QModelIndex StructureTreeModel::parent(const QModelIndex& child) const
{
    const StructureNode* node = nodeAt(child);
    // A top node has a null parent, which indexOf turns into the invalid index that Qt expects for
    // the root.
    return node ? indexOf(node->parent) : QModelIndex();
}

int StructureTreeModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only column 0 has children; the value column reports none.
    if (parent.column() > 0)
        return 0;
    const StructureNode* node = nodeAt(parent);
    return node ? node->childrenCount() : m_tree->count();
}

int StructureTreeModel::columnCount(const QModelIndex&) const
{
    // The enum's values are the column counts themselves, 1 or 2.
    return m_columns;
}

bool StructureTreeModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0;
}

void StructureTreeModel::setMarked(std::function<bool(const StructureNode*)> marked)
{
    m_marked = std::move(marked);
}

QVariant StructureTreeModel::data(const QModelIndex& index, int role) const
{
    const StructureNode* node = nodeAt(index);
    if (node == nullptr)
        return {};
    if (index.column() == 1)
        return role == Qt::DisplayRole ? toQString(valueSummary(node->tag->value)) : QVariant();
    if (role == Qt::DisplayRole)
        return toQString(node->text);
    if (role == Qt::DecorationRole)
        return decoration(node);
    if (role == Qt::ToolTipRole && m_marked && m_marked(node))
        return tr("Something here or below needs attention");
    return {};
}

QVariant StructureTreeModel::decoration(const StructureNode* node) const
{
    if (!m_marked)
        return {};
    if (m_marked(node))
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    // Built at the first use and then shared, since views ask for decorations often and the icon
    // needs a running application for its size.
    static const QIcon blank = blankIcon();
    return blank;
}

Qt::ItemFlags StructureTreeModel::flags(const QModelIndex& index) const
{
    const StructureNode* node = nodeAt(index);
    if (node == nullptr)
        return Qt::NoItemFlags;
    // Leaves say so, which spares the view from asking every collapsed node again.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable |
           (node->children.empty() ? Qt::ItemNeverHasChildren : Qt::NoItemFlags);
}

}  // namespace jsonvelmora
