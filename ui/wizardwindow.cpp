/*
 * Runs the wizard's main window, which leads from JSON text through its structure and naming to
 * the generated code. The document holds the conversion, the undo stack and the saved state, while
 * each step object owns its panel's behaviour and works on that shared document. enterStep
 * switches the window to a step; goNext, goPrevious and applyProject prepare or release the
 * contents around it. Since the views point at tags the conversion owns, they must be cleared
 * before a parse or the end of the window frees those tags. Work that can fail goes through
 * guarded, and whatever would drop edits first asks settleUnsavedEdits.
 */
#include "wizardwindow.h"

#include "codestep.h"
#include "exacttextedit.h"
#include "findbar.h"
#include "findcommands.h"
#include "generatedcodepanel.h"
#include "guardedwork.h"
#include "jsonfile.h"
#include "jsonsourceedit.h"
#include "messageline.h"
#include "named.h"
#include "nametypegrid.h"
#include "namingpanel.h"
#include "namingstep.h"
#include "objectnames.h"
#include "panefocus.h"
#include "projectdocument.h"
#include "recentfiles.h"
#include "sourcepanel.h"
#include "sourcestep.h"
#include "steplist.h"
#include "structurepanel.h"
#include "structurestep.h"
#include "structureview.h"
#include "stylebook.h"

#include "structure/jsontreetag.h"
#include "structure/rootchoice.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <optional>

