#include "UfrmMain.h"

#include "exacttextedit.h"
#include "generatedcodepanel.h"
#include "jsonsourceedit.h"
#include "named.h"
#include "nametypedelegate.h"
#include "objectnametypepanel.h"
#include "qtstring.h"
#include "sourcepanel.h"
#include "structurepanel.h"
#include "structureview.h"
#include "stylebook.h"

#include "model/structurewalk.h"
#include "model/valuekind.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTreeView>

namespace {

constexpr const char* kStepTexts[] = {"原始JSON串", "JSON结构预览", "对象命名与类型", "代码预览"};

// The step list only shows where the user is: it takes no pointer input and no focus.
void SetUpStepList(QListWidget* list)
{
    for (const char* text : kStepTexts)
        (new QListWidgetItem(QString::fromUtf8(text), list))->setSizeHint(QSize(104, 30));
    list->setCurrentRow(0);
    list->setFixedWidth(108);
    list->setAttribute(Qt::WA_TransparentForMouseEvents);
    list->setFocusPolicy(Qt::NoFocus);
}

QModelIndex SelectedIndex(const QTreeView* view)
{
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

// Refills a tree in one model reset, then opens the nodes the walk left expanded.
void FillView(QTreeView* view, StructureTreeModel& model, const StructureTree& tree, const std::function<void()>& fill)
{
    model.Reload(fill);
    for (const StructureNode& node : tree.Nodes()) {
        if (node.expanded)
            view->expand(model.IndexOf(&node));
    }
}

QString JoinLines(const LineList& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
    return ToQString(text);
}

// The offset, in UTF-16 units, of the column-th character (counted from 1) of a line.
int OffsetOfColumn(const QString& line, std::size_t column)
{
    qsizetype offset = 0;
    for (std::size_t c = 1; c < column && offset < line.size(); ++c)
        offset += line.at(offset).isHighSurrogate() && offset + 1 < line.size() ? 2 : 1;
    return static_cast<int>(offset);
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
      btnPrevious(Named(new QPushButton(QStringLiteral("Previous"), this), "btnPrevious")),
      btnNext(Named(new QPushButton(QStringLiteral("Next"), this), "btnNext")),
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

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 6, 0);
    buttons->setSpacing(6);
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

    QTreeView* tvJSONStructure = pnlJSONStructure->tvJSONStructure;
    QTreeView* tvSelectedJSONStructure = pnlObjectNameType->tvSelectedJSONStructure;
    QTableView* grdNameTypes = pnlObjectNameType->grdNameTypes;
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
    connect(pnlJSONSource->mmoJSONSource, &QPlainTextEdit::textChanged, this, [this] {
        if (pnlJSONSource->mmoJSONSource->document()->isEmpty())
            pnlJSONSource->lblJSONSourceReformatted->hide();
    });
    connect(tvJSONStructure->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmMain::tvJSONStructureChange);
    connect(tvSelectedJSONStructure->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmMain::tvSelectedJSONStructureChange);
    connect(pnlJSONStructure->btnStructureExpand, &QPushButton::clicked, this, &TfrmMain::btnStructureExpandClick);
    connect(pnlJSONStructure->btnStructureCollapse, &QPushButton::clicked, this,
            &TfrmMain::btnStructureCollapseClick);
    connect(nameTypeCells, &NameTypeDelegate::cellChange, this, &TfrmMain::NameTypeCellChange);
    connect(pnlObjectNameType->edtArrayItemClassName, &QLineEdit::editingFinished, this,
            &TfrmMain::edtArrayItemClassNameChange);
    connect(grdNameTypes->horizontalHeader(), &QHeaderView::sectionResized, this, &TfrmMain::headerNameTypeResize);
    // One click on an editable cell opens its editor, also on the cell that is already current.
    connect(grdNameTypes, &QAbstractItemView::clicked, grdNameTypes, [grdNameTypes](const QModelIndex& cell) {
        if (cell.flags() & Qt::ItemIsEditable)
            grdNameTypes->edit(cell);
    });
    connect(pnlGeneratedCode->chkSynthesizeProperties, &QCheckBox::toggled, this, &TfrmMain::GenerateCode);
    connect(pnlGeneratedCode->chkDeclareProperties, &QCheckBox::toggled, this, &TfrmMain::GenerateCode);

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
    velmora = std::make_unique<TJSONVelmora>();
    nameTypeModel.Bind(&velmora->editingTags);
    pnlSteps->setCurrentWidget(pnlJSONSource);
    pnlJSONSource->chkMemoJSONSourceWordWrap->setChecked(pnlJSONSource->mmoJSONSource->lineWrapMode() !=
                                                         QPlainTextEdit::NoWrap);
    btnPrevious->setEnabled(false);
}

void TfrmMain::FormDestroy()
{
    nameTypeModel.Bind(nullptr);
    velmora.reset();
}

void TfrmMain::ShowStep(int step, QWidget* panel)
{
    pnlSteps->setCurrentWidget(panel);
    lstProcess->setCurrentRow(step);
}

void TfrmMain::btnNextClick()
{
    switch (velmora->processStep) {
    case TJSONVelmora::asSourceJSON:
        btnPrevious->setEnabled(true);
        btnNext->setEnabled(false);
        ShowStep(1, pnlJSONStructure);
        velmora->sourceJSONText = ToStdString(pnlJSONSource->mmoJSONSource->exactText());
        velmora->processStep = TJSONVelmora::asStructurePreview;
        velmora->BuildJSONStructure();
        if (velmora->jsonObject) {
            FillView(pnlJSONStructure->tvJSONStructure, structureModel, structureNodes, [this] {
                FillStructureTree(velmora->jsonTags, velmora->jsonObject, "Root", velmora->jsonObject, structureNodes, nullptr);
            });
        }
        ShowParseOutcome();
        break;
    case TJSONVelmora::asStructurePreview:
        btnPrevious->setEnabled(true);
        btnNext->setEnabled(true);
        ShowStep(2, pnlObjectNameType);
        velmora->processStep = TJSONVelmora::asObjectNameType;
        if (const TJSONTreeTag* root = velmora->selectRootTag) {
            FillView(pnlObjectNameType->tvSelectedJSONStructure, selectedStructureModel, selectedStructureNodes,
                     [this, root] {
                         FillStructureTree(velmora->jsonTags, root->SelfObject, root->Key, root->SelfObject, selectedStructureNodes,
                                           nullptr);
                     });
            if (selectedStructureNodes.Count() == 1)
                velmora->BuildEditableGrids(selectedStructureNodes.Item(0));
        }
        break;
    case TJSONVelmora::asObjectNameType:
        btnPrevious->setEnabled(true);
        btnNext->setEnabled(false);
        ShowStep(3, pnlGeneratedCode);
        velmora->processStep = TJSONVelmora::asGeneratedCodePreview;
        GenerateCode();
        break;
    case TJSONVelmora::asGeneratedCodePreview:
        break;
    }
}

void TfrmMain::btnPreviousClick()
{
    switch (velmora->processStep) {
    case TJSONVelmora::asSourceJSON:
        break;
    case TJSONVelmora::asStructurePreview:
        velmora->processStep = TJSONVelmora::asSourceJSON;
        velmora->jsonObject = JsonObject();
        structureModel.Reload([this] { structureNodes.Clear(); });
        btnPrevious->setEnabled(false);
        btnNext->setEnabled(true);
        ShowStep(0, pnlJSONSource);
        PlaceCursorAtParseError();
        break;
    case TJSONVelmora::asObjectNameType:
        velmora->processStep = TJSONVelmora::asStructurePreview;
        selectedStructureModel.Reload([this] { selectedStructureNodes.Clear(); });
        // Unlinked first: the tags of this trip stay alive only until the next parse.
        edtArrayItemClassNameTag = nullptr;
        pnlObjectNameType->edtArrayItemClassName->clear();
        pnlObjectNameType->pnlObjectNameTypeTopBar->show();
        nameTypeModel.Reload([this] { velmora->editingTags.clear(); });
        btnPrevious->setEnabled(true);
        btnNext->setEnabled(true);
        ShowStep(1, pnlJSONStructure);
        break;
    case TJSONVelmora::asGeneratedCodePreview:
        velmora->processStep = TJSONVelmora::asObjectNameType;
        pnlGeneratedCode->mmoGeneratedHeaderFile->clear();
        pnlGeneratedCode->mmoGeneratedSourceFile->clear();
        btnPrevious->setEnabled(true);
        btnNext->setEnabled(true);
        ShowStep(2, pnlObjectNameType);
        break;
    }
}

void TfrmMain::chkMemoJSONSourceWordWrapChange()
{
    pnlJSONSource->mmoJSONSource->setLineWrapMode(pnlJSONSource->chkMemoJSONSourceWordWrap->isChecked()
                                                      ? QPlainTextEdit::WidgetWidth
                                                      : QPlainTextEdit::NoWrap);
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
        reason->setText(QStringLiteral("Not a JSON object — ") + ToQString(velmora->parseError->message()));
        reason->show();
    } else {
        reason->hide();
    }
}

