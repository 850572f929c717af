// The window from the keyboard: where the focus goes with each step, and Next
// pressed by Return or Ctrl+Return.
#include "UfrmMain.h"

#include "exacttextedit.h"
#include "generatedcodepanel.h"
#include "jsonsourceedit.h"
#include "nametypegrid.h"
#include "objectnametypepanel.h"
#include "sourcepanel.h"
#include "structurepanel.h"
#include "structureview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

void TfrmMain::FocusStep(SampleDocument::TJSONVelmoraStep step)
{
    switch (step) {
    case SampleDocument::asSourceJSON: pnlJSONSource->mmoJSONSource->setFocus(); break;
    case SampleDocument::asStructurePreview: pnlJSONStructure->tvJSONStructure->setFocus(); break;
    case SampleDocument::asObjectNameType: pnlObjectNameType->tvSelectedJSONStructure->setFocus(); break;
    case SampleDocument::asGeneratedCodePreview: pnlGeneratedCode->mmoGeneratedHeaderFile->setFocus(); break;
    }
}

bool TfrmMain::TextEditorHasFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return false;
    const QWidget* editors[] = {pnlJSONSource->mmoJSONSource, pnlGeneratedCode->mmoGeneratedHeaderFile,
                                pnlGeneratedCode->mmoGeneratedSourceFile, pnlObjectNameType->edtArrayItemClassName};
    for (const QWidget* editor : editors) {
        if (editor == focus || editor->isAncestorOf(focus))
            return true;
    }
    // The grid itself passes Return on; a cell's open editor takes it.
    return pnlObjectNameType->grdNameTypes->viewport()->isAncestorOf(focus);
}

void TfrmMain::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !TextEditorHasFocus()) {
        PressNext();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmMain::PressNext()
{
    if (btnNext->isEnabled())
        btnNext->click();
}

// A cell's editor commits when the focus leaves it. A click on Next takes the
// focus; Next pressed from the keyboard would leave the edit behind.
void TfrmMain::CommitOpenCell()
{
    QWidget* grid = pnlObjectNameType->grdNameTypes;
    if (grid->isAncestorOf(QApplication::focusWidget()))
        grid->setFocus();
}
