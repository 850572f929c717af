#include "namingstep.h"

#include "editingtags.h"
#include "fieldtext.h"
#include "guardedwork.h"
#include "hazardsummary.h"
#include "messageline.h"
#include "named.h"
#include "nametypedelegate.h"
#include "nametypegrid.h"
#include "namingpanel.h"
#include "objectnames.h"
#include "projectdocument.h"
#include "qtstring.h"
#include "structureview.h"
#include "styledialog.h"
#include "textrefusal.h"

#include "json/valuekind.h"
#include "objc/codeoptions.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace jsonvelmora {

namespace {

// The first few stale edits, "/statuses/0/geo (type), …", as the line above the grid names them.
QString staleList(const std::vector<StaleEdit>& stale)
{
    constexpr std::size_t kNamed = 3;
    QStringList named;
    for (std::size_t i = 0; i < stale.size() && i < kNamed; ++i)
        named.append(NamingStep::tr("%1 (%2)").arg(toQString(stale[i].pointer), fieldText(stale[i].field)));
    const QString separator = NamingStep::tr(", ");
    return named.join(separator) + (stale.size() > kNamed ? separator + QStringLiteral("\u2026") : QString());
}

}  // namespace

NamingStep::NamingStep(ProjectDocument& document, const WindowDialogs& dialogs, QWidget* panelParent)
    : m_document(document),
      m_dialogs(dialogs),
      m_panel(new NamingPanel(panelParent))
{
    NameTypeGrid* grid = m_panel->grid;
    m_panel->tree->setModel(&m_chosenModel);
    grid->setModel(&m_nameTypeModel);
    grid->setItemDelegate(new NameTypeDelegate(grid));
    connect(m_panel->tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &NamingStep::showSelectedMembers);
    connect(m_panel->itemClassField, &QLineEdit::editingFinished, this, &NamingStep::renameItemClass);
    connect(&m_nameTypeModel, &NameTypeModel::refused, this, &NamingStep::failed);
    connect(&m_nameTypeModel, &NameTypeModel::textRequested, this,
            [this](int row, TagField field, const std::string& text) {
                guarded([this, row, field, &text] {
                    if (const StructureNode* node = rowNode(row))
                        m_document.requestText(*node, field, text);
                });
            });
    connect(m_panel->dropStaleEditsButton, &QPushButton::clicked, this,
            [this] { guarded([this] { dropStaleEdits(); }); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this, &NamingStep::showFixMenu);
    connect(m_panel->fixAllButton, &QPushButton::clicked, this, [this] { guarded([this] { fixAll(); }); });
    connect(m_panel->styleButton, &QPushButton::clicked, this, [this] { guarded([this] { applyStyle(); }); });
    // One click on an editable cell opens its editor, also on the cell that is already current.
    connect(grid, &QAbstractItemView::clicked, grid, [grid](const QModelIndex& cell) {
        if (cell.flags() & Qt::ItemIsEditable)
            grid->edit(cell);
    });
    m_panel->offerItemClassField(false);
}

// The views let go of the tags before the conversion frees them.
NamingStep::~NamingStep()
{
    m_nameTypeModel.setRows({});
    m_chosenModel.clear();
}

void NamingStep::guarded(const std::function<void()>& work)
{
    runGuarded(work, [this](const QString& reason) { emit failed(reason); });
}

// The chosen object's (or array's) tree, with the defaults of every node filled.
void NamingStep::show()
{
    m_panel->tree->showTree(m_chosenModel, m_document.conversion().chosenTree());
    // Once the step's page is laid out: before, the splitter may not have its width.
    QMetaObject::invokeMethod(
        m_panel, [panel = m_panel] { panel->fitTreeSide(); }, Qt::QueuedConnection);
    checkHazards();
    showStaleEdits();
    showKeptMembers();
}

void NamingStep::showKeptMembers()
{
    const std::optional<std::string>& kept = m_document.keptMembersOf();
    const StructureNode* node = kept ? m_document.conversion().chosenNode(*kept) : nullptr;
    if (node == nullptr)
        node = m_document.conversion().root();
    if (node != nullptr)
        m_panel->tree->setCurrentIndex(m_chosenModel.indexOf(node));
}

void NamingStep::leave()
{
    if (m_editingNode != nullptr)
        m_document.keepMembersOf(m_document.conversion().pointerOf(*m_editingNode));
    m_chosenModel.clear();
    m_editingNode = nullptr;
    m_panel->itemClassField->clear();
    m_panel->itemClassBar->show();
    m_panel->offerItemClassField(false);
    forgetHazards();
    m_nameTypeModel.setRows({});
    m_editingTags.clear();
}

void NamingStep::clear()
{
    m_chosenModel.clear();
    m_nameTypeModel.setRows({});
    m_editingTags.clear();
    m_editingNode = nullptr;
}

void NamingStep::showSelectedMembers()
{
    const StructureNode* node = m_chosenModel.nodeAt(m_panel->tree->selectedIndex());
    if (node == nullptr || !m_current)
        return;
    guarded([this, node] {
        m_editingNode = node;
        m_editingTags = editingTagsOf(*node);
        m_nameTypeModel.setRows(m_editingTags);
        buildNameTypeEditor();
    });
}

void NamingStep::buildNameTypeEditor()
{
    QLineEdit* itemClassField = m_panel->itemClassField;
    itemClassField->clear();
    m_panel->itemClassBar->hide();
    m_panel->offerItemClassField(false);
    const std::vector<JsonTreeTag*>& tags = m_editingTags;
    if (tags.size() >= 2 && valueKindOf(tags.front()->value) == JsonValueKind::Array) {
        m_panel->itemClassBar->show();
        m_panel->offerItemClassField(true);
        itemClassField->setText(toQString(tags.front()->arrayItemType));
    }
}

const StructureNode* NamingStep::rowNode(int row) const
{
    if (m_editingNode == nullptr || row < 0 || row > m_editingNode->childrenCount())
        return nullptr;
    return row == 0 ? m_editingNode : m_editingNode->child(row - 1);
}

void NamingStep::renameItemClass()
{
    const StructureNode* node = rowNode(0);
    QLineEdit* field = m_panel->itemClassField;
    const std::string text = toStdString(field->text());
    if (node == nullptr || !node->tag->isArrayOfObjects() || node->tag->arrayItemType == text)
        return;
    // The name goes into the code as it is: a text that is no name is refused, and the field shows the class again.
    if (const std::optional<TextProblem> problem = checkText(TextRole::ItemClass, text)) {
        emit failed(textRefusal(TextRole::ItemClass, field->text(), *problem));
        field->setText(toQString(node->tag->arrayItemType));
        return;
    }
    guarded([this, node, &text] { m_document.requestText(*node, TagField::ItemClass, text); });
}

void NamingStep::pushEdits(const QString& text, std::vector<EditChange> changes,
                           const std::optional<FixNaming>& fixNaming)
{
    if (!m_document.pushEdits(text, std::move(changes), fixNaming))
        checkHazards();
}

void NamingStep::showEdits()
{
    if (m_editingNode != nullptr && m_editingNode->tag->isArrayOfObjects())
        m_panel->itemClassField->setText(toQString(m_editingNode->tag->arrayItemType));
    checkHazards();
    showStaleEdits();
}

void NamingStep::checkHazards()
{
    if (!hasTree()) {
        forgetHazards();
        return;
    }
    m_hazardsFormats = m_document.conversion().codeOptions();
    auto report = std::make_shared<const HazardReport>(m_document.conversion().hazards());
    m_nameTypeModel.setHazards(report);
    m_chosenModel.setMarked([report](const StructureNode* node) { return report->needsAttention(node); });
    m_panel->tree->viewport()->update();
    m_panel->hazardSummary->setText(hazardSummary(report->counts()));
    m_panel->fixAllButton->setEnabled(!report->empty());
}

// The check after the last edit holds while the options stay; few options
// change what is a hazard (kCodeOptions says which).
const HazardReport* NamingStep::checkedHazards()
{
    if (m_nameTypeModel.hazards() == nullptr ||
        !sameHazardOptions(m_hazardsFormats, m_document.conversion().codeOptions()))
        checkHazards();
    return m_nameTypeModel.hazards();
}

void NamingStep::forgetHazards()
{
    m_nameTypeModel.setHazards(nullptr);
    m_chosenModel.setMarked({});
    m_panel->hazardSummary->clear();
    m_panel->fixAllButton->setEnabled(false);
}

void NamingStep::showStaleEdits()
{
    const std::vector<StaleEdit> stale = m_document.conversion().staleEdits();
    MessageLine* line = m_panel->staleEditsLine;
    line->setVisible(!stale.empty());
    m_panel->dropStaleEditsButton->setVisible(!stale.empty());
    if (stale.empty())
        return;
    line->setText(tr("%n edit(s) no longer apply: %1", nullptr, static_cast<int>(stale.size())).arg(staleList(stale)));
}

// Dropped as one step, which can be undone like any edit.
void NamingStep::dropStaleEdits()
{
    const Conversion& conversion = m_document.conversion();
    std::vector<EditChange> changes;
    for (StaleEdit& edit : conversion.staleEdits()) {
        std::optional<std::string> before = conversion.edits().find(edit.pointer, edit.field);
        changes.push_back({std::move(edit.pointer), edit.field, std::move(before), std::nullopt});
    }
    pushEdits(tr("Drop Edits"), std::move(changes));
}

// A cell that needs attention offers its own fix.
void NamingStep::showFixMenu(const QPoint& position)
{
    QTableView* grid = m_panel->grid;
    const QModelIndex cell = grid->indexAt(position);
    const Hazard* hazard = m_nameTypeModel.hazardAt(cell);
    const StructureNode* node = rowNode(cell.row());
    if (hazard == nullptr || hazard->fix.empty() || !(cell.flags() & Qt::ItemIsEditable) || node == nullptr)
        return;
    QMenu menu(grid);
    named(&menu, ObjectName::fixMenu);
    QAction* fix = menu.addAction(tr("Fix: %1").arg(toQString(hazard->fix)));
    fix->setToolTip(toQString(hazard->reason));
    const TagField field = NameTypeModel::columnField(cell.column());
    connect(fix, &QAction::triggered, this, [this, node, field, text = hazard->fix] {
        guarded([this, node, field, &text] { m_document.requestText(*node, field, text, tr("Fix")); });
    });
    menu.exec(grid->viewport()->mapToGlobal(position));
}

// Every suggested fix in one step; the user can change any of it afterwards,
// or undo it whole.
void NamingStep::fixAll()
{
    if (!hasTree())
        return;
    pushEdits(tr("Fix all"), m_document.conversion().applyFixes());
}

// The dialog counts what the style would change as the user chooses; the
// changes are one step, which the user can undo whole.
void NamingStep::applyStyle()
{
    if (!m_current || !hasTree())
        return;
    // A cell being edited is kept first, as an edit the style then keeps.
    commitOpenCell();
    const Conversion& conversion = m_document.conversion();
    const auto preview = [&conversion](const NamingStyle& style) {
        Message why;
        const std::optional<std::vector<EditChange>> changes = conversion.styleChanges(style, why);
        if (!changes)
            return toQString(why);
        int names = 0;
        int storage = 0;
        for (const EditChange& change : *changes)
            ++(change.field == TagField::Storage ? storage : names);
        return stylePreviewText(names, storage);
    };
    const std::optional<NamingStyle> style =
        m_dialogs.askForStyle(m_panel->window(), m_document.namingStyle(), preview);
    if (!style)
        return;
    m_document.setNamingStyle(*style);
    Message why;
    std::optional<std::vector<EditChange>> changes = conversion.styleChanges(*style, why);
    if (!changes) {
        emit failed(toQString(why));
        return;
    }
    // From the style on, Fix all names in it too; undoing the style undoes that.
    pushEdits(tr("Style"), std::move(*changes), fixNamingOf(*style));
}

void NamingStep::commitOpenCell()
{
    QWidget* grid = m_panel->grid;
    if (grid->isAncestorOf(QApplication::focusWidget()))
        grid->setFocus();
}

}  // namespace jsonvelmora
