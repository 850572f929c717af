#include "ui/nametypemodel.h"

#include "model/jsonvelmora.h"
#include "model/structurewalk.h"
#include "treedump.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class NameTypes : public ::testing::Test {
protected:
    // The editing tags of the object node with this text, defaults filled.
    void edit(const char* json, const std::string& node)
    {
        ParseAndWalk(velmora, json, tree);
        velmora.BuildEditableGrids(tree.Item(0));
        for (const StructureNode& candidate : tree.Nodes()) {
            if (candidate.text == node)
                model.Reload([&] { velmora.BuildCurrentSelectedEditableGrids(&candidate); });
        }
    }

    TJSONVelmora velmora;
    StructureTree tree;
    NameTypeModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(NameTypes, ShowNothingUntilBoundAndAfterUnbinding)
{
    EXPECT_EQ(model.rowCount(), 0);
    model.Bind(&velmora.editingTags);
    edit(R"({"a":1})", "Root");
    EXPECT_EQ(model.rowCount(), 2);
    model.Bind(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.TagAt(model.index(0, 0)), nullptr);
}

TEST_F(NameTypes, ShowOneRowPerEditingTagWithItsFieldsAndLists)
{
    model.Bind(&velmora.editingTags);
    edit(R"({"n":1.5,"flag":false,"z":null})", "Root");
    ASSERT_EQ(model.rowCount(), 4);
    ASSERT_EQ(model.columnCount(), 4);
    for (int row = 0; row < model.rowCount(); ++row) {
        const TJSONTreeTag* tag = velmora.editingTags[static_cast<std::size_t>(row)];
        EXPECT_EQ(model.TagAt(model.index(row, 3)), tag);
        EXPECT_EQ(model.index(row, 0).data().toString().toStdString(), tag->Key);
        EXPECT_EQ(model.index(row, 1).data().toString().toStdString(), tag->GeneratedName);
        EXPECT_EQ(model.index(row, 2).data(Qt::EditRole).toString().toStdString(), tag->GeneratedType);
        EXPECT_EQ(model.index(row, 3).data().toString().toStdString(), tag->StorageType);
    }
    EXPECT_EQ(model.index(1, 2).data(NameTypeModel::ChoicesRole).toStringList().size(), 17) << "number types";
    EXPECT_EQ(model.index(2, 2).data(NameTypeModel::ChoicesRole).toStringList(), QStringList()) << "no list for a boolean";
    EXPECT_EQ(model.index(2, 3).data(NameTypeModel::ChoicesRole).toStringList(), QStringList{"assign"});
    EXPECT_EQ(model.index(3, 2).data(NameTypeModel::ChoicesRole).toStringList(), QStringList()) << "none for a null";
    EXPECT_EQ(model.index(0, 1).data(NameTypeModel::ChoicesRole).toStringList(), QStringList()) << "names offer none";
}

TEST_F(NameTypes, OnlyTheJsonNameColumnIsReadOnly)
{
    model.Bind(&velmora.editingTags);
    edit(R"({"a":1})", "Root");
    EXPECT_FALSE(model.flags(model.index(1, NameTypeModel::JsonName)) & Qt::ItemIsEditable);
    for (int column : {NameTypeModel::GeneratedName, NameTypeModel::GeneratedType, NameTypeModel::StorageType})
        EXPECT_TRUE(model.flags(model.index(1, column)) & Qt::ItemIsEditable) << column;
}

TEST_F(NameTypes, ColumnsHaveTheirCaptionsAndKeys)
{
    const char* captions[] = {"JSON Name", "Generated Name", "Generated Type", "StorageType"};
    const char* keys[] = {"json_name", "gen_name", "gen_type", "sto_type"};
    for (int column = 0; column < NameTypeModel::ColumnCount; ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), captions[column]);
        EXPECT_EQ(NameTypeModel::ColumnKey(column), keys[column]);
    }
    EXPECT_EQ(NameTypeModel::ColumnKey(NameTypeModel::ColumnCount), "");
}

TEST_F(NameTypes, TagChangedShowsTheWholeRowAnew)
{
    model.Bind(&velmora.editingTags);
    edit(R"({"a":1,"b":2})", "Root");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    velmora.editingTags[2]->GeneratedName = "renamed";
    model.TagChanged(model.index(2, 1));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(2, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), model.index(2, 3));
    EXPECT_EQ(model.index(2, 1).data().toString(), "renamed");
}

}  // namespace
