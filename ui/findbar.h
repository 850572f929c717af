#pragma once

#include <QFrame>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QsciScintilla;

namespace jsonvelmora {

// The slim bar that finds a text in one memo: a field, Previous and Next, a
// case switch, a line that says when the search wrapped or found nothing, and
// a close button. Enter finds the next match, Shift+Enter the one before;
// Escape closes the bar and gives the focus back to the memo searched.
class FindBar : public QFrame {
    Q_OBJECT

public:
    explicit FindBar(QWidget* parent);

    // The memo the bar searches from now on; not owned.
    void setEditor(QsciScintilla* editor);
    QsciScintilla* editor() const { return m_editor; }
    // Shows the bar with the focus in its field, which takes the memo's
    // selection when that is part of one line.
    void open();
    // Selects the next (or previous) match after (or before) the selection,
    // around the end of the text, and says so in the bar when it went around.
    void find(bool forward);
    // Hides the bar; the focus goes back to the memo when the bar had it.
    void dismiss();

    QLineEdit* field;
    QPushButton* previousButton;
    QPushButton* nextButton;
    QCheckBox* caseBox;
    QLabel* statusLabel;
    QToolButton* closeButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Looks for the field's text from the byte position `from` (the selection's
    // start as the user types, so that the match grows in place).
    void findFrom(long from, bool forward);
    // The match's start in the range (from > to: backwards), -1 when none.
    long search(const QByteArray& text, long from, long to) const;
    void showStatus(const QString& text, bool fault);

    QPointer<QsciScintilla> m_editor;
};

}  // namespace jsonvelmora
