#include "projectdocument.h"

#include "editcommand.h"
#include "jsonfile.h"
#include "qtstring.h"

#include "objc/codeoptions.h"
#include "project/projectpaths.h"
#include "structure/nodepointer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <iterator>
#include <QFileInfo>
#include <QSaveFile>
#include <QUndoStack>

namespace jsonvelmora {

namespace {

constexpr qint64 kMostProjectBytes = static_cast<qint64>(Project::kMostFileBytes);

// "Edit Name", "Edit Item Class": how the Edit menu names an edit of the field.
QString editText(TagField field)
{
    constexpr const char* texts[] = {QT_TRANSLATE_NOOP("jsonvelmora::ProjectDocument", "Edit Name"),
                                     QT_TRANSLATE_NOOP("jsonvelmora::ProjectDocument", "Edit Type"),
                                     QT_TRANSLATE_NOOP("jsonvelmora::ProjectDocument", "Edit Storage"),
                                     QT_TRANSLATE_NOOP("jsonvelmora::ProjectDocument", "Edit Item Class"),
                                     QT_TRANSLATE_NOOP("jsonvelmora::ProjectDocument", "Edit Presence"),
                                     QT_TRANSLATE_NOOP("jsonvelmora::ProjectDocument", "Edit Default"),
                                     QT_TRANSLATE_NOOP("jsonvelmora::ProjectDocument", "Edit Fallback Keys")};
    static_assert(std::size(texts) == kTagFieldCount);
    return QCoreApplication::translate("jsonvelmora::ProjectDocument", texts[static_cast<int>(field)]);
}

// The text of a project file, or nothing with why.
std::optional<std::string> readProjectText(const QString& path, QString& why)
{
    const auto tooLarge = [&path] {
        return ProjectDocument::tr("%1 is larger than a project file can be (%2 MiB).")
            .arg(QDir::toNativeSeparators(path))
            .arg(kMostProjectBytes >> 20);
    };
    // Checked before it is opened: a FIFO would wait for a writer, a device never end.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        why = ProjectDocument::tr("%1 is no regular file; a project file is one.").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    if (info.size() > kMostProjectBytes) {
        why = tooLarge();
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = ProjectDocument::tr("Cannot open %1: %2.").arg(QDir::toNativeSeparators(path), file.errorString());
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
    why = ProjectDocument::tr("The project's sample \"%1\" is in none of the places tried: %2.")
              .arg(toQString(samplePath), tried.join(QStringLiteral(", ")));
    return QString();
}

}  // namespace

ProjectDocument::ProjectDocument() : m_conversion(std::make_unique<Conversion>()), m_undoStack(new QUndoStack(this))
{
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &ProjectDocument::titleChanged);
}

// The commands refer to the conversion.
ProjectDocument::~ProjectDocument()
{
    m_undoStack->clear();
    m_conversion.reset();
}

void ProjectDocument::chooseRootCandidate(const StructureNode* node)
{
    m_rootCandidate = node;
    emit titleChanged();
}

void ProjectDocument::requestText(const StructureNode& node, TagField field, const std::string& text,
                                  const QString& label)
{
    if (std::optional<EditChange> change = m_conversion->requestText(node, field, text))
        pushEdits(label.isEmpty() ? editText(field) : label, {std::move(*change)});
    else
        emit editsChanged();
}

bool ProjectDocument::pushEdits(const QString& text, std::vector<EditChange> changes,
                                const std::optional<FixNaming>& fixNaming)
{
    emit editsRequested();
    if (changes.empty()) {
        if (fixNaming)
            m_conversion->setFixNaming(*fixNaming);
        return false;
    }
    auto* command = new EditCommand(text, std::move(changes), *m_conversion, [this] { emit editsChanged(); });
    if (fixNaming)
        command->setFixNaming(*fixNaming);
    // Pushing does the edits (again, for a cell that shows its new text already).
    m_undoStack->push(command);
    return true;
}

void ProjectDocument::discardEdits()
{
    m_undoStack->clear();
    m_conversion->setEdits({});
    m_conversion->setFixNaming({});
    emit editsChanged();
    markSaved(QString());
}

void ProjectDocument::setSampleFile(const QString& file)
{
    m_sampleFile = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    emit titleChanged();
}

void ProjectDocument::noteSourceChange(bool byUser)
{
    // Changed by the user, the text is no longer the file's.
    const bool leftFile = byUser && !m_sampleFile.isEmpty();
    if (leftFile)
        m_sampleFile.clear();
    // Any other text than the project's, typed or opened, is a change the project does not hold.
    const bool firstChange = !m_sourceChanged;
    m_sourceChanged = true;
    if (leftFile || firstChange)
        emit titleChanged();
}

std::string ProjectDocument::rootPointer() const
{
    return m_rootCandidate != nullptr ? nodePointer(*m_rootCandidate) : m_conversion->rootPointer();
}

