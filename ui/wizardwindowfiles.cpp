// The window's files: a JSON file opened, given on the command line or dropped;
// the generated code saved as two files, or copied.
#include "wizardwindow.h"

#include "codefilepair.h"
#include "generatedcodepanel.h"
#include "jsonfile.h"
#include "jsonsourceedit.h"
#include "qtstring.h"
#include "recentfiles.h"
#include "sourcepanel.h"

#include "objc/codefiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <optional>

namespace jsonvelmora {

namespace {

// The one local file a drag brings; empty when it brings anything else.
QString draggedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

}  // namespace

void WizardWindow::openJsonFile(const QString& path)
{
    if (m_step != WizardStep::Source)
        return;
    guarded([this, &path] {
        QString why;
        const std::optional<QString> text = readJsonFile(path, why);
        if (!text) {
            dialogs.showError(this, tr("Open JSON File"), why);
            return;
        }
        if (m_sourcePanel->editor->length() > 0 && !settleUnsavedEdits(tr("open another file")))
            return;
        putSourceText(*text, path);
        RecentFiles::add(path);
        m_sourcePanel->editor->setFocus();
    });
}

void WizardWindow::putSourceText(const QString& text, const QString& file)
{
    JsonSourceEdit* memo = m_sourcePanel->editor;
    m_loadingText = true;
    memo->selectAll();
    memo->pasteText(text);
    m_loadingText = false;
    m_sampleFile = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    showTitle();
}

void WizardWindow::chooseJsonFile()
{
    const QString path = dialogs.askForJsonFile(this);
    if (!path.isEmpty())
        openJsonFile(path);
}

void WizardWindow::saveCodeFiles()
{
    const StructureTree& tree = m_chosenModel.tree();
    if (m_step != WizardStep::Code || tree.count() == 0)
        return;
    const QString title = tr("Save Code Files");
    const std::string rootClass(tree.item(0)->tag->className());
    if (const std::optional<Message> problem = codeFileNameProblem(rootClass)) {
        dialogs.showError(this, title, tr("Cannot save the code files: %1.").arg(toQString(*problem)));
        return;
    }
    const QString folder = dialogs.askForFolder(this);
    if (folder.isEmpty())
        return;
    const CodeFilePair files(folder, rootClass);
    const QStringList existing = files.existing();
    if (!existing.isEmpty() && !dialogs.confirmOverwrite(this, existing))
        return;
    guarded([this, &files, &title, &folder, &rootClass] {
        QString why;
        if (!files.write(m_header, m_source, why)) {
            dialogs.showError(this, title, why);
            return;
        }
        const QString name = toQString(rootClass);
        showStatus(tr("Saved %1.h and %1.m in %2").arg(name, QDir::toNativeSeparators(folder)));
    });
}

// What Save writes, to paste as a file of its own: the import lines and the final line feed too.
void WizardWindow::copyHeader()
{
    QApplication::clipboard()->setText(toQString(CodeFilePair::headerText(m_header)));
}

void WizardWindow::copySource()
{
    const StructureTree& tree = m_chosenModel.tree();
    if (tree.count() == 0)
        return;
    QApplication::clipboard()->setText(toQString(CodeFilePair::sourceText(m_source, tree.item(0)->tag->className())));
}

// Taken also over the source memo, which would otherwise insert the file's name as text.
bool WizardWindow::takeFileDrag(QEvent* event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
        return false;
    auto* drag = static_cast<QDropEvent*>(event);
    const QString file = draggedFile(drag->mimeData());
    if (file.isEmpty() || m_step != WizardStep::Source)
        return false;
    drag->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        openJsonFile(file);
    return true;
}

void WizardWindow::dragEnterEvent(QDragEnterEvent* event)
{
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
    if (watched == m_sourcePanel->editor->viewport() && takeFileDrag(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

}  // namespace jsonvelmora
