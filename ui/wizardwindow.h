#pragma once

#include "nametypemodel.h"
#include "structuretreemodel.h"
#include "windowdialogs.h"
#include "wizardstep.h"

#include "model/sampledocument.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class GeneratedCodePanel;
class MessageLine;
class NameTypeDelegate;
class NamingPanel;
class QAction;
class QGridLayout;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTreeView;
class SourcePanel;
class StructurePanel;

// The wizard window: the File menu, the step list, the four step panels and
// Previous / Next. It owns the wizard model and the two structure trees its
// views show.
//
// Keys: Ctrl+Return presses Next wherever it is enabled, Return where no text
// editor (a memo, a cell's editor, the item class field) takes it; Alt with the
// underlined letter presses a button or ticks a box. Each step puts the focus on
// its first control.
class WizardWindow : public QWidget {
    Q_OBJECT

public:
    explicit WizardWindow(QWidget* parent = nullptr);
    ~WizardWindow() override;

    // The wizard model, for those who look at the window from outside.
    const SampleDocument& document() const { return *m_document; }
    // The step the wizard shows.
    WizardStep step() const { return m_step; }
    // The tags of the grid's rows: the node chosen in the naming step's tree and its members.
    const std::vector<JsonTreeTag*>& editingTags() const { return m_editingTags; }

    // Puts the text of a JSON file into the source memo in place of its text, as
    // a paste would; a file that cannot be opened is named in a message with the
    // reason. Only the source step takes a file.
    void openJsonFile(const QString& path);

    // The dialogs the window asks through; the native ones unless replaced.
    WindowDialogs dialogs = NativeDialogs();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpMenu(QGridLayout* grid);
    // Sets everything that belongs to a step: m_step, the list row, the
    // visible panel and both buttons.
    void enterStep(WizardStep step);
    // Runs a handler's work; a failure (such as running out of memory) is
    // caught here and shown below the steps, and the window stays usable.
    void guarded(const std::function<void()>& work);
    void showFailure(const QString& reason);
    // The focus on the step's first control, where the keyboard starts.
    void focusStep(WizardStep step);
    // Whether Return belongs to the control with the focus rather than to Next.
    bool textEditorHasFocus() const;
    void pressNext();
    void commitOpenCell();
    // Takes a drag that brings one file while the source step is shown.
    bool takeFileDrag(QEvent* event);

    void parseAndShowStructure();
    void showChosenStructure();

    void goNext();
    void goPrevious();
    void applyWordWrap();
    void showPasteNote(bool reformatted);

    void showParseOutcome();
    void placeCursorAtParseError();

    void chooseRoot();
    void showSelectedMembers();
    void expandStructure();
    void collapseStructure();

    void buildNameTypeEditor();
    // The code options as the code step's boxes stand; the hazards depend on them too.
    CodeFormats codeOptions() const;
    // Checks the chosen root's tree as its tags stand, for the code options, and shows what needs attention.
    void checkHazards();
    void forgetHazards();
    void fixAll();
    void showFixMenu(const QPoint& position);
    void renameItemClass();
    void keepColumnWidth(int column, int oldWidth, int newWidth);

    void generateCode();

    void chooseJsonFile();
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
    QPushButton* m_previousButton;
    QPushButton* m_nextButton;
    NameTypeDelegate* m_nameTypeDelegate;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;

    std::unique_ptr<SampleDocument> m_document;
    WizardStep m_step = WizardStep::Source;
    // The grid's rows; not owned. Emptied before every parse frees the tags.
    std::vector<JsonTreeTag*> m_editingTags;
    // The tag the item class field names the item class of; not owned.
    JsonTreeTag* m_itemClassTag = nullptr;
    bool m_hazardsNullSafe = false;  // the null-safe option the hazards shown were checked for
    // The widths the user gave the grid's columns; every rebuild applies them.
    std::array<int, NameTypeModel::ColumnCount> m_columnWidths = {130, 180, 140, 110};

    // The item models own what they show (the trees; the grid's list of tags).
    // The views, children of the window, die after them and meanwhile see
    // empty models.
    StructureTreeModel m_structureModel;
    StructureTreeModel m_chosenModel;
    NameTypeModel m_nameTypeModel;
};
