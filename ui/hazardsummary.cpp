#include "hazardsummary.h"

#include <QStringList>

// "7 names and 2 types need attention", or that nothing does.
QString HazardSummary(const HazardCounts& counts)
{
    const std::pair<std::size_t, const char*> parts[] = {{counts.names, "name"},
                                                         {counts.types, "type"},
                                                         {counts.storage, "storage attribute"},
                                                         {counts.itemClasses, "item class"},
                                                         {counts.nodes, "member"}};
    QStringList said;
    for (const auto& [count, what] : parts) {
        if (count == 0)
            continue;
        QString part = QString::number(count) + QLatin1Char(' ') + QLatin1String(what);
        if (count > 1)
            part += QLatin1String(part.endsWith(QLatin1String("class")) ? "es" : "s");
        said.append(part);
    }
    if (said.isEmpty())
        return QStringLiteral("Nothing needs attention: the code will compile as it stands");
    QString text = said.takeLast();
    if (!said.isEmpty())
        text = said.join(QStringLiteral(", ")) + QStringLiteral(" and ") + text;
    return text + (counts.total() == 1 ? QStringLiteral(" needs attention") : QStringLiteral(" need attention"));
}
