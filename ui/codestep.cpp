/*
 * Keeps the header and implementation lines the conversion writes and feeds them to the editors,
 * the clipboard and the files. generate fills the lines and showCode displays them, so fresh text
 * needs that order. Copying and saving read the kept lines, not the editors, and take their text
 * from CodeFilePair. Options go from the panel's boxes into the conversion, which generate then
 * asks for code.
 */
#include "codestep.h"

#include "codefilepair.h"
#include "exacttextedit.h"
#include "generatedcodepanel.h"
#include "guardedwork.h"
#include "hazardsummary.h"
#include "messageline.h"
#include "projectdocument.h"
#include "qtstring.h"

#include "objc/codefiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPushButton>

namespace jsonvelmora {

CodeStep::CodeStep(ProjectDocument& document, const WindowDialogs& dialogs, QWidget* panelParent)
    : m_document(document),
      m_dialogs(dialogs),
      m_panel(new GeneratedCodePanel(panelParent))
{
    // The conversion writes and checks for the options the boxes show.
    m_document.conversion().setCodeOptions(m_panel->codeOptions());
    // The conversion gets the options before the signal goes out, so a slot that calls generate
    // gets code for the new choice.
    connect(m_panel, &GeneratedCodePanel::optionsChanged, this, [this] {
        m_document.conversion().setCodeOptions(m_panel->codeOptions());
        emit optionsChanged();
    });
    connect(m_panel->copyHeaderButton, &QPushButton::clicked, this, &CodeStep::copyHeader);
    connect(m_panel->copySourceButton, &QPushButton::clicked, this, &CodeStep::copySource);
}

void CodeStep::generate()
{
    m_document.conversion().generateCode(m_header, m_source);
}

void CodeStep::showCode(const HazardReport* hazards)
{
    MessageLine* bar = m_panel->hazardLine;
    bar->setVisible(hazards != nullptr && !hazards->empty());
    if (hazards != nullptr)
        bar->setText(
            tr("As it stands this code will not compile or will lose data: %1").arg(hazardSummary(hazards->counts())));
    // One buffer for both texts: a memo copies what it is given.
    std::string text = joinedUtf8(m_header);
    // The editor must take the header's bytes before the next call reuses the buffer.
    m_panel->headerEditor->setUtf8Text(text);
    joinUtf8(m_source, text);
    m_panel->sourceEditor->setUtf8Text(text);
}

void CodeStep::clear()
{
    m_panel->headerEditor->clear();
    m_panel->sourceEditor->clear();
    m_header.clear();
    m_source.clear();
}

// Only the boxes change: the panel blocks their signals, so the handler in the constructor does
// not run and the conversion is not given these options here.
void CodeStep::showOptions(const CodeFormats& options)
{
    m_panel->setCodeOptions(options);
}

void CodeStep::saveCodeFiles()
{
    const StructureNode* root = m_document.conversion().root();
    if (!m_current || root == nullptr)
        return;
    QWidget* window = m_panel->window();
    const QString title = tr("Save Code Files");
    const std::string rootClass(root->tag->className());
    // Checked before the folder is asked for, so that nobody picks one for a class name that
    // cannot name a file.
    if (const std::optional<Message> problem = codeFileNameProblem(rootClass)) {
        m_dialogs.showError(window, title, tr("Cannot save the code files: %1.").arg(toQString(*problem)));
        return;
    }
    const QString folder = m_dialogs.askForFolder(window);
    if (folder.isEmpty())
        return;
    const CodeFilePair files(folder, rootClass);
    const QStringList existing = files.existing();
    if (!existing.isEmpty() && !m_dialogs.confirmOverwrite(window, existing))
        return;
    // The work borrows this method's locals by reference, so it has to finish before the method
    // returns. A write that returns false is shown in a dialog; a reason from runGuarded goes out
    // through failed.
    runGuarded(
        [this, window, &files, &title, &folder, &rootClass] {
            QString why;
            if (!files.write(m_header, m_source, why)) {
                m_dialogs.showError(window, title, why);
                return;
            }
            const QString name = toQString(rootClass);
            emit statusShown(tr("Saved %1.h and %1.m in %2").arg(name, QDir::toNativeSeparators(folder)));
        },
        [this](const QString& reason) { emit failed(reason); });
}

// What Save writes, to paste as a file of its own: the import lines and the final line feed too.
void CodeStep::copyHeader()
{
    QApplication::clipboard()->setText(toQString(CodeFilePair::headerText(m_header)));
}

void CodeStep::copySource()
{
    const StructureNode* root = m_document.conversion().root();
    if (root == nullptr)
        return;
    QApplication::clipboard()->setText(toQString(CodeFilePair::sourceText(m_source, root->tag->className())));
}

}  // namespace jsonvelmora
