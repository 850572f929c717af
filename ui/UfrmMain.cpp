#include "UfrmMain.h"

#include "exacttextedit.h"
#include "generatedcodepanel.h"
#include "jsonsourceedit.h"
#include "messageline.h"
#include "named.h"
#include "nametypedelegate.h"
#include "nametypegrid.h"
#include "objectnametypepanel.h"
#include "qtstring.h"
#include "sourcepanel.h"
#include "structurepanel.h"
#include "structureview.h"
#include "stylebook.h"

#include "model/applyfixes.h"
#include "model/hazardcheck.h"
#include "model/rootchoice.h"
#include "model/structurewalk.h"
#include "model/valuekind.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTreeView>

#include <exception>
#include <memory>
#include <new>

namespace {

constexpr const char* kStepTexts[] = {"原始JSON串", "JSON结构预览", "对象命名与类型", "代码预览"};

// Small enough for a 1024 x 768 screen; at this size every control is whole and
// the grid's four default columns fit beside the tree.
constexpr QSize kMinimumSize(920, 560);

// The step list only shows where the user is: it takes no pointer input and no focus.
void SetUpStepList(QListWidget* list)
{
    for (const char* text : kStepTexts)
        (new QListWidgetItem(QString::fromUtf8(text), list))->setSizeHint(QSize(104, 30));
    list->setCurrentRow(0);
    list->setFixedWidth(108);
    list->setAttribute(Qt::WA_TransparentForMouseEvents);
    list->setFocusPolicy(Qt::NoFocus);
    list->setToolTip(QStringLiteral("The steps of the wizard; the current one is marked"));
}

// The item class field is offered only for an array of objects; otherwise its
// bar stays in place, empty, so that the grid below does not move.
void OfferItemClassField(const ObjectNameTypePanel& panel, bool offered)
{
    panel.pnlObjectNameTypeTopBar->setEnabled(offered);
    panel.lblArrayItemClassName->setVisible(offered);
    panel.edtArrayItemClassName->setVisible(offered);
}

// "7 names and 2 types need attention", or that nothing does.
QString HazardSummary(const HazardCounts& counts)
{
    const std::pair<std::size_t, const char*> parts[] = {{counts.names, "name"},
                                                         {counts.types, "type"},
                                                         {counts.storage, "storage attribute"},
                                                         {counts.itemClasses, "item class"},
                                                         {counts.nodes, "member"}};
    QStringList said;
    for (const auto& [count, what] : parts) {
        if (count == 0)
            continue;
        QString part = QString::number(count) + QLatin1Char(' ') + QLatin1String(what);
        if (count > 1)
            part += QLatin1String(part.endsWith(QLatin1String("class")) ? "es" : "s");
        said.append(part);
    }
    if (said.isEmpty())
        return QStringLiteral("Nothing needs attention: the code will compile as it stands");
    QString text = said.takeLast();
    if (!said.isEmpty())
        text = said.join(QStringLiteral(", ")) + QStringLiteral(" and ") + text;
    return text + (counts.total() == 1 ? QStringLiteral(" needs attention") : QStringLiteral(" need attention"));
}

QModelIndex SelectedIndex(const QTreeView* view)
{
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

// Shows a tree built beforehand, then opens the nodes the walk left expanded.
void ShowTree(QTreeView* view, StructureTreeModel& model, std::unique_ptr<StructureTree> built)
{
    model.SetTree(std::move(built));
    for (const StructureNode& node : model.Tree().Nodes()) {
        if (node.expanded)
            view->expand(model.IndexOf(&node));
    }
}

QString ParseFaultText(const ParseError& fault)
{
    return QStringLiteral("Cannot use this text — ") + ToQString(fault.message());
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent),
      lstProcess(Named(new QListWidget(this), "lstProcess")),
      pnlSteps(Named(new QStackedWidget(this), "pnlSteps")),
      pnlJSONSource(new SourcePanel(pnlSteps)),
      pnlJSONStructure(new StructurePanel(pnlSteps)),
      pnlObjectNameType(new ObjectNameTypePanel(pnlSteps)),
      pnlGeneratedCode(new GeneratedCodePanel(pnlSteps)),
      lblStepError(Named(new MessageLine(QStyle::SP_MessageBoxWarning, this), "lblStepError")),
      btnPrevious(Named(new QPushButton(QStringLiteral("&Previous"), this), "btnPrevious")),
      btnNext(Named(new QPushButton(QStringLiteral("&Next"), this), "btnNext")),
      nameTypeCells(new NameTypeDelegate(this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("JSONVelmora by Tarnek"));
    setStyleSheet(StyleBook2());
    SetUpStepList(lstProcess);
    // Indexes follow the steps; only the panel of the current step is shown.
    for (QWidget* panel : {static_cast<QWidget*>(pnlJSONSource), static_cast<QWidget*>(pnlJSONStructure),
                           static_cast<QWidget*>(pnlObjectNameType), static_cast<QWidget*>(pnlGeneratedCode)})
        pnlSteps->addWidget(panel);
    btnPrevious->setFixedSize(80, 26);
    btnNext->setFixedSize(80, 26);
    btnPrevious->setToolTip(QStringLiteral("Back to the step before"));
    btnNext->setToolTip(QStringLiteral("On to the next step (Ctrl+Return)"));
    // Return presses the push button that has the focus, as in a dialog.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 6, 0);
    buttons->setSpacing(6);
    lblStepError->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblStepError->hide();
    buttons->addWidget(lblStepError, 1);
    buttons->addStretch(1);
    buttons->addWidget(btnPrevious);
    buttons->addWidget(btnNext);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 6, 7);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(7);
    grid->addWidget(lstProcess, 0, 0);
    grid->addWidget(pnlSteps, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);
    SetUpMenu(grid);

    QTreeView* tvJSONStructure = pnlJSONStructure->tvJSONStructure;
    QTreeView* tvSelectedJSONStructure = pnlObjectNameType->tvSelectedJSONStructure;
    NameTypeGrid* grdNameTypes = pnlObjectNameType->grdNameTypes;
    tvJSONStructure->setModel(&structureModel);
    tvSelectedJSONStructure->setModel(&selectedStructureModel);
    grdNameTypes->setModel(&nameTypeModel);
    grdNameTypes->setItemDelegate(nameTypeCells);
    for (int column = 0; column < NameTypeModel::ColumnCount; ++column)
        grdNameTypes->horizontalHeader()->resizeSection(column, nameTypeWidths[static_cast<std::size_t>(column)]);

    connect(btnNext, &QPushButton::clicked, this, &TfrmMain::btnNextClick);
    connect(btnPrevious, &QPushButton::clicked, this, &TfrmMain::btnPreviousClick);
    connect(pnlJSONSource->chkMemoJSONSourceWordWrap, &QCheckBox::toggled, this,
            &TfrmMain::chkMemoJSONSourceWordWrapChange);
    connect(pnlJSONSource->mmoJSONSource, &JsonSourceEdit::pasted, this, &TfrmMain::mmoJSONSourcePasted);
    // The note about a reformatted paste goes when its text does.
    connect(pnlJSONSource->mmoJSONSource, &QsciScintilla::textChanged, this, [this] {
        if (pnlJSONSource->mmoJSONSource->length() == 0)
            pnlJSONSource->lblJSONSourceReformatted->hide();
    });
    connect(tvJSONStructure->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmMain::tvJSONStructureChange);
    connect(tvSelectedJSONStructure->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmMain::tvSelectedJSONStructureChange);
    connect(pnlJSONStructure->btnStructureExpand, &QPushButton::clicked, this, &TfrmMain::btnStructureExpandClick);
    connect(pnlJSONStructure->btnStructureCollapse, &QPushButton::clicked, this,
            &TfrmMain::btnStructureCollapseClick);
    // Expand and Collapse have nothing to act on while the tree is empty.
    connect(&structureModel, &QAbstractItemModel::modelReset, this, [this] {
        const bool filled = structureModel.rowCount() > 0;
        pnlJSONStructure->btnStructureExpand->setEnabled(filled);
        pnlJSONStructure->btnStructureCollapse->setEnabled(filled);
    });
    connect(pnlObjectNameType->edtArrayItemClassName, &QLineEdit::editingFinished, this,
            &TfrmMain::edtArrayItemClassNameChange);
    connect(&nameTypeModel, &NameTypeModel::edited, this, [this] { Guarded([this] { CheckNameTypeHazards(); }); });
    grdNameTypes->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdNameTypes, &QWidget::customContextMenuRequested, this, &TfrmMain::grdNameTypesContextMenu);
    connect(pnlObjectNameType->btnFixAll, &QPushButton::clicked, this,
            [this] { Guarded([this] { btnFixAllClick(); }); });
    connect(grdNameTypes->horizontalHeader(), &QHeaderView::sectionResized, this, &TfrmMain::headerNameTypeResize);
    // One click on an editable cell opens its editor, also on the cell that is already current.
    connect(grdNameTypes, &QAbstractItemView::clicked, grdNameTypes, [grdNameTypes](const QModelIndex& cell) {
        if (cell.flags() & Qt::ItemIsEditable)
            grdNameTypes->edit(cell);
    });
    // The document changes with the box: read again, as leaving the source step does.
    connect(pnlJSONStructure->chkAllItems, &QCheckBox::toggled, this, [this](bool checked) {
        Guarded([this, checked] {
            velmora->parseOptions.allItems = checked;
            ParseAndShowStructure();
        });
    });
    for (QCheckBox* option : {pnlGeneratedCode->chkSynthesizeProperties, pnlGeneratedCode->chkDeclareProperties,
                              pnlGeneratedCode->chkNullSafeInitializers})
        connect(option, &QCheckBox::toggled, this, [this] { Guarded([this] { GenerateCode(); }); });
    connect(pnlGeneratedCode->btnCopyHeader, &QPushButton::clicked, this, &TfrmMain::btnCopyHeaderClick);
    connect(pnlGeneratedCode->btnCopySource, &QPushButton::clicked, this, &TfrmMain::btnCopySourceClick);
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &TfrmMain::PressNext);
    setAcceptDrops(true);
    pnlJSONSource->mmoJSONSource->viewport()->installEventFilter(this);

    setMinimumSize(kMinimumSize);
    resize(924, 662);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    FormDestroy();
}