namespace jsonvelmora {

namespace {

// Small enough for a 1024 x 768 screen; at this size every control is whole and
// the grid's four default columns fit beside the tree.
constexpr QSize kMinimumSize(920, 560);
// The size the window opens at, where the screen has room for it.
constexpr QSize kFirstSize(924, 662);
// What the window's frame and title bar add around its contents, at most.
constexpr QSize kFrame(16, 40);

// Indexed by WizardStep and written into project files as the step to return to. A renamed entry
// would no longer match files saved earlier, and stepNamed would send those to the code step.
constexpr const char* kStepNames[] = {"source", "structure", "naming", "code"};

// The reverse of the table. An unknown name gives the last step, and applyProject then goes on as
// far as the text and the root allow.
WizardStep stepNamed(const std::string& name)
{
    for (int step = 0; step < 4; ++step) {
        if (name == kStepNames[step])
            return static_cast<WizardStep>(step);
    }
    return WizardStep::Code;
}

// The one local file a drag brings; empty when it brings anything else.
QString draggedFile(const QMimeData* data)
{
    // Two files dragged together, or a web address, give an empty string just as dragged text
    // does, so the caller needs one test only.
    if (data == nullptr || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

}  // namespace

// The document comes first because every step is built on a reference to it, and the find commands
// come last because they take the memos from the source and code steps. The body then lays the
// window out, builds the menu, connects the signals and enters the first step.
WizardWindow::WizardWindow(QWidget* parent)
    : QWidget(parent),
      m_document(std::make_unique<ProjectDocument>()),
      m_stepList(named(new StepList(this), ObjectName::stepList)),
      m_stepPanels(named(new QStackedWidget(this), ObjectName::stepPanels)),
      m_sourceStep(std::make_unique<SourceStep>(*m_document, m_stepPanels)),
      m_structureStep(std::make_unique<StructureStep>(*m_document, m_stepPanels)),
      m_namingStep(std::make_unique<NamingStep>(*m_document, dialogs, m_stepPanels)),
      m_codeStep(std::make_unique<CodeStep>(*m_document, dialogs, m_stepPanels)),
      m_failureLine(named(new MessageLine(QStyle::SP_MessageBoxWarning, this), ObjectName::stepFailureLine)),
      m_statusLine(named(new QLabel(this), ObjectName::statusLine)),
      m_driftNote(named(new MessageLine(QStyle::SP_MessageBoxInformation, this), ObjectName::driftNote)),
      m_previousButton(named(new QPushButton(tr("&Previous"), this), ObjectName::previousButton)),
      m_nextButton(named(new QPushButton(tr("&Next"), this), ObjectName::nextButton)),
      m_findBar(new FindBar(this)),
      m_findCommands(std::make_unique<FindCommands>(m_findBar, m_sourceStep->editor(),
                                                    m_codeStep->panel()->headerEditor,
                                                    m_codeStep->panel()->sourceEditor, dialogs))
{
    named(this, ObjectName::wizardWindow);
    setStyleSheet(styleBook2());
    // Indexes follow the steps; only the panel of the current step is shown.
    for (QWidget* panel :
         {static_cast<QWidget*>(m_sourceStep->panel()), static_cast<QWidget*>(m_structureStep->panel()),
          static_cast<QWidget*>(m_namingStep->panel()), static_cast<QWidget*>(m_codeStep->panel())})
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
    // Ignored keeps the text's length out of the layout, so a long reason is cut at the line's
    // edge and does not widen the window. The status line and the drift note are set the same way.
    m_failureLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_failureLine->hide();
    buttons->addWidget(m_failureLine, 1);
    m_statusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A file name holding markup characters is shown as it is and not read as rich text.
    m_statusLine->setTextFormat(Qt::PlainText);
    m_statusLine->hide();
    buttons->addWidget(m_statusLine, 1);
    m_driftNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_driftNote->hide();
    buttons->addWidget(m_driftNote, 1);
    // Hidden lines take no room in the layout; this stretch then keeps the buttons at the right
    // edge.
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
    // The menu has to exist before enterStep runs at the end of the constructor, because enterStep
    // enables and disables its actions.
    setUpMenu(grid);

    connect(m_nextButton, &QPushButton::clicked, this, &WizardWindow::goNext);
    connect(m_previousButton, &QPushButton::clicked, this, &WizardWindow::goPrevious);
    connect(m_document.get(), &ProjectDocument::titleChanged, this, &WizardWindow::showTitle);
    connect(m_document.get(), &ProjectDocument::editsChanged, this, &WizardWindow::showEdits);
    // A failure shown for an earlier edit no longer applies once another edit is asked for.
    connect(m_document.get(), &ProjectDocument::editsRequested, m_failureLine, &QWidget::hide);
    // Asked before a paste replaces the text: false, after a cancel or a save that did not
    // succeed, holds the replacement back.
    m_sourceStep->setMayReplaceText([this] { return settleUnsavedEdits(tr("paste")); });
    // The step counts samples from 0 and the dialog from 1, so index 0 is asked about as sample 1.
    m_sourceStep->mayRemoveSample = [this](int index) { return dialogs.confirmRemoveSample(this, index + 1); };
    connect(m_sourceStep.get(), &SourceStep::samplesChanged, this, &WizardWindow::showSampleActions);
    connect(m_structureStep.get(), &StructureStep::canGoOnChanged, m_nextButton, &QWidget::setEnabled);
    // The document changes with the box: read again, as leaving the source step does.
    connect(m_structureStep.get(), &StructureStep::allItemsToggled, this, [this](bool checked) {
        // The option is set before the parse, which reads the document under it. Parsing clears
        // the tree and the naming view and enters the structure step again.
        guarded([this, checked] {
            m_document->conversion().setAllItems(checked);
            parseAndShowStructure();
            showTitle();
        });
    });
    connect(m_namingStep.get(), &NamingStep::failed, this, &WizardWindow::showFailure);
    // An option changes the text of the code but not its structure, so the code is generated again
    // without a new parse.
    connect(m_codeStep.get(), &CodeStep::optionsChanged, this, [this] {
        guarded([this] { showCode(); });
        showTitle();
    });
    connect(m_codeStep.get(), &CodeStep::failed, this, &WizardWindow::showFailure);
    connect(m_codeStep.get(), &CodeStep::statusShown, this, &WizardWindow::showStatus);
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &WizardWindow::pressNext);
    // panes() is asked at each key press, so F6 goes round the panes of the step shown at that
    // moment, and Shift+F6 goes round them backwards.
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this,
            [this] { focusNextPane(panes(), true); });
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this), &QShortcut::activated, this,
            [this] { focusNextPane(panes(), false); });
    setAcceptDrops(true);
    // Drags over the memo arrive at its viewport, not at this window; the filter lets eventFilter
    // see them before the memo does.
    m_sourceStep->editor()->viewport()->installEventFilter(this);

    setMinimumSize(kMinimumSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available geometry leaves out panels and task bars. The size is set before the move,
        // because centring uses the window's own rectangle.
        resize(firstSize(screen->availableGeometry().size()));
        move(screen->availableGeometry().center() - rect().center());
    } else {
        resize(kFirstSize);
    }
    // Needs the menu, the steps and the connections made above; it sets the buttons and actions
    // for the source step and puts the focus into the memo.
    enterStep(WizardStep::Source);
    // An empty path stands for no project file: the window starts with nothing unsaved, and the
    // first save asks where to write.
    m_document->markSaved(QString());
}

