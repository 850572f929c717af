#include "sourcestep.h"

#include "jsonsourceedit.h"
#include "projectdocument.h"
#include "sourcepanel.h"

#include <QLabel>

namespace jsonvelmora {

SourceStep::SourceStep(ProjectDocument& document, QWidget* panelParent)
    : m_document(document),
      m_panel(new SourcePanel(panelParent))
{
    connect(editor(), &JsonSourceEdit::pasted, m_panel->reformattedNote, &QLabel::setVisible);
    connect(editor(), &QsciScintilla::textChanged, this, &SourceStep::showTextChange);
}

JsonSourceEdit* SourceStep::editor() const
{
    return m_panel->editor;
}

std::string SourceStep::text() const
{
    return editor()->utf8Text();
}

// The note about a reformatted paste goes when its text does.
void SourceStep::showTextChange()
{
    if (editor()->length() == 0)
        m_panel->reformattedNote->hide();
    m_document.noteSourceChange(!m_loadingText);
}

void SourceStep::putText(const QString& text, const QString& file)
{
    JsonSourceEdit* memo = editor();
    m_loadingText = true;
    memo->selectAll();
    memo->pasteText(text);
    m_loadingText = false;
    m_document.setSampleFile(file);
}

void SourceStep::setMayReplaceText(std::function<bool()> mayReplace)
{
    editor()->mayReplaceText = std::move(mayReplace);
}

void SourceStep::showParseFault()
{
    const std::optional<ParseError>& fault = m_document.conversion().parseFault();
    if (!fault)
        return;
    m_panel->showParseFault(ProjectDocument::parseFaultText(*fault), fault->line, fault->column);
    editor()->setFocus();
}

}  // namespace jsonvelmora
