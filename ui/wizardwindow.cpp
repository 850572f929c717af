#include "wizardwindow.h"

#include "editingtags.h"
#include "exacttextedit.h"
#include "findbar.h"
#include "generatedcodepanel.h"
#include "hazardsummary.h"
#include "jsonsourceedit.h"
#include "messageline.h"
#include "named.h"
#include "nametypedelegate.h"
#include "nametypegrid.h"
#include "namingpanel.h"
#include "objectnames.h"
#include "qtstring.h"
#include "sourcepanel.h"
#include "structurepanel.h"
#include "structureview.h"
#include "stylebook.h"

#include "objc/codeoptions.h"
#include "structure/nodepointer.h"
#include "structure/rootchoice.h"

#include <QAction>
#include <QCoreApplication>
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
#include <QUndoStack>

#include <algorithm>
#include <exception>
#include <memory>
#include <new>

namespace jsonvelmora {

namespace {

// The step list's captions, translated where they are shown.
constexpr const char* kStepTexts[] = {QT_TRANSLATE_NOOP("jsonvelmora::WizardWindow", "Source JSON"),
                                      QT_TRANSLATE_NOOP("jsonvelmora::WizardWindow", "Structure"),
                                      QT_TRANSLATE_NOOP("jsonvelmora::WizardWindow", "Names and Types"),
                                      QT_TRANSLATE_NOOP("jsonvelmora::WizardWindow", "Code")};

// The room left and right of a step's caption in the step list, and the least width of a row.
constexpr int kStepTextMargin = 8;
constexpr int kLeastStepWidth = 104;

// Small enough for a 1024 x 768 screen; at this size every control is whole and
// the grid's four default columns fit beside the tree.
constexpr QSize kMinimumSize(920, 560);
// The size the window opens at, where the screen has room for it.
constexpr QSize kFirstSize(924, 662);
// What the window's frame and title bar add around its contents, at most.
constexpr QSize kFrame(16, 40);

// The step list only shows where the user is: it takes no pointer input and no focus.
void setUpStepList(QListWidget* list)
{
    // Every row as wide as the longest caption in the language shown.
    int widest = kLeastStepWidth;
    for (const char* text : kStepTexts) {
        const QString caption = QCoreApplication::translate("jsonvelmora::WizardWindow", text);
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(caption) + 2 * kStepTextMargin);
    }
    for (const char* text : kStepTexts)
        (new QListWidgetItem(QCoreApplication::translate("jsonvelmora::WizardWindow", text), list))
            ->setSizeHint(QSize(widest, 30));
    list->setCurrentRow(0);
    list->setFixedWidth(widest + 4);
    list->setAttribute(Qt::WA_TransparentForMouseEvents);
    list->setFocusPolicy(Qt::NoFocus);
    list->setToolTip(WizardWindow::tr("The steps of the wizard; the current one is marked"));
}

QModelIndex selectedIndex(const QTreeView* view)
{
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

// Shows a tree of the conversion, then opens the nodes the walk left expanded.
void showTree(QTreeView* view, StructureTreeModel& model, const StructureTree* tree)
{
    model.setTree(tree);
    for (const StructureNode& node : model.tree().nodes()) {
        if (node.expanded)
            view->expand(model.indexOf(&node));
    }
}

QString parseFaultText(const ParseError& fault)
{
    return WizardWindow::tr("Cannot use this text — %1").arg(toQString(fault.message()));
}

}  // namespace

WizardWindow::WizardWindow(QWidget* parent)
    : QWidget(parent),
      m_stepList(named(new QListWidget(this), ObjectName::stepList)),
      m_stepPanels(named(new QStackedWidget(this), ObjectName::stepPanels)),
      m_sourcePanel(new SourcePanel(m_stepPanels)),
      m_structurePanel(new StructurePanel(m_stepPanels)),
      m_namingPanel(new NamingPanel(m_stepPanels)),
      m_codePanel(new GeneratedCodePanel(m_stepPanels)),
      m_failureLine(named(new MessageLine(QStyle::SP_MessageBoxWarning, this), ObjectName::stepFailureLine)),
      m_statusLine(named(new QLabel(this), ObjectName::statusLine)),
      m_driftNote(named(new MessageLine(QStyle::SP_MessageBoxInformation, this), ObjectName::driftNote)),
      m_previousButton(named(new QPushButton(tr("&Previous"), this), ObjectName::previousButton)),
      m_nextButton(named(new QPushButton(tr("&Next"), this), ObjectName::nextButton)),
      m_nameTypeDelegate(new NameTypeDelegate(this)),
      m_findBar(new FindBar(this)),
      m_lastCodeMemo(m_codePanel->headerEditor),
      m_undoStack(new QUndoStack(this)),
      m_conversion(std::make_unique<Conversion>())
{
    named(this, ObjectName::wizardWindow);
    setStyleSheet(styleBook2());
    setUpStepList(m_stepList);
    // Indexes follow the steps; only the panel of the current step is shown.
    for (QWidget* panel : {static_cast<QWidget*>(m_sourcePanel), static_cast<QWidget*>(m_structurePanel),
                           static_cast<QWidget*>(m_namingPanel), static_cast<QWidget*>(m_codePanel)})
        m_stepPanels->addWidget(panel);
    // At least 80 wide, and wider where a language's caption needs it.
    for (QPushButton* button : {m_previousButton, m_nextButton})
        button->setFixedSize(std::max(80, button->sizeHint().width()), 26);
    m_previousButton->setToolTip(tr("Back to the step before"));
    m_nextButton->setToolTip(tr("On to the next step (Ctrl+Return)"));
    // Return presses the push button that has the focus, as in a dialog.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 6, 0);
    buttons->setSpacing(6);
    m_failureLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_failureLine->hide();
    buttons->addWidget(m_failureLine, 1);
    m_statusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_statusLine->setTextFormat(Qt::PlainText);
    m_statusLine->hide();
    buttons->addWidget(m_statusLine, 1);
    m_driftNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_driftNote->hide();
    buttons->addWidget(m_driftNote, 1);
    buttons->addStretch(1);
    buttons->addWidget(m_previousButton);
    buttons->addWidget(m_nextButton);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 6, 7);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(7);
    grid->addWidget(m_stepList, 0, 0);
    grid->addWidget(m_stepPanels, 0, 1);
    grid->addWidget(m_findBar, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);
    setUpMenu(grid);