// Width and height are fitted apart. A 1024 x 768 screen leaves 1008 x 728, so the full 924 x 662
// is used. A 800 x 600 screen leaves 784 x 560: 784 is under the least width of 920, so the width
// stays 924, while the height shrinks to 560.
QSize WizardWindow::firstSize(const QSize& available)
{
    // Shrunk only where the screen has room for the smallest size: on a
    // screen without it, shrinking would not make the window fit.
    const QSize room = available - kFrame;
    const auto fit = [](int first, int space, int least) { return space >= least ? std::min(first, space) : first; };
    return {fit(kFirstSize.width(), room.width(), kMinimumSize.width()),
            fit(kFirstSize.height(), room.height(), kMinimumSize.height())};
}

// The steps' views let go of the tags before the document's conversion frees them.
WizardWindow::~WizardWindow()
{
    // The find commands work on the memos of the source and code steps, so they go before those
    // steps.
    m_findCommands.reset();
    // Taking the steps down must not call back into a window that is half gone, so the stack and
    // the document are cut off from it first.
    m_document->undoStack().disconnect(this);
    m_document->disconnect(this);
    m_codeStep.reset();
    m_namingStep.reset();
    m_structureStep.reset();
    m_sourceStep.reset();
}

const Conversion& WizardWindow::conversion() const
{
    return m_document->conversion();
}

const std::vector<JsonTreeTag*>& WizardWindow::editingTags() const
{
    return m_namingStep->editingTags();
}

const JsonTreeTag* WizardWindow::rootCandidate() const
{
    // Null when the document has no candidate, for instance when nothing has been parsed.
    const StructureNode* candidate = m_document->rootCandidate();
    return candidate != nullptr ? candidate->tag : nullptr;
}

const LineList& WizardWindow::headerLines() const
{
    return m_codeStep->headerLines();
}

const LineList& WizardWindow::sourceLines() const
{
    return m_codeStep->sourceLines();
}

QUndoStack& WizardWindow::undoStack() const
{
    return m_document->undoStack();
}

// Actions whose state depends on the step or the undo stack are kept in members for enterStep,
// showSampleActions and the edit menu's update; the others stay enabled on every step and are not
// kept.
void WizardWindow::setUpMenu(QGridLayout* grid)
{
    auto* menus = named(new QMenuBar(this), ObjectName::menuBar);
    QMenu* file = named(menus->addMenu(tr("&File")), ObjectName::fileMenu);
    // Qt hides the tool tips of menu entries unless the menu is told to show them.
    file->setToolTipsVisible(true);
    m_openAction = named(file->addAction(tr("&Open…"), this, &WizardWindow::chooseJsonFile), ObjectName::openAction);
    m_openAction->setShortcut(QKeySequence::Open);
    m_openAction->setToolTip(tr("Put the text of a JSON file into the source memo"));
    m_addSampleAction =
        named(file->addAction(tr("&Add Sample…"), this, &WizardWindow::chooseSampleFile), ObjectName::addSampleAction);
    m_addSampleAction->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O));
    m_addSampleAction->setToolTip(
        tr("Add another response of the same API as a sample: the members of every sample merge into one model"));
    // The sample is looked up when the entry is chosen, so it is the one the memo shows then.
    m_removeSampleAction = named(file->addAction(tr("Remo&ve Sample"), this,
                                                 [this] { m_sourceStep->removeSample(m_sourceStep->shownSample()); }),
                                 ObjectName::removeSampleAction);
    m_removeSampleAction->setToolTip(tr("Remove the sample the memo shows"));
    m_saveAction = named(file->addAction(tr("&Save Code Files…"), m_codeStep.get(), &CodeStep::saveCodeFiles),
                         ObjectName::saveAction);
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
    // Filled each time it opens, because both the list of files and the current step, which
    // decides what is enabled, may have changed since.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &WizardWindow::fillRecentMenu);
    file->addSeparator();
    // Quitting closes the window, so it passes through closeEvent and its question about unsaved
    // edits.
    QAction* quit = named(file->addAction(tr("&Quit"), this, &QWidget::close), ObjectName::quitAction);
    quit->setShortcut(QKeySequence::Quit);
    quit->setToolTip(tr("Close the window"));
    setUpEditMenu(named(menus->addMenu(tr("&Edit")), ObjectName::editMenu));
    grid->setMenuBar(menus);
}

