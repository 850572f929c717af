/*
 * Applies a list of tag edits to the conversion, or takes them back, with the fix naming set first
 * and the callback told last.
 */
#include "editcommand.h"

namespace jsonvelmora {

EditCommand::EditCommand(const QString& text, std::vector<EditChange> changes, Conversion& conversion,
                         std::function<void()> shown)
    : QUndoCommand(text),
      m_changes(std::move(changes)),
      m_conversion(conversion),
      m_shown(std::move(shown))
{
}

void EditCommand::setFixNaming(FixNaming naming)
{
    // Reads the naming to go back to at this moment, so call it before redo first runs.
    m_fixNaming.emplace(m_conversion.fixNamingInForce(), std::move(naming));
}

void EditCommand::redo()
{
    if (m_fixNaming)
        m_conversion.setFixNaming(m_fixNaming->second);
    for (const EditChange& change : m_changes)
        m_conversion.setEdit(change.pointer, change.field, change.after);
    m_shown();
}

void EditCommand::undo()
{
    if (m_fixNaming)
        m_conversion.setFixNaming(m_fixNaming->first);
    // Backwards, so that A to B, then B to C on one field ends at A.
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change)
        m_conversion.setEdit(change->pointer, change->field, change->before);
    m_shown();
}

}  // namespace jsonvelmora