    QTreeView* structureTree = m_structurePanel->tree;
    QTreeView* chosenTree = m_namingPanel->tree;
    NameTypeGrid* nameTypeGrid = m_namingPanel->grid;
    structureTree->setModel(&m_structureModel);
    chosenTree->setModel(&m_chosenModel);
    nameTypeGrid->setModel(&m_nameTypeModel);
    nameTypeGrid->setItemDelegate(m_nameTypeDelegate);

    connect(m_nextButton, &QPushButton::clicked, this, &WizardWindow::goNext);
    connect(m_previousButton, &QPushButton::clicked, this, &WizardWindow::goPrevious);
    connect(m_sourcePanel->editor, &JsonSourceEdit::pasted, this, &WizardWindow::showPasteNote);
    // The note about a reformatted paste goes when its text does.
    connect(m_sourcePanel->editor, &QsciScintilla::textChanged, this, [this] {
        if (m_sourcePanel->editor->length() == 0)
            m_sourcePanel->reformattedNote->hide();
        // Changed by the user, the text is no longer the file's.
        const bool leftFile = !m_loadingText && !m_sampleFile.isEmpty();
        if (leftFile)
            m_sampleFile.clear();
        // Any other text than the project's, typed or opened, is a change the project does not hold.
        const bool firstChange = !m_sourceChanged;
        m_sourceChanged = true;
        if (leftFile || firstChange)
            showTitle();
    });
    m_sourcePanel->editor->mayReplaceText = [this] { return replaceSourceText(tr("paste")); };
    connect(structureTree->selectionModel(), &QItemSelectionModel::selectionChanged, this, &WizardWindow::chooseRoot);
    connect(chosenTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WizardWindow::showSelectedMembers);
    connect(m_structurePanel->expandButton, &QPushButton::clicked, this, &WizardWindow::expandStructure);
    connect(m_structurePanel->collapseButton, &QPushButton::clicked, this, &WizardWindow::collapseStructure);
    // Expand and Collapse have nothing to act on while the tree is empty.
    connect(&m_structureModel, &QAbstractItemModel::modelReset, this, [this] {
        const bool filled = m_structureModel.rowCount() > 0;
        m_structurePanel->expandButton->setEnabled(filled);
        m_structurePanel->collapseButton->setEnabled(filled);
    });
    connect(m_namingPanel->itemClassField, &QLineEdit::editingFinished, this, &WizardWindow::renameItemClass);
    connect(&m_nameTypeModel, &NameTypeModel::refused, this, &WizardWindow::showFailure);
    connect(&m_nameTypeModel, &NameTypeModel::textRequested, this,
            [this](int row, TagField field, const std::string& text) {
                guarded([this, row, field, &text] {
                    if (const StructureNode* node = rowNode(row))
                        requestText(*node, field, text);
                });
            });
    connect(m_namingPanel->dropStaleEditsButton, &QPushButton::clicked, this,
            [this] { guarded([this] { dropStaleEdits(); }); });
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &WizardWindow::showTitle);
    nameTypeGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(nameTypeGrid, &QWidget::customContextMenuRequested, this, &WizardWindow::showFixMenu);
    connect(m_namingPanel->fixAllButton, &QPushButton::clicked, this, [this] { guarded([this] { fixAll(); }); });
    connect(m_namingPanel->styleButton, &QPushButton::clicked, this, [this] { guarded([this] { applyStyle(); }); });
    // One click on an editable cell opens its editor, also on the cell that is already current.
    connect(nameTypeGrid, &QAbstractItemView::clicked, nameTypeGrid, [nameTypeGrid](const QModelIndex& cell) {
        if (cell.flags() & Qt::ItemIsEditable)
            nameTypeGrid->edit(cell);
    });
    // The document changes with the box: read again, as leaving the source step does.
    connect(m_structurePanel->allItemsBox, &QCheckBox::toggled, this, [this](bool checked) {
        guarded([this, checked] {
            m_conversion->setAllItems(checked);
            parseAndShowStructure();
            showTitle();
        });
    });
    connect(m_codePanel, &GeneratedCodePanel::optionsChanged, this, [this] {
        m_conversion->setCodeOptions(codeOptions());
        guarded([this] { generateCode(); });
        showTitle();
    });
    connect(m_codePanel->copyHeaderButton, &QPushButton::clicked, this, &WizardWindow::copyHeader);
    connect(m_codePanel->copySourceButton, &QPushButton::clicked, this, &WizardWindow::copySource);
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &WizardWindow::pressNext);
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this,
            [this] { focusNextPane(true); });
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this), &QShortcut::activated, this,
            [this] { focusNextPane(false); });
    setAcceptDrops(true);
    m_sourcePanel->editor->viewport()->installEventFilter(this);

    setMinimumSize(kMinimumSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        resize(firstSize(screen->availableGeometry().size()));
        move(screen->availableGeometry().center() - rect().center());
    } else {
        resize(kFirstSize);
    }
    m_namingPanel->offerItemClassField(false);
    enterStep(WizardStep::Source);
    markSaved(QString());
}

