#pragma once

#include <QStyledItemDelegate>

// The cells of the name and type grid: a line edit for "Generated Name", an
// editable combo for the two type columns (any text may be typed; the list only
// offers). Cells that are not being edited are painted as the editor they open,
// so the grid looks editable before a click.
class NameTypeDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private slots:
    void commitPicked();
};
