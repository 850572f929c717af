#pragma once

#include <QTableView>

#include <array>

namespace jsonvelmora {

// The name and type grid. It is one stop of the window's tab chain: Tab and
// Shift+Tab walk its cells and leave it after the last cell or before the first,
// also out of an open editor, which they commit. Arrows move between cells
// without opening an editor.
// The type and storage columns fit their contents and the two name columns
// share the rest of the width, except a column the user gave a width: that
// keeps it, also through later rows.
class NameTypeGrid : public QTableView {
    Q_OBJECT

public:
    explicit NameTypeGrid(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

protected:
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool viewportEvent(QEvent* event) override;

private:
    bool atEnd(bool next) const;
    void fitColumns();
    void keepUserWidth(int column, int oldWidth, int newWidth);

    static constexpr int kColumns = 7;
    // The widths the user gave columns by dragging; 0 for a column fitted.
    std::array<int, kColumns> m_userWidths{};
    bool m_fitting = false;  // the grid itself is setting widths
};

}  // namespace jsonvelmora