QSize WizardWindow::firstSize(const QSize& available)
{
    // Shrunk only where the screen has room for the smallest size: on a
    // screen without it, shrinking would not make the window fit.
    const QSize room = available - kFrame;
    const auto fit = [](int first, int space, int least) { return space >= least ? std::min(first, space) : first; };
    return {fit(kFirstSize.width(), room.width(), kMinimumSize.width()),
            fit(kFirstSize.height(), room.height(), kMinimumSize.height())};
}

// The views let go of the tags before the conversion frees them.
WizardWindow::~WizardWindow()
{
    disconnect(m_focusFollower);
    // Closing the window takes the focus from the item class field, whose
    // editingFinished would otherwise reach this window half destroyed.
    m_namingPanel->itemClassField->disconnect(this);
    m_nameTypeModel.setRows({});
    m_structureModel.clear();
    m_chosenModel.clear();
    // The commands refer to the conversion.
    m_undoStack->clear();
    m_conversion.reset();
}

void WizardWindow::setUpMenu(QGridLayout* grid)
{
    auto* menus = named(new QMenuBar(this), ObjectName::menuBar);
    QMenu* file = named(menus->addMenu(tr("&File")), ObjectName::fileMenu);
    file->setToolTipsVisible(true);
    m_openAction = named(file->addAction(tr("&Open…"), this, &WizardWindow::chooseJsonFile), ObjectName::openAction);
    m_openAction->setShortcut(QKeySequence::Open);
    m_openAction->setToolTip(tr("Put the text of a JSON file into the source memo"));
    m_saveAction =
        named(file->addAction(tr("&Save Code Files…"), this, &WizardWindow::saveCodeFiles), ObjectName::saveAction);
    m_saveAction->setShortcut(QKeySequence::Save);
    m_saveAction->setToolTip(tr("Write the header and the implementation as files named after the root class"));
    file->addSeparator();
    QAction* openProject =
        named(file->addAction(tr("Open &Project…"), this, &WizardWindow::chooseProject), ObjectName::openProjectAction);
    openProject->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    openProject->setToolTip(tr("Open a project file: its sample, root, options and edits"));
    QAction* saveProject = named(file->addAction(tr("Save Pro&ject…"), this, [this] { saveProjectInteractively(); }),
                                 ObjectName::saveProjectAction);
    saveProject->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveProject->setToolTip(tr("Keep the sample, root, options and edits in a project file"));
    m_recentMenu = named(file->addMenu(tr("Open &Recent")), ObjectName::recentMenu);
    m_recentMenu->setToolTipsVisible(true);
    m_recentMenu->menuAction()->setToolTip(tr("Open one of the last files or projects opened or saved"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &WizardWindow::fillRecentMenu);
    file->addSeparator();
    QAction* quit = named(file->addAction(tr("&Quit"), this, &QWidget::close), ObjectName::quitAction);
    quit->setShortcut(QKeySequence::Quit);
    quit->setToolTip(tr("Close the window"));
    setUpEditMenu(named(menus->addMenu(tr("&Edit")), ObjectName::editMenu));
    grid->setMenuBar(menus);
}

void WizardWindow::enterStep(WizardStep step)
{
    m_step = step;
    // The list's rows and the panels were added in the order of the steps.
    m_stepList->setCurrentRow(static_cast<int>(step));
    m_stepPanels->setCurrentIndex(static_cast<int>(step));
    m_failureLine->hide();
    m_statusLine->hide();
    m_driftNote->hide();
    m_openAction->setEnabled(step == WizardStep::Source);
    m_saveAction->setEnabled(step == WizardStep::Code);
    m_styleAction->setEnabled(step == WizardStep::Naming);
    m_findBar->hide();
    for (QAction* find : {m_findAction, m_findNextAction, m_findPreviousAction})
        find->setEnabled(step == WizardStep::Source || step == WizardStep::Code);
    m_goToLineAction->setEnabled(step == WizardStep::Source);
    m_previousButton->setEnabled(step != WizardStep::Source);
    switch (step) {
    case WizardStep::Source:
    case WizardStep::Naming: m_nextButton->setEnabled(true); break;
    case WizardStep::Structure:
        // Only a chosen object or array of objects can become the root class.
        m_nextButton->setEnabled(m_rootCandidate != nullptr && canBeRoot(*m_rootCandidate->tag));
        break;
    case WizardStep::Code: m_nextButton->setEnabled(false); break;
    }
    // The source memo keeps its own undo; the edits are undone where they are made and seen.
    const bool edits = step == WizardStep::Naming || step == WizardStep::Code;
    m_undoAction->setEnabled(edits && m_undoStack->canUndo());
    m_redoAction->setEnabled(edits && m_undoStack->canRedo());
    focusStep(step);
}

void WizardWindow::guarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::bad_alloc&) {
        showFailure(tr("Not enough memory for this step."));
    } catch (const std::exception& failure) {
        showFailure(tr("This step failed: %1").arg(toQString(failure.what())));
    }
}