// Back from a rejected text, the user lands on the place the parser stopped at.
void TfrmMain::PlaceCursorAtParseError()
{
    if (!velmora->parseError)
        return;
    JsonSourceEdit* memo = pnlJSONSource->mmoJSONSource;
    QTextBlock line = memo->document()->findBlockByNumber(static_cast<int>(velmora->parseError->line) - 1);
    if (!line.isValid())
        line = memo->document()->lastBlock();
    QTextCursor cursor(line);
    cursor.setPosition(line.position() + OffsetOfColumn(line.text(), velmora->parseError->column));
    memo->setTextCursor(cursor);
    memo->setFocus();
}

void TfrmMain::tvJSONStructureChange()
{
    const StructureNode* node = structureModel.NodeAt(SelectedIndex(pnlJSONStructure->tvJSONStructure));
    if (node == nullptr || velmora->processStep != TJSONVelmora::asStructurePreview)
        return;
    velmora->selectRootTag = node->tag;
    btnNext->setEnabled(ValueKindOf(node->tag->Value) == vkObject);
}

void TfrmMain::tvSelectedJSONStructureChange()
{
    const StructureNode* node =
        selectedStructureModel.NodeAt(SelectedIndex(pnlObjectNameType->tvSelectedJSONStructure));
    if (node == nullptr || velmora->processStep != TJSONVelmora::asObjectNameType)
        return;
    // The grid shows editingTags, so they change inside its reset.
    nameTypeModel.Reload([this, node] { velmora->BuildCurrentSelectedEditableGrids(node); });
    BuildNameTypeEditor();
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
    QHeaderView* hedNameTypes = pnlObjectNameType->grdNameTypes->horizontalHeader();
    for (int column = 0; column < NameTypeModel::ColumnCount; ++column)
        hedNameTypes->resizeSection(column, nameTypeWidths[static_cast<std::size_t>(column)]);
    const std::vector<TJSONTreeTag*>& tags = velmora->editingTags;
    if (tags.size() >= 2 && ValueKindOf(tags.front()->Value) == vkArray) {
        pnlObjectNameType->pnlObjectNameTypeTopBar->show();
        edtArrayItemClassNameTag = tags.front();
        edtArrayItemClassName->setText(ToQString(edtArrayItemClassNameTag->ArrayItemType));
    }
}

