#pragma once

#include "windowdialogs.h"

#include "objc/codeformats.h"
#include "structure/linelist.h"

#include <QObject>
#include <QString>

namespace jsonvelmora {

class GeneratedCodePanel;
class HazardReport;
class ProjectDocument;

// The step Code: the code options, the header and the implementation the
// conversion writes for them, copied or saved as two files, and whether the
// code as it stands would not compile or would lose data.
class CodeStep : public QObject {
    Q_OBJECT

public:
    // dialogs: the window's, which it may replace while it lives.
    CodeStep(ProjectDocument& document, const WindowDialogs& dialogs, QWidget* panelParent);

    GeneratedCodePanel* panel() const { return m_panel; }
    // Whether the step is the one shown, the one whose code can be saved.
    void setCurrent(bool current) { m_current = current; }
    // The code shown, as lines.
    const LineList& headerLines() const { return m_header; }
    const LineList& sourceLines() const { return m_source; }

    // Writes the code for the options as they stand.
    void generate();
    // Shows the code written, and what of it needs attention (hazards: null for nothing).
    void showCode(const HazardReport* hazards);
    // Lets go of the code.
    void clear();
    // Shows the options in the boxes, without optionsChanged.
    void showOptions(const CodeFormats& options);
    // Asks for a folder and writes the header and the implementation into it,
    // named after the root class.
    void saveCodeFiles();

signals:
    // The user turned an option; the conversion has it.
    void optionsChanged();
    // Something the user asked for failed: why.
    void failed(const QString& reason);
    // What a command did ("Saved TRoot.h and TRoot.m in …").
    void statusShown(const QString& text);

private:
    void copyHeader();
    void copySource();

    ProjectDocument& m_document;
    const WindowDialogs& m_dialogs;
    GeneratedCodePanel* m_panel;
    bool m_current = false;
    LineList m_header;
    LineList m_source;
};

}  // namespace jsonvelmora
