#pragma once

#include <QStyledItemDelegate>

namespace jsonvelmora {

// The cells of the name and type grid: a line edit for "Generated Name", an
// editable combo for the two type columns (any text may be typed; the list only
// offers). Cells that are not being edited are painted as the editor they open,
// so the grid looks editable before a click.
class NameTypeDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Where a name, type or storage cell shows its text and its hazard icon
    // (an empty rect without one): the icon at the right end of the editor's
    // field, the text left of it.
    struct CellPlaces {
        QRect text;
        QRect icon;
    };
    static CellPlaces places(const QStyleOptionViewItem& option, const QModelIndex& index);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A type or storage cell is as wide as its editor's look with the whole text and the icon.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private slots:
    void commitPicked();
};

}  // namespace jsonvelmora
