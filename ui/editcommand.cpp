#include "editcommand.h"

EditCommand::EditCommand(const QString& text, std::vector<EditChange> changes, Conversion& conversion,
                         std::function<void()> shown)
    : QUndoCommand(text),
      m_changes(std::move(changes)),
      m_conversion(conversion),
      m_shown(std::move(shown))
{
}

void EditCommand::redo()
{
    for (const EditChange& change : m_changes)
        m_conversion.SetEdit(change.pointer, change.field, change.after);
    m_shown();
}

void EditCommand::undo()
{
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change)
        m_conversion.SetEdit(change->pointer, change->field, change->before);
    m_shown();
}
