#pragma once

#include "nametypemodel.h"
#include "structuretreemodel.h"
#include "windowdialogs.h"
#include "wizardstep.h"

#include "project/conversion.h"
#include "project/project.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCloseEvent;
class QMenu;
class QUndoStack;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTreeView;

namespace jsonvelmora {

class ExactTextEdit;
class FindBar;
class GeneratedCodePanel;
class MessageLine;
class NameTypeDelegate;
class NamingPanel;
class SourcePanel;
class StructurePanel;

// The wizard window: the File and Edit menus, the step list, the four step
// panels and Previous / Next, over one conversion, which owns the trees its
// views show. Every edit of a name, type, storage attribute or item class is
// an undoable command on the conversion's edits; a project file keeps them.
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
    const Conversion& conversion() const { return *m_conversion; }
    const SampleDocument& document() const { return m_conversion->sample(); }
    // The step the wizard shows.
    WizardStep step() const { return m_step; }
    // The tags of the grid's rows: the node chosen in the naming step's tree and its members.
    const std::vector<JsonTreeTag*>& editingTags() const { return m_editingTags; }
    // The tag of the node chosen in the structure step's tree; null when none is.
    const JsonTreeTag* rootCandidate() const { return m_rootCandidate ? m_rootCandidate->tag : nullptr; }
    // The code the code step shows, as lines.
    const LineList& headerLines() const { return m_header; }
    const LineList& sourceLines() const { return m_source; }
    QUndoStack& undoStack() const { return *m_undoStack; }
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
    // Find, Find Next, Find Previous and Go to Line, at the end of the Edit menu.
    void setUpFindActions(QMenu* edit);
    // The memo the find bar searches at this step: the source memo, or the code
    // memo that has or last had the focus; null at a step without a memo.
    ExactTextEdit* searchedMemo() const;
    void openFindBar();
    void findAgain(bool forward);
    // Asks for a line of the source and puts the caret at its start, in the middle of the view.
    void goToLine();
    // Sets everything that belongs to a step: m_step, the list row, the
    // visible panel and both buttons.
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
    // The focus on the first control of the next (or previous) pane, around.
    void focusNextPane(bool forward);
    // Whether Return belongs to the control with the focus rather than to Next.
    bool textEditorHasFocus() const;
    void pressNext();
    void commitOpenCell();
    // Takes a drag that brings one file while the source step is shown.
    bool takeFileDrag(QEvent* event);

    void parseAndShowStructure();
    void showChosenStructure();
    // Chooses the root kept from before the parse again, when the text still has it.
    void chooseKeptRoot();
    // Shows the members of the node kept from the last visit of the naming step, else of the root.
    void showKeptMembers();

    void goNext();
    void goPrevious();
    void showPasteNote(bool reformatted);

    void showParseOutcome();
    void placeCursorAtParseError();

    void chooseRoot();
    void showSelectedMembers();
    void expandStructure();
    void collapseStructure();

    void buildNameTypeEditor();
    // The node a grid row shows: the chosen node, then its members.
    const StructureNode* rowNode(int row) const;
    // Asks the conversion to give the node's field this text: an edit, one step
    // to undo, or for a node that is not addressable a text its tag shows while
    // this tree lasts. The views show the conversion as it then stands. label
    // names the step in the Edit menu ("Fix"); none: the field's ("Edit Name").
    void requestText(const StructureNode& node, TagField field, const std::string& text, const QString& label = {});
    // Makes the changes one undoable step named `text` ("Fix all"); fixNaming,
    // when given, is how the fixes name from this step on (Style…).
    void pushEdits(const QString& text, std::vector<EditChange> changes,
                   const std::optional<FixNaming>& fixNaming = std::nullopt);
    // After edits changed or were undone: every view shows the tags as they stand.
    void showEdits();
    void showStaleEdits();
    void dropStaleEdits();
    void showDrift(const StructureRecord& saved);
    // The drift note on the step a project opened at, where the structure step's line is out of sight.
    void showDriftNote();
    // The code options as the code step's boxes stand; the hazards depend on them too.
    CodeFormats codeOptions() const;
    // Checks the chosen root's tree as its tags stand, for the code options, and shows what needs attention.
    void checkHazards();
    void forgetHazards();
    void fixAll();
    // Asks for the naming style and applies it as one step to undo.
    void applyStyle();
    void showFixMenu(const QPoint& position);
    void renameItemClass();

