/*
 * Builds a tree from JSON text, hands it to a Qt item model and checks that the model presents
 * that tree faithfully. Each test goes through one fill step, which detaches the model, rebuilds
 * the tree and attaches it again; the model is then read back as indented lines or walked index by
 * index. The expected lines come from the tree's own dump with its markers cut off, or are written
 * out by hand. A model tester stays attached throughout, so each reset and each read is also held
 * to Qt's general rules for models.
 */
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

namespace jsonvelmora {

namespace {

// The model's rows as indented lines, in the shape DumpTree gives the tree
// (without its markers), read only through the model's interface.
std::vector<std::string> dumpModel(const QAbstractItemModel& model, const QModelIndex& parent = {}, int depth = 0)
{
    std::vector<std::string> lines;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        // A row is written before its children, two spaces per level: a node at depth 2 starts
        // with four.
        lines.push_back(std::string(2 * depth, ' ') + index.data().toString().toStdString());
        for (const std::string& line : dumpModel(model, index, depth + 1))
            lines.push_back(line);
    }
    return lines;
}

// Each marker is tried once, " @" before " +", so a line ending in " + @" loses both, while " @ +"
// would lose only the last.
std::vector<std::string> withoutMarkers(std::vector<std::string> lines)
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
        // The model is detached before its tree is emptied, because it refers to m_shown and must
        // not be asked about nodes that are going away.
        m_model.clear();
        m_shown.clear();
        parseAndWalk(m_velmora, json, m_shown);
        m_model.setTree(&m_shown);
    }

    const StructureTree& tree() const { return m_model.tree(); }

    SampleDocument m_velmora;
    StructureTree m_shown;  // outlives the model's reference to it
    StructureTreeModel m_model;
    // Declared after the model it watches, so it is destroyed first. Fatal mode aborts the run at
    // a broken rule instead of logging it.
    QAbstractItemModelTester m_tester{&m_model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(StructureModel, ShowsTheWalkedTreeNodeForNode)
{
    fill(std::string(kSampleJSON));
    EXPECT_EQ(dumpModel(m_model), withoutMarkers(dumpTree(tree())));
    for (const StructureNode& node : tree().nodes()) {
        const QModelIndex index = m_model.indexOf(&node);
        EXPECT_EQ(m_model.nodeAt(index), &node);
        EXPECT_EQ(m_model.nodeAt(m_model.parent(index)), node.parent);
        EXPECT_EQ(m_model.index(index.row(), 0, m_model.parent(index)), index);
        EXPECT_EQ(m_model.hasChildren(index), !node.children.empty());
        EXPECT_EQ(bool(m_model.flags(index) & Qt::ItemNeverHasChildren), node.children.empty());
    }
}

TEST_F(StructureModel, ReloadsWithAnotherTreeAndEmpties)
{
    fill(std::string(kSampleJSON));
    fill(R"({"a":{"b":{"c":[{"d":1}]}},"e":2})");
    EXPECT_EQ(dumpModel(m_model), (std::vector<std::string>{"Root", "  a", "    b", "      c[]", "        d", "  e"}));
    m_model.clear();
    EXPECT_EQ(m_model.rowCount(), 0);
    EXPECT_EQ(m_model.nodeAt(QModelIndex()), nullptr);
}

TEST_F(StructureModel, ReachesTheBottomOfADeepTree)
{
    std::string json;
    constexpr int kDepth = 2000;
    for (int i = 0; i < kDepth; ++i)
        json += R"({"k":)";
    // With 2000 nested objects there are 2000 "k" nodes below the root, so the descent takes
    // exactly kDepth steps, and as many parent calls must lead back to the top row.
    json += "1" + std::string(kDepth, '}');
    fill(json);
    QModelIndex index = m_model.index(0, 0);
    int depth = 0;
    while (m_model.hasChildren(index)) {
        index = m_model.index(0, 0, index);
        ++depth;
    }
    EXPECT_EQ(depth, kDepth);
    for (int up = 0; up < kDepth; ++up)
        index = m_model.parent(index);
    EXPECT_EQ(index, m_model.index(0, 0));
}

}  // namespace

}  // namespace jsonvelmora