std::string ProjectDocument::savedState() const
{
    const CodeFormats& options = m_conversion->codeOptions();
    std::string state = rootPointer() + '\n' + std::to_string(m_conversion->allItems());
    for (const CodeOption& option : kCodeOptions)
        state += std::to_string(options.*option.member);
    return state;
}

// Edits are unsaved when the undo stack has left the state last saved; a
// project open is also unsaved when its root, options or source text changed.
// Without a project the source text is a paste or a file's, kept elsewhere.
bool ProjectDocument::hasUnsavedEdits() const
{
    return !m_undoStack->isClean() || (!m_projectFile.isEmpty() && (m_sourceChanged || savedState() != m_savedState));
}

void ProjectDocument::markSaved(const QString& projectFile)
{
    m_projectFile = projectFile;
    m_undoStack->setClean();
    m_savedState = savedState();
    m_sourceChanged = false;
    emit titleChanged();
}

QString ProjectDocument::title() const
{
    const QString file = !m_projectFile.isEmpty() ? m_projectFile : m_sampleFile;
    const QString product = tr("JSONVelmora by Tarnek");
    if (!file.isEmpty())
        return QFileInfo(file).fileName() + QStringLiteral("[*] \u2014 ") + product;
    return hasUnsavedEdits() ? product + QStringLiteral("[*]") : product;
}

std::optional<OpenedProject> ProjectDocument::readProjectFile(const QString& path, QString& why)
{
    const std::optional<std::string> text = readProjectText(path, why);
    ParseError fault;
    std::optional<Project> project = text ? readProject(*text, fault) : std::nullopt;
    if (text && !project)
        why = QStringLiteral("%1:%2:%3: %4")
                  .arg(QDir::toNativeSeparators(path))
                  .arg(fault.line)
                  .arg(fault.column)
                  .arg(toQString(fault.reason));
    if (!project)
        return std::nullopt;
    // A sample is a file by its path, found as the converter finds it, or the project's text.
    const auto readSample = [&](const std::optional<std::string>& samplePath, const std::optional<std::string>& text,
                                QString& file) -> std::optional<QString> {
        if (!samplePath)
            return toQString(*text);
        file = findProjectSample(path, *samplePath, why);
        QString unreadable;
        std::optional<QString> sample = file.isEmpty() ? std::nullopt : readJsonFile(file, unreadable);
        if (!sample && !file.isEmpty())
            why = tr("The project's sample cannot be read. %1").arg(unreadable);
        return sample;
    };
    OpenedProject opened;
    std::optional<QString> sample = readSample(project->samplePath, project->sampleText, opened.sampleFile);
    if (!sample)
        return std::nullopt;
    opened.sampleText = std::move(*sample);
    for (const ProjectSample& more : project->moreSamples) {
        SampleText& held = opened.moreSamples.emplace_back();
        std::optional<QString> text = readSample(more.path, more.text, held.file);
        if (!text)
            return std::nullopt;
        held.text = toStdString(*text);
    }
    opened.project = std::move(*project);
    return opened;
}

bool ProjectDocument::saveProject(const QString& path, const std::string& sourceText,
                                  const std::vector<SampleText>& moreSamples, const char* step, QString& why)
{
    Project project = m_conversion->toProject();
    if (!m_sampleFile.isEmpty())
        project.samplePath = projectSamplePath(toStdString(path), toStdString(m_sampleFile));
    else
        project.sampleText = sourceText;
    for (const SampleText& sample : moreSamples) {
        ProjectSample& kept = project.moreSamples.emplace_back();
        if (!sample.file.isEmpty())
            kept.path = projectSamplePath(toStdString(path), toStdString(sample.file));
        else
            kept.text = sample.text;
    }
    // The node chosen in the structure step's tree, which Next has not made the root yet.
    project.root = rootPointer();
    project.step = step;
    Message unwritable;
    const std::optional<std::string> text = projectText(project, unwritable);
    QSaveFile file(path);
    if (!text || !file.open(QIODevice::WriteOnly) ||
        file.write(text->data(), static_cast<qint64>(text->size())) != static_cast<qint64>(text->size()) ||
        !file.commit()) {
        why = text ? file.errorString() : toQString(unwritable);
        return false;
    }
    markSaved(QFileInfo(path).absoluteFilePath());
    return true;
}

void ProjectDocument::takeProject(const Project& project)
{
    m_undoStack->clear();
    // The project's root is chosen as the parse shows the tree; the grid shows its members.
    m_keptRoot = project.root;
    m_keptMembersOf.reset();
    m_conversion->takeProject(project);
}

QString ProjectDocument::parseFaultText(const ParseError& fault)
{
    if (fault.sample > 0)
        return tr("Cannot use sample %1 — %2").arg(fault.sample + 1).arg(toQString(fault.message()));
    return tr("Cannot use this text — %1").arg(toQString(fault.message()));
}

}  // namespace jsonvelmora
