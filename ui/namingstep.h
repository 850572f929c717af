#pragma once

#include "nametypemodel.h"
#include "structuretreemodel.h"
#include "windowdialogs.h"

#include "project/conversion.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPoint;

namespace jsonvelmora {

class NamingPanel;
class ProjectDocument;

// The step Names and Types: the chosen root's tree, and for the node chosen in
// it the grid of its members' names, types and storage and the item class of
// an array; what needs attention in the code, with a fix for each, Fix all and
// the naming style; the edits that no longer apply. Every change is asked of
// the document, which makes it an undoable edit.
class NamingStep : public QObject {
    Q_OBJECT

public:
    // dialogs: the window's, which it may replace while it lives.
    NamingStep(ProjectDocument& document, const WindowDialogs& dialogs, QWidget* panelParent);
    ~NamingStep() override;

    NamingPanel* panel() const { return m_panel; }
    // Whether the step is the one shown, where a choice in the tree counts.
    void setCurrent(bool current) { m_current = current; }
    // The tags of the grid's rows: the node chosen in the tree and its members.
    const std::vector<JsonTreeTag*>& editingTags() const { return m_editingTags; }
    // Whether the chosen root's tree is shown.
    bool hasTree() const { return m_chosenModel.tree().count() > 0; }

    // Shows the chosen root's tree, what needs attention and the stale edits, and
    // the members of the node kept from the last visit, else of the root.
    void show();
    // Lets go of the trees, keeping the node whose members the grid showed by pointer.
    void leave();
    // Lets go of the tags the next parse frees.
    void clear();
    // After edits changed or were undone: the tags as they stand.
    void showEdits();
    // The hazards for the code options as they stand, checked again when an
    // option that changes them changed since; null without a tree.
    const HazardReport* checkedHazards();
    // A cell's editor commits when the focus leaves it. A click on Next takes
    // the focus; Next pressed from the keyboard would leave the edit behind.
    void commitOpenCell();
    // Asks for the naming style and applies it as one step to undo.
    void applyStyle();

signals:
    // Something the user asked for failed, or was refused: why.
    void failed(const QString& reason);

private:
    void guarded(const std::function<void()>& work);
    void showSelectedMembers();
    void showKeptMembers();
    // The grid's rows follow m_editingTags by themselves; this sets up the bar
    // for the item class of an array of objects.
    void buildNameTypeEditor();
    // The node a grid row shows: the chosen node, then its members.
    const StructureNode* rowNode(int row) const;
    void pushEdits(const QString& text, std::vector<EditChange> changes,
                   const std::optional<FixNaming>& fixNaming = std::nullopt);
    // Checks the chosen root's tree as its tags stand, for the code options, and shows what needs attention.
    void checkHazards();
    void forgetHazards();
    void showStaleEdits();
    void dropStaleEdits();
    void showFixMenu(const QPoint& position);
    void fixAll();
    void renameItemClass();

    ProjectDocument& m_document;
    const WindowDialogs& m_dialogs;
    NamingPanel* m_panel;
    bool m_current = false;
    // The node whose members the grid shows; not owned.
    const StructureNode* m_editingNode = nullptr;
    // The grid's rows; not owned. Emptied before every parse frees the tags.
    std::vector<JsonTreeTag*> m_editingTags;
    CodeFormats m_hazardsFormats;  // the code options the hazards shown were checked for
    // The views, children of the window, die after the models and meanwhile see them empty.
    StructureTreeModel m_chosenModel;
    NameTypeModel m_nameTypeModel;
};

}  // namespace jsonvelmora
