/*
 * Builds one translated sentence from counts per kind, leaving out the kinds that count zero and
 * joining the others with commas and a final "and".
 */
#include "hazardsummary.h"

#include <QCoreApplication>
#include <QStringList>

namespace jsonvelmora {

namespace {

QString translated(const char* text, std::size_t count = 0)
{
    // The count replaces %n and picks the plural form; texts without %n are looked up with the
    // default 0.
    return QCoreApplication::translate("HazardSummary", text, nullptr, static_cast<int>(count));
}

}  // namespace

// "7 names and 2 types need attention", or that nothing does.
QString hazardSummary(const HazardCounts& counts)
{
    const std::pair<std::size_t, const char*> parts[] = {
        {counts.names, QT_TRANSLATE_N_NOOP("HazardSummary", "%n name(s)")},
        {counts.types, QT_TRANSLATE_N_NOOP("HazardSummary", "%n type(s)")},
        {counts.storage, QT_TRANSLATE_N_NOOP("HazardSummary", "%n storage attribute(s)")},
        {counts.itemClasses, QT_TRANSLATE_N_NOOP("HazardSummary", "%n item class(es)")},
        {counts.nodes, QT_TRANSLATE_N_NOOP("HazardSummary", "%n member(s)")}};
    QStringList said;
    for (const auto& [count, what] : parts) {
        if (count != 0)
            said.append(translated(what, count));
    }
    if (said.isEmpty())
        return translated(
            QT_TRANSLATE_NOOP("HazardSummary", "Nothing needs attention: the code will compile as it stands"));
    // The last part is held back to follow "and": counts of 7, 2 and 1 join as first, second and
    // third.
    QString text = said.takeLast();
    if (!said.isEmpty())
        text = translated(QT_TRANSLATE_NOOP("HazardSummary", "%1 and %2"))
                   .arg(said.join(translated(QT_TRANSLATE_NOOP("HazardSummary", ", "))), text);
    // The total is not printed; it only picks the plural form of the verb.
    return translated(QT_TRANSLATE_N_NOOP("HazardSummary", "%1 need(s) attention"), counts.total()).arg(text);
}

}  // namespace jsonvelmora