void TfrmMain::FormCreate()
{
    velmora = std::make_unique<SampleDocument>();
    OfferItemClassField(*pnlObjectNameType, false);
    pnlJSONSource->chkMemoJSONSourceWordWrap->setChecked(pnlJSONSource->mmoJSONSource->wrapMode() !=
                                                         QsciScintilla::WrapNone);
    EnterStep(SampleDocument::asSourceJSON);
}

void TfrmMain::SetUpMenu(QGridLayout* grid)
{
    auto* menus = Named(new QMenuBar(this), "mnuMain");
    QMenu* file = Named(menus->addMenu(QStringLiteral("&File")), "mnuFile");
    file->setToolTipsVisible(true);
    actOpen = Named(file->addAction(QStringLiteral("&Open\u2026"), this, &TfrmMain::actOpenClick), "actOpen");
    actOpen->setShortcut(QKeySequence::Open);
    actOpen->setToolTip(QStringLiteral("Put the text of a JSON file into the source memo"));
    actSave = Named(file->addAction(QStringLiteral("&Save Code Files\u2026"), this, &TfrmMain::actSaveClick), "actSave");
    actSave->setShortcut(QKeySequence::Save);
    actSave->setToolTip(QStringLiteral("Write the header and the implementation as files named after the root class"));
    file->addSeparator();
    QAction* quit = Named(file->addAction(QStringLiteral("&Quit"), this, &QWidget::close), "actQuit");
    quit->setShortcut(QKeySequence::Quit);
    quit->setToolTip(QStringLiteral("Close the window"));
    grid->setMenuBar(menus);
}

