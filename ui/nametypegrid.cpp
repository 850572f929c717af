#include "nametypegrid.h"

#include "named.h"
#include "objectnames.h"

#include <QLabel>

NameTypeGrid::NameTypeGrid(QWidget* parent)
    : QTableView(parent),
      m_placeholder(Named(new QLabel(tr("Choose a node in the tree to edit its members"), viewport()),
                          ObjectName::gridPlaceholder))
{
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setWordWrap(true);
    m_placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_placeholder->setForegroundRole(QPalette::PlaceholderText);
}

void NameTypeGrid::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    connect(model, &QAbstractItemModel::modelReset, this, &NameTypeGrid::followRows);
    connect(model, &QAbstractItemModel::rowsInserted, this, &NameTypeGrid::followRows);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &NameTypeGrid::followRows);
    followRows();
}

void NameTypeGrid::followRows()
{
    m_placeholder->setVisible(model() == nullptr || model()->rowCount() == 0);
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

void NameTypeGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    m_placeholder->setGeometry(viewport()->rect().adjusted(8, 8, -8, -8));
}
