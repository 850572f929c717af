#pragma once

#include "nametypemodel.h"
#include "structuretreemodel.h"

#include "model/jsonvelmora.h"

#include <QWidget>

#include <array>
#include <memory>

class GeneratedCodePanel;
class NameTypeDelegate;
class ObjectNameTypePanel;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTreeView;
class SourcePanel;
class StructurePanel;

// The wizard window: the step list, the four step panels and Previous / Next.
// It owns the wizard model and the two structure trees its views show.
class TfrmMain : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The wizard model, for those who look at the window from outside.
    const TJSONVelmora& Model() const { return *velmora; }

private:
    void FormCreate();
    void FormDestroy();
    // Sets everything that belongs to a step: processStep, the list row, the
    // visible panel and both buttons.
    void EnterStep(TJSONVelmora::TJSONVelmoraStep step);
    // Runs a handler's work; a failure (such as running out of memory) is
    // caught here and shown below the steps, and the window stays usable.
    template <typename Work> void Guarded(Work&& work);
    void ShowFailure(const QString& reason);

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
    void edtArrayItemClassNameChange();
    void headerNameTypeResize(int column, int oldWidth, int newWidth);

    void GenerateCode();

    QListWidget* lstProcess;
    QStackedWidget* pnlSteps;
    SourcePanel* pnlJSONSource;
    StructurePanel* pnlJSONStructure;
    ObjectNameTypePanel* pnlObjectNameType;
    GeneratedCodePanel* pnlGeneratedCode;
    QLabel* lblStepError;
    QPushButton* btnPrevious;
    QPushButton* btnNext;
    NameTypeDelegate* nameTypeCells;

    std::unique_ptr<TJSONVelmora> velmora;
    // The tag edtArrayItemClassName names the item class of; not owned.
    TJSONTreeTag* edtArrayItemClassNameTag = nullptr;
    // The widths the user gave the grid's columns; every rebuild applies them.
    std::array<int, NameTypeModel::ColumnCount> nameTypeWidths = {130, 180, 140, 110};

    // The item models own what they show (the trees; the grid's list of tags).
    // The views, children of the window, die after them and meanwhile see
    // empty models.
    StructureTreeModel structureModel;
    StructureTreeModel selectedStructureModel;
    NameTypeModel nameTypeModel;
};
