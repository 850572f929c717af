/*
 * Checks the lookup of tree nodes by JSON Pointer, through findByPointer and through
 * PointerFinder, which keeps indexes between lookups. Either gives the node, or null with the
 * reason in a Message, and the tests compare both outcomes. The tree shapes the answers: an array
 * and its first element share one node, so a step "0" leads on to the members of that element but
 * names nothing by itself.
 */
#include "structure/sampledocument.h"
#include "structure/nodepointer.h"
#include "json/samplejson.h"
#include "structure/structurepointer.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

struct PointerCase {
    std::string pointer;
    std::string found;  // the node's text, or the reason when it names none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PointerCase; without it a failure would show the parameter as raw bytes.
void PrintTo(const PointerCase& c, std::ostream* os)
{
    *os << '"' << c.pointer << '"';
}

class FindByPointerCases : public ::testing::TestWithParam<PointerCase> {};

TEST_P(FindByPointerCases, NamesANodeOrSaysWhyNot)
{
    SampleDocument model;
    StructureTree tree;
    // Inserted just after the opening brace of the sample, hence the trailing comma. The key
    // "a/b~c" is reached only when "~1" is read as "/" and "~0" as "~". "k" comes first as a
    // number and then as an object, and the first one wins, so "/k/second" finds no members.
    parseAndWalk(model, std::string(kSampleJSON).insert(1, R"("a/b~c":{"k":1},"k":2,"k":{"second":1},)"), tree);
    Message why;
    const StructureNode* node = findByPointer(tree, GetParam().pointer, why);
    // The reason is read only when no node was found.
    EXPECT_EQ(node ? node->text : why.text(), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Sample, FindByPointerCases,
    ::testing::Values(
        PointerCase{"", "Root"}, PointerCase{"/teachers", "teachers"}, PointerCase{"/teachers/math", "math"},
        PointerCase{"/students", "students[]"}, PointerCase{"/students/0/subjects", "subjects[]"},
        PointerCase{"/a~1b~0c/k", "k"}, PointerCase{"/k", "k"}, PointerCase{"/k/second", "\"k\" has no members"},
        PointerCase{"/students/1/name",
                    "the tree shows an array by its first element: the step after \"students\" must be 0"},
        PointerCase{"/students/0", "an array's item has no node of its own: its members are below \"students[]\", "
                                   "whose pointer is \"/students\""},
        PointerCase{"/slogans/0", "the first element of \"slogans\" is not an object"},
        PointerCase{"/missing", "no member \"missing\" in the tree"}, PointerCase{"/term/x", "\"term\" has no members"},
        PointerCase{"teachers",
                    "not a JSON Pointer: it must be empty or start with '/', and '~' must be followed by 0 or 1"},
        PointerCase{"/a~2b",
                    "not a JSON Pointer: it must be empty or start with '/', and '~' must be followed by 0 or 1"}));

// A top array is the node "Root[]", its items' members are a step "0" below it.
TEST(FindByPointer, NamesTheNodesOfATopArray)
{
    SampleDocument model;
    StructureTree tree;
    // The second item is there to be missed: "/1/e" fails at the index, and "/0/e" fails because
    // the first item has no "e".
    parseAndWalk(model, R"([{"a":{"b":1},"c":[{"d":2}]},{"e":3}])", tree);
    for (const PointerCase& c : std::vector<PointerCase>{
             {"", "Root[]"},
             {"/0/a", "a"},
             {"/0/a/b", "b"},
             {"/0/c", "c[]"},
             {"/0/c/0/d", "d"},
             {"/0", "an array's item has no node of its own: its members are below \"Root[]\", whose pointer is \"\""},
             {"/1/e", "the tree shows an array by its first element: the step after \"Root\" must be 0"},
             {"/a", "the tree shows an array by its first element: the step after \"Root\" must be 0"},
             {"/0/e", "no member \"e\" in the tree"}}) {
        Message why;
        const StructureNode* node = findByPointer(tree, c.pointer, why);
        EXPECT_EQ(node ? node->text : why.text(), c.found) << c.pointer;
        if (node != nullptr) {
            // A round trip through nodePointer, which has to put back the "0" steps that have no
            // node of their own.
            EXPECT_EQ(nodePointer(*node), c.pointer) << "the pointer of the node found is the one given";
        }
    }
}

// The finder indexes an object of many members; it finds what FindByPointer
// finds, the first member of a repeated key among them, and says the same why not.
TEST(PointerFinder, FindsWhatFindByPointerFindsInAWideObject)
{
    std::string text = R"({"k":{"first":1},)";
    // Besides nodes that exist, these cover a missing member, a step below a number, an index into
    // an object and a malformed pointer, so that the reasons are compared too.
    std::vector<std::string> pointers = {"",         "/k",      "/k/first", "/k/second", "/wide/m39/x",
                                         "/missing", "/m3/x/y", "/wide/0",  "no pointer"};
    for (int i = 0; i < 40; ++i) {
        text += "\"m" + std::to_string(i) + R"(":{"x":1},)";
        pointers.push_back("/m" + std::to_string(i) + "/x");
    }
    text += R"("k":{"second":2},"wide":{)";
    // The comma goes before each member but the first, as nothing follows the last; the final "}}"
    // closes "wide" and the root.
    for (int i = 0; i < 40; ++i)
        text += (i > 0 ? ",\"m" : "\"m") + std::to_string(i) + R"(":{"x":1})";
    text += "}}";
    SampleDocument model;
    StructureTree tree;
    parseAndWalk(model, text, tree);
    PointerFinder finder(tree);
    // Twice over: the second round reads the indexes the first built.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& pointer : pointers) {
            // Both messages are new for each pointer, so a reason left from the one before cannot
            // make them agree.
            Message expectedWhy;
            Message why;
            const StructureNode* expected = findByPointer(tree, pointer, expectedWhy);
            // Compares addresses: both have to return the very same node, or both null.
            EXPECT_EQ(finder.find(pointer, why), expected) << pointer;
            EXPECT_EQ(why.text(), expectedWhy.text()) << pointer;
        }
    }
    Message why;
    // The rounds above prove only that the two lookups agree; this one fixes the answer itself,
    // since only the first "k" has a member "first".
    ASSERT_NE(finder.find("/k/first", why), nullptr) << "a repeated key names its first member";
    EXPECT_EQ(finder.find("/wide/m39/x", why)->parent->text, "m39");
}

}  // namespace

}  // namespace jsonvelmora
