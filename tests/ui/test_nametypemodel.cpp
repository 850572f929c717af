/*
 * Tests the table model behind the naming grid without a window. Each test parses a short JSON
 * text, walks it into a tree, and hands the editing tags of one node to the model, one tag to a
 * row. Reading goes straight from the tags to the cells, while writing takes a detour: setData
 * changes no tag but emits either a request with row, field and text, or a refusal with its
 * reason. The tests therefore watch the signals and then check that the tags stayed as they were.
 * A consistency checker is attached to the model throughout.
 */
#include "ui/editingtags.h"
#include "ui/nametypemodel.h"

#include "tests/hostiletexts.h"

#include "structure/sampledocument.h"
#include "structure/structurewalk.h"
#include "tests/treedump.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace jsonvelmora {

namespace {

// Members are destroyed in reverse order, so the checker and the model go before the tree and the
// document from which the tags were taken. Keep that order when adding members.
class NameTypes : public ::testing::Test {
protected:
    // The editing tags of the object node with this text, defaults filled.
    void edit(const char* json, const std::string& node)
    {
        // The order matters: the tree must exist before its grids can be built from the root, item
        // 0, and the defaults must be filled before the tags are read.
        parseAndWalk(m_document, json, m_tree);
        m_document.buildEditableGrids(m_tree.item(0));
        for (const StructureNode& candidate : m_tree.nodes()) {
            // Nodes are matched by the text the tree shows. The loop does not stop at a match, so
            // of two nodes with the same text the last one counts, and without a match the model
            // keeps its former rows.
            if (candidate.text == node) {
                m_editingTags = editingTagsOf(candidate);
                m_model.setRows(m_editingTags);
            }
        }
    }

