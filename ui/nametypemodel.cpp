/*
 * Serves a list of tag pointers to Qt's views as a flat table and reads the cell texts from the
 * tags whenever data is called, so it keeps no copy that could go stale. Cell access goes through
 * tagAt, which turns an index into a tag or null. A separate hazard report, looked up by tag and
 * field, adds the tint, icon and tooltip. Edits run the other way: setData tests the flags, then
 * the text, and ends in a signal, so a cell shows the tag's old text until the receiver has
 * changed the tag.
 */
#include "nametypemodel.h"

#include "fieldtext.h"
#include "qtstring.h"
#include "textrefusal.h"

#include "objc/classplan.h"
#include "objc/hazardcheck.h"
#include "structure/jsontreetag.h"
#include "structure/presence.h"

#include <QApplication>
#include <QColor>
#include <QStyle>

#include <array>
#include <utility>

namespace jsonvelmora {

namespace {

// The order must match the Column enum, since headerData indexes this array by section. The macro
// just marks the texts for translation; tr looks them up when a header is asked for.
constexpr std::array<const char*, NameTypeModel::ColumnCount> kCaptions = {
    QT_TRANSLATE_NOOP("jsonvelmora::NameTypeModel", "JSON Name"),
    QT_TRANSLATE_NOOP("jsonvelmora::NameTypeModel", "Generated Name"),
    QT_TRANSLATE_NOOP("jsonvelmora::NameTypeModel", "Generated Type"),
    QT_TRANSLATE_NOOP("jsonvelmora::NameTypeModel", "StorageType"),
    QT_TRANSLATE_NOOP("jsonvelmora::NameTypeModel", "Presence"),
    QT_TRANSLATE_NOOP("jsonvelmora::NameTypeModel", "Default"),
    QT_TRANSLATE_NOOP("jsonvelmora::NameTypeModel", "Keys")};

QStringList toQStringList(const LineList* lines)
{
    QStringList list;
    if (lines != nullptr) {
        list.reserve(static_cast<qsizetype>(lines->size()));
        for (const std::string& line : *lines)
            list.append(toQString(line));
    }
    return list;
}

// The field of a tag that a column shows.
HazardField fieldOf(int column)
{
    switch (column) {
    case NameTypeModel::GeneratedName: return HazardField::Name;
    case NameTypeModel::GeneratedType: return HazardField::Type;
    case NameTypeModel::StorageType: return HazardField::Storage;
    // JSON name, presence, default and fallback keys have no case of their own, so these four
    // columns look up the same hazard, the one under Node.
    default: return HazardField::Node;
    }
}

// "reason (fix: name "firstName")", as the converter words a warning.
QString hazardTip(const Hazard& hazard)
{
    if (hazard.fix.empty())
        return toQString(hazard.reason);
    // One arg call with all three texts fills the places in a single pass, so a reason that itself
    // contains "%2" stays as it is.
    return NameTypeModel::tr("%1 (fix: %2 \"%3\")")
        .arg(toQString(hazard.reason), fieldText(hazard.field), toQString(hazard.fix));
}

}  // namespace

NameTypeModel::NameTypeModel(QObject* parent) : QAbstractTableModel(parent) {}

TagField NameTypeModel::columnField(int column)
{
    switch (column) {
    case GeneratedType: return TagField::Type;
    case StorageType: return TagField::Storage;
    case Presence: return TagField::Presence;
    case DefaultValue: return TagField::Default;
    case FallbackKeys: return TagField::FallbackKeys;
    // The JSON name column lands here too, but setData turns it away by its flags before it asks
    // for a field.
    default: return TagField::Name;
    }
}

void NameTypeModel::setRows(std::vector<JsonTreeTag*> rows)
{
    beginResetModel();
    // The rows change between the two reset calls, which tell the views that no earlier index
    // holds. m_hazards stays: hazardAt looks up by tag, not by row, so the same report serves when
    // another node's tags are shown.
    m_rows.swap(rows);
    endResetModel();
}

JsonTreeTag* NameTypeModel::tagAt(const QModelIndex& index) const
{
    // An index kept from before setRows may point past a shorter list: row 5 of 3 rows gives null.
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return nullptr;
    return m_rows[static_cast<std::size_t>(index.row())];
}

void NameTypeModel::setHazards(std::shared_ptr<const HazardReport> hazards)
{
    m_hazards = std::move(hazards);
    // Without rows the last index would be built for row -1 and be invalid. With three rows the
    // range runs from (0, 0) to (2, 6); no roles are named, so text, tint and icon all count as
    // changed.
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

const Hazard* NameTypeModel::hazardAt(const QModelIndex& index) const
{
    const JsonTreeTag* tag = tagAt(index);
    return tag != nullptr && m_hazards ? m_hazards->at(tag, fieldOf(index.column())) : nullptr;
}

bool NameTypeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    JsonTreeTag* tag = tagAt(index);
    if (tag == nullptr || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    std::string text = toStdString(value.toString());
    // Compared before the check, so closing an untouched editor succeeds even where checkText
    // would refuse the text the tag already holds.
    if (data(index, Qt::EditRole).toString() == value.toString())
        return true;  // the same text again is no edit
    // The text goes into the code as it is: it must be a name, a type or storage,
    // a default or a list of keys. Those two are empty unless edited.
    const TagField field = columnField(index.column());
    // Clearing a default skips checkText and asks for an empty text, while clearing a generated
    // name still goes through the check.
    const bool removes = text.empty() && (field == TagField::Default || field == TagField::FallbackKeys);
    const TextRole textRole = roleOf(field);
    if (const std::optional<TextProblem> problem = removes ? std::nullopt : checkText(textRole, text)) {
        emit refused(textRefusal(textRole, value.toString(), *problem));
        return false;
    }
    // The row is sent, not the tag. NamingStep turns it back into a node: row 0 is the chosen
    // node, row 3 its child 2, so setRows must be given the tags in that order.
    emit textRequested(index.row(), field, text);
    return true;
}

int NameTypeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int NameTypeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NameTypeModel::data(const QModelIndex& index, int role) const
{
    const JsonTreeTag* tag = tagAt(index);
    if (tag == nullptr)
        return {};
    if (role == ChoicesRole)
        return choices(*tag, index.column());
    if (role == Qt::ToolTipRole || role == Qt::DecorationRole || role == Qt::BackgroundRole) {
        const Hazard* hazard = hazardAt(index);
        if (hazard == nullptr)
            return {};
        if (role == Qt::ToolTipRole)
            return hazardTip(*hazard);
        if (role == Qt::DecorationRole)
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return QColor(255, 193, 7, 70);  // an amber tint over the cell
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case JsonName: return toQString(tag->key);
    case GeneratedName: return toQString(tag->generatedName);
    case GeneratedType: return toQString(tag->generatedType);
    case StorageType: return toQString(tag->storageType);
    case Presence: return toQString(tag->presence);
    case DefaultValue: return toQString(tag->defaultValue);
    case FallbackKeys: return toQString(tag->fallbackKeys);
    }
    return {};
}

QStringList NameTypeModel::choices(const JsonTreeTag& tag, int column) const
{
    if (column == GeneratedType)
        return toQStringList(tag.generatedTypeList.get());
    if (column == StorageType)
        return toQStringList(tag.storageTypeList.get());
    // The same parentObject test decides in flags whether a presence cell can be edited, so the
    // two must change together.
    if (column == Presence && tag.parentObject)
        return toQStringList(presenceMenu().get());
    return {};
}

QVariant NameTypeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
        switch (section) {
        case Presence: return tr("Required: every object read has the member, not null; optional: it may be missing");
        case DefaultValue: return tr("The JSON value the member takes when its key is missing or null");
        case FallbackKeys:
            return tr("Fallback keys: the other keys the member is read from, in order, when its own is missing");
        default: break;
        }
    }
    // The range is checked before section becomes an unsigned array index. Tooltip requests for
    // columns without a tip also end here, in the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return tr(kCaptions[static_cast<std::size_t>(section)]);
}

Qt::ItemFlags NameTypeModel::flags(const QModelIndex& index) const
{
    // This early return lets the lines below dereference tagAt(index) without another null check.
    if (tagAt(index) == nullptr)
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // A member with a class of its own takes no default; only a member has a presence.
    const bool fixed = index.column() == JsonName || (index.column() == DefaultValue && getsClass(*tagAt(index))) ||
                       (index.column() == Presence && !tagAt(index)->parentObject);
    // setData tests this flag as well, so a fixed cell turns away text from any caller, not just
    // from the grid's editors.
    return fixed ? shown : shown | Qt::ItemIsEditable;
}

}  // namespace jsonvelmora
