// The naming step's edits: cells, the item class field, fixes and Fix all,
// each an undoable command on the conversion's edits; the hazards and the
// edits that no longer apply, shown as the tags stand.
#include "wizardwindow.h"

#include "editcommand.h"
#include "fieldtext.h"
#include "hazardsummary.h"
#include "messageline.h"
#include "named.h"
#include "nametypegrid.h"
#include "namingpanel.h"
#include "objectnames.h"
#include "qtstring.h"
#include "structureview.h"
#include "styledialog.h"
#include "textrefusal.h"

#include "json/valuekind.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>

namespace jsonvelmora {

namespace {

// "Edit Name", "Edit Item Class": how the Edit menu names an edit of the field.
QString editText(TagField field)
{
    constexpr const char* texts[] = {QT_TRANSLATE_NOOP("jsonvelmora::WizardWindow", "Edit Name"),
                                     QT_TRANSLATE_NOOP("jsonvelmora::WizardWindow", "Edit Type"),
                                     QT_TRANSLATE_NOOP("jsonvelmora::WizardWindow", "Edit Storage"),
                                     QT_TRANSLATE_NOOP("jsonvelmora::WizardWindow", "Edit Item Class")};
    return QCoreApplication::translate("jsonvelmora::WizardWindow", texts[static_cast<int>(field)]);
}

// The first few stale edits, "/statuses/0/geo (type), …", as the line above the grid names them.
QString staleList(const std::vector<StaleEdit>& stale)
{
    constexpr std::size_t kNamed = 3;
    QStringList named;
    for (std::size_t i = 0; i < stale.size() && i < kNamed; ++i)
        named.append(WizardWindow::tr("%1 (%2)").arg(toQString(stale[i].pointer), fieldText(stale[i].field)));
    const QString separator = WizardWindow::tr(", ");
    return named.join(separator) + (stale.size() > kNamed ? separator + QStringLiteral("\u2026") : QString());
}

}  // namespace

void WizardWindow::setUpEditMenu(QMenu* edit)
{
    edit->setToolTipsVisible(true);
    m_undoAction = named(edit->addAction(tr("&Undo"), m_undoStack, &QUndoStack::undo), ObjectName::undoAction);
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = named(edit->addAction(tr("&Redo"), m_undoStack, &QUndoStack::redo), ObjectName::redoAction);
    m_redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m_undoAction->setToolTip(tr("Take back the last edit of a name, type, storage or item class"));
    m_redoAction->setToolTip(tr("Make again the edit last taken back"));
    // The texts name the step, as Qt's own undo actions do ("Undo Fix all").
    const auto update = [this] {
        const bool edits = m_step == WizardStep::Naming || m_step == WizardStep::Code;
        m_undoAction->setText(m_undoStack->canUndo() ? tr("&Undo %1").arg(m_undoStack->undoText()) : tr("&Undo"));
        m_redoAction->setText(m_undoStack->canRedo() ? tr("&Redo %1").arg(m_undoStack->redoText()) : tr("&Redo"));
        m_undoAction->setEnabled(edits && m_undoStack->canUndo());
        m_redoAction->setEnabled(edits && m_undoStack->canRedo());
    };
    connect(m_undoStack, &QUndoStack::indexChanged, this, update);
    connect(m_undoStack, &QUndoStack::cleanChanged, this, update);
    update();
    edit->addSeparator();
    m_styleAction = named(edit->addAction(tr("&Style\u2026"), this, [this] { guarded([this] { applyStyle(); }); }),
                          ObjectName::styleAction);
    m_styleAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y));
    m_styleAction->setToolTip(tr("Name every property and class in the project's style, in one step"));
    edit->addSeparator();
    setUpFindActions(edit);
}

// The grid's rows follow m_editingTags by themselves, and its columns fit them;
// this sets up the bar for the item class of an array of objects.
void WizardWindow::buildNameTypeEditor()
{
    QLineEdit* itemClassField = m_namingPanel->itemClassField;
    itemClassField->clear();
    m_namingPanel->itemClassBar->hide();
    m_namingPanel->offerItemClassField(false);
    const std::vector<JsonTreeTag*>& tags = m_editingTags;
    if (tags.size() >= 2 && valueKindOf(tags.front()->value) == JsonValueKind::Array) {
        m_namingPanel->itemClassBar->show();
        m_namingPanel->offerItemClassField(true);
        itemClassField->setText(toQString(tags.front()->arrayItemType));
    }
}

const StructureNode* WizardWindow::rowNode(int row) const
{
    if (m_editingNode == nullptr || row < 0 || row > m_editingNode->childrenCount())
        return nullptr;
    return row == 0 ? m_editingNode : m_editingNode->child(row - 1);
}

void WizardWindow::requestText(const StructureNode& node, TagField field, const std::string& text, const QString& label)
{
    if (std::optional<EditChange> change = m_conversion->requestText(node, field, text))
        pushEdits(label.isEmpty() ? editText(field) : label, {std::move(*change)});
    else
        showEdits();
}

