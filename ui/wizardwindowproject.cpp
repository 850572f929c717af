// The window's projects: saved and opened, the recent files, the title with
// its modified mark, and the question before unsaved edits go.
#include "wizardwindow.h"

#include "generatedcodepanel.h"
#include "jsonfile.h"
#include "jsonsourceedit.h"
#include "messageline.h"
#include "namingpanel.h"
#include "qtstring.h"
#include "recentfiles.h"
#include "sourcepanel.h"
#include "structurepanel.h"
#include "structureview.h"

#include "objc/codeoptions.h"
#include "structure/nodepointer.h"
#include "project/projectpaths.h"
#include "structure/rootchoice.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>
#include <QUndoStack>

namespace jsonvelmora {

namespace {

constexpr const char* kStepNames[] = {"source", "structure", "naming", "code"};

constexpr qint64 kMostProjectBytes = static_cast<qint64>(Project::kMostFileBytes);

WizardStep stepNamed(const std::string& name)
{
    for (int step = 0; step < 4; ++step) {
        if (name == kStepNames[step])
            return static_cast<WizardStep>(step);
    }
    return WizardStep::Code;
}

// The text of a project file, or nothing with why.
std::optional<std::string> readProjectText(const QString& path, QString& why)
{
    const auto tooLarge = [&path] {
        return WizardWindow::tr("%1 is larger than a project file can be (%2 MiB).")
            .arg(QDir::toNativeSeparators(path))
            .arg(kMostProjectBytes >> 20);
    };
    // Checked before it is opened: a FIFO would wait for a writer, a device never end.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        why = WizardWindow::tr("%1 is no regular file; a project file is one.").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    if (info.size() > kMostProjectBytes) {
        why = tooLarge();
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = WizardWindow::tr("Cannot open %1: %2.").arg(QDir::toNativeSeparators(path), file.errorString());
        return std::nullopt;
    }
    // A file that grew since is stopped at the same size.
    const QByteArray bytes = file.read(kMostProjectBytes + 1);
    if (bytes.size() > kMostProjectBytes) {
        why = tooLarge();
        return std::nullopt;
    }
    return bytes.toStdString();
}

// The file a project's sample path names: the first of the places it may
// start from that has it (one place: that one). Empty, with why, when none has.
QString findProjectSample(const QString& project, const std::string& samplePath, QString& why)
{
    const std::vector<std::string> files = projectSampleFiles(toStdString(project), samplePath);
    QStringList tried;
    for (const std::string& file : files) {
        const QString name = toQString(file);
        if (QFileInfo::exists(name))
            return name;
        tried.append(QDir::toNativeSeparators(name));
    }
    // Its reading says why the one file cannot be read.
    if (files.size() == 1)
        return toQString(files.front());
    why = WizardWindow::tr("The project's sample \"%1\" is in none of the places tried: %2.")
              .arg(toQString(samplePath), tried.join(QStringLiteral(", ")));
    return QString();
}

}  // namespace

void WizardWindow::closeEvent(QCloseEvent* event)
{
    if (settleUnsavedEdits(tr("quit")))
        event->accept();
    else
        event->ignore();
}

std::string WizardWindow::rootPointer() const
{
    return m_rootCandidate != nullptr ? nodePointer(*m_rootCandidate) : m_conversion->rootPointer();
}

std::string WizardWindow::savedState() const
{
    const CodeFormats options = codeOptions();
    std::string state = rootPointer() + '\n' + std::to_string(m_structurePanel->allItemsBox->isChecked());
    for (const CodeOption& option : kCodeOptions)
        state += std::to_string(options.*option.member);
    return state;
}

// Edits are unsaved when the undo stack has left the state last saved; a
// project open is also unsaved when its root, options or source text changed.
// Without a project the source text is a paste or a file's, kept elsewhere.
bool WizardWindow::hasUnsavedEdits() const
{
    return !m_undoStack->isClean() || (!m_projectFile.isEmpty() && (m_sourceChanged || savedState() != m_savedState));
}

void WizardWindow::markSaved(const QString& projectFile)
{
    m_projectFile = projectFile;
    m_undoStack->setClean();
    m_savedState = savedState();
    m_sourceChanged = false;
    showTitle();
}

void WizardWindow::showTitle()
{
    const QString file = !m_projectFile.isEmpty() ? m_projectFile : m_sampleFile;
    const QString product = tr("JSONVelmora by Tarnek");
    const bool modified = hasUnsavedEdits();
    if (!file.isEmpty())
        setWindowTitle(QFileInfo(file).fileName() + QStringLiteral("[*] \u2014 ") + product);
    else
        setWindowTitle(modified ? product + QStringLiteral("[*]") : product);
    setWindowModified(modified);
}

bool WizardWindow::settleUnsavedEdits(const QString& doing)
{
    if (!hasUnsavedEdits())
        return true;
    switch (dialogs.askAboutUnsavedEdits(this, doing)) {
    case UnsavedEdits::Save: return saveProjectInteractively();
    case UnsavedEdits::Discard:
        m_undoStack->clear();
        m_conversion->setEdits({});
        m_conversion->setFixNaming({});
        showEdits();
        markSaved(QString());
        return true;
    case UnsavedEdits::Cancel: break;
    }
    return false;
}

bool WizardWindow::replaceSourceText(const QString& doing)
{
    return settleUnsavedEdits(doing);
}

Project WizardWindow::currentProject(const QString& path) const
{
    Project project = m_conversion->toProject();
    if (!m_sampleFile.isEmpty())
        project.samplePath = projectSamplePath(toStdString(path), toStdString(m_sampleFile));
    else
        project.sampleText = m_sourcePanel->editor->utf8Text();
    // The node chosen in the structure step's tree, which Next has not made the root yet.
    project.root = rootPointer();
    project.step = kStepNames[static_cast<int>(m_step)];
    return project;
}

