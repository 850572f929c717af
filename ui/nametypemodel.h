#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <string_view>
#include <vector>

class TJSONTreeTag;

// The name and type grid over the wizard model's editingTags: one row per tag,
// four columns read from the tag itself. Edits do not go through setData: the
// window writes them into the tag and then calls TagChanged.
class NameTypeModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { JsonName, GeneratedName, GeneratedType, StorageType, ColumnCount };
    // The entries a type column offers (a QStringList, empty when the tag has none).
    static constexpr int ChoicesRole = Qt::UserRole;

    explicit NameTypeModel(QObject* parent = nullptr);

    // The key by which the window tells which tag field a column edits.
    static std::string_view ColumnKey(int column);

    // Shows these tags from now on; null shows none. The list is not owned.
    void Bind(const std::vector<TJSONTreeTag*>* tags);
    // Inside one model reset, runs change, which may refill or empty the bound list.
    void Reload(const std::function<void()>& change);
    TJSONTreeTag* TagAt(const QModelIndex& index) const;
    // The tag of this cell's row was written: its cells are shown anew.
    void TagChanged(const QModelIndex& cell);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList Choices(const TJSONTreeTag& tag, int column) const;

    const std::vector<TJSONTreeTag*>* m_tags = nullptr;
};