// Both entries act on the document's undo stack directly. What an undo changes comes back through
// the document's editsChanged signal to showEdits.
void WizardWindow::setUpEditMenu(QMenu* edit)
{
    QUndoStack* undoStack = &m_document->undoStack();
    edit->setToolTipsVisible(true);
    m_undoAction = named(edit->addAction(tr("&Undo"), undoStack, &QUndoStack::undo), ObjectName::undoAction);
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = named(edit->addAction(tr("&Redo"), undoStack, &QUndoStack::redo), ObjectName::redoAction);
    m_redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m_undoAction->setToolTip(tr("Take back the last edit of a name, type, storage or item class"));
    m_redoAction->setToolTip(tr("Make again the edit last taken back"));
    // The texts name the step, as Qt's own undo actions do ("Undo Fix all").
    const auto update = [this, undoStack] {
        const bool edits = m_step == WizardStep::Naming || m_step == WizardStep::Code;
        m_undoAction->setText(undoStack->canUndo() ? tr("&Undo %1").arg(undoStack->undoText()) : tr("&Undo"));
        m_redoAction->setText(undoStack->canRedo() ? tr("&Redo %1").arg(undoStack->redoText()) : tr("&Redo"));
        m_undoAction->setEnabled(edits && undoStack->canUndo());
        m_redoAction->setEnabled(edits && undoStack->canRedo());
    };
    connect(undoStack, &QUndoStack::indexChanged, this, update);
    connect(undoStack, &QUndoStack::cleanChanged, this, update);
    update();
    edit->addSeparator();
    // Guarded here because the menu calls the naming step directly, without goNext or another
    // method that would show a failure.
    m_styleAction =
        named(edit->addAction(tr("&Style\u2026"), this, [this] { guarded([this] { m_namingStep->applyStyle(); }); }),
              ObjectName::styleAction);
    m_styleAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y));
    m_styleAction->setToolTip(tr("Name every property and class in the project's style, in one step"));
    edit->addSeparator();
    m_findCommands->addTo(edit);
}

// Switches the list, the panel, the actions and the focus to a step, but loads no contents:
// callers fill or clear the step themselves. It may be called for the step already shown, as
// parsing again does.
void WizardWindow::enterStep(WizardStep step)
{
    m_step = step;
    // The list's rows and the panels were added in the order of the steps.
    m_stepList->setCurrentRow(static_cast<int>(step));
    m_stepPanels->setCurrentIndex(static_cast<int>(step));
    // Each step learns whether it is the current one, so one is switched on and the other two off,
    // or all three off on the source step.
    m_structureStep->setCurrent(step == WizardStep::Structure);
    m_namingStep->setCurrent(step == WizardStep::Naming);
    m_codeStep->setCurrent(step == WizardStep::Code);
    // Messages belong to the step being left. A caller with something to say about the new step
    // must therefore show it after this call, as openProject does with the drift note.
    m_failureLine->hide();
    m_statusLine->hide();
    m_driftNote->hide();
    m_openAction->setEnabled(step == WizardStep::Source);
    m_addSampleAction->setEnabled(step == WizardStep::Source);
    // Reads m_step, so it relies on the assignment at the top.
    showSampleActions();
    m_saveAction->setEnabled(step == WizardStep::Code);
    m_styleAction->setEnabled(step == WizardStep::Naming);
    m_findCommands->enterStep(step);
    m_previousButton->setEnabled(step != WizardStep::Source);
    // Only the structure step can hold the user back, and it reports later changes through
    // canGoOnChanged. The code step is the last, so Next is off there.
    switch (step) {
    case WizardStep::Source:
    case WizardStep::Naming: m_nextButton->setEnabled(true); break;
    case WizardStep::Structure: m_nextButton->setEnabled(m_structureStep->canGoOn()); break;
    case WizardStep::Code: m_nextButton->setEnabled(false); break;
    }
    // The source memo keeps its own undo; the edits are undone where they are made and seen.
    const bool edits = step == WizardStep::Naming || step == WizardStep::Code;
    const QUndoStack& undoStack = m_document->undoStack();
    m_undoAction->setEnabled(edits && undoStack.canUndo());
    m_redoAction->setEnabled(edits && undoStack.canRedo());
    // Last, when the step's panel is the visible one and can take the focus.
    focusStep(step);
}

