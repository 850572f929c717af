#pragma once

#include "structuretreemodel.h"

#include <QObject>
#include <QString>

namespace jsonvelmora {

class ProjectDocument;
class StructurePanel;
struct StructureRecord;

// The step Structure: the tree of the whole document, in which the user
// chooses the node that becomes the root class; why a text gave no tree or a
// node cannot be the root; how the structure changed since a project was saved.
class StructureStep : public QObject {
    Q_OBJECT

public:
    StructureStep(ProjectDocument& document, QWidget* panelParent);
    ~StructureStep() override;

    StructurePanel* panel() const { return m_panel; }
    // Whether the step is the one shown, where a choice in the tree counts.
    void setCurrent(bool current) { m_current = current; }
    // Whether the node chosen can become the root class.
    bool canGoOn() const;

    // Lets go of the tree the next parse frees; the node chosen is kept by pointer.
    void clear();
    // Says why the last parse refused the text, or shows its tree with the root
    // kept from before chosen again, when the text still has it.
    void showParse();
    // Shows how the structure differs from the one a project recorded.
    void showDrift(const StructureRecord& saved);
    // Whether the structure differs from the project's; the note that says so
    // where the line is out of sight, and the changes it lists.
    bool drifted() const;
    QString driftNote() const;
    QString driftList() const;
    // Shows whether every item of each array makes the structure, and sets it in the conversion.
    void showAllItems(bool checked);

signals:
    // Whether Next may make the node chosen the root class.
    void canGoOnChanged(bool canGoOn);
    // The user turned "all items": the document must be read again.
    void allItemsToggled(bool checked);

private:
    void chooseRoot();
    void chooseKeptRoot();

    ProjectDocument& m_document;
    StructurePanel* m_panel;
    bool m_current = false;
    int m_driftCount = 0;
    // The view, a child of the window, dies after the model and meanwhile sees it empty.
    StructureTreeModel m_model{StructureTreeModel::NamesAndValues};
};

}  // namespace jsonvelmora
