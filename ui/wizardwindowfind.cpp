// Finding in the memos and going to a line of the source: the Edit menu's
// commands over the find bar and the source memo.
#include "wizardwindow.h"

#include "codestep.h"
#include "exacttextedit.h"
#include "findbar.h"
#include "generatedcodepanel.h"
#include "jsonsourceedit.h"
#include "named.h"
#include "objectnames.h"
#include "sourcestep.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

namespace jsonvelmora {

void WizardWindow::setUpFindActions(QMenu* edit)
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
    if (QsciCommand* lineCut = m_sourceStep->editor()->standardCommands()->boundTo((Qt::CTRL | Qt::Key_L).toCombined()))
        lineCut->setKey(0);
    m_goToLineAction->setToolTip(tr("Put the caret at the start of a line of the source"));
    // The bar searches the memo the user was last in, as the focus moves.
    m_focusFollower = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (ExactTextEdit* memo : {m_codeStep->panel()->headerEditor, m_codeStep->panel()->sourceEditor}) {
            if (now == memo || memo->isAncestorOf(now))
                m_lastCodeMemo = memo;
        }
        m_findBar->setEditor(searchedMemo());
    });
}

ExactTextEdit* WizardWindow::searchedMemo() const
{
    switch (m_step) {
    case WizardStep::Source: return m_sourceStep->editor();
    case WizardStep::Code: return m_lastCodeMemo;
    default: return nullptr;
    }
}

void WizardWindow::openFindBar()
{
    m_findBar->setEditor(searchedMemo());
    m_findBar->open();
}

// With the bar closed, the text last looked for is found again, in the bar shown.
void WizardWindow::findAgain(bool forward)
{
    m_findBar->setEditor(searchedMemo());
    if (m_findBar->editor() == nullptr)
        return;
    if (m_findBar->field->text().isEmpty()) {
        m_findBar->open();
        return;
    }
    m_findBar->show();
    m_findBar->find(forward);
}

void WizardWindow::goToLine()
{
    if (m_step != WizardStep::Source)
        return;
    JsonSourceEdit* editor = m_sourceStep->editor();
    int line = 0;
    int index = 0;
    editor->getCursorPosition(&line, &index);
    const std::optional<int> wanted = dialogs.askForLine(this, line + 1, editor->lines());
    if (wanted)
        editor->goToLine(*wanted);
    editor->setFocus();
}

}  // namespace jsonvelmora
