#include "model/jsonvelmora.h"
#include "model/samplejson.h"
#include "model/structurepointer.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PointerCase {
    std::string pointer;
    std::string found;  // the node's text, or the reason when it names none
};

void PrintTo(const PointerCase& c, std::ostream* os)
{
    *os << '"' << c.pointer << '"';
}

class FindByPointerCases : public ::testing::TestWithParam<PointerCase> {};

TEST_P(FindByPointerCases, NamesANodeOrSaysWhyNot)
{
    TJSONVelmora model;
    StructureTree tree;
    ParseAndWalk(model, std::string(kSampleJSON).insert(1, R"("a/b~c":{"k":1},"k":2,"k":{"second":1},)"), tree);
    std::string why;
    const StructureNode* node = FindByPointer(tree, GetParam().pointer, why);
    EXPECT_EQ(node ? node->text : why, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Sample, FindByPointerCases,
    ::testing::Values(
        PointerCase{"", "Root"}, PointerCase{"/teachers", "teachers"}, PointerCase{"/teachers/math", "math"},
        PointerCase{"/students", "students[]"}, PointerCase{"/students/0/subjects", "subjects[]"},
        PointerCase{"/a~1b~0c/k", "k"}, PointerCase{"/k", "k"},
        PointerCase{"/k/second", "\"k\" has no members"},
        PointerCase{"/students/1/name", "the tree shows an array by its first element: the step after \"students\" must be 0"},
        PointerCase{"/students/0", "an array element has no node of its own; the array is \"students\""},
        PointerCase{"/slogans/0", "the first element of \"slogans\" is not an object"},
        PointerCase{"/missing", "no member \"missing\" in the tree"},
        PointerCase{"/term/x", "\"term\" has no members"},
        PointerCase{"teachers",
                    "not a JSON Pointer: it must be empty or start with '/', and '~' must be followed by 0 or 1"},
        PointerCase{"/a~2b",
                    "not a JSON Pointer: it must be empty or start with '/', and '~' must be followed by 0 or 1"}));

}  // namespace
