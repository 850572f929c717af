// The window's JSON files: opened, given on the command line or dropped.
#include "wizardwindow.h"

#include "jsonfile.h"
#include "jsonsourceedit.h"
#include "recentfiles.h"
#include "sourcestep.h"

#include <QDropEvent>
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
    // Two files at once, or a single web address, give an empty string, which takeFileDrag turns
    // down.
    return urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

}  // namespace

// Puts the file's text in the source memo. The file dialog, a drop and the recent menu all come
// through here. On another step the call returns without a message.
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
        // The file has been read by now, so one that cannot be read leaves the memo and its
        // unsaved edits as they are. An empty memo is replaced without the question.
        if (m_sourceStep->editor()->length() > 0 && !settleUnsavedEdits(tr("open another file")))
            return;
        m_sourceStep->putText(*text, path);
        RecentFiles::add(path);
        m_sourceStep->editor()->setFocus();
    });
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
    // The cast holds because of the type check above: Qt derives the drag move event from the drop
    // event, and the drag enter event from the drag move event.
    auto* drag = static_cast<QDropEvent*>(event);
    const QString file = draggedFile(drag->mimeData());
    if (file.isEmpty() || m_step != WizardStep::Source)
        return false;
    drag->acceptProposedAction();
    // Entering and moving only accept the drag; the file is opened once, on the drop.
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
    // The filter runs before the viewport gets the event, and true keeps it from going there.
    // Other drags, such as plain text, still reach the memo.
    if (watched == m_sourceStep->editor()->viewport() && takeFileDrag(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

}  // namespace jsonvelmora
