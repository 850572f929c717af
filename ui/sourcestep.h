#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace jsonvelmora {

class JsonSourceEdit;
class ProjectDocument;
class SourcePanel;

// The step Source JSON: the source memo, whose text the next parse reads, the
// note on a reformatted paste, and the place a rejected text stopped the parser.
class SourceStep : public QObject {
    Q_OBJECT

public:
    SourceStep(ProjectDocument& document, QWidget* panelParent);

    SourcePanel* panel() const { return m_panel; }
    JsonSourceEdit* editor() const;
    // The memo's text, as the parser reads it.
    std::string text() const;
    // The memo's whole text becomes text, as a paste of it; file: the file it is (empty: none).
    void putText(const QString& text, const QString& file);
    // Asked before a paste replaces the text; false keeps it.
    void setMayReplaceText(std::function<bool()> mayReplace);
    // Back from a rejected text, the user lands on the place the parser stopped
    // at, marked, with the reason above it.
    void showParseFault();

private:
    void showTextChange();

    ProjectDocument& m_document;
    SourcePanel* m_panel;
    bool m_loadingText = false;  // a file's text going into the memo is no change by the user
};

}  // namespace jsonvelmora
