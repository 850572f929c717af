/*
 * Connects the Edit menu's search commands to whichever memo the current step offers. enterStep
 * records the step, and searchedMemo turns it into a memo or null. The bar is given that memo when
 * the focus moves and again before each command, so a change of step cannot leave it searching the
 * earlier one. addTo must run before enterStep, which uses the actions it creates.
 */
#include "findcommands.h"

#include "exacttextedit.h"
#include "findbar.h"
#include "jsonsourceedit.h"
#include "named.h"
#include "objectnames.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

namespace jsonvelmora {

FindCommands::FindCommands(FindBar* bar, JsonSourceEdit* source, ExactTextEdit* header, ExactTextEdit* implementation,
                           const WindowDialogs& dialogs)
    : m_bar(bar),
      m_source(source),
      m_header(header),
      m_implementation(implementation),
      m_dialogs(dialogs),
      m_lastCodeMemo(header)
{
    // The bar searches the memo the user was last in, as the focus moves.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (ExactTextEdit* memo : {m_header, m_implementation}) {
            // Focus may land on a widget inside the memo, hence the ancestor test. When it moves
            // to the find bar neither memo matches, so the last one stays the one searched.
            if (now == memo || memo->isAncestorOf(now))
                m_lastCodeMemo = memo;
        }
        m_bar->setEditor(searchedMemo());
    });
}

void FindCommands::addTo(QMenu* edit)
{
    m_findAction = named(edit->addAction(tr("&Find\u2026"), this, [this] { openFindBar(); }), ObjectName::findAction);
    m_findAction->setShortcut(QKeySequence::Find);
    m_findAction->setToolTip(tr("Find a text in the memo, in a bar under it"));
    m_findNextAction =
        named(edit->addAction(tr("Find &Next"), this, [this] { findAgain(true); }), ObjectName::findNextAction);
    m_findNextAction->setShortcut(QKeySequence::FindNext);
    m_findNextAction->setToolTip(tr("Find the text again after the selection, around the end"));
    m_findPreviousAction = named(edit->addAction(tr("Find &Previous"), this, [this] { findAgain(false); }),
                                 ObjectName::findPreviousAction);
    m_findPreviousAction->setShortcut(QKeySequence::FindPrevious);
    m_findPreviousAction->setToolTip(tr("Find the text again before the selection, around the start"));
    m_goToLineAction =
        named(edit->addAction(tr("&Go to Line\u2026"), this, [this] { goToLine(); }), ObjectName::goToLineAction);
    m_goToLineAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // Scintilla would take Ctrl+L to cut the line; Go to Line has it instead.
    if (QsciCommand* lineCut = m_source->standardCommands()->boundTo((Qt::CTRL | Qt::Key_L).toCombined()))
        lineCut->setKey(0);
    m_goToLineAction->setToolTip(tr("Put the caret at the start of a line of the source"));
}

void FindCommands::enterStep(WizardStep step)
{
    m_step = step;
    // Hidden directly rather than through dismiss, which could hand the focus to the memo of the
    // step being left.
    m_bar->hide();
    for (QAction* find : {m_findAction, m_findNextAction, m_findPreviousAction})
        find->setEnabled(step == WizardStep::Source || step == WizardStep::Code);
    m_goToLineAction->setEnabled(step == WizardStep::Source);
}

ExactTextEdit* FindCommands::searchedMemo() const
{
    switch (m_step) {
    case WizardStep::Source: return m_source;
    case WizardStep::Code: return m_lastCodeMemo;
    // Steps without a memo give null, on which the bar's open and find do nothing.
    default: return nullptr;
    }
}

void FindCommands::openFindBar()
{
    m_bar->setEditor(searchedMemo());
    m_bar->open();
}

// With the bar closed, the text last looked for is found again, in the bar shown.
void FindCommands::findAgain(bool forward)
{
    m_bar->setEditor(searchedMemo());
    if (m_bar->editor() == nullptr)
        return;
    // Nothing to look for yet, so the bar opens for typing, and may take the memo's selection as
    // its text.
    if (m_bar->field->text().isEmpty()) {
        m_bar->open();
        return;
    }
    m_bar->show();
    m_bar->find(forward);
}

void FindCommands::goToLine()
{
    if (m_step != WizardStep::Source)
        return;
    int line = 0;
    int index = 0;
    // Lines count from 0 here but from 1 for the user: a caret in the first line is offered as 1,
    // and the line count is passed along as the highest.
    m_source->getCursorPosition(&line, &index);
    const std::optional<int> wanted = m_dialogs.askForLine(m_source->window(), line + 1, m_source->lines());
    if (wanted)
        m_source->goToLine(*wanted);
    // The focus goes to the source even when no line was chosen.
    m_source->setFocus();
}

}  // namespace jsonvelmora
