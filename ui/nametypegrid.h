#pragma once

#include <QTableView>

class QLabel;

// The name and type grid. It is one stop of the window's tab chain: Tab and
// Shift+Tab walk its cells and leave it after the last cell or before the first,
// also out of an open editor, which they commit. Arrows move between cells
// without opening an editor. While it has no rows it says how to fill it.
class NameTypeGrid : public QTableView {
    Q_OBJECT

public:
    explicit NameTypeGrid(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;
    QLabel* Placeholder() const { return m_placeholder; }

protected:
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool atEnd(bool next) const;
    void followRows();

    QLabel* m_placeholder;
};
