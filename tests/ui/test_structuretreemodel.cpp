#include "ui/structuretreemodel.h"

#include "structure/sampledocument.h"
#include "json/samplejson.h"
#include "structure/structurewalk.h"
#include "tests/treedump.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The model's rows as indented lines, in the shape DumpTree gives the tree
// (without its markers), read only through the model's interface.
std::vector<std::string> DumpModel(const QAbstractItemModel& model, const QModelIndex& parent = {}, int depth = 0)
{
    std::vector<std::string> lines;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        lines.push_back(std::string(2 * depth, ' ') + index.data().toString().toStdString());
        for (const std::string& line : DumpModel(model, index, depth + 1))
            lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> WithoutMarkers(std::vector<std::string> lines)
{
    for (std::string& line : lines) {
        for (const char* marker : {" @", " +"}) {
            if (line.size() >= 2 && line.compare(line.size() - 2, 2, marker) == 0)
                line.resize(line.size() - 2);
        }
    }
    return lines;
}

class StructureModel : public ::testing::Test {
protected:
    void fill(const std::string& json)
    {
        model.Clear();
        shown.Clear();
        ParseAndWalk(velmora, json, shown);
        model.SetTree(&shown);
    }

    const StructureTree& tree() const { return model.Tree(); }

    SampleDocument velmora;
    StructureTree shown;  // outlives the model's reference to it
    StructureTreeModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(StructureModel, ShowsTheWalkedTreeNodeForNode)
{
    fill(std::string(kSampleJSON));
    EXPECT_EQ(DumpModel(model), WithoutMarkers(DumpTree(tree())));
    for (const StructureNode& node : tree().Nodes()) {
        const QModelIndex index = model.IndexOf(&node);
        EXPECT_EQ(model.NodeAt(index), &node);
        EXPECT_EQ(model.NodeAt(model.parent(index)), node.parent);
        EXPECT_EQ(model.index(index.row(), 0, model.parent(index)), index);
        EXPECT_EQ(model.hasChildren(index), !node.children.empty());
        EXPECT_EQ(bool(model.flags(index) & Qt::ItemNeverHasChildren), node.children.empty());
    }
}

TEST_F(StructureModel, ReloadsWithAnotherTreeAndEmpties)
{
    fill(std::string(kSampleJSON));
    fill(R"({"a":{"b":{"c":[{"d":1}]}},"e":2})");
    EXPECT_EQ(DumpModel(model), (std::vector<std::string>{"Root", "  a", "    b", "      c[]", "        d", "  e"}));
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.NodeAt(QModelIndex()), nullptr);
}

TEST_F(StructureModel, ReachesTheBottomOfADeepTree)
{
    std::string json;
    constexpr int kDepth = 2000;
    for (int i = 0; i < kDepth; ++i)
        json += R"({"k":)";
    json += "1" + std::string(kDepth, '}');
    fill(json);
    QModelIndex index = model.index(0, 0);
    int depth = 0;
    while (model.hasChildren(index)) {
        index = model.index(0, 0, index);
        ++depth;
    }
    EXPECT_EQ(depth, kDepth);
    for (int up = 0; up < kDepth; ++up)
        index = model.parent(index);
    EXPECT_EQ(index, model.index(0, 0));
}

}  // namespace
