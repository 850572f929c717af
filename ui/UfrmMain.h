#pragma once

#include "nametypemodel.h"
#include "structuretreemodel.h"
#include "windowdialogs.h"

#include "model/sampledocument.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class GeneratedCodePanel;
class MessageLine;
class NameTypeDelegate;
class ObjectNameTypePanel;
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
class TfrmMain : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The wizard model, for those who look at the window from outside.
    const SampleDocument& Model() const { return *velmora; }

    // Puts the text of a JSON file into the source memo in place of its text, as
    // a paste would; a file that cannot be opened is named in a message with the
    // reason. Only the source step takes a file.
    void OpenJsonFile(const QString& path);

    // The dialogs the window asks through; the native ones unless replaced.
    WindowDialogs dialogs = NativeDialogs();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpMenu(QGridLayout* grid);
    void FormCreate();
    void FormDestroy();
    // Sets everything that belongs to a step: processStep, the list row, the
    // visible panel and both buttons.
    void EnterStep(SampleDocument::TJSONVelmoraStep step);
    // Runs a handler's work; a failure (such as running out of memory) is
    // caught here and shown below the steps, and the window stays usable.
    void Guarded(const std::function<void()>& work);
    void ShowFailure(const QString& reason);
    // The focus on the step's first control, where the keyboard starts.
    void FocusStep(SampleDocument::TJSONVelmoraStep step);
    // Whether Return belongs to the control with the focus rather than to Next.
    bool TextEditorHasFocus() const;
    void PressNext();
    void CommitOpenCell();
    // Takes a drag that brings one file while the source step is shown.
    bool TakeFileDrag(QEvent* event);

    void ParseAndShowStructure();
    void ShowSelectedStructure();

    void btnNextClick();
    void btnPreviousClick();
    void chkMemoJSONSourceWordWrapChange();
    void mmoJSONSourcePasted(bool reformatted);

    void ShowParseOutcome();
    void PlaceCursorAtParseError();

    void tvJSONStructureChange();
    void tvSelectedJSONStructureChange();
    void btnStructureExpandClick();
    void btnStructureCollapseClick();

    void BuildNameTypeEditor();
    // The code options as the code step's boxes stand; the hazards depend on them too.
    CodeFormats codeOptions() const;
    // Checks the chosen root's tree as its tags stand, for the code options, and shows what needs attention.
    void CheckNameTypeHazards();
    void ForgetNameTypeHazards();
    void btnFixAllClick();
    void grdNameTypesContextMenu(const QPoint& position);
    void edtArrayItemClassNameChange();
    void headerNameTypeResize(int column, int oldWidth, int newWidth);

    void GenerateCode();

    void actOpenClick();
    void actSaveClick();
    void btnCopyHeaderClick();
    void btnCopySourceClick();

    QListWidget* lstProcess;
    QStackedWidget* pnlSteps;
    SourcePanel* pnlJSONSource;
    StructurePanel* pnlJSONStructure;
    ObjectNameTypePanel* pnlObjectNameType;
    GeneratedCodePanel* pnlGeneratedCode;
    MessageLine* lblStepError;
    QPushButton* btnPrevious;
    QPushButton* btnNext;
    NameTypeDelegate* nameTypeCells;
    QAction* actOpen = nullptr;
    QAction* actSave = nullptr;

    std::unique_ptr<SampleDocument> velmora;
    // The tag edtArrayItemClassName names the item class of; not owned.
    JsonTreeTag* edtArrayItemClassNameTag = nullptr;
    bool hazardsNullSafe = false;  // the null-safe option the hazards shown were checked for
    // The widths the user gave the grid's columns; every rebuild applies them.
    std::array<int, NameTypeModel::ColumnCount> nameTypeWidths = {130, 180, 140, 110};

    // The item models own what they show (the trees; the grid's list of tags).
    // The views, children of the window, die after them and meanwhile see
    // empty models.
    StructureTreeModel structureModel;
    StructureTreeModel selectedStructureModel;
    NameTypeModel nameTypeModel;
};
