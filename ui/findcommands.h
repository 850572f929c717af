#pragma once

#include "windowdialogs.h"
#include "wizardstep.h"

#include <QObject>

class QAction;
class QMenu;

namespace jsonvelmora {

class ExactTextEdit;
class FindBar;
class JsonSourceEdit;

// The Edit menu's Find, Find Next, Find Previous and Go to Line over the find
// bar and the memos: the source memo at the source step, the code memo that
// has or last had the focus at the code step.
class FindCommands : public QObject {
    Q_OBJECT

public:
    // dialogs: the window's, which it may replace while it lives.
    FindCommands(FindBar* bar, JsonSourceEdit* source, ExactTextEdit* header, ExactTextEdit* implementation,
                 const WindowDialogs& dialogs);

    // Adds the four commands at the end of the Edit menu.
    void addTo(QMenu* edit);
    // The commands a step offers, with the bar closed.
    void enterStep(WizardStep step);

private:
    // The memo the bar searches at this step; null at a step without a memo.
    ExactTextEdit* searchedMemo() const;
    void openFindBar();
    void findAgain(bool forward);
    // Asks for a line of the source and puts the caret at its start, in the middle of the view.
    void goToLine();

    FindBar* m_bar;
    JsonSourceEdit* m_source;
    ExactTextEdit* m_header;
    ExactTextEdit* m_implementation;
    const WindowDialogs& m_dialogs;
    ExactTextEdit* m_lastCodeMemo;  // the code memo that has or last had the focus
    WizardStep m_step = WizardStep::Source;
    QAction* m_findAction = nullptr;
    QAction* m_findNextAction = nullptr;
    QAction* m_findPreviousAction = nullptr;
    QAction* m_goToLineAction = nullptr;
};

}  // namespace jsonvelmora