// The views let go of the tags before the model frees them.
void TfrmMain::FormDestroy()
{
    nameTypeModel.SetRows({});
    structureModel.Clear();
    selectedStructureModel.Clear();
    velmora.reset();
}

void TfrmMain::EnterStep(SampleDocument::TJSONVelmoraStep step)
{
    velmora->processStep = step;
    lstProcess->setCurrentRow(step);
    // The panels were added in the order of the steps.
    pnlSteps->setCurrentIndex(step);
    lblStepError->hide();
    actOpen->setEnabled(step == SampleDocument::asSourceJSON);
    actSave->setEnabled(step == SampleDocument::asGeneratedCodePreview);
    btnPrevious->setEnabled(step != SampleDocument::asSourceJSON);
    switch (step) {
    case SampleDocument::asSourceJSON:
    case SampleDocument::asObjectNameType: btnNext->setEnabled(true); break;
    case SampleDocument::asStructurePreview:
        // Only a chosen object or array of objects can become the root class.
        btnNext->setEnabled(velmora->selectRootTag != nullptr && CanBeRoot(*velmora->selectRootTag));
        break;
    case SampleDocument::asGeneratedCodePreview: btnNext->setEnabled(false); break;
    }
    FocusStep(step);
}

void TfrmMain::Guarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::bad_alloc&) {
        ShowFailure(QStringLiteral("Not enough memory for this step."));
    } catch (const std::exception& failure) {
        ShowFailure(QStringLiteral("This step failed: ") + ToQString(failure.what()));
    }
}

