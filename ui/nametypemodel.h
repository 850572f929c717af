#pragma once

#include "structure/tagfield.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jsonvelmora {

class HazardReport;
struct Hazard;
class JsonTreeTag;

// The name and type grid: one row per tag, seven columns read from the tag
// itself. The model holds its own list of the tags it shows (the window's
// editing tags when it set them). The model never writes a tag: setData checks
// the text and asks for it (textRequested); whoever makes the change in the
// conversion shows it again (setHazards shows every row anew).
class NameTypeModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        JsonName,
        GeneratedName,
        GeneratedType,
        StorageType,
        Presence,
        DefaultValue,
        FallbackKeys,
        ColumnCount
    };
    // The entries a type, storage or presence column offers (a QStringList, empty when the tag has none).
    static constexpr int ChoicesRole = Qt::UserRole;

    explicit NameTypeModel(QObject* parent = nullptr);

    // The tag field an editable column edits (the name for any other column).
    static TagField columnField(int column);

    // Shows these tags from now on, in one model reset. The tags are not owned:
    // they must outlive their rows (set no rows before freeing them).
    void setRows(std::vector<JsonTreeTag*> rows);
    JsonTreeTag* tagAt(const QModelIndex& index) const;
    // Marks the cells that these hazards concern (a tint, an icon, the reason and
    // the fix as tooltip); null marks none. Every row is shown anew, as after an
    // edit of its tag from outside the grid.
    void setHazards(std::shared_ptr<const HazardReport> hazards);
    // The hazards the cells are marked with, or null.
    const HazardReport* hazards() const { return m_hazards.get(); }
    // The hazard of this cell, or null.
    const Hazard* hazardAt(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Asks for an edited name, type, storage attribute, default or fallback
    // keys (textRequested); a text that cannot be one (checkText) is refused,
    // and said by refused. An empty default or list of keys asks for none.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // setData was given another text for the field of the row's tag.
    void textRequested(int row, TagField field, const std::string& text);
    // A text was refused for a cell: why, in the window's language.
    void refused(const QString& reason);

private:
    QStringList choices(const JsonTreeTag& tag, int column) const;

    std::vector<JsonTreeTag*> m_rows;
    std::shared_ptr<const HazardReport> m_hazards;
};

}  // namespace jsonvelmora
