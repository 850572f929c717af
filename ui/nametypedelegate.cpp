#include "nametypedelegate.h"

#include "nametypemodel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>
#include <iterator>

namespace {

QStyle* StyleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

void DrawCellText(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect, const QString& text)
{
    painter->save();
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(text, Qt::ElideRight, rect.width()));
    painter->restore();
}

void PaintAsLineEdit(QPainter* painter, const QStyleOptionViewItem& option, const QString& text)
{
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(option);
    frame.state = (option.state & QStyle::State_Enabled) | QStyle::State_Sunken;
    frame.lineWidth = 1;
    QStyle* style = StyleOf(option);
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, painter, option.widget);
    const QRect textRect =
        style->subElementRect(QStyle::SE_LineEditContents, &frame, option.widget).adjusted(2, 0, -2, 0);
    DrawCellText(painter, option, textRect, text);
}

void PaintAsComboBox(QPainter* painter, const QStyleOptionViewItem& option, const QString& text)
{
    QStyleOptionComboBox combo;
    combo.QStyleOption::operator=(option);
    combo.state = option.state & QStyle::State_Enabled;
    combo.editable = true;
    combo.frame = true;
    combo.currentText = text;
    QStyle* style = StyleOf(option);
    style->drawComplexControl(QStyle::CC_ComboBox, &combo, painter, option.widget);
    // Styles leave the text of an editable combo to its line edit, so it is drawn here.
    const QRect textRect =
        style->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxEditField, option.widget)
            .adjusted(2, 0, -2, 0);
    DrawCellText(painter, option, textRect, text);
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
void PaintCurrentFrame(QPainter* painter, const QStyleOptionViewItem& option)
{
    if (!(option.state & QStyle::State_HasFocus))
        return;
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

// A cell that needs attention gets the model's tint over it and its icon at the
// right end, where the editor's look leaves room for neither otherwise.
void PaintHazardMark(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, int rightMargin)
{
    const QVariant tint = index.data(Qt::BackgroundRole);
    if (!tint.isValid())
        return;
    painter->fillRect(option.rect, tint.value<QColor>());
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    const int side = std::min(14, option.rect.height() - 4);
    icon.paint(painter,
               QRect(option.rect.right() - rightMargin - side, option.rect.center().y() - side / 2, side, side));
}

QString EditorText(const QWidget* editor)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(editor))
        return combo->currentText();
    return static_cast<const QLineEdit*>(editor)->text();
}

}  // namespace

QWidget* NameTypeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (index.column() == NameTypeModel::GeneratedName)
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
    // The storage entry is matched without regard to case; the type list selects none.
    combo->setCurrentIndex(index.column() == NameTypeModel::StorageType ? combo->findText(text, Qt::MatchFixedString)
                                                                        : -1);
    combo->setEditText(text);
    // Typing replaces the value, as in the line edit a key opens.
    combo->lineEdit()->selectAll();
}

// Only a text that differs from what the cell shows is an edit.
void NameTypeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString text = EditorText(editor);
    if (text != index.data(Qt::EditRole).toString())
        model->setData(index, text, Qt::EditRole);
}

void NameTypeDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void NameTypeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    switch (index.column()) {
    case NameTypeModel::GeneratedName:
        PaintAsLineEdit(painter, option, text);
        PaintHazardMark(painter, option, index, 4);
        break;
    case NameTypeModel::GeneratedType:
    case NameTypeModel::StorageType:
        PaintAsComboBox(painter, option, text);
        // Left of the combo's arrow.
        PaintHazardMark(painter, option, index, 20);
        break;
    default: {
        // The style's own focus mark would differ from the other columns' frame.
        QStyleOptionViewItem unframed(option);
        unframed.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, unframed, index);
        break;
    }
    }
    PaintCurrentFrame(painter, option);
}

void NameTypeDelegate::commitPicked()
{
    emit commitData(qobject_cast<QWidget*>(sender()));
}