void TfrmMain::ShowFailure(const QString& reason)
{
    lblStepError->setText(reason);
    lblStepError->show();
}

void TfrmMain::btnNextClick()
{
    CommitOpenCell();
    Guarded([this] {
        switch (velmora->processStep) {
        case SampleDocument::asSourceJSON: ParseAndShowStructure(); break;
        case SampleDocument::asStructurePreview: ShowSelectedStructure(); break;
        case SampleDocument::asObjectNameType:
            EnterStep(SampleDocument::asGeneratedCodePreview);
            GenerateCode();
            break;
        case SampleDocument::asGeneratedCodePreview: break;
        }
    });
}

// The source text becomes the document; the preview shows its whole structure,
// or says why there is none.
void TfrmMain::ParseAndShowStructure()
{
    // Every view lets go of the tags that the parse frees.
    structureModel.Clear();
    selectedStructureModel.Clear();
    nameTypeModel.SetRows({});
    pnlJSONStructure->lblRootHint->hide();
    velmora->sourceJSONText = pnlJSONSource->mmoJSONSource->utf8Text();
    velmora->BuildJSONStructure();
    EnterStep(SampleDocument::asStructurePreview);
    ShowParseOutcome();
    if (!velmora->jsonObject)
        return;
    auto built = std::make_unique<StructureTree>();
    FillStructureTree(velmora->jsonTags, velmora->jsonObject, "Root", velmora->jsonObject, *built, nullptr);
    ShowTree(pnlJSONStructure->tvJSONStructure, structureModel, std::move(built));
}

// The chosen object's (or array's) tree, with the defaults of every node filled. Built
// before the step changes, so that a failure leaves the user where they were.
void TfrmMain::ShowSelectedStructure()
{
    auto built = std::make_unique<StructureTree>();
    if (const JsonTreeTag* root = velmora->selectRootTag) {
        FillChosenTree(velmora->jsonTags, *root, *built);
        if (built->Count() == 1)
            velmora->BuildEditableGrids(built->Item(0));
    }
    EnterStep(SampleDocument::asObjectNameType);
    ShowTree(pnlObjectNameType->tvSelectedJSONStructure, selectedStructureModel, std::move(built));
    CheckNameTypeHazards();
}

void TfrmMain::btnPreviousClick()
{
    Guarded([this] {
        switch (velmora->processStep) {
        case SampleDocument::asSourceJSON: break;
        case SampleDocument::asStructurePreview:
            velmora->jsonObject = JsonObject();
            structureModel.Clear();
            EnterStep(SampleDocument::asSourceJSON);
            PlaceCursorAtParseError();
            break;
        case SampleDocument::asObjectNameType:
            selectedStructureModel.Clear();
            // Unlinked first: the tags of this trip stay alive only until the next parse.
            edtArrayItemClassNameTag = nullptr;
            pnlObjectNameType->edtArrayItemClassName->clear();
            pnlObjectNameType->pnlObjectNameTypeTopBar->show();
            OfferItemClassField(*pnlObjectNameType, false);
            ForgetNameTypeHazards();
            nameTypeModel.SetRows({});
            velmora->editingTags.clear();
            EnterStep(SampleDocument::asStructurePreview);
            break;
        case SampleDocument::asGeneratedCodePreview:
            pnlGeneratedCode->mmoGeneratedHeaderFile->clear();
            pnlGeneratedCode->mmoGeneratedSourceFile->clear();
            EnterStep(SampleDocument::asObjectNameType);
            break;
        }
    });
}

void TfrmMain::chkMemoJSONSourceWordWrapChange()
{
    pnlJSONSource->mmoJSONSource->setWrapMode(pnlJSONSource->chkMemoJSONSourceWordWrap->isChecked()
                                                  ? QsciScintilla::WrapWord
                                                  : QsciScintilla::WrapNone);
}

