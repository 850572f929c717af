#pragma once

class QTreeView;
class QWidget;

// A tree view set up to show a structure tree: no header, alternating rows,
// one selected node at a time, no editing, wide enough rows for deep nodes.
QTreeView* NewStructureView(const char* name, QWidget* parent);
