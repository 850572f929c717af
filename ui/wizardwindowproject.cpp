// The window's projects: saved and opened, the recent files, the title with
// its modified mark, and the question before unsaved edits go.
#include "wizardwindow.h"

#include "codestep.h"
#include "messageline.h"
#include "namingstep.h"
#include "projectdocument.h"
#include "recentfiles.h"
#include "sourcestep.h"
#include "structurestep.h"

#include "structure/rootchoice.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace jsonvelmora {

namespace {

// Kept in the order of the WizardStep values: saveProject indexes the array by the current step,
// and stepNamed casts the index back, so "naming" is 2 both ways. Changing a word here makes
// projects saved with the old one open as if on the code step.
constexpr const char* kStepNames[] = {"source", "structure", "naming", "code"};

WizardStep stepNamed(const std::string& name)
{
    for (int step = 0; step < 4; ++step) {
        if (name == kStepNames[step])
            return static_cast<WizardStep>(step);
    }
    // An unknown name counts as the last step, so applyProject goes as far as the text and the
    // root allow.
    return WizardStep::Code;
}

}  // namespace

void WizardWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open, also when the user chose to save and the save
    // failed.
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
    setWindowTitle(m_document->title());
    // Qt draws the modified mark where the title holds its [*] placeholder.
    setWindowModified(m_document->hasUnsavedEdits());
}

// True means the caller may go on: nothing was unsaved, or the edits were saved or discarded.
// Cancel, a failed save and a dismissed save dialog all give false, and the caller must then leave
// the current text in place.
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
    // The text comes from the source memo as it stands, and the step's name goes with it so that
    // opening the project can return there.
    if (!m_document->saveProject(path, m_sourceStep->text(), kStepNames[static_cast<int>(m_step)], why)) {
        dialogs.showError(this, tr("Save Project"), tr("Cannot save %1: %2.").arg(QDir::toNativeSeparators(path), why));
        return false;
    }
    RecentFiles::add(path);
    showStatus(
        tr("Saved %1 in %2").arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    return true;
}

bool WizardWindow::saveProjectInteractively()
{
    const QString& projectFile = m_document->projectFile();
    if (!projectFile.isEmpty())
        return saveProject(projectFile);
    // A first save suggests a name after the sample: orders.json gives orders.jvproject, and
    // a.b.json gives a.b.jvproject, as only the last suffix is dropped.
    const QString& sampleFile = m_document->sampleFile();
    const QString suggested = sampleFile.isEmpty()
                                  ? QStringLiteral("project.jvproject")
                                  : QFileInfo(sampleFile).completeBaseName() + QStringLiteral(".jvproject");
    const QString path = dialogs.askWhereToSaveProject(this, suggested);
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
        // Read before the question about unsaved edits, so a project that cannot be read costs the
        // user nothing.
        const std::optional<OpenedProject> opened = ProjectDocument::readProjectFile(path, why);
        if (!opened) {
            dialogs.showError(this, tr("Open Project"), why);
            return;
        }
        if (!settleUnsavedEdits(tr("open another project")))
            return;
        applyProject(*opened);
        showDriftNote();
        RecentFiles::add(path);
        // Marked only after applyProject has finished setting the text, options and step. The
        // absolute path keeps later saves independent of the working directory.
        m_document->markSaved(QFileInfo(path).absoluteFilePath());
    });
}

// Back to the source step with the project's text, then on to the step it was
// saved on, as far as the text and the root let the wizard go.
void WizardWindow::applyProject(const OpenedProject& opened)
{
    const Project& project = opened.project;
    // Three steps back are the most there can be, from code to source; the bound also ends the
    // loop if goPrevious does not move.
    for (int back = 0; back < 3 && m_step != WizardStep::Source; ++back)
        goPrevious();
    m_document->takeProject(project);
    m_structureStep->showAllItems(project.allItems);
    m_codeStep->showOptions(project.codeOptions);
    m_sourceStep->putText(opened.sampleText, opened.sampleFile);
    const WizardStep step = stepNamed(project.step);
    if (step == WizardStep::Source)
        return;
    parseAndShowStructure();
    if (!m_document->conversion().parsed())
        return;
    // A project without saved structure nodes has nothing to compare the fresh parse with.
    if (!project.structure.nodes.empty())
        m_structureStep->showDrift(project.structure);
    const StructureNode* candidate = m_document->rootCandidate();
    // Without a root candidate, or with one that is refused, the wizard stays on the structure
    // step even if the project was saved further on.
    if (step == WizardStep::Structure || candidate == nullptr || rootRefusal(*candidate))
        return;
    // Needed for the code step too: a project saved on "code" goes through the parse and the
    // chosen structure before its code is shown.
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
    m_driftNote->setText(m_structureStep->driftNote());
    m_driftNote->setToolTip(m_structureStep->driftList());
    m_driftNote->setVisible(past && m_structureStep->drifted());
}

void WizardWindow::fillRecentMenu()
{
    m_recentMenu->clear();
    const QStringList files = RecentFiles::files();
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        const bool project = file.endsWith(QStringLiteral(".jvproject"));
        // The number goes in first, so a percent sign in the file name is not taken for a
        // placeholder. The lambda holds its own copy of the path, since the list is gone when the
        // entry is chosen.
        QAction* entry = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(file).fileName()),
                                                 this, [this, file] { openRecent(file); });
        entry->setToolTip(QDir::toNativeSeparators(file));
        // A JSON file goes into the source memo, which only the source step shows.
        entry->setEnabled(project || m_step == WizardStep::Source);
    }
    if (files.isEmpty())
        m_recentMenu->addAction(tr("No recent files"))->setEnabled(false);
}

void WizardWindow::openRecent(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        RecentFiles::remove(path);
        dialogs.showError(this, tr("Open Recent"), tr("%1 is no longer there.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The same case-sensitive suffix test as in fillRecentMenu. If the two differed, an entry
    // enabled as a project could end up in openJsonFile, which does nothing outside the source
    // step.
    if (path.endsWith(QStringLiteral(".jvproject")))
        openProject(path);
    else
        openJsonFile(path);
}

}  // namespace jsonvelmora