void WizardWindow::renameItemClass()
{
    const StructureNode* node = rowNode(0);
    QLineEdit* field = m_namingPanel->itemClassField;
    const std::string text = toStdString(field->text());
    if (node == nullptr || !node->tag->isArrayOfObjects() || node->tag->arrayItemType == text)
        return;
    // The name goes into the code as it is: a text that is no name is refused, and the field shows the class again.
    if (const std::optional<TextProblem> problem = checkText(TextRole::ItemClass, text)) {
        showFailure(textRefusal(TextRole::ItemClass, field->text(), *problem));
        field->setText(toQString(node->tag->arrayItemType));
        return;
    }
    guarded([this, node, &text] { requestText(*node, TagField::ItemClass, text); });
}

void WizardWindow::pushEdits(const QString& text, std::vector<EditChange> changes,
                             const std::optional<FixNaming>& fixNaming)
{
    // A text refused before is no longer the news.
    m_failureLine->hide();
    if (changes.empty()) {
        if (fixNaming)
            m_conversion->setFixNaming(*fixNaming);
        checkHazards();
        return;
    }
    auto* command = new EditCommand(text, std::move(changes), *m_conversion, [this] { showEdits(); });
    if (fixNaming)
        command->setFixNaming(*fixNaming);
    // Pushing does the edits (again, for a cell that shows its new text already).
    m_undoStack->push(command);
}

void WizardWindow::showEdits()
{
    if (m_editingNode != nullptr && m_editingNode->tag->isArrayOfObjects())
        m_namingPanel->itemClassField->setText(toQString(m_editingNode->tag->arrayItemType));
    checkHazards();
    showStaleEdits();
    if (m_step == WizardStep::Code)
        generateCode();
    showTitle();
}

void WizardWindow::checkHazards()
{
    const StructureTree& tree = m_chosenModel.tree();
    if (tree.count() == 0) {
        forgetHazards();
        return;
    }
    const CodeFormats formats = codeOptions();
    m_hazardsFormats = formats;
    m_conversion->setCodeOptions(formats);
    auto report = std::make_shared<const HazardReport>(m_conversion->hazards());
    m_nameTypeModel.setHazards(report);
    m_chosenModel.setMarked([report](const StructureNode* node) { return report->needsAttention(node); });
    m_namingPanel->tree->viewport()->update();
    m_namingPanel->hazardSummary->setText(hazardSummary(report->counts()));
    m_namingPanel->fixAllButton->setEnabled(!report->empty());
}

void WizardWindow::forgetHazards()
{
    m_nameTypeModel.setHazards(nullptr);
    m_chosenModel.setMarked({});
    m_namingPanel->hazardSummary->clear();
    m_namingPanel->fixAllButton->setEnabled(false);
}

void WizardWindow::showStaleEdits()
{
    const std::vector<StaleEdit> stale = m_conversion->staleEdits();
    MessageLine* line = m_namingPanel->staleEditsLine;
    line->setVisible(!stale.empty());
    m_namingPanel->dropStaleEditsButton->setVisible(!stale.empty());
    if (stale.empty())
        return;
    line->setText(tr("%n edit(s) no longer apply: %1", nullptr, static_cast<int>(stale.size())).arg(staleList(stale)));
}

// Dropped as one step, which can be undone like any edit.
void WizardWindow::dropStaleEdits()
{
    std::vector<EditChange> changes;
    for (StaleEdit& edit : m_conversion->staleEdits()) {
        std::optional<std::string> before = m_conversion->edits().find(edit.pointer, edit.field);
        changes.push_back({std::move(edit.pointer), edit.field, std::move(before), std::nullopt});
    }
    pushEdits(tr("Drop Edits"), std::move(changes));
}

// A cell that needs attention offers its own fix.
void WizardWindow::showFixMenu(const QPoint& position)
{
    QTableView* grid = m_namingPanel->grid;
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
        guarded([this, node, field, &text] { requestText(*node, field, text, tr("Fix")); });
    });
    menu.exec(grid->viewport()->mapToGlobal(position));
}

// Every suggested fix in one step; the user can change any of it afterwards,
// or undo it whole.
void WizardWindow::fixAll()
{
    if (m_chosenModel.tree().count() == 0)
        return;
    m_conversion->setCodeOptions(codeOptions());
    pushEdits(tr("Fix all"), m_conversion->applyFixes());
}

// The dialog counts what the style would change as the user chooses; the
// changes are one step, which the user can undo whole.
void WizardWindow::applyStyle()
{
    if (m_step != WizardStep::Naming || m_chosenModel.tree().count() == 0)
        return;
    // A cell being edited is kept first, as an edit the style then keeps.
    commitOpenCell();
    const auto preview = [this](const NamingStyle& style) {
        Message why;
        const std::optional<std::vector<EditChange>> changes = m_conversion->styleChanges(style, why);
        if (!changes)
            return toQString(why);
        int names = 0;
        int storage = 0;
        for (const EditChange& change : *changes)
            ++(change.field == TagField::Storage ? storage : names);
        return stylePreviewText(names, storage);
    };
    const std::optional<NamingStyle> style = dialogs.askForStyle(this, m_namingStyle, preview);
    if (!style)
        return;
    m_namingStyle = *style;
    Message why;
    std::optional<std::vector<EditChange>> changes = m_conversion->styleChanges(*style, why);
    if (!changes) {
        showFailure(toQString(why));
        return;
    }
    // From the style on, Fix all names in it too; undoing the style undoes that.
    pushEdits(tr("Style"), std::move(*changes), fixNamingOf(*style));
}

}  // namespace jsonvelmora