    SampleDocument m_document;
    StructureTree m_tree;
    std::vector<JsonTreeTag*> m_editingTags;
    NameTypeModel m_model;
    // Declared after m_model because it works on the model from its construction on. It exercises
    // the model and listens to its signals, and in Fatal mode a broken model contract aborts the
    // run.
    QAbstractItemModelTester m_tester{&m_model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(NameTypes, ShowTheRowsTheyWereGivenUntilGivenNone)
{
    EXPECT_EQ(m_model.rowCount(), 0);
    edit(R"({"a":1})", "Root");
    // Two rows for one member, since the node itself comes first: Root, then "a".
    EXPECT_EQ(m_model.rowCount(), 2);
    m_editingTags.clear();
    EXPECT_EQ(m_model.rowCount(), 2) << "the grid keeps its own list";
    m_model.setRows({});
    EXPECT_EQ(m_model.rowCount(), 0);
    // With no rows, index(0, 0) is an invalid index, and tagAt must answer it with null.
    EXPECT_EQ(m_model.tagAt(m_model.index(0, 0)), nullptr);
}

TEST_F(NameTypes, ShowOneRowPerEditingTagWithItsFieldsAndLists)
{
    edit(R"({"n":1.5,"flag":false,"z":null})", "Root");
    // Root, n, flag and z are rows 0 to 3, and the checks below rely on these numbers.
    ASSERT_EQ(m_model.rowCount(), 4);
    ASSERT_EQ(m_model.columnCount(), 7);
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const JsonTreeTag* tag = m_editingTags[static_cast<std::size_t>(row)];
        // Compares pointers: the model must hand back the very tag it was given, not an equal
        // copy.
        EXPECT_EQ(m_model.tagAt(m_model.index(row, 3)), tag);
        EXPECT_EQ(m_model.index(row, 0).data().toString().toStdString(), tag->key);
        EXPECT_EQ(m_model.index(row, 1).data().toString().toStdString(), tag->generatedName);
        EXPECT_EQ(m_model.index(row, 2).data(Qt::EditRole).toString().toStdString(), tag->generatedType);
        EXPECT_EQ(m_model.index(row, 3).data().toString().toStdString(), tag->storageType);
        EXPECT_EQ(m_model.index(row, 4).data().toString().toStdString(), tag->presence);
        EXPECT_EQ(m_model.index(row, 5).data().toString().toStdString(), tag->defaultValue);
        EXPECT_EQ(m_model.index(row, 6).data().toString().toStdString(), tag->fallbackKeys);
    }
    EXPECT_EQ(m_model.index(0, 4).data().toString(), "") << "the root is no member";
    EXPECT_EQ(m_model.index(1, 4).data().toString(), "required");
    EXPECT_EQ(m_model.index(3, 4).data().toString(), "optional") << "a null member";
    // ChoicesRole carries the entries offered for a cell. Members may be required or optional,
    // whatever their present value, and an empty list means that nothing is offered, as for the
    // root's presence.
    EXPECT_EQ(m_model.index(1, 4).data(NameTypeModel::ChoicesRole).toStringList(),
              (QStringList{"required", "optional"}));
    EXPECT_EQ(m_model.index(0, 4).data(NameTypeModel::ChoicesRole).toStringList(), QStringList());
    EXPECT_EQ(m_model.index(1, 2).data(NameTypeModel::ChoicesRole).toStringList().size(), 17) << "number types";
    EXPECT_EQ(m_model.index(2, 2).data(NameTypeModel::ChoicesRole).toStringList(), QStringList())
        << "no list for a boolean";
    EXPECT_EQ(m_model.index(2, 3).data(NameTypeModel::ChoicesRole).toStringList(), QStringList{"assign"});
    EXPECT_EQ(m_model.index(3, 2).data(NameTypeModel::ChoicesRole).toStringList(), QStringList()) << "none for a null";
    EXPECT_EQ(m_model.index(0, 1).data(NameTypeModel::ChoicesRole).toStringList(), QStringList()) << "names offer none";
}

TEST_F(NameTypes, OnlyTheJsonNameColumnIsReadOnly)
{
    edit(R"({"a":1})", "Root");
    EXPECT_FALSE(m_model.flags(m_model.index(1, NameTypeModel::JsonName)) & Qt::ItemIsEditable);
    for (int column : {NameTypeModel::GeneratedName, NameTypeModel::GeneratedType, NameTypeModel::StorageType,
                       NameTypeModel::Presence, NameTypeModel::DefaultValue, NameTypeModel::FallbackKeys})
        EXPECT_TRUE(m_model.flags(m_model.index(1, column)) & Qt::ItemIsEditable) << column;
    // Presence is the one column whose flag is shown to depend on the row: editable for member "a"
    // in row 1, not for the root in row 0.
    EXPECT_FALSE(m_model.flags(m_model.index(0, NameTypeModel::Presence)) & Qt::ItemIsEditable) << "the root's";
}

TEST_F(NameTypes, ColumnsHaveTheirCaptions)
{
    // Indexed up to ColumnCount in the loop, so a new column needs its caption here as well.
    const char* captions[] = {"JSON Name", "Generated Name", "Generated Type", "StorageType", "Presence", "Default",
                              "Keys"};
    for (int column = 0; column < NameTypeModel::ColumnCount; ++column)
        EXPECT_EQ(m_model.headerData(column, Qt::Horizontal).toString(), captions[column]);
}

// The model never writes a tag: setData asks for the text of the column's
// field, and the tag stays as it is until the conversion changes it.
TEST_F(NameTypes, SetDataAsksForTheColumnsFieldAndLeavesTheTag)
{
    edit(R"({"a":1,"b":2})", "Root");
    // Row 2 is "b", after Root and "a". Its tag is held by reference so the final checks see any
    // write made through the model.
    const JsonTreeTag& b = *m_editingTags[2];
    struct Edit {
        int column;
        QString text;
        TagField field;
    };
    // The spy must exist before the first setData, as it records only what is emitted after it
    // connects.
    QSignalSpy requested(&m_model, &NameTypeModel::textRequested);
    for (const Edit& e : {Edit{NameTypeModel::GeneratedName, "renamed", TagField::Name},
                          Edit{NameTypeModel::GeneratedType, "long long", TagField::Type},
                          Edit{NameTypeModel::StorageType, "weak", TagField::Storage},
                          Edit{NameTypeModel::Presence, "optional", TagField::Presence}}) {
        // True means that the request was taken, not that the tag has changed.
        EXPECT_TRUE(m_model.setData(m_model.index(2, e.column), e.text));
        // last() needs a non-empty list, so a missing signal has to end the test here.
        ASSERT_FALSE(requested.empty());
        EXPECT_EQ(requested.last()[0].toInt(), 2);
        EXPECT_EQ(requested.last()[1].value<TagField>(), e.field);
        EXPECT_EQ(requested.last()[2].value<std::string>(), e.text.toStdString());
    }
    EXPECT_EQ(requested.size(), 4);
    // The text is compared with the tag, not with the last request. "renamed" was asked for above
    // but never applied, so "b" is still the current name: the call succeeds and emits nothing.
    EXPECT_TRUE(m_model.setData(m_model.index(2, NameTypeModel::GeneratedName), "b")) << "the same text again";
    EXPECT_FALSE(m_model.setData(m_model.index(2, NameTypeModel::JsonName), "x")) << "the key is not edited";
    EXPECT_FALSE(m_model.setData(m_model.index(2, NameTypeModel::GeneratedName), "x", Qt::DisplayRole));
    EXPECT_FALSE(m_model.setData(m_model.index(5, NameTypeModel::GeneratedName), "x"));
    EXPECT_EQ(requested.size(), 4) << "no request for the same text, the key, another role or no row";
    EXPECT_EQ(b.key, "b");
    EXPECT_EQ(b.generatedName, "b");
    EXPECT_EQ(b.generatedType, "int");
    EXPECT_EQ(b.storageType, "assign");
}

// A text that cannot be a name, a type or storage never reaches the tag: the
// model refuses it, and says why in the window's words.
TEST_F(NameTypes, SetDataRefusesATextThatIsNoNameTypeOrStorageAndSaysWhy)
{
    edit(R"({"a":1,"b":2})", "Root");
    const JsonTreeTag& b = *m_editingTags[2];
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    QSignalSpy refused(&m_model, &NameTypeModel::refused);
    // Each column is paired with the words its refusals begin with. The name column stands first,
    // which the check of refused[0] below depends on.
    const std::pair<int, const char*> columns[] = {{NameTypeModel::GeneratedName, "The name"},
                                                   {NameTypeModel::GeneratedType, "The type"},
                                                   {NameTypeModel::StorageType, "The storage"},
                                                   {NameTypeModel::Presence, "The presence"}};
    for (const HostileText& hostile : hostileTexts()) {
        // The window's texts are always UTF-8: Qt reads other bytes as U+FFFD.
        if (hostile.fault == TextFault::NotUtf8)
            continue;
        for (const auto& [column, subject] : columns) {
            SCOPED_TRACE(std::string(hostile.label) + " in " + subject);
            // Counted anew for each attempt, so that every refused text must emit exactly one
            // signal, neither none nor two.
            const int before = static_cast<int>(refused.size());
            EXPECT_FALSE(m_model.setData(m_model.index(2, column), QString::fromStdString(hostile.text)));
            ASSERT_EQ(refused.size(), before + 1);
            EXPECT_TRUE(refused.last()[0].toString().startsWith(subject)) << refused.last()[0].toString().toStdString();
        }
    }
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(b.generatedName, "b");
    EXPECT_EQ(b.generatedType, "int");
    EXPECT_EQ(b.storageType, "assign");
    // The first refusal comes from the first text tried in the first column. Its line feeds appear
    // as the visible sign U+240A, which keeps the message on one line, while the character itself
    // is named by its code.
    EXPECT_EQ(refused[0][0].toString(),
              "The name \u201C\u240A#define JV_INJECTED 1\u240ANSString\u201D holds a line break (U+000A). A name is "
              "letters, digits and _.");
    EXPECT_TRUE(m_model.setData(m_model.index(2, NameTypeModel::GeneratedName), QString::fromStdString(kWiderLetters)))
        << "the fixes mend a name of letters beyond ASCII";
}

}  // namespace

}  // namespace jsonvelmora
