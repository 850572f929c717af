#pragma once

#include "project/conversion.h"
#include "project/project.h"
#include "sampletext.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QUndoStack;

namespace jsonvelmora {

// A project file as read: the project, and its sample's text and file (empty
// when the project holds the text itself), and the samples after the first.
struct OpenedProject {
    Project project;
    QString sampleText;
    QString sampleFile;
    std::vector<SampleText> moreSamples;
};

// What the wizard works on, without its widgets: the conversion, the undo
// history of its edits, the project file and the sample file, whether the
// project holds everything as it stands, and what outlasts a parse (the root
// and the members last shown, by pointer). Every edit of a name, type, storage
// attribute or item class is requested here and becomes an undoable command.
class ProjectDocument : public QObject {
    Q_OBJECT

public:
    ProjectDocument();
    ~ProjectDocument() override;

    Conversion& conversion() { return *m_conversion; }
    const Conversion& conversion() const { return *m_conversion; }
    QUndoStack& undoStack() const { return *m_undoStack; }

    // The node chosen in the structure step's tree, which Next makes the root; not owned.
    const StructureNode* rootCandidate() const { return m_rootCandidate; }
    // The user chose this node; the title says whether the project keeps it.
    void chooseRootCandidate(const StructureNode* node);
    // The candidate's tree goes (a parse, a step back): no node is chosen.
    void forgetRootCandidate() { m_rootCandidate = nullptr; }
    // By pointer, since their nodes go with every parse: the node last chosen
    // as root, and the one whose members the grid last showed.
    const std::optional<std::string>& keptRoot() const { return m_keptRoot; }
    void keepRoot(std::optional<std::string> pointer) { m_keptRoot = std::move(pointer); }
    const std::optional<std::string>& keptMembersOf() const { return m_keptMembersOf; }
    void keepMembersOf(std::optional<std::string> pointer) { m_keptMembersOf = std::move(pointer); }
    // The naming style last applied, which the style's dialog offers again.
    const NamingStyle& namingStyle() const { return m_namingStyle; }
    void setNamingStyle(const NamingStyle& style) { m_namingStyle = style; }

    // Asks the conversion to give the node's field this text: an edit, one step
    // to undo, or for a node that is not addressable a text its tag shows while
    // this tree lasts. label names the step in the Edit menu ("Fix"); none: the
    // field's ("Edit Name").
    void requestText(const StructureNode& node, TagField field, const std::string& text, const QString& label = {});
    // Makes the changes one undoable step named `text` ("Fix all"); fixNaming,
    // when given, is how the fixes name from this step on (Style…). False when
    // there is no change to make (then fixNaming is put in force at once).
    bool pushEdits(const QString& text, std::vector<EditChange> changes,
                   const std::optional<FixNaming>& fixNaming = std::nullopt);
    // Drops every edit and the fixes' naming, and forgets the project file.
    void discardEdits();

    // The file the source text is, while it is unchanged; empty: none.
    const QString& sampleFile() const { return m_sampleFile; }
    void setSampleFile(const QString& file);
    // The source text changed, by the user (the text is no longer the file's) or by loading a file.
    void noteSourceChange(bool byUser);
    // The project file open; empty: none.
    const QString& projectFile() const { return m_projectFile; }
    // Whether there are edits (or a root, options or a source text) that no project file holds.
    bool hasUnsavedEdits() const;
    // Everything as it stands is what the project file holds (none: no project file is open).
    void markSaved(const QString& projectFile);
    // The window's title: the project's or the sample's file name, and the product.
    QString title() const;

    // Reads a project file and its samples; nothing, with why, when one cannot be read.
    static std::optional<OpenedProject> readProjectFile(const QString& path, QString& why);
    // Writes the project as it stands to path, with this source text, the
    // samples after it and the step; false, with why, when it cannot.
    // Afterwards the project file is path.
    bool saveProject(const QString& path, const std::string& sourceText, const std::vector<SampleText>& moreSamples,
                     const char* step, QString& why);
    // Takes what a project chose before its sample is parsed; the undo history starts anew.
    void takeProject(const Project& project);

    // Why a text could not be used, as the window says it.
    static QString parseFaultText(const ParseError& fault);

signals:
    // The edits changed (done, undone, or a request the tags took at once):
    // every view shows the tags as they now stand.
    void editsChanged();
    // Edits were asked for: a failure said before is no longer the news.
    void editsRequested();
    // What the window's title shows may have changed.
    void titleChanged();

private:
    // The root a project keeps: the node chosen in the structure tree, else the root last chosen.
    std::string rootPointer() const;
    // What the unsaved-edits question compares: the edits and the choices a project keeps.
    std::string savedState() const;

    std::unique_ptr<Conversion> m_conversion;
    QUndoStack* m_undoStack;
    const StructureNode* m_rootCandidate = nullptr;
    std::optional<std::string> m_keptRoot;
    std::optional<std::string> m_keptMembersOf;
    NamingStyle m_namingStyle;
    QString m_projectFile;
    QString m_sampleFile;
    bool m_sourceChanged = false;  // the source text changed since the project was last saved or opened
    std::string m_savedState;      // savedState() when the project was last saved or opened
};

}  // namespace jsonvelmora