void WizardWindow::showFailure(const QString& reason)
{
    m_statusLine->hide();
    m_failureLine->setText(reason);
    // The line is as wide as the room beside the buttons: the whole reason shows on hover.
    m_failureLine->setToolTip(reason);
    m_failureLine->show();
}

void WizardWindow::showStatus(const QString& text)
{
    m_failureLine->hide();
    m_statusLine->setText(text);
    m_statusLine->setToolTip(text);
    m_statusLine->show();
}

void WizardWindow::goNext()
{
    commitOpenCell();
    guarded([this] {
        switch (m_step) {
        case WizardStep::Source: parseAndShowStructure(); break;
        case WizardStep::Structure: showChosenStructure(); break;
        case WizardStep::Naming:
            enterStep(WizardStep::Code);
            generateCode();
            break;
        case WizardStep::Code: break;
        }
    });
}

// The source text becomes the document; the preview shows its whole structure,
// or says why there is none.
void WizardWindow::parseAndShowStructure()
{
    if (m_rootCandidate != nullptr)
        m_keptRoot = nodePointer(*m_rootCandidate);
    // Every view lets go of the tags that the parse frees.
    m_structureModel.clear();
    m_chosenModel.clear();
    m_nameTypeModel.setRows({});
    m_editingTags.clear();
    m_editingNode = nullptr;
    m_rootCandidate = nullptr;
    m_structurePanel->rootHint->hide();
    m_structurePanel->driftLine->hide();
    m_conversion->setText(m_sourcePanel->editor->utf8Text());
    // The step is entered first: a walk that fails leaves the user on it, with an empty tree.
    enterStep(WizardStep::Structure);
    m_conversion->parse();
    showParseOutcome();
    if (!m_conversion->parsed())
        return;
    showTree(m_structurePanel->tree, m_structureModel, &m_conversion->preview());
    chooseKeptRoot();
}