bool WizardWindow::saveProject(const QString& path)
{
    const QString title = tr("Save Project");
    Message why;
    const std::optional<std::string> text = projectText(currentProject(path), why);
    QSaveFile file(path);
    if (!text || !file.open(QIODevice::WriteOnly) ||
        file.write(text->data(), static_cast<qint64>(text->size())) != static_cast<qint64>(text->size()) ||
        !file.commit()) {
        const QString reason = text ? file.errorString() : toQString(why);
        dialogs.showError(this, title, tr("Cannot save %1: %2.").arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    RecentFiles::add(path);
    markSaved(QFileInfo(path).absoluteFilePath());
    showStatus(
        tr("Saved %1 in %2").arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    return true;
}

bool WizardWindow::saveProjectInteractively()
{
    if (!m_projectFile.isEmpty())
        return saveProject(m_projectFile);
    const QString suggested = m_sampleFile.isEmpty()
                                  ? QStringLiteral("project.jvproject")
                                  : QFileInfo(m_sampleFile).completeBaseName() + QStringLiteral(".jvproject");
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
        const QString title = tr("Open Project");
        QString why;
        const std::optional<std::string> text = readProjectText(path, why);
        ParseError fault;
        const std::optional<Project> project = text ? readProject(*text, fault) : std::nullopt;
        if (text && !project)
            why = QStringLiteral("%1:%2:%3: %4")
                      .arg(QDir::toNativeSeparators(path))
                      .arg(fault.line)
                      .arg(fault.column)
                      .arg(toQString(fault.reason));
        QString sampleFile;
        std::optional<QString> sample;
        if (project && project->samplePath) {
            sampleFile = findProjectSample(path, *project->samplePath, why);
            QString unreadable;
            sample = sampleFile.isEmpty() ? std::nullopt : readJsonFile(sampleFile, unreadable);
            if (!sample && !sampleFile.isEmpty())
                why = tr("The project's sample cannot be read. %1").arg(unreadable);
        } else if (project) {
            sample = toQString(*project->sampleText);
        }
        if (!sample) {
            dialogs.showError(this, title, why);
            return;
        }
        if (!settleUnsavedEdits(tr("open another project")))
            return;
        applyProject(*project, *sample, sampleFile);
        showDriftNote();
        RecentFiles::add(path);
        markSaved(QFileInfo(path).absoluteFilePath());
    });
}

// Back to the source step with the project's text, then on to the step it was
// saved on, as far as the text and the root let the wizard go.
void WizardWindow::applyProject(const Project& project, const QString& sampleText, const QString& sampleFile)
{
    for (int back = 0; back < 3 && m_step != WizardStep::Source; ++back)
        goPrevious();
    m_undoStack->clear();
    // The project's root is chosen as the parse shows the tree; the grid shows its members.
    m_keptRoot = project.root;
    m_keptMembersOf.reset();
    m_conversion->takeProject(project);
    setAllItemsBox(project.allItems);
    m_codePanel->setCodeOptions(project.codeOptions);
    putSourceText(sampleText, sampleFile);
    const WizardStep step = stepNamed(project.step);
    if (step == WizardStep::Source)
        return;
    parseAndShowStructure();
    if (!m_conversion->parsed())
        return;
    if (!project.structure.nodes.empty())
        showDrift(project.structure);
    if (step == WizardStep::Structure || m_rootCandidate == nullptr || rootRefusal(*m_rootCandidate))
        return;
    showChosenStructure();
    if (step == WizardStep::Code) {
        enterStep(WizardStep::Code);
        generateCode();
    }
}

void WizardWindow::showDrift(const StructureRecord& saved)
{
    const std::vector<Message> changes = structureDrift(saved, recordStructure(m_conversion->preview()));
    MessageLine* line = m_structurePanel->driftLine;
    line->setVisible(!changes.empty());
    if (changes.empty())
        return;
    // The line names the first few; its tooltip lists up to a screenful.
    constexpr std::size_t kNamed = 3;
    constexpr std::size_t kListed = 40;
    QStringList named;
    QStringList listed;
    for (std::size_t i = 0; i < changes.size() && i < kListed; ++i) {
        (i < kNamed ? named : listed).append(toQString(changes[i]));
    }
    QString text = tr("The structure changed since the project was saved: %1").arg(named.join(tr("; ")));
    if (changes.size() > kNamed)
        text += tr("; and %n more", nullptr, static_cast<int>(changes.size() - kNamed));
    line->setText(text);
    line->setToolTip((named + listed).join(u'\n') +
                     (changes.size() > kListed ? QStringLiteral("\n\u2026") : QString()));
    m_driftNote->setText(tr("The structure changed since the project was saved (%n change(s)); the Structure step "
                            "lists them.",
                            nullptr, static_cast<int>(changes.size())));
    m_driftNote->setToolTip(line->toolTip());
}

void WizardWindow::showDriftNote()
{
    // Past the structure step the parse that opened the project set the line; before it, nothing was compared.
    const bool past = m_step == WizardStep::Naming || m_step == WizardStep::Code;
    m_driftNote->setVisible(past && !m_structurePanel->driftLine->isHidden());
}

void WizardWindow::setAllItemsBox(bool checked)
{
    QCheckBox* box = m_structurePanel->allItemsBox;
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
    m_conversion->setAllItems(checked);
}

void WizardWindow::fillRecentMenu()
{
    m_recentMenu->clear();
    const QStringList files = RecentFiles::files();
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        const bool project = file.endsWith(QStringLiteral(".jvproject"));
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
    if (path.endsWith(QStringLiteral(".jvproject")))
        openProject(path);
    else
        openJsonFile(path);
}

}  // namespace jsonvelmora
