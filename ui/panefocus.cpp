/*
 * Moves the keyboard focus from one group of controls to the next. focusNextPane finds the pane
 * holding the focus with paneHas, then goes round from there until paneEntry yields a widget to
 * focus; if no pane does, the focus stays where it is.
 */
#include "panefocus.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace jsonvelmora {

namespace {

QWidget* paneEntry(const std::vector<QWidget*>& pane)
{
    for (QWidget* widget : pane) {
        // A frame of controls is entered at its first one.
        QList<QWidget*> candidates{widget};
        candidates += widget->findChildren<QWidget*>();
        for (QWidget* candidate : candidates) {
            if ((candidate->focusPolicy() & Qt::TabFocus) && candidate->isVisible() && candidate->isEnabled())
                return candidate;
        }
    }
    return nullptr;
}

bool paneHas(const std::vector<QWidget*>& pane, const QWidget* focus)
{
    return std::any_of(pane.begin(), pane.end(),
                       [focus](const QWidget* widget) { return widget == focus || widget->isAncestorOf(focus); });
}

}  // namespace

void focusNextPane(const Panes& all, bool forward)
{
    const auto count = static_cast<int>(all.size());
    const QWidget* focus = QApplication::focusWidget();
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (paneHas(all[static_cast<std::size_t>(i)], focus))
            at = i;
    }
    // With the focus in no pane, the first step forward lands on pane 0 and the first step back on
    // the last.
    if (at < 0)
        at = forward ? -1 : count;
    // Around, over the panes that have nothing to take the focus now.
    for (int step = 1; step <= count; ++step) {
        // In C++ % keeps the dividend's sign, hence the added count: back from pane 0 of 3, -1 % 3
        // is -1, and (-1 + 3) % 3 is 2.
        const int next = ((at + (forward ? step : -step)) % count + count) % count;
        if (QWidget* entry = paneEntry(all[static_cast<std::size_t>(next)])) {
            entry->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

}  // namespace jsonvelmora