// A failure in work ends as a reason on the failure line, not as an error that leaves the event
// handler.
void WizardWindow::guarded(const std::function<void()>& work)
{
    runGuarded(work, [this](const QString& reason) { showFailure(reason); });
}

// The failure line and the status line replace each other, so an old success never stands beside a
// new failure. The drift note is left alone.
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
    // A name still being typed in the grid is taken over first; otherwise the code would be
    // generated without it.
    m_namingStep->commitOpenCell();
    guarded([this] {
        switch (m_step) {
        case WizardStep::Source: parseAndShowStructure(); break;
        case WizardStep::Structure: showChosenStructure(); break;
        case WizardStep::Naming:
            // Entered before the code is made, because enterStep hides the failure line: a reason
            // reported by showCode then stays visible.
            enterStep(WizardStep::Code);
            showCode();
            break;
        case WizardStep::Code: break;
        }
    });
}

// Used by Next on the source step, by the box for all items and by opening a project. The order is
// fixed: let go of the old tags, hand over the texts, enter the step, parse, then show the result.
void WizardWindow::parseAndShowStructure()
{
    // Every step lets go of the tags that the parse frees.
    m_structureStep->clear();
    m_namingStep->clear();
    Conversion& conversion = m_document->conversion();
    conversion.setText(m_sourceStep->text());
    conversion.setMoreTexts(m_sourceStep->moreTexts());
    // The step is entered first: a walk that fails leaves the user on it, with an empty tree.
    enterStep(WizardStep::Structure);
    conversion.parse();
    m_structureStep->showParse();
}

// Built before the step changes, so that a failure leaves the user where they were.
void WizardWindow::showChosenStructure()
{
    const StructureNode* candidate = m_document->rootCandidate();
    // Without a candidate, or when chooseRoot returns a true result, the wizard stays on the
    // structure step and the naming step is not touched.
    if (candidate == nullptr || m_document->conversion().chooseRoot(*candidate))
        return;
    enterStep(WizardStep::Naming);
    m_namingStep->show();
}

void WizardWindow::showCode()
{
    // Only the code step guarantees a chosen root; elsewhere there is nothing to show.
    if (!m_namingStep->hasTree())
        return;
    // The lines are generated before they are shown. The hazards come from the naming step, which
    // keeps them for the same tree.
    m_codeStep->generate();
    m_codeStep->showCode(m_namingStep->checkedHazards());
}

// Answers editsChanged, also for undo and redo. The naming step is refreshed even while the code
// step is shown, so going back finds it up to date; the code is generated only on its own step, as
// goNext makes it anew anyway.
void WizardWindow::showEdits()
{
    m_namingStep->showEdits();
    if (m_step == WizardStep::Code)
        showCode();
    showTitle();
}

// Undoes what goNext built, one step at a time. The parse outlives the way back from naming to
// structure and is released only on the way to the source step.
void WizardWindow::goPrevious()
{
    guarded([this] {
        switch (m_step) {
        case WizardStep::Source: break;
        case WizardStep::Structure:
            // The tree is cleared before the document is released, since its nodes refer to what
            // the release frees.
            m_structureStep->clear();
            // Next parses the text again: the document need not wait for it.
            m_document->conversion().releaseDocument();
            enterStep(WizardStep::Source);
            m_sourceStep->showParseFault();
            break;
        case WizardStep::Naming:
            m_namingStep->leave();
            enterStep(WizardStep::Structure);
            break;
        case WizardStep::Code:
            m_codeStep->clear();
            enterStep(WizardStep::Naming);
            break;
        }
    });
}

// Gives each step the control its work starts in; on the code step that is the header, not the
// implementation.
void WizardWindow::focusStep(WizardStep step)
{
    switch (step) {
    case WizardStep::Source: m_sourceStep->panel()->editor->setFocus(); break;
    case WizardStep::Structure: m_structureStep->panel()->tree->setFocus(); break;
    case WizardStep::Naming: m_namingStep->panel()->tree->setFocus(); break;
    case WizardStep::Code: m_codeStep->panel()->headerEditor->setFocus(); break;
    }
}

