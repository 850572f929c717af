#include "structure/sampledocument.h"
#include "structure/nodepointer.h"
#include "structure/structurepointer.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <string>

namespace jsonvelmora {

namespace {

TEST(NodePointer, EveryNodesPointerFindsItAgain)
{
    SampleDocument model;
    StructureTree tree;
    parseAndWalk(model, R"({"a":{"b~c":{"d/e":1}},"list":[{"x":[{"y":null}]}],"":{"":2},"k":1,"k":{"z":1}})", tree);
    std::vector<std::string> pointers;
    for (const StructureNode& node : tree.nodes()) {
        const std::string pointer = nodePointer(node);
        pointers.push_back(pointer);
        Message why;
        const StructureNode* found = findByPointer(tree, pointer, why);
        // A repeated key's pointer names its first member, as an edit's would,
        // and the nodes below the second member are out of a pointer's reach.
        if (!pointer.starts_with("/k")) {
            EXPECT_EQ(found, &node) << "[" << pointer << "]: " << why;
        }
    }
    EXPECT_EQ(pointers, (std::vector<std::string>{"", "/a", "/a/b~0c", "/a/b~0c/d~1e", "/list", "/list/0/x",
                                                  "/list/0/x/0/y", "/", "//", "/k", "/k", "/k/z"}));
}

}  // namespace

}  // namespace jsonvelmora
