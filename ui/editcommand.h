#pragma once

#include "project/conversion.h"

#include <QUndoCommand>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace jsonvelmora {

// One step of the user's edits to undo or redo: a cell, a fix, or Fix all with
// every edit it made. Redo sets each edit's text after, undo its text before;
// `shown` is told after either, to show the tags as they now stand.
class EditCommand : public QUndoCommand {
public:
    EditCommand(const QString& text, std::vector<EditChange> changes, Conversion& conversion,
                std::function<void()> shown);

    // Makes the step also put naming in force for the fixes (Style…); undo
    // gives back the naming in force now.
    void setFixNaming(FixNaming naming);

    void redo() override;
    void undo() override;

private:
    std::vector<EditChange> m_changes;
    std::optional<std::pair<FixNaming, FixNaming>> m_fixNaming;  // before and after
    Conversion& m_conversion;
    std::function<void()> m_shown;
};

}  // namespace jsonvelmora