    void generateCode();

    void chooseJsonFile();
    // The memo's whole text becomes text, as a paste of it; file: the file it is (empty: none).
    void putSourceText(const QString& text, const QString& file);
    void chooseProject();
    // Save Project: to the project file open, or where the user says.
    bool saveProjectInteractively();
    // The project as the window stands, its sample named relative to path.
    Project currentProject(const QString& path) const;
    // The root a project keeps: the node chosen in the structure tree, else the root last chosen.
    std::string rootPointer() const;
    // What the unsaved-edits question compares: the edits and the choices a project keeps.
    std::string savedState() const;
    void markSaved(const QString& projectFile);
    // Asks what to do with unsaved edits before `doing` drops them; false to stop.
    // Discard drops the edits and the project file.
    bool settleUnsavedEdits(const QString& doing);
    bool replaceSourceText(const QString& doing);
    void applyProject(const Project& project, const QString& sampleText, const QString& sampleFile);
    void showTitle();
    void fillRecentMenu();
    void openRecent(const QString& path);
    void setAllItemsBox(bool checked);
    void saveCodeFiles();
    void copyHeader();
    void copySource();

    QListWidget* m_stepList;
    QStackedWidget* m_stepPanels;
    SourcePanel* m_sourcePanel;
    StructurePanel* m_structurePanel;
    NamingPanel* m_namingPanel;
    GeneratedCodePanel* m_codePanel;
    MessageLine* m_failureLine;
    QLabel* m_statusLine;  // what the last command did, where it says nothing else
    // On the step a reopened project opens at, past the structure step: that its structure changed.
    MessageLine* m_driftNote;
    QPushButton* m_previousButton;
    QPushButton* m_nextButton;
    NameTypeDelegate* m_nameTypeDelegate;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_styleAction = nullptr;
    QAction* m_findAction = nullptr;
    QAction* m_findNextAction = nullptr;
    QAction* m_findPreviousAction = nullptr;
    QAction* m_goToLineAction = nullptr;
    FindBar* m_findBar;
    ExactTextEdit* m_lastCodeMemo;  // the code memo that has or last had the focus
    // Cut before the window's children die, as the focus leaves them.
    QMetaObject::Connection m_focusFollower;
    QMenu* m_recentMenu = nullptr;
    QUndoStack* m_undoStack;

    std::unique_ptr<Conversion> m_conversion;
    WizardStep m_step = WizardStep::Source;
    // The node chosen in the structure step's tree; not owned.
    const StructureNode* m_rootCandidate = nullptr;
    // The node whose members the grid shows; not owned.
    const StructureNode* m_editingNode = nullptr;
    // By pointer, since their nodes go with every parse: the node last chosen
    // as root, and the one whose members the grid last showed.
    std::optional<std::string> m_keptRoot;
    std::optional<std::string> m_keptMembersOf;
    LineList m_header;
    LineList m_source;
    QString m_projectFile;         // the project file open, if any
    QString m_sampleFile;          // the file the source text is, while it is unchanged
    bool m_loadingText = false;    // a file's text going into the memo is no change by the user
    bool m_sourceChanged = false;  // the source text changed since the project was last saved or opened
    std::string m_savedState;      // savedState() when the project was last saved or opened
    // The grid's rows; not owned. Emptied before every parse frees the tags.
    std::vector<JsonTreeTag*> m_editingTags;
    NamingStyle m_namingStyle;     // the style last applied, which the dialog offers again
    CodeFormats m_hazardsFormats;  // the code options the hazards shown were checked for

    // The item models show the conversion's trees and tags. The views,
    // children of the window, die after them and meanwhile see empty models.
    StructureTreeModel m_structureModel{StructureTreeModel::NamesAndValues};
    StructureTreeModel m_chosenModel;
    NameTypeModel m_nameTypeModel;
};

}  // namespace jsonvelmora