void WizardWindow::chooseKeptRoot()
{
    Message why;
    const StructureNode* root = m_keptRoot ? m_conversion->findNode(*m_keptRoot, why) : nullptr;
    if (root == nullptr)
        return;
    QTreeView* tree = m_structurePanel->tree;
    tree->setCurrentIndex(m_structureModel.indexOf(root));
    tree->scrollTo(tree->currentIndex());
}

// The chosen object's (or array's) tree, with the defaults of every node filled. Built
// before the step changes, so that a failure leaves the user where they were.
void WizardWindow::showChosenStructure()
{
    if (m_rootCandidate == nullptr || m_conversion->chooseRoot(*m_rootCandidate))
        return;
    enterStep(WizardStep::Naming);
    showTree(m_namingPanel->tree, m_chosenModel, m_conversion->chosenTree());
    // Once the step's page is laid out: before, the splitter may not have its width.
    QMetaObject::invokeMethod(
        m_namingPanel, [this] { m_namingPanel->fitTreeSide(); }, Qt::QueuedConnection);
    checkHazards();
    showStaleEdits();
    showKeptMembers();
}

void WizardWindow::showKeptMembers()
{
    const StructureNode* node = m_keptMembersOf ? m_conversion->chosenNode(*m_keptMembersOf) : nullptr;
    if (node == nullptr)
        node = m_conversion->root();
    if (node != nullptr)
        m_namingPanel->tree->setCurrentIndex(m_chosenModel.indexOf(node));
}

void WizardWindow::goPrevious()
{
    guarded([this] {
        switch (m_step) {
        case WizardStep::Source: break;
        case WizardStep::Structure:
            if (m_rootCandidate != nullptr)
                m_keptRoot = nodePointer(*m_rootCandidate);
            m_structureModel.clear();
            m_rootCandidate = nullptr;
            // Next parses the text again: the document need not wait for it.
            m_conversion->releaseDocument();
            enterStep(WizardStep::Source);
            placeCursorAtParseError();
            break;
        case WizardStep::Naming:
            if (m_editingNode != nullptr)
                m_keptMembersOf = m_conversion->pointerOf(*m_editingNode);
            m_chosenModel.clear();
            m_editingNode = nullptr;
            m_namingPanel->itemClassField->clear();
            m_namingPanel->itemClassBar->show();
            m_namingPanel->offerItemClassField(false);
            forgetHazards();
            m_nameTypeModel.setRows({});
            m_editingTags.clear();
            enterStep(WizardStep::Structure);
            break;
        case WizardStep::Code:
            m_codePanel->headerEditor->clear();
            m_codePanel->sourceEditor->clear();
            m_header.clear();
            m_source.clear();
            enterStep(WizardStep::Naming);
            break;
        }
    });
}