// Top to bottom, left to right, as the step shows them; a pane is entered at
// its first control that can take the focus.
std::vector<std::vector<QWidget*>> WizardWindow::panes() const
{
    // Next stands first so that F6 lands on it. On the code step it is disabled, and the pane is
    // entered at Previous.
    std::vector<QWidget*> buttons{m_nextButton, m_previousButton};
    switch (m_step) {
    // The find bar, when shown, is a pane under the memos.
    case WizardStep::Source: {
        const SourcePanel* source = m_sourceStep->panel();
        return {{source->wordWrapBox}, {source->editor}, {m_findBar}, buttons};
    }
    case WizardStep::Structure: {
        const StructurePanel* structure = m_structureStep->panel();
        return {{structure->allItemsBox}, {structure->tree}, buttons};
    }
    case WizardStep::Naming: {
        const NamingPanel* naming = m_namingStep->panel();
        return {{naming->tree}, {naming->itemClassField}, {naming->grid}, buttons};
    }
    case WizardStep::Code: {
        const GeneratedCodePanel* code = m_codeStep->panel();
        return {{code->optionsBar}, {code->headerEditor}, {code->sourceEditor}, {m_findBar}, buttons};
    }
    }
    // Reached only by a value outside the enumeration, as each case above returns.
    return {};
}

// Tells keyPressEvent whether Return belongs to the control in use or may press Next.
bool WizardWindow::textEditorHasFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return false;
    const GeneratedCodePanel* code = m_codeStep->panel();
    const NamingPanel* naming = m_namingStep->panel();
    const QWidget* editors[] = {m_sourceStep->editor(), code->headerEditor, code->sourceEditor, naming->itemClassField};
    for (const QWidget* editor : editors) {
        // The focus may sit on the editor or on a widget inside it, so both are tested.
        if (editor == focus || editor->isAncestorOf(focus))
            return true;
    }
    // The grid itself passes Return on; a cell's open editor takes it.
    return naming->grid->viewport()->isAncestorOf(focus);
}

void WizardWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which is masked out so that it counts as a plain
    // key. Ctrl+Return has a modifier left and goes through the shortcut instead.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !textEditorHasFocus()) {
        pressNext();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Goes through the button, so the keys obey the same enabled state as the mouse and reach goNext
// by the same path.
void WizardWindow::pressNext()
{
    if (m_nextButton->isEnabled())
        m_nextButton->click();
}

// Ignoring the event keeps the window open, which is what happens after a cancel or a save that
// did not succeed.
void WizardWindow::closeEvent(QCloseEvent* event)
{
    if (settleUnsavedEdits(tr("quit")))
        event->accept();
    else
        event->ignore();
}

bool WizardWindow::hasUnsavedEdits() const
{
    return m_document->hasUnsavedEdits();
}

void WizardWindow::showTitle()
{
    // Qt draws the modified mark where a title has the [*] placeholder, so the title is set before
    // the flag.
    setWindowTitle(m_document->title());
    setWindowModified(m_document->hasUnsavedEdits());
}

// True means the caller may go on: nothing was unsaved, the edits were saved, or the user gave
// them up. Answering Save and then cancelling the file dialog gives false, so the edits are not
// dropped.
bool WizardWindow::settleUnsavedEdits(const QString& doing)
{
    if (!m_document->hasUnsavedEdits())
        return true;
    switch (dialogs.askAboutUnsavedEdits(this, doing)) {
    case UnsavedEdits::Save: return saveProjectInteractively();
    case UnsavedEdits::Discard: m_document->discardEdits(); return true;
    case UnsavedEdits::Cancel: break;
    }
    return false;
}

