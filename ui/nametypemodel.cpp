#include "nametypemodel.h"

#include "qtstring.h"

#include "model/jsontreetag.h"

#include <array>

namespace {

constexpr std::array<std::string_view, NameTypeModel::ColumnCount> kColumnKeys = {"json_name", "gen_name", "gen_type",
                                                                                  "sto_type"};
constexpr std::array<const char*, NameTypeModel::ColumnCount> kCaptions = {"JSON Name", "Generated Name",
                                                                           "Generated Type", "StorageType"};

QStringList ToQStringList(const LineList* lines)
{
    QStringList list;
    if (lines != nullptr) {
        list.reserve(static_cast<qsizetype>(lines->size()));
        for (const std::string& line : *lines)
            list.append(ToQString(line));
    }
    return list;
}

}  // namespace

NameTypeModel::NameTypeModel(QObject* parent) : QAbstractTableModel(parent)
{
}

std::string_view NameTypeModel::ColumnKey(int column)
{
    return column >= 0 && column < ColumnCount ? kColumnKeys[static_cast<std::size_t>(column)] : std::string_view();
}

void NameTypeModel::Bind(const std::vector<TJSONTreeTag*>* tags)
{
    beginResetModel();
    m_tags = tags;
    endResetModel();
}

void NameTypeModel::Reload(const std::function<void()>& change)
{
    beginResetModel();
    change();
    endResetModel();
}

TJSONTreeTag* NameTypeModel::TagAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || m_tags == nullptr || index.row() >= rowCount())
        return nullptr;
    return (*m_tags)[static_cast<std::size_t>(index.row())];
}

void NameTypeModel::TagChanged(const QModelIndex& cell)
{
    emit dataChanged(index(cell.row(), 0), index(cell.row(), ColumnCount - 1));
}

int NameTypeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || m_tags == nullptr ? 0 : static_cast<int>(m_tags->size());
}

int NameTypeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NameTypeModel::data(const QModelIndex& index, int role) const
{
    const TJSONTreeTag* tag = TagAt(index);
    if (tag == nullptr)
        return {};
    if (role == ChoicesRole)
        return Choices(*tag, index.column());
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case JsonName: return ToQString(tag->Key);
    case GeneratedName: return ToQString(tag->GeneratedName);
    case GeneratedType: return ToQString(tag->GeneratedType);
    case StorageType: return ToQString(tag->StorageType);
    }
    return {};
}

QStringList NameTypeModel::Choices(const TJSONTreeTag& tag, int column) const
{
    if (column == GeneratedType)
        return ToQStringList(tag.GeneratedTypeList.get());
    if (column == StorageType)
        return ToQStringList(tag.StorageTypeList.get());
    return {};
}

QVariant NameTypeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(kCaptions[static_cast<std::size_t>(section)]);
}

Qt::ItemFlags NameTypeModel::flags(const QModelIndex& index) const
{
    if (TagAt(index) == nullptr)
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    return index.column() == JsonName ? shown : shown | Qt::ItemIsEditable;
}
