/*
 * Searches a Scintilla memo for the field's text and selects the match there. Typing, the buttons
 * and the Enter keys all end in findFrom, which picks the range, wraps once and reports through
 * showStatus; search does a single pass. The memo's own selection is the only record of where the
 * search stands, so moving the caret moves the next search too. Positions are byte offsets in the
 * UTF-8 text, not characters.
 */
#include "findbar.h"

#include "jsonsourceedit.h"
#include "named.h"
#include "objectnames.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <Qsci/qsciscintilla.h>

namespace jsonvelmora {

FindBar::FindBar(QWidget* parent)
    : QFrame(parent),
      field(named(new QLineEdit(this), ObjectName::findField)),
      previousButton(named(new QPushButton(tr("Pre&vious"), this), ObjectName::findPreviousButton)),
      nextButton(named(new QPushButton(tr("Ne&xt"), this), ObjectName::findNextButton)),
      caseBox(named(new QCheckBox(tr("Match c&ase"), this), ObjectName::matchCaseBox)),
      statusLabel(named(new QLabel(this), ObjectName::findStatus)),
      closeButton(named(new QToolButton(this), ObjectName::closeFindButton))
{
    named(this, ObjectName::findBar);
    field->setPlaceholderText(tr("Find"));
    field->setToolTip(tr("The text to find; Enter finds the next match, Shift+Enter the one before"));
    previousButton->setToolTip(tr("Find the match before the selection (Shift+F3)"));
    nextButton->setToolTip(tr("Find the match after the selection (F3)"));
    caseBox->setToolTip(tr("Find only matches whose capitals and small letters are as typed"));
    closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    closeButton->setAutoRaise(true);
    closeButton->setToolTip(tr("Close the find bar (Escape)"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field, 1);
    row->addWidget(previousButton);
    row->addWidget(nextButton);
    row->addWidget(caseBox);
    row->addWidget(statusLabel, 1);
    row->addWidget(closeButton);
    // Lets eventFilter see the field's keys before the field does.
    field->installEventFilter(this);
    connect(nextButton, &QPushButton::clicked, this, [this] { find(true); });
    connect(previousButton, &QPushButton::clicked, this, [this] { find(false); });
    connect(closeButton, &QToolButton::clicked, this, &FindBar::dismiss);
    // As the user types, the match grows where it stands rather than moving on.
    connect(field, &QLineEdit::textEdited, this, [this] {
        // With "ca" matched at 10 to 12, typing "t" searches from 10 again, so a "cat" there stays
        // selected; from 12 it would be passed over.
        if (m_editor)
            findFrom(m_editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART), true);
    });
    // Only clears the old result, which may no longer hold; the next search reads the box.
    connect(caseBox, &QCheckBox::toggled, this, [this] { showStatus(QString(), false); });
    hide();
}

void FindBar::setEditor(QsciScintilla* editor)
{
    // A status such as "Not found" speaks of the memo searched before, so it goes when the memo
    // changes.
    if (editor != m_editor)
        showStatus(QString(), false);
    m_editor = editor;
}

void FindBar::open()
{
    if (!m_editor)
        return;
    const QString selected = m_editor->selectedText();
    // A selection with a line break leaves the field's earlier text in place. setText does not
    // emit textEdited, so opening the bar does not move the selection.
    if (!selected.isEmpty() && !selected.contains(u'\n') && !selected.contains(u'\r'))
        field->setText(selected);
    show();
    field->setFocus(Qt::ShortcutFocusReason);
    field->selectAll();
}

void FindBar::find(bool forward)
{
    if (!m_editor)
        return;
    // Starting at the far edge steps past the current match instead of finding it again.
    const auto edge = forward ? QsciScintilla::SCI_GETSELECTIONEND : QsciScintilla::SCI_GETSELECTIONSTART;
    findFrom(m_editor->SendScintilla(edge), forward);
}

void FindBar::dismiss()
{
    // Asked before hiding, since a hidden widget loses the focus and the answer would then be
    // false.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    hide();
    if (m_editor && hadFocus)
        m_editor->setFocus(Qt::OtherFocusReason);
}

// Callers check m_editor first; it is used here without a test.
void FindBar::findFrom(long from, bool forward)
{
    const QByteArray text = field->text().toUtf8();
    if (text.isEmpty()) {
        showStatus(QString(), false);
        return;
    }
    const long length = m_editor->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    long found = forward ? search(text, from, length) : search(text, from, 0);
    const bool wrapped = found < 0;
    // The second pass covers the whole text, not just the part skipped. In 100 bytes, backwards
    // from 60, it tries 60 to 0, then 100 to 0, which also finds a match lying across 60. A sole
    // match already selected is found again and reported as wrapped.
    if (wrapped)
        found = forward ? search(text, 0, length) : search(text, length, 0);
    if (found < 0) {
        showStatus(tr("Not found"), true);
        return;
    }
    // A successful search moves the target onto the match, so its end is the match's end in both
    // directions.
    const long end = m_editor->SendScintilla(QsciScintilla::SCI_GETTARGETEND);
    // The caret at the far end of the match in the search's direction: the next search starts there.
    if (forward)
        m_editor->SendScintilla(QsciScintilla::SCI_SETSEL, found, end);
    else
        m_editor->SendScintilla(QsciScintilla::SCI_SETSEL, end, found);
    showStatus(wrapped ? (forward ? tr("Wrapped to the top") : tr("Wrapped to the bottom")) : QString(), false);
}

long FindBar::search(const QByteArray& text, long from, long to) const
{
    // Set for each search, as the box may have changed since the last one.
    m_editor->SendScintilla(QsciScintilla::SCI_SETSEARCHFLAGS,
                            caseBox->isChecked() ? QsciScintilla::SCFIND_MATCHCASE : 0);
    m_editor->SendScintilla(QsciScintilla::SCI_SETTARGETSTART, from);
    m_editor->SendScintilla(QsciScintilla::SCI_SETTARGETEND, to);
    return m_editor->SendScintilla(QsciScintilla::SCI_SEARCHINTARGET, static_cast<unsigned long>(text.size()),
                                   text.constData());
}

void FindBar::showStatus(const QString& text, bool fault)
{
    statusLabel->setText(text);
    // Nothing found stands out in the fault's colour, as no dialog would.
    statusLabel->setStyleSheet(
        fault ? QStringLiteral("color: %1; font-weight: bold;").arg(JsonSourceEdit::faultColour(palette()).name())
              : QString());
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    // Serves Escape when a button or the box has the focus; the field's own is taken in
    // eventFilter.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        dismiss();
        return;
    }
    QFrame::keyPressEvent(event);
}

// The field's own Return would reach the window, whose Return presses Next.
bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries the keypad modifier; without it that key counts as a
        // plain Enter.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Shift is the one modifier let through, and it turns the search backwards; Ctrl+Enter,
        // for one, goes on to the field.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (modifiers & ~Qt::ShiftModifier) == 0) {
            find(modifiers == Qt::NoModifier);
            return true;
        }
        if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
            dismiss();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace jsonvelmora