bool WizardWindow::saveProject(const QString& path)
{
    QString why;
    // The step is stored by its name, so the project can be opened again at the same place. On
    // failure, why holds the reason shown to the user.
    if (!m_document->saveProject(path, m_sourceStep->text(), m_sourceStep->moreSamples(),
                                 kStepNames[static_cast<int>(m_step)], why)) {
        dialogs.showError(this, tr("Save Project"), tr("Cannot save %1: %2.").arg(QDir::toNativeSeparators(path), why));
        return false;
    }
    // Only a project that was written reaches the recent files.
    RecentFiles::add(path);
    showStatus(
        tr("Saved %1 in %2").arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    return true;
}

// A project that has a file is saved there without a question. Otherwise a name is suggested from
// the sample file: completeBaseName drops only the last suffix, so "user.list.json" gives
// "user.list.jvproject".
bool WizardWindow::saveProjectInteractively()
{
    const QString& projectFile = m_document->projectFile();
    if (!projectFile.isEmpty())
        return saveProject(projectFile);
    const QString& sampleFile = m_document->sampleFile();
    const QString suggested = sampleFile.isEmpty()
                                  ? QStringLiteral("project.jvproject")
                                  : QFileInfo(sampleFile).completeBaseName() + QStringLiteral(".jvproject");
    const QString path = dialogs.askWhereToSaveProject(this, suggested);
    // An empty path is a cancel and counts as not saved, which settleUnsavedEdits passes on to its
    // caller.
    return !path.isEmpty() && saveProject(path);
}

void WizardWindow::chooseProject()
{
    const QString path = dialogs.askForProject(this);
    if (!path.isEmpty())
        openProject(path);
}

void WizardWindow::openProject(const QString& path)
{
    guarded([this, &path] {
        QString why;
        // Read before anything is asked or changed: a file that cannot be opened leaves the
        // current work as it was and raises no question about unsaved edits.
        const std::optional<OpenedProject> opened = ProjectDocument::readProjectFile(path, why);
        if (!opened) {
            dialogs.showError(this, tr("Open Project"), why);
            return;
        }
        if (!settleUnsavedEdits(tr("open another project")))
            return;
        applyProject(*opened);
        // After applyProject, because each step it enters hides the note again.
        showDriftNote();
        RecentFiles::add(path);
        // Comes last, so that the samples, options and edits just loaded are the state that counts
        // as saved. The path is made absolute and so does not depend on the working directory
        // later.
        m_document->markSaved(QFileInfo(path).absoluteFilePath());
    });
}

// Back to the source step with the project's text, then on to the step it was
// saved on, as far as the text and the root let the wizard go.
void WizardWindow::applyProject(const OpenedProject& opened)
{
    const Project& project = opened.project;
    // Walks back through goPrevious so that each step releases its own contents. Three moves are
    // enough from the code step, and the bound ends the loop should a failed move leave the step
    // unchanged.
    for (int back = 0; back < 3 && m_step != WizardStep::Source; ++back)
        goPrevious();
    // The project's settings go into the document before the parse further down, which works with
    // them; the controls are then set to match.
    m_document->takeProject(project);
    m_structureStep->showAllItems(project.allItems);
    m_codeStep->showOptions(project.codeOptions);
    m_sourceStep->putSamples(opened.sampleText, opened.sampleFile, opened.moreSamples);
    const WizardStep step = stepNamed(project.step);
    if (step == WizardStep::Source)
        return;
    parseAndShowStructure();
    // A text that does not parse leaves the user on the structure step that parseAndShowStructure
    // entered.
    if (!m_document->conversion().parsed())
        return;
    // A project without recorded nodes has nothing to compare the new parse with.
    if (!project.structure.nodes.empty())
        m_structureStep->showDrift(project.structure);
    const StructureNode* candidate = m_document->rootCandidate();
    // The root is tested here because showChosenStructure returns nothing, so this method could
    // not tell afterwards whether the naming step was reached.
    if (step == WizardStep::Structure || candidate == nullptr || rootRefusal(*candidate))
        return;
    showChosenStructure();
    if (step == WizardStep::Code) {
        enterStep(WizardStep::Code);
        showCode();
    }
}

void WizardWindow::showDriftNote()
{
    // Past the structure step the parse that opened the project set the line; before it, nothing was compared.
    const bool past = m_step == WizardStep::Naming || m_step == WizardStep::Code;
    // The texts are set even if the note stays hidden; the last line alone decides whether it
    // shows.
    m_driftNote->setText(m_structureStep->driftNote());
    m_driftNote->setToolTip(m_structureStep->driftList());
    m_driftNote->setVisible(past && m_structureStep->drifted());
}

void WizardWindow::fillRecentMenu()
{
    // Removes the entries of the last opening, which would otherwise pile up.
    m_recentMenu->clear();
    const QStringList files = RecentFiles::files();
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        const bool project = file.endsWith(QStringLiteral(".jvproject"));
        // The number serves as the access key: the first file, orders.json, becomes "&1
        // orders.json". The action keeps its own copy of the path, as the list is gone by the time
        // an entry is chosen.
        QAction* entry = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(file).fileName()),
                                                 this, [this, file] { openRecent(file); });
        entry->setToolTip(QDir::toNativeSeparators(file));
        // A JSON file goes into the source memo, which only the source step shows.
        entry->setEnabled(project || m_step == WizardStep::Source);
    }
    if (files.isEmpty())
        m_recentMenu->addAction(tr("No recent files"))->setEnabled(false);
}