void TfrmMain::mmoJSONSourcePasted(bool reformatted)
{
    pnlJSONSource->lblJSONSourceReformatted->setVisible(reformatted);
}

// A rejected text leaves the tree empty; the line above it says why.
void TfrmMain::ShowParseOutcome()
{
    QLabel* reason = pnlJSONStructure->lblJSONStructureError;
    if (velmora->parseError) {
        reason->setText(ParseFaultText(*velmora->parseError));
        reason->show();
    } else {
        reason->hide();
    }
}

// Back from a rejected text, the user lands on the place the parser stopped at,
// marked, with the reason above it.
void TfrmMain::PlaceCursorAtParseError()
{
    if (!velmora->parseError)
        return;
    pnlJSONSource->ShowParseFault(ParseFaultText(*velmora->parseError), velmora->parseError->line,
                                  velmora->parseError->column);
    pnlJSONSource->mmoJSONSource->setFocus();
}

void TfrmMain::tvJSONStructureChange()
{
    const StructureNode* node = structureModel.NodeAt(SelectedIndex(pnlJSONStructure->tvJSONStructure));
    if (node == nullptr || velmora->processStep != SampleDocument::asStructurePreview)
        return;
    velmora->selectRootTag = node->tag;
    btnNext->setEnabled(CanBeRoot(*node->tag));
    // Next alone would not say why it stays off.
    QLabel* hint = pnlJSONStructure->lblRootHint;
    if (const std::optional<std::string> refusal = RootRefusal(*node)) {
        hint->setText(ToQString(*refusal) + QStringLiteral("; choose an object or an array of objects."));
        hint->show();
    } else {
        hint->hide();
    }
}

void TfrmMain::tvSelectedJSONStructureChange()
{
    const StructureNode* node =
        selectedStructureModel.NodeAt(SelectedIndex(pnlObjectNameType->tvSelectedJSONStructure));
    if (node == nullptr || velmora->processStep != SampleDocument::asObjectNameType)
        return;
    Guarded([this, node] {
        velmora->BuildCurrentSelectedEditableGrids(node);
        nameTypeModel.SetRows(velmora->editingTags);
        BuildNameTypeEditor();
    });
}

void TfrmMain::btnStructureExpandClick()
{
    pnlJSONStructure->tvJSONStructure->expandAllLevels();
}

void TfrmMain::btnStructureCollapseClick()
{
    pnlJSONStructure->tvJSONStructure->collapseAll();
}

// The grid's rows follow editingTags by themselves; this sets up what goes with
// them: the column widths and the bar for the item class of an array of objects.
void TfrmMain::BuildNameTypeEditor()
{
    QLineEdit* edtArrayItemClassName = pnlObjectNameType->edtArrayItemClassName;
    edtArrayItemClassNameTag = nullptr;
    edtArrayItemClassName->clear();
    pnlObjectNameType->pnlObjectNameTypeTopBar->hide();
    OfferItemClassField(*pnlObjectNameType, false);
    QHeaderView* hedNameTypes = pnlObjectNameType->grdNameTypes->horizontalHeader();
    for (int column = 0; column < NameTypeModel::ColumnCount; ++column)
        hedNameTypes->resizeSection(column, nameTypeWidths[static_cast<std::size_t>(column)]);
    const std::vector<JsonTreeTag*>& tags = velmora->editingTags;
    if (tags.size() >= 2 && ValueKindOf(tags.front()->Value) == vkArray) {
        pnlObjectNameType->pnlObjectNameTypeTopBar->show();
        OfferItemClassField(*pnlObjectNameType, true);
        edtArrayItemClassNameTag = tags.front();
        edtArrayItemClassName->setText(ToQString(edtArrayItemClassNameTag->ArrayItemType));
    }
}

void TfrmMain::edtArrayItemClassNameChange()
{
    if (edtArrayItemClassNameTag == nullptr)
        return;
    edtArrayItemClassNameTag->ArrayItemType = ToStdString(pnlObjectNameType->edtArrayItemClassName->text());
    Guarded([this] { CheckNameTypeHazards(); });
}

