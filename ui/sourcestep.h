#pragma once

#include "sampletext.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace jsonvelmora {

class JsonSourceEdit;
class ProjectDocument;
class SourcePanel;

// The step Source JSON: the source memo, whose text the next parse reads, the
// note on a reformatted paste, and the place a rejected text stopped the parser.
// Several samples of one API show as tabs over the memo, which shows one of
// them; the first sample's file is the document's sample file.
class SourceStep : public QObject {
    Q_OBJECT

public:
    SourceStep(ProjectDocument& document, QWidget* panelParent);

    SourcePanel* panel() const { return m_panel; }
    JsonSourceEdit* editor() const;
    // The first sample's text, as the parser reads it.
    std::string text() const;
    // The texts of the samples after the first, in order.
    std::vector<std::string> moreTexts() const;
    // The samples after the first, with their files.
    std::vector<SampleText> moreSamples() const;
    int sampleCount() const { return static_cast<int>(m_samples.size()); }
    // The sample the memo shows, counted from 0.
    int shownSample() const { return m_shown; }
    void showSample(int index);
    // The memo's whole text becomes text, as a paste of it; file: the file it is (empty: none).
    void putText(const QString& text, const QString& file);
    // The project's samples replace every sample; the first shows.
    void putSamples(const QString& text, const QString& file, const std::vector<SampleText>& more);
    // A new sample after the others, shown.
    void addSample(const QString& text, const QString& file);
    // Removes a sample, when there is another; false when it is the only one or
    // the user keeps it (mayRemoveSample).
    bool removeSample(int index);
    // Asked before a paste replaces the text; false keeps it.
    void setMayReplaceText(std::function<bool()> mayReplace);
    // Asked before a sample that is no file's text goes; false keeps it.
    std::function<bool(int index)> mayRemoveSample;
    // Back from a rejected text, the user lands on the place the parser stopped
    // at, in its sample, marked, with the reason above it.
    void showParseFault();

signals:
    // A sample was added or removed.
    void samplesChanged();

private:
    void showTextChange();
    // The memo's text goes back to the sample it shows.
    void keepShownText();
    // The memo shows the sample at index, whose text it then alone holds.
    void loadSample(int index);
    void showTabs();
    QString tabText(int index) const;

    ProjectDocument& m_document;
    SourcePanel* m_panel;
    bool m_loadingText = false;  // a file's text going into the memo is no change by the user
    bool m_switching = false;    // another sample going into the memo is no change at all
    // Every sample; the one shown is in the memo, its text here stale. The first's
    // file is the document's.
    std::vector<SampleText> m_samples{1};
    int m_shown = 0;
};

}  // namespace jsonvelmora
