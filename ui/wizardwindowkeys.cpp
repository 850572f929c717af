// The window from the keyboard: where the focus goes with each step, F6 and
// Shift+F6 from pane to pane, and Next pressed by Return or Ctrl+Return.
#include "wizardwindow.h"

#include "codestep.h"
#include "exacttextedit.h"
#include "findbar.h"
#include "generatedcodepanel.h"
#include "jsonsourceedit.h"
#include "nametypegrid.h"
#include "namingpanel.h"
#include "namingstep.h"
#include "sourcepanel.h"
#include "sourcestep.h"
#include "structurepanel.h"
#include "structurestep.h"
#include "structureview.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace jsonvelmora {

void WizardWindow::focusStep(WizardStep step)
{
    switch (step) {
    case WizardStep::Source: m_sourceStep->panel()->editor->setFocus(); break;
    case WizardStep::Structure: m_structureStep->panel()->tree->setFocus(); break;
    case WizardStep::Naming: m_namingStep->panel()->tree->setFocus(); break;
    case WizardStep::Code: m_codeStep->panel()->headerEditor->setFocus(); break;
    }
}

// Top to bottom, left to right, as the step shows them; a pane is entered at
// its first control that can take the focus.
std::vector<std::vector<QWidget*>> WizardWindow::panes() const
{
    std::vector<QWidget*> buttons{m_nextButton, m_previousButton};
    switch (m_step) {
    // The find bar, when shown, is a pane under the memos.
    case WizardStep::Source: {
        const SourcePanel* source = m_sourceStep->panel();
        return {{source->wordWrapBox}, {source->editor}, {m_findBar}, buttons};
    }
    case WizardStep::Structure: {
        const StructurePanel* structure = m_structureStep->panel();
        return {{structure->allItemsBox}, {structure->tree}, buttons};
    }
    case WizardStep::Naming: {
        const NamingPanel* naming = m_namingStep->panel();
        return {{naming->tree}, {naming->itemClassField}, {naming->grid}, buttons};
    }
    case WizardStep::Code: {
        const GeneratedCodePanel* code = m_codeStep->panel();
        return {{code->optionsBar}, {code->headerEditor}, {code->sourceEditor}, {m_findBar}, buttons};
    }
    }
    return {};
}

namespace {

QWidget* paneEntry(const std::vector<QWidget*>& pane)
{
    for (QWidget* widget : pane) {
        // A frame of controls is entered at its first one.
        QList<QWidget*> candidates{widget};
        candidates += widget->findChildren<QWidget*>();
        for (QWidget* candidate : candidates) {
            if ((candidate->focusPolicy() & Qt::TabFocus) && candidate->isVisible() && candidate->isEnabled())
                return candidate;
        }
    }
    return nullptr;
}

bool paneHas(const std::vector<QWidget*>& pane, const QWidget* focus)
{
    return std::any_of(pane.begin(), pane.end(),
                       [focus](const QWidget* widget) { return widget == focus || widget->isAncestorOf(focus); });
}

}  // namespace

void WizardWindow::focusNextPane(bool forward)
{
    const std::vector<std::vector<QWidget*>> all = panes();
    const auto count = static_cast<int>(all.size());
    const QWidget* focus = QApplication::focusWidget();
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (paneHas(all[static_cast<std::size_t>(i)], focus))
            at = i;
    }
    if (at < 0)
        at = forward ? -1 : count;
    // Around, over the panes that have nothing to take the focus now.
    for (int step = 1; step <= count; ++step) {
        const int next = ((at + (forward ? step : -step)) % count + count) % count;
        if (QWidget* entry = paneEntry(all[static_cast<std::size_t>(next)])) {
            entry->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool WizardWindow::textEditorHasFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return false;
    const GeneratedCodePanel* code = m_codeStep->panel();
    const NamingPanel* naming = m_namingStep->panel();
    const QWidget* editors[] = {m_sourceStep->editor(), code->headerEditor, code->sourceEditor, naming->itemClassField};
    for (const QWidget* editor : editors) {
        if (editor == focus || editor->isAncestorOf(focus))
            return true;
    }
    // The grid itself passes Return on; a cell's open editor takes it.
    return naming->grid->viewport()->isAncestorOf(focus);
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

}  // namespace jsonvelmora
