// The window from the keyboard: where the focus goes with each step, and Next
// pressed by Return or Ctrl+Return.
#include "wizardwindow.h"

#include "exacttextedit.h"
#include "generatedcodepanel.h"
#include "jsonsourceedit.h"
#include "nametypegrid.h"
#include "namingpanel.h"
#include "sourcepanel.h"
#include "structurepanel.h"
#include "structureview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

void WizardWindow::focusStep(WizardStep step)
{
    switch (step) {
    case WizardStep::Source: m_sourcePanel->editor->setFocus(); break;
    case WizardStep::Structure: m_structurePanel->tree->setFocus(); break;
    case WizardStep::Naming: m_namingPanel->tree->setFocus(); break;
    case WizardStep::Code: m_codePanel->headerEditor->setFocus(); break;
    }
}

bool WizardWindow::textEditorHasFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return false;
    const QWidget* editors[] = {m_sourcePanel->editor, m_codePanel->headerEditor,
                                m_codePanel->sourceEditor, m_namingPanel->itemClassField};
    for (const QWidget* editor : editors) {
        if (editor == focus || editor->isAncestorOf(focus))
            return true;
    }
    // The grid itself passes Return on; a cell's open editor takes it.
    return m_namingPanel->grid->viewport()->isAncestorOf(focus);
}

void WizardWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !textEditorHasFocus()) {
        pressNext();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WizardWindow::pressNext()
{
    if (m_nextButton->isEnabled())
        m_nextButton->click();
}

// A cell's editor commits when the focus leaves it. A click on Next takes the
// focus; Next pressed from the keyboard would leave the edit behind.
void WizardWindow::commitOpenCell()
{
    QWidget* grid = m_namingPanel->grid;
    if (grid->isAncestorOf(QApplication::focusWidget()))
        grid->setFocus();
}
