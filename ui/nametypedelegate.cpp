#include "nametypedelegate.h"

#include "nametypemodel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QtMath>

#include <algorithm>
#include <iterator>

namespace jsonvelmora {

namespace {

QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

void drawCellText(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect, const QString& text)
{
    painter->save();
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(text, Qt::ElideRight, rect.width()));
    painter->restore();
}

QStyleOptionFrame lineEditLook(const QStyleOptionViewItem& option)
{
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(option);
    frame.state = (option.state & QStyle::State_Enabled) | QStyle::State_Sunken;
    frame.lineWidth = 1;
    return frame;
}

QStyleOptionComboBox comboBoxLook(const QStyleOptionViewItem& option, const QString& text)
{
    QStyleOptionComboBox combo;
    combo.QStyleOption::operator=(option);
    combo.state = option.state & QStyle::State_Enabled;
    combo.editable = true;
    combo.frame = true;
    combo.currentText = text;
    return combo;
}

// Whether a column is edited in a line edit rather than an editable combo.
bool editedAsLine(int column)
{
    return column == NameTypeModel::GeneratedName || column == NameTypeModel::DefaultValue ||
           column == NameTypeModel::FallbackKeys;
}

// The part of a cell its editor's look leaves to the text, a little in from its edges.
QRect fieldOf(const QStyleOptionViewItem& option, int column)
{
    QStyle* style = styleOf(option);
    if (editedAsLine(column)) {
        const QStyleOptionFrame frame = lineEditLook(option);
        return style->subElementRect(QStyle::SE_LineEditContents, &frame, option.widget).adjusted(2, 0, -2, 0);
    }
    const QStyleOptionComboBox combo = comboBoxLook(option, QString());
    return style->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxEditField, option.widget)
        .adjusted(2, 0, -2, 0);
}

// Styles leave the text of an editable combo to its line edit, so the text is drawn here.
void paintEditorLook(QPainter* painter, const QStyleOptionViewItem& option, int column, const QString& text)
{
    QStyle* style = styleOf(option);
    if (editedAsLine(column)) {
        const QStyleOptionFrame frame = lineEditLook(option);
        style->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, painter, option.widget);
    } else {
        const QStyleOptionComboBox combo = comboBoxLook(option, text);
        style->drawComplexControl(QStyle::CC_ComboBox, &combo, painter, option.widget);
    }
}

// A type cell's editor: its value changes only when an entry is picked from its
// list or typed. Closed, it leaves the wheel to the grid, which scrolls, and the
// arrows, which move to another cell; Alt+Down and F4 still open the list.
class TypeCombo : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
    void keyPressEvent(QKeyEvent* event) override
    {
        static constexpr Qt::Key kSteps[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
        const bool step = std::find(std::begin(kSteps), std::end(kSteps), event->key()) != std::end(kSteps);
        if (step && !(event->modifiers() & Qt::AltModifier) && !view()->isVisible()) {
            event->ignore();
            return;
        }
        QComboBox::keyPressEvent(event);
    }
};

// The current cell is framed in the highlight colour, so that the keyboard's
// place shows in a grid that shows no selection.
void paintCurrentFrame(QPainter* painter, const QStyleOptionViewItem& option)
{
    if (!(option.state & QStyle::State_HasFocus))
        return;
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

// The hazard icon's side and the room between it and the text.
constexpr int kIconSide = 14;
constexpr int kIconGap = 3;
// The width a type cell is measured at: its text's room grows with the cell, one for one.
constexpr int kProbeWidth = 400;

QString editorText(const QWidget* editor)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(editor))
        return combo->currentText();
    return static_cast<const QLineEdit*>(editor)->text();
}

}  // namespace

QWidget* NameTypeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (editedAsLine(index.column()))
        return new QLineEdit(parent);
    auto* combo = new TypeCombo(parent);
    combo->setEditable(true);
    // What is typed is what is kept: no completion, no inserting typed texts into the list.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    connect(combo, &QComboBox::activated, this, &NameTypeDelegate::commitPicked);
    return combo;
}

void NameTypeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (combo == nullptr) {
        static_cast<QLineEdit*>(editor)->setText(text);
        return;
    }
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(index.data(NameTypeModel::ChoicesRole).toStringList());
    // The storage and presence entries are matched without regard to case; the type list selects none.
    const bool fixedMenu = index.column() == NameTypeModel::StorageType || index.column() == NameTypeModel::Presence;
    combo->setCurrentIndex(fixedMenu ? combo->findText(text, Qt::MatchFixedString) : -1);
    combo->setEditText(text);
    // Typing replaces the value, as in the line edit a key opens.
    combo->lineEdit()->selectAll();
}

// Only a text that differs from what the cell shows is an edit.
void NameTypeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString text = editorText(editor);
    if (text != index.data(Qt::EditRole).toString())
        model->setData(index, text, Qt::EditRole);
}

void NameTypeDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

NameTypeDelegate::CellPlaces NameTypeDelegate::places(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QRect field = fieldOf(option, index.column());
    if (!index.data(Qt::BackgroundRole).isValid())
        return {field, QRect()};
    const int side = std::min(kIconSide, option.rect.height() - 4);
    const QRect icon(field.right() + 1 - side, option.rect.center().y() - side / 2, side, side);
    QRect text = field;
    text.setRight(icon.left() - 1 - kIconGap);
    return {text, icon};
}

QSize NameTypeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize plain = QStyledItemDelegate::sizeHint(option, index);
    if (index.column() != NameTypeModel::GeneratedType && index.column() != NameTypeModel::StorageType &&
        index.column() != NameTypeModel::Presence)
        return plain;
    QStyleOptionViewItem probe(option);
    probe.rect = QRect(0, 0, kProbeWidth, std::max(plain.height(), kIconSide + 4));
    const int around = kProbeWidth - places(probe, index).text.width();
    // Whole pixels round a text's width to the nearest, and the text is elided when it is any wider than its room.
    const int text = qCeil(QFontMetricsF(option.font).horizontalAdvance(index.data(Qt::DisplayRole).toString()));
    return {std::max(plain.width(), text + around), plain.height()};
}

void NameTypeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    // Every editable cell looks like its editor; the root's presence is no field.
    if (index.flags() & Qt::ItemIsEditable) {
        paintEditorLook(painter, option, index.column(), text);
        // A cell that needs attention gets the model's tint over it and its icon after the text.
        if (const QVariant tint = index.data(Qt::BackgroundRole); tint.isValid())
            painter->fillRect(option.rect, tint.value<QColor>());
        const CellPlaces at = places(option, index);
        drawCellText(painter, option, at.text, text);
        if (!at.icon.isNull())
            index.data(Qt::DecorationRole).value<QIcon>().paint(painter, at.icon);
    } else {
        // The style's own focus mark would differ from the other columns' frame.
        QStyleOptionViewItem unframed(option);
        unframed.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, unframed, index);
    }
    paintCurrentFrame(painter, option);
}

void NameTypeDelegate::commitPicked()
{
    emit commitData(qobject_cast<QWidget*>(sender()));
}

}  // namespace jsonvelmora
