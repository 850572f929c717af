/*
 * Lets several samples share one editor: m_shown says which sample the editor holds, and m_samples
 * keeps the texts of the others. A switch first stores the editor's text with keepShownText, then
 * brings in another with loadSample, in that order, or the edits would be lost. The flags
 * m_switching and m_loadingText let showTextChange tell a switch and a loaded file from the user's
 * typing. After a change of samples or files, showTabs brings the tab bar in line.
 */
#include "sourcestep.h"

#include "jsonsourceedit.h"
#include "projectdocument.h"
#include "qtstring.h"
#include "sourcepanel.h"

#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabBar>

namespace jsonvelmora {

SourceStep::SourceStep(ProjectDocument& document, QWidget* panelParent)
    : m_document(document),
      m_panel(new SourcePanel(panelParent))
{
    connect(editor(), &JsonSourceEdit::pasted, m_panel->reformattedNote, &QLabel::setVisible);
    connect(editor(), &QsciScintilla::textChanged, this, &SourceStep::showTextChange);
    connect(m_panel->sampleTabs, &QTabBar::currentChanged, this, &SourceStep::showSample);
    connect(m_panel->sampleTabs, &QTabBar::tabCloseRequested, this, &SourceStep::removeSample);
}

JsonSourceEdit* SourceStep::editor() const
{
    return m_panel->editor;
}

std::string SourceStep::text() const
{
    // With another sample shown, the first entry is up to date, as it was stored when the editor
    // left it.
    return m_shown == 0 ? editor()->utf8Text() : m_samples.front().text;
}

std::vector<std::string> SourceStep::moreTexts() const
{
    std::vector<std::string> texts;
    for (std::size_t i = 1; i < m_samples.size(); ++i)
        texts.push_back(static_cast<int>(i) == m_shown ? editor()->utf8Text() : m_samples[i].text);
    return texts;
}

std::vector<SampleText> SourceStep::moreSamples() const
{
    std::vector<SampleText> samples(m_samples.begin() + 1, m_samples.end());
    // This list starts at the second sample, so shown sample 2 is entry 1 here.
    if (m_shown > 0)
        samples[static_cast<std::size_t>(m_shown - 1)].text = editor()->utf8Text();
    return samples;
}

// The note about a reformatted paste goes when its text does. A change of the
// first sample is the document's to note; of another, its file is left too.
void SourceStep::showTextChange()
{
    if (m_switching)
        return;
    if (editor()->length() == 0)
        m_panel->reformattedNote->hide();
    if (m_shown == 0) {
        m_document.noteSourceChange(!m_loadingText);
        return;
    }
    // Typing in a later sample parts it from its file, so its tab loses the file name.
    if (!m_loadingText && !m_samples[static_cast<std::size_t>(m_shown)].file.isEmpty()) {
        m_samples[static_cast<std::size_t>(m_shown)].file.clear();
        showTabs();
    }
    // Passed as false even for typing, because true would say that the first sample's file no
    // longer matches.
    m_document.noteSourceChange(false);
}

void SourceStep::keepShownText()
{
    // Has to run while m_shown still names the sample in the editor; later, the text would land in
    // another entry.
    m_samples[static_cast<std::size_t>(m_shown)].text = editor()->utf8Text();
}

void SourceStep::loadSample(int index)
{
    std::string& text = m_samples[static_cast<std::size_t>(index)].text;
    // During the paste m_shown still names the previous sample, so without the flag showTextChange
    // would clear that one's file.
    m_switching = true;
    editor()->selectAll();
    editor()->pasteText(toQString(text));
    m_switching = false;
    // Held once, in the memo.
    std::string().swap(text);
    m_shown = index;
}

void SourceStep::showSample(int index)
{
    // Asking for the sample already shown changes nothing, so the notes and the fault bar stay
    // too.
    if (index == m_shown || index < 0 || index >= sampleCount())
        return;
    keepShownText();
    loadSample(index);
    m_panel->reformattedNote->hide();
    m_panel->faultBar->hide();
    showTabs();
}

void SourceStep::putText(const QString& text, const QString& file)
{
    JsonSourceEdit* memo = editor();
    m_loadingText = true;
    memo->selectAll();
    memo->pasteText(text);
    m_loadingText = false;
    if (m_shown == 0) {
        m_document.setSampleFile(file);
    } else {
        m_samples[static_cast<std::size_t>(m_shown)].file =
            file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
        showTabs();
    }
}

void SourceStep::putSamples(const QString& text, const QString& file, const std::vector<SampleText>& more)
{
    // Back to the first sample before the list is cut to one entry; otherwise m_shown could point
    // past its end.
    showSample(0);
    m_samples.resize(1);
    putText(text, file);
    for (const SampleText& sample : more)
        m_samples.push_back(sample);
    showTabs();
    emit samplesChanged();
}

void SourceStep::addSample(const QString& text, const QString& file)
{
    keepShownText();
    m_samples.push_back({});
    // The memo holds the new sample: its text goes in as a file's, not as a change by the user.
    loadSample(sampleCount() - 1);
    putText(text, file);
    // A new sample counts as a change even when its text is empty and the editor has nothing to
    // report.
    m_document.noteSourceChange(false);
    showTabs();
    emit samplesChanged();
}

bool SourceStep::removeSample(int index)
{
    if (sampleCount() < 2 || index < 0 || index >= sampleCount())
        return false;
    const bool fileless =
        index == 0 ? m_document.sampleFile().isEmpty() : m_samples[static_cast<std::size_t>(index)].file.isEmpty();
    // Without a callback the sample goes unasked, as does one that has a file.
    if (fileless && mayRemoveSample && !mayRemoveSample(index))
        return false;
    keepShownText();
    // Read before the erase, while the sample that moves to the front is still entry 1.
    const QString firstFile = index == 0 ? m_samples[1].file : m_document.sampleFile();
    // The memo shows the sample after the one removed, or the one before the last.
    const int shown = index == m_shown ? std::min(index, sampleCount() - 2) : m_shown - (index < m_shown ? 1 : 0);
    // With three samples and the last shown, removing index 2 gives shown = min(2, 1) = 1;
    // removing index 0 gives 2 - 1 = 1, the same sample at its new place. loadSample then sets
    // m_shown to match.
    m_samples.erase(m_samples.begin() + index);
    loadSample(shown);
    if (index == 0)
        m_document.setSampleFile(firstFile);
    m_document.noteSourceChange(false);
    m_panel->faultBar->hide();
    showTabs();
    emit samplesChanged();
    return true;
}

QString SourceStep::tabText(int index) const
{
    const QString file = index == 0 ? m_document.sampleFile() : m_samples[static_cast<std::size_t>(index)].file;
    const QString name = tr("Sample %1").arg(index + 1);
    // The second sample from a file b.json reads "Sample 2: b.json".
    return file.isEmpty() ? name : tr("%1: %2").arg(name, QFileInfo(file).fileName());
}

void SourceStep::showTabs()
{
    QTabBar* tabs = m_panel->sampleTabs;
    // Adding, removing or selecting tabs would otherwise emit currentChanged and call showSample
    // while the bar is half updated.
    const QSignalBlocker quiet(tabs);
    while (tabs->count() > sampleCount())
        tabs->removeTab(tabs->count() - 1);
    while (tabs->count() < sampleCount())
        tabs->addTab(QString());
    // The texts are all set again, since a removal shifts the numbers of the samples after it.
    for (int i = 0; i < sampleCount(); ++i)
        tabs->setTabText(i, tabText(i));
    tabs->setCurrentIndex(m_shown);
    tabs->setVisible(sampleCount() > 1);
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
    // The switch comes first: it hides the fault bar, and the line and column belong to this
    // sample's text.
    showSample(static_cast<int>(fault->sample));
    m_panel->showParseFault(ProjectDocument::parseFaultText(*fault), fault->line, fault->column);
    editor()->setFocus();
}

}  // namespace jsonvelmora
