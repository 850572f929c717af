/*
 * Composes one style sheet for four frames and the grid, selecting each by object name, so a
 * widget without the matching name keeps its usual look.
 */
#include "stylebook.h"

#include "objectnames.h"

namespace jsonvelmora {

QString styleBook2()
{
    // One arg call fills %1 to %5 in order, so the names below must keep the order of the
    // selectors.
    return QStringLiteral("QFrame#%1, QFrame#%2, QFrame#%3 {"
                          " background-color: #F4F4F4; border-style: solid; border-color: #979797;"
                          " border-width: 1px 1px 0px 1px; }"
                          "QFrame#%4 {"
                          " background-color: #F4F4F4; border: 1px solid #979797; }"
                          "QTableView#%5 { background-color: #F4F4F4; gridline-color: #979797; }")
        .arg(QLatin1String(ObjectName::codeOptionsBar), QLatin1String(ObjectName::itemClassBarPlace),
             QLatin1String(ObjectName::itemClassBar), QLatin1String(ObjectName::gridFrame),
             QLatin1String(ObjectName::nameTypeGrid));
}

}  // namespace jsonvelmora
