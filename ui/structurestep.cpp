/*
 * Connects the structure tree on the panel with the project document. After a parse, showParse
 * gives the tree to the model and selects the root kept from before; a selection then passes
 * through chooseRoot, which records the node as candidate and reports whether the wizard may go
 * on. Before the next parse, clear must run, because the model and the candidate point at nodes
 * that the conversion owns. What survives between the two is the textual pointer of the candidate.
 */
#include "structurestep.h"

#include "messageline.h"
#include "projectdocument.h"
#include "qtstring.h"
#include "structurepanel.h"
#include "structureview.h"

#include "project/structurerecord.h"
#include "structure/nodepointer.h"
#include "structure/rootchoice.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace jsonvelmora {

StructureStep::StructureStep(ProjectDocument& document, QWidget* panelParent)
    : m_document(document),
      m_panel(new StructurePanel(panelParent))
{
    StructureView* tree = m_panel->tree;
    tree->setModel(&m_model);
    // This must follow setModel, which gives the view a new selection model; a connection made
    // earlier would listen to the old one.
    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, &StructureStep::chooseRoot);
    connect(m_panel->expandButton, &QPushButton::clicked, tree, &StructureView::expandAllLevels);
    connect(m_panel->collapseButton, &QPushButton::clicked, tree, &QTreeView::collapseAll);
    // Expand and Collapse have nothing to act on while the tree is empty.
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] {
        const bool filled = m_model.rowCount() > 0;
        m_panel->expandButton->setEnabled(filled);
        m_panel->collapseButton->setEnabled(filled);
    });
    connect(m_panel->allItemsBox, &QCheckBox::toggled, this, &StructureStep::allItemsToggled);
}

// The view lets go of the tags before the conversion frees them.
StructureStep::~StructureStep()
{
    m_model.clear();
}

bool StructureStep::canGoOn() const
{
    // Only a chosen object or array of objects can become the root class.
    const StructureNode* candidate = m_document.rootCandidate();
    return candidate != nullptr && canBeRoot(*candidate->tag);
}

void StructureStep::clear()
{
    // The pointer is built from the node itself, so it has to be taken before the candidate is
    // forgotten and the tree freed. Without a candidate, the pointer kept earlier stays.
    if (const StructureNode* candidate = m_document.rootCandidate())
        m_document.keepRoot(nodePointer(*candidate));
    m_model.clear();
    m_document.forgetRootCandidate();
    m_panel->rootHint->hide();
    m_panel->driftLine->hide();
}

// A rejected text leaves the tree empty; the line above it says why.
void StructureStep::showParse()
{
    const Conversion& conversion = m_document.conversion();
    QLabel* reason = m_panel->parseFailureLine;
    if (const std::optional<ParseError>& fault = conversion.parseFault()) {
        reason->setText(ProjectDocument::parseFaultText(*fault));
        reason->show();
    } else {
        reason->hide();
    }
    // A conversion may have no fault and yet hold no parsed text; then the old reason is hidden
    // and the tree is left alone.
    if (!conversion.parsed())
        return;
    m_panel->tree->showTree(m_model, &conversion.preview());
    // Only after showTree does the model hold the nodes whose indexes this needs.
    chooseKeptRoot();
}

void StructureStep::chooseKeptRoot()
{
    const std::optional<std::string>& kept = m_document.keptRoot();
    Message why;
    // The new text may no longer have the kept node. That is no error for the user, so the message
    // in why is dropped and nothing is selected.
    const StructureNode* root = kept ? m_document.conversion().findNode(*kept, why) : nullptr;
    if (root == nullptr)
        return;
    QTreeView* tree = m_panel->tree;
    // Making the index current also selects it, which calls chooseRoot. There the node becomes the
    // candidate only while this step is the current one.
    tree->setCurrentIndex(m_model.indexOf(root));
    tree->scrollTo(tree->currentIndex());
}

void StructureStep::chooseRoot()
{
    // An emptied selection gives a null node and leaves the candidate as it was.
    const StructureNode* node = m_model.nodeAt(m_panel->tree->selectedIndex());
    if (node == nullptr || !m_current)
        return;
    m_document.chooseRootCandidate(node);
    // A node that cannot be the root is still recorded as candidate; canGoOn and this signal are
    // what hold the user back.
    emit canGoOnChanged(canBeRoot(*node->tag));
    // Next alone would not say why it stays off.
    QLabel* hint = m_panel->rootHint;
    if (const std::optional<Message> refusal = rootRefusal(*node)) {
        hint->setText(tr("%1; choose an object or an array of objects.").arg(toQString(*refusal)));
        hint->show();
    } else {
        hint->hide();
    }
}

void StructureStep::showDrift(const StructureRecord& saved)
{
    const std::vector<Message> changes = structureDrift(saved, recordStructure(m_document.conversion().preview()));
    MessageLine* line = m_panel->driftLine;
    line->setVisible(!changes.empty());
    if (changes.empty())
        return;
    // Reached only when there are changes; after an empty comparison the old count remains, and
    // drifted is what tells whether it counts.
    m_driftCount = static_cast<int>(changes.size());
    // The line names the first few; its tooltip lists up to a screenful.
    constexpr std::size_t kNamed = 3;
    constexpr std::size_t kListed = 40;
    QStringList named;
    QStringList listed;
    // With 50 changes, the line names 3 and adds "and 47 more", while the tooltip lists 40 and
    // ends with an ellipsis.
    for (std::size_t i = 0; i < changes.size() && i < kListed; ++i) {
        (i < kNamed ? named : listed).append(toQString(changes[i]));
    }
    QString text = tr("The structure changed since the project was saved: %1").arg(named.join(tr("; ")));
    if (changes.size() > kNamed)
        text += tr("; and %n more", nullptr, static_cast<int>(changes.size() - kNamed));
    line->setText(text);
    line->setToolTip((named + listed).join(u'\n') +
                     (changes.size() > kListed ? QStringLiteral("\n\u2026") : QString()));
}

bool StructureStep::drifted() const
{
    // isHidden asks only about the line's own state. isVisible would also be false whenever the
    // panel around it is not shown, as on another step.
    return !m_panel->driftLine->isHidden();
}

QString StructureStep::driftNote() const
{
    return tr("The structure changed since the project was saved (%n change(s)); the Structure step lists them.",
              nullptr, m_driftCount);
}

QString StructureStep::driftList() const
{
    return m_panel->driftLine->toolTip();
}

void StructureStep::showAllItems(bool checked)
{
    QCheckBox* box = m_panel->allItemsBox;
    // Without the blocker, setChecked would emit toggled and so allItemsToggled, as if the user
    // had asked for the document to be read again.
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
    m_document.conversion().setAllItems(checked);
}

}  // namespace jsonvelmora