void WizardWindow::showPasteNote(bool reformatted)
{
    m_sourcePanel->reformattedNote->setVisible(reformatted);
}

// A rejected text leaves the tree empty; the line above it says why.
void WizardWindow::showParseOutcome()
{
    QLabel* reason = m_structurePanel->parseFailureLine;
    if (const std::optional<ParseError>& fault = m_conversion->parseFault()) {
        reason->setText(parseFaultText(*fault));
        reason->show();
    } else {
        reason->hide();
    }
}

// Back from a rejected text, the user lands on the place the parser stopped at,
// marked, with the reason above it.
void WizardWindow::placeCursorAtParseError()
{
    const std::optional<ParseError>& fault = m_conversion->parseFault();
    if (!fault)
        return;
    m_sourcePanel->showParseFault(parseFaultText(*fault), fault->line, fault->column);
    m_sourcePanel->editor->setFocus();
}

void WizardWindow::chooseRoot()
{
    const StructureNode* node = m_structureModel.nodeAt(selectedIndex(m_structurePanel->tree));
    if (node == nullptr || m_step != WizardStep::Structure)
        return;
    m_rootCandidate = node;
    m_nextButton->setEnabled(canBeRoot(*node->tag));
    showTitle();
    // Next alone would not say why it stays off.
    QLabel* hint = m_structurePanel->rootHint;
    if (const std::optional<Message> refusal = rootRefusal(*node)) {
        hint->setText(tr("%1; choose an object or an array of objects.").arg(toQString(*refusal)));
        hint->show();
    } else {
        hint->hide();
    }
}

void WizardWindow::showSelectedMembers()
{
    const StructureNode* node = m_chosenModel.nodeAt(selectedIndex(m_namingPanel->tree));
    if (node == nullptr || m_step != WizardStep::Naming)
        return;
    guarded([this, node] {
        m_editingNode = node;
        m_editingTags = editingTagsOf(*node);
        m_nameTypeModel.setRows(m_editingTags);
        buildNameTypeEditor();
    });
}

void WizardWindow::expandStructure()
{
    m_structurePanel->tree->expandAllLevels();
}

void WizardWindow::collapseStructure()
{
    m_structurePanel->tree->collapseAll();
}

CodeFormats WizardWindow::codeOptions() const
{
    return m_codePanel->codeOptions();
}

void WizardWindow::generateCode()
{
    const CodeFormats formats = codeOptions();
    // Only the code step guarantees a chosen root; elsewhere there is nothing to show.
    if (m_chosenModel.tree().count() == 0)
        return;
    m_conversion->setCodeOptions(formats);
    m_conversion->generateCode(m_header, m_source);
    // The naming step checked the tree after its last edit; few options change
    // what is a hazard (kCodeOptions says which).
    if (m_nameTypeModel.hazards() == nullptr || !sameHazardOptions(m_hazardsFormats, formats))
        checkHazards();
    const HazardReport* hazards = m_nameTypeModel.hazards();
    MessageLine* bar = m_codePanel->hazardLine;
    bar->setVisible(hazards != nullptr && !hazards->empty());
    if (hazards != nullptr)
        bar->setText(
            tr("As it stands this code will not compile or will lose data: %1").arg(hazardSummary(hazards->counts())));
    // One buffer for both texts: a memo copies what it is given.
    std::string text = joinedUtf8(m_header);
    m_codePanel->headerEditor->setUtf8Text(text);
    joinUtf8(m_source, text);
    m_codePanel->sourceEditor->setUtf8Text(text);
}

}  // namespace jsonvelmora
