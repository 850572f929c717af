#include "nametypegrid.h"

#include "nametypemodel.h"

#include <QEvent>
#include <QHeaderView>
#include <QScopedValueRollback>

#include <algorithm>

namespace jsonvelmora {

namespace {

// No name column gets narrower than this when the name columns share the width.
constexpr int kLeastNameWidth = 80;

}  // namespace

NameTypeGrid::NameTypeGrid(QWidget* parent) : QTableView(parent)
{
    static_assert(kColumns == NameTypeModel::ColumnCount);
    horizontalHeader()->setStretchLastSection(false);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &NameTypeGrid::keepUserWidth);
}

void NameTypeGrid::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    connect(model, &QAbstractItemModel::modelReset, this, &NameTypeGrid::fitColumns);
    connect(model, &QAbstractItemModel::rowsInserted, this, &NameTypeGrid::fitColumns);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &NameTypeGrid::fitColumns);
    // An edit or a hazard's icon can widen a type or storage cell.
    connect(model, &QAbstractItemModel::dataChanged, this, &NameTypeGrid::fitColumns);
    fitColumns();
}

void NameTypeGrid::keepUserWidth(int column, int, int newWidth)
{
    if (m_fitting || column < 0 || column >= kColumns)
        return;
    m_userWidths[static_cast<std::size_t>(column)] = newWidth;
    fitColumns();
}

void NameTypeGrid::fitColumns()
{
    if (model() == nullptr || model()->columnCount() != kColumns)
        return;
    const QScopedValueRollback fitting(m_fitting, true);
    QHeaderView* header = horizontalHeader();
    int room = viewport()->width();
    int shared = 0;
    for (int column = 0; column < kColumns; ++column) {
        const int given = m_userWidths[static_cast<std::size_t>(column)];
        const bool name = column == NameTypeModel::JsonName || column == NameTypeModel::GeneratedName;
        if (given == 0 && name) {
            ++shared;
            continue;
        }
        const int width = given != 0 ? given : std::max(sizeHintForColumn(column), header->sectionSizeHint(column));
        header->resizeSection(column, width);
        room -= width;
    }
    // Where the two share the room equally, the second's caption may need more
    // than half of it: it then gets what its caption needs, if the first keeps
    // what its own needs.
    const auto needs = [&](int column) {
        return std::max({kLeastNameWidth, sizeHintForColumn(column), header->sectionSizeHint(column)});
    };
    const int second = needs(NameTypeModel::GeneratedName);
    const bool secondFirst = shared == 2 && room / 2 < second && room - second >= needs(NameTypeModel::JsonName);
    for (const int column : {NameTypeModel::JsonName, NameTypeModel::GeneratedName}) {
        if (m_userWidths[static_cast<std::size_t>(column)] != 0)
            continue;
        // The first takes what the division leaves over, so the columns end at the edge.
        const int width = secondFirst && column == NameTypeModel::JsonName
                              ? room - second
                              : std::max(kLeastNameWidth, room / shared + (shared == 2 ? room % 2 : 0));
        header->resizeSection(column, width);
        room -= width;
        --shared;
    }
}

bool NameTypeGrid::atEnd(bool next) const
{
    const int rows = model() ? model()->rowCount() : 0;
    const int columns = model() ? model()->columnCount() : 0;
    if (rows == 0 || columns == 0)
        return true;
    const QModelIndex current = currentIndex();
    return next ? current.row() == rows - 1 && current.column() == columns - 1
                : current.row() == 0 && current.column() == 0;
}

bool NameTypeGrid::focusNextPrevChild(bool next)
{
    // QAbstractItemView wraps around at the ends and so never lets the focus go.
    if (atEnd(next))
        return QWidget::focusNextPrevChild(next);
    return QTableView::focusNextPrevChild(next);
}

void NameTypeGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // The delegate has committed the text; closed, the focus is back on the grid.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

// Also when a scroll bar comes or goes: the columns end at the viewport's edge.
bool NameTypeGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitColumns();
    return QTableView::viewportEvent(event);
}

}  // namespace jsonvelmora
