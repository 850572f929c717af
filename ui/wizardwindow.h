#pragma once

#include "windowdialogs.h"
#include "wizardstep.h"

#include "project/conversion.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCloseEvent;
class QMenu;
class QUndoStack;
class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace jsonvelmora {

class CodeStep;
class FindBar;
class FindCommands;
class MessageLine;
class NamingStep;
class ProjectDocument;
struct OpenedProject;
class SourceStep;
class StepList;
class StructureStep;

// The wizard window: the File and Edit menus, the step list, the four steps
// and Previous / Next, the find bar, the lines that say what failed or what a
// command did, over one project document, whose conversion owns the trees the
// steps show. Each step keeps its own panel and state; the window takes the
// user from one to the next, and opens and saves projects and files.
//
// Keys: Ctrl+Return presses Next wherever it is enabled, Return where no text
// editor (a memo, a cell's editor, the item class field) takes it; Alt with the
// underlined letter presses a button or ticks a box (Alt+R and Alt+C reach the
// trees); F6 and Shift+F6 go from pane to pane of the step, around. Each step
// puts the focus on its first control.
class WizardWindow : public QWidget {
    Q_OBJECT

public:
    explicit WizardWindow(QWidget* parent = nullptr);
    ~WizardWindow() override;

    // The conversion the window shows, and its parsed sample, for those who look at the window from outside.
    const Conversion& conversion() const;
    const SampleDocument& document() const { return conversion().sample(); }
    // The step the wizard shows.
    WizardStep step() const { return m_step; }
    // The tags of the grid's rows: the node chosen in the naming step's tree and its members.
    const std::vector<JsonTreeTag*>& editingTags() const;
    // The tag of the node chosen in the structure step's tree; null when none is.
    const JsonTreeTag* rootCandidate() const;
    // The code the code step shows, as lines.
    const LineList& headerLines() const;
    const LineList& sourceLines() const;
    QUndoStack& undoStack() const;
    // The size the window opens at on a screen with this much room: its usual
    // size, smaller where the screen (less the frame) is, never below its minimum.
    // A screen too small for the minimum gets the usual size in that direction.
    static QSize firstSize(const QSize& available);
    // Whether there are edits (or a root, options or a source text) that no project file holds.
    bool hasUnsavedEdits() const;

    // Opens a project file at the step it was saved on: its sample, root, options
    // and edits. A file that cannot be read, is no project, or whose sample cannot
    // be read is named in a message with the reason, and nothing changes.
    void openProject(const QString& path);
    // Writes the project as it stands to path; false, said in a message, when it cannot.
    bool saveProject(const QString& path);

    // Puts the text of a JSON file into the source memo in place of its text, as
    // a paste would; a file that cannot be opened is named in a message with the
    // reason. Only the source step takes a file.
    void openJsonFile(const QString& path);
    // Adds a JSON file's text as one more sample of the API (on the source step).
    void addSampleFile(const QString& path);

    // The dialogs the window asks through; the native ones unless replaced.
    WindowDialogs dialogs = nativeDialogs();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpMenu(QGridLayout* grid);
    void setUpEditMenu(QMenu* edit);
    // Sets everything that belongs to a step: m_step, the list row, the
    // visible panel, both buttons and which step is current.
    void enterStep(WizardStep step);
    // Runs a handler's work; a failure (such as running out of memory) is
    // caught here and shown below the steps, and the window stays usable.
    void guarded(const std::function<void()>& work);
    void showFailure(const QString& reason);
    // Says what a command did ("Saved TRoot.h and TRoot.m in …") until the step changes.
    void showStatus(const QString& text);
    // The focus on the step's first control, where the keyboard starts.
    void focusStep(WizardStep step);
    // The panes of the step F6 and Shift+F6 go between, each as its controls.
    std::vector<std::vector<QWidget*>> panes() const;
    // Whether Return belongs to the control with the focus rather than to Next.
    bool textEditorHasFocus() const;
    void pressNext();
    // Takes a drag that brings one file while the source step is shown.
    bool takeFileDrag(QEvent* event);

    void goNext();
    void goPrevious();
    // The source text becomes the document; the structure step shows its
    // whole structure, or says why there is none.
    void parseAndShowStructure();
    // The chosen node becomes the root, and the naming step shows its tree.
    void showChosenStructure();
    // The code step shows the code for the options as they stand.
    void showCode();
    // After edits changed or were undone: every step shows the tags as they stand.
    void showEdits();
    // The drift note on the step a project opened at, where the structure step's line is out of sight.
    void showDriftNote();

    void chooseJsonFile();
    void chooseSampleFile();
    // Reads a JSON file on the source step and hands its text to take, which
    // says whether it took it (then the file is a recent one); a file that
    // cannot be read is said under title.
    void takeJsonFile(const QString& path, const QString& title, const std::function<bool(const QString&)>& take);
    // Remove Sample is there for a second sample on the source step.
    void showSampleActions();
    void chooseProject();
    // Save Project: to the project file open, or where the user says.
    bool saveProjectInteractively();
    // Asks what to do with unsaved edits before `doing` drops them; false to stop.
    // Discard drops the edits and the project file.
    bool settleUnsavedEdits(const QString& doing);
    void applyProject(const OpenedProject& opened);
    void showTitle();
    void fillRecentMenu();
    void openRecent(const QString& path);

    // First: the steps refer to it, and it outlives them.
    std::unique_ptr<ProjectDocument> m_document;
    StepList* m_stepList;
    QStackedWidget* m_stepPanels;
    // In the order of the steps, so that Tab meets their panels in it.
    std::unique_ptr<SourceStep> m_sourceStep;
    std::unique_ptr<StructureStep> m_structureStep;
    std::unique_ptr<NamingStep> m_namingStep;
    std::unique_ptr<CodeStep> m_codeStep;
    MessageLine* m_failureLine;
    QLabel* m_statusLine;  // what the last command did, where it says nothing else
    // On the step a reopened project opens at, past the structure step: that its structure changed.
    MessageLine* m_driftNote;
    QPushButton* m_previousButton;
    QPushButton* m_nextButton;
    QAction* m_openAction = nullptr;
    QAction* m_addSampleAction = nullptr;
    QAction* m_removeSampleAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_styleAction = nullptr;
    FindBar* m_findBar;
    // Goes before the window's children die, as the focus leaves them.
    std::unique_ptr<FindCommands> m_findCommands;
    QMenu* m_recentMenu = nullptr;
    WizardStep m_step = WizardStep::Source;
};

}  // namespace jsonvelmora