void TfrmMain::CheckNameTypeHazards()
{
    const StructureTree& tree = selectedStructureModel.Tree();
    if (tree.Count() == 0) {
        ForgetNameTypeHazards();
        return;
    }
    const CodeFormats formats = codeOptions();
    hazardsNullSafe = formats.NullSafe;
    auto report = std::make_shared<const HazardReport>(CheckHazards(*tree.Item(0), formats));
    nameTypeModel.SetHazards(report);
    selectedStructureModel.SetMarked([report](const StructureNode* node) { return report->NeedsAttention(node); });
    pnlObjectNameType->tvSelectedJSONStructure->viewport()->update();
    pnlObjectNameType->lblHazards->setText(HazardSummary(report->Counts()));
    pnlObjectNameType->btnFixAll->setEnabled(!report->Empty());
}

void TfrmMain::ForgetNameTypeHazards()
{
    nameTypeModel.SetHazards(nullptr);
    selectedStructureModel.SetMarked({});
    pnlObjectNameType->lblHazards->clear();
    pnlObjectNameType->btnFixAll->setEnabled(false);
}

// A cell that needs attention offers its own fix.
void TfrmMain::grdNameTypesContextMenu(const QPoint& position)
{
    QTableView* grid = pnlObjectNameType->grdNameTypes;
    const QModelIndex cell = grid->indexAt(position);
    const Hazard* hazard = nameTypeModel.HazardAt(cell);
    if (hazard == nullptr || hazard->fix.empty() || !(cell.flags() & Qt::ItemIsEditable))
        return;
    QMenu menu(grid);
    menu.setObjectName(QStringLiteral("mnuNameTypeFix"));
    QAction* fix = menu.addAction(QStringLiteral("Fix: ") + ToQString(hazard->fix));
    fix->setToolTip(ToQString(hazard->reason));
    connect(fix, &QAction::triggered, this,
            [this, cell = QPersistentModelIndex(cell), text = ToQString(hazard->fix)] {
                Guarded([this, &cell, &text] { nameTypeModel.setData(cell, text, Qt::EditRole); });
            });
    menu.exec(grid->viewport()->mapToGlobal(position));
}

// Every suggested fix in one step; the user can change any of it afterwards.
void TfrmMain::btnFixAllClick()
{
    const StructureTree& tree = selectedStructureModel.Tree();
    if (tree.Count() == 0)
        return;
    ApplyFixes(*tree.Item(0), codeOptions());
    if (edtArrayItemClassNameTag != nullptr)
        pnlObjectNameType->edtArrayItemClassName->setText(ToQString(edtArrayItemClassNameTag->ArrayItemType));
    CheckNameTypeHazards();
}

// QHeaderView keeps section sizes through a model reset only as an undocumented
// courtesy; the widths the user gives are kept here and set at every rebuild.
void TfrmMain::headerNameTypeResize(int column, int, int newWidth)
{
    if (column >= 0 && column < NameTypeModel::ColumnCount)
        nameTypeWidths[static_cast<std::size_t>(column)] = newWidth;
}

CodeFormats TfrmMain::codeOptions() const
{
    return {pnlGeneratedCode->chkSynthesizeProperties->isChecked(), pnlGeneratedCode->chkDeclareProperties->isChecked(),
            pnlGeneratedCode->chkNullSafeInitializers->isChecked()};
}

void TfrmMain::GenerateCode()
{
    const CodeFormats formats = codeOptions();
    // Only the code step guarantees a chosen root; elsewhere there is nothing to show.
    const StructureTree& tree = selectedStructureModel.Tree();
    if (tree.Count() == 0)
        return;
    velmora->GenerateCode(tree.Item(0), formats);
    // The naming step checked the tree after its last edit; of the options only
    // null-safe initializers change what is a hazard (they raise on nothing).
    if (nameTypeModel.Hazards() == nullptr || hazardsNullSafe != formats.NullSafe)
        CheckNameTypeHazards();
    const HazardReport* hazards = nameTypeModel.Hazards();
    MessageLine* bar = pnlGeneratedCode->lblCodeHazards;
    bar->setVisible(hazards != nullptr && !hazards->Empty());
    if (hazards != nullptr)
        bar->setText(QStringLiteral("As it stands this code will not compile or will lose data: ") +
                     HazardSummary(hazards->Counts()));
    // One buffer for both texts: a memo copies what it is given.
    std::string text = JoinedUtf8(velmora->header);
    pnlGeneratedCode->mmoGeneratedHeaderFile->setUtf8Text(text);
    JoinUtf8(velmora->source, text);
    pnlGeneratedCode->mmoGeneratedSourceFile->setUtf8Text(text);
}