void TfrmMain::NameTypeCellChange(const QModelIndex& cell, const QString& text)
{
    TJSONTreeTag* tag = nameTypeModel.TagAt(cell);
    if (tag == nullptr)
        return;
    const std::string_view key = NameTypeModel::ColumnKey(cell.column());
    if (key == "gen_name")
        tag->GeneratedName = ToStdString(text);
    else if (key == "gen_type")
        tag->GeneratedType = ToStdString(text);
    else if (key == "sto_type")
        tag->StorageType = ToStdString(text);
    else
        return;
    nameTypeModel.TagChanged(cell);
}

void TfrmMain::edtArrayItemClassNameChange()
{
    if (edtArrayItemClassNameTag != nullptr)
        edtArrayItemClassNameTag->ArrayItemType = ToStdString(pnlObjectNameType->edtArrayItemClassName->text());
}

// QHeaderView keeps section sizes through a model reset only as an undocumented
// courtesy; the widths the user gives are kept here and set at every rebuild.
void TfrmMain::headerNameTypeResize(int column, int, int newWidth)
{
    if (column >= 0 && column < NameTypeModel::ColumnCount)
        nameTypeWidths[static_cast<std::size_t>(column)] = newWidth;
}

void TfrmMain::GenerateCode()
{
    const TCodeFormats formats{pnlGeneratedCode->chkSynthesizeProperties->isChecked(),
                               pnlGeneratedCode->chkDeclareProperties->isChecked()};
    // Only the code step guarantees a chosen root; elsewhere there is nothing to show.
    if (selectedStructureNodes.Count() == 0)
        return;
    velmora->GenerateCode(selectedStructureNodes.Item(0), formats);
    pnlGeneratedCode->mmoGeneratedHeaderFile->setPlainText(JoinLines(velmora->header));
    pnlGeneratedCode->mmoGeneratedSourceFile->setPlainText(JoinLines(velmora->source));
}
