#pragma once

#include <vector>

class QWidget;

namespace jsonvelmora {

// The panes of a step, top to bottom and left to right, each as its controls.
using Panes = std::vector<std::vector<QWidget*>>;

// Puts the focus on the first control of the pane after (or before) the one
// with the focus, around, over the panes that have nothing to take it now. A
// pane is entered at its first control that can take the focus.
void focusNextPane(const Panes& panes, bool forward);

}  // namespace jsonvelmora
