// The window's files: a JSON file opened, given on the command line or dropped;
// the generated code saved as two files, or copied.
#include "UfrmMain.h"

#include "codefilepair.h"
#include "generatedcodepanel.h"
#include "jsonfile.h"
#include "jsonsourceedit.h"
#include "qtstring.h"
#include "sourcepanel.h"

#include "emitter/codefiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <optional>

namespace {

// The one local file a drag brings; empty when it brings anything else.
QString DraggedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls())
        return {};
    // Two files at once, or a single web link, give the same empty string as a drag without URLs,
    // so callers need only test isEmpty().
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

}  // namespace

void TfrmMain::OpenJsonFile(const QString& path)
{
    // actOpenClick does not look at the step itself, so this check is what keeps a chosen file out
    // of the later steps.
    if (velmora->processStep != SampleDocument::asSourceJSON)
        return;
    Guarded([this, &path] {
        QString why;
        const std::optional<QString> text = ReadJsonFile(path, why);
        // Leaving before the memo is touched keeps its present text when the file cannot be read.
        if (!text) {
            dialogs.showError(this, QStringLiteral("Open JSON File"), why);
            return;
        }
        JsonSourceEdit* memo = pnlJSONSource->mmoJSONSource;
        // With everything selected, the paste replaces the old text instead of landing at the
        // cursor.
        memo->selectAll();
        memo->pasteText(*text);
        memo->setFocus();
    });
}

void TfrmMain::actOpenClick()
{
    const QString path = dialogs.askForJsonFile(this);
    if (!path.isEmpty())
        OpenJsonFile(path);
}

void TfrmMain::actSaveClick()
{
    const StructureTree& tree = selectedStructureModel.Tree();
    // The count is tested before Item(0) is read below, since an empty tree has no root to name
    // the files after.
    if (velmora->processStep != SampleDocument::asGeneratedCodePreview || tree.Count() == 0)
        return;
    const QString title = QStringLiteral("Save Code Files");
    const std::string rootClass(tree.Item(0)->tag->ClassName());
    // The root class becomes both file names, so it is checked before the user is asked for a
    // folder.
    if (const std::optional<std::string> problem = CodeFileNameProblem(rootClass)) {
        dialogs.showError(this, title, QStringLiteral("Cannot save the code files: %1.").arg(ToQString(*problem)));
        return;
    }
    const QString folder = dialogs.askForFolder(this);
    if (folder.isEmpty())
        return;
    const CodeFilePair files(folder, rootClass);
    const QStringList existing = files.Existing();
    // The question comes up only when at least one of the two files exists; a refusal ends here,
    // with nothing written.
    if (!existing.isEmpty() && !dialogs.confirmOverwrite(this, existing))
        return;
    Guarded([this, &files, &title] {
        QString why;
        if (!files.Write(velmora->header, velmora->source, why))
            dialogs.showError(this, title, why);
    });
}

void TfrmMain::btnCopyHeaderClick()
{
    QApplication::clipboard()->setText(JoinedLines(velmora->header));
}

void TfrmMain::btnCopySourceClick()
{
    QApplication::clipboard()->setText(JoinedLines(velmora->source));
}

// Taken also over the source memo, which would otherwise insert the file's name as text.
bool TfrmMain::TakeFileDrag(QEvent* event)
{
    // This test must come before the cast: the enter and move events derive from QDropEvent, while
    // other events passing through eventFilter do not.
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
        return false;
    auto* drag = static_cast<QDropEvent*>(event);
    const QString file = DraggedFile(drag->mimeData());
    // On false the event stays unaccepted, and the caller decides whether to ignore it or let the
    // memo handle it.
    if (file.isEmpty() || velmora->processStep != SampleDocument::asSourceJSON)
        return false;
    // Enter and move are accepted too, because Qt delivers a drop only where the drag was
    // accepted; the file is opened on the drop alone.
    drag->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        OpenJsonFile(file);
    return true;
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (!TakeFileDrag(event))
        event->ignore();
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* event)
{
    if (!TakeFileDrag(event))
        event->ignore();
}

void TfrmMain::dropEvent(QDropEvent* event)
{
    if (!TakeFileDrag(event))
        event->ignore();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // A text edit receives its drags through the viewport, so that is the object compared;
    // returning true keeps the event from the memo, while other drags, such as plain text, still
    // reach it.
    if (watched == pnlJSONSource->mmoJSONSource->viewport() && TakeFileDrag(event))
        return true;
    return QWidget::eventFilter(watched, event);
}
