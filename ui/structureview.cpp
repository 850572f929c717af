#include "structureview.h"

#include "named.h"

#include <QTreeView>

QTreeView* NewStructureView(const char* name, QWidget* parent)
{
    auto* view = Named(new QTreeView(parent), name);
    view->setHeaderHidden(true);
    view->setAlternatingRowColors(true);
    view->setUniformRowHeights(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}