// The file may have gone since the menu was filled, so it is looked for first and dropped from the
// list when it is not there. The suffix then decides how it is opened.
void WizardWindow::openRecent(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        RecentFiles::remove(path);
        dialogs.showError(this, tr("Open Recent"), tr("%1 is no longer there.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (path.endsWith(QStringLiteral(".jvproject")))
        openProject(path);
    else
        openJsonFile(path);
}

void WizardWindow::openJsonFile(const QString& path)
{
    takeJsonFile(path, tr("Open JSON File"), [this, &path](const QString& text) {
        // Asked only when there is text to replace, and only after the new file has been read.
        // Returning false makes takeJsonFile stop without recording the file.
        if (m_sourceStep->editor()->length() > 0 && !settleUnsavedEdits(tr("open another file")))
            return false;
        m_sourceStep->putText(text, path);
        return true;
    });
}

void WizardWindow::addSampleFile(const QString& path)
{
    // Adding a sample replaces no text, so nothing is asked and the file is taken every time.
    takeJsonFile(path, tr("Add Sample"), [this, &path](const QString& text) {
        m_sourceStep->addSample(text, path);
        return true;
    });
}

// The common path for opening and adding a file: read it, let take decide, then record it and
// return to the memo. When take answers false, the recent files and the focus stay as they are.
void WizardWindow::takeJsonFile(const QString& path, const QString& title,
                                const std::function<bool(const QString&)>& take)
{
    // The memo belongs to the source step; on another step the call does nothing.
    if (m_step != WizardStep::Source)
        return;
    guarded([&] {
        QString why;
        const std::optional<QString> text = readJsonFile(path, why);
        if (!text) {
            dialogs.showError(this, title, why);
            return;
        }
        if (!take(*text))
            return;
        RecentFiles::add(path);
        m_sourceStep->editor()->setFocus();
    });
}

void WizardWindow::showSampleActions()
{
    // At least one sample remains, so the entry needs two or more. Called on entering a step and
    // whenever the samples change.
    m_removeSampleAction->setEnabled(m_step == WizardStep::Source && m_sourceStep->sampleCount() > 1);
}

void WizardWindow::chooseSampleFile()
{
    const QString path = dialogs.askForJsonFile(this);
    if (!path.isEmpty())
        addSampleFile(path);
}

void WizardWindow::chooseJsonFile()
{
    const QString path = dialogs.askForJsonFile(this);
    if (!path.isEmpty())
        openJsonFile(path);
}

// Taken also over the source memo, which would otherwise insert the file's name as text.
bool WizardWindow::takeFileDrag(QEvent* event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
        return false;
    // Enter and move events derive from QDropEvent, so one cast serves the three types let through
    // above.
    auto* drag = static_cast<QDropEvent*>(event);
    const QString file = draggedFile(drag->mimeData());
    // Declined drags return false and go on to the usual handling, so text can still be dragged
    // into the memo.
    if (file.isEmpty() || m_step != WizardStep::Source)
        return false;
    // Qt sends the drop only to a widget that accepted the drag before it, so enter and move are
    // accepted too, while the file is opened on the drop alone.
    drag->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        openJsonFile(file);
    return true;
}

void WizardWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Refusing shows the user that this drag cannot be dropped here.
    if (!takeFileDrag(event))
        event->ignore();
}

void WizardWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (!takeFileDrag(event))
        event->ignore();
}

void WizardWindow::dropEvent(QDropEvent* event)
{
    if (!takeFileDrag(event))
        event->ignore();
}

bool WizardWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the event from the memo. Other events and declined drags pass on to it.
    if (watched == m_sourceStep->editor()->viewport() && takeFileDrag(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

}  // namespace jsonvelmora
