#include "objc/classplan.h"
#include "structure/jsontreetag.h"
#include "structure/sampledocument.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

using Lines = std::vector<std::string>;

// A sample walked as the window's first step leaves it, defaults filled.
struct Planned {
    SampleDocument model;
    StructureTree tree;

    explicit Planned(const std::string& json, bool allItems = false)
    {
        model.parseOptions.allItems = allItems;
        parseAndWalk(model, json, tree);
        model.buildEditableGrids(tree.item(0));
    }
    const StructureNode& root() const { return *tree.item(0); }
};

// Each planned class as "Name < Holder", in generation order.
Lines generated(const ClassPlan& plan)
{
    Lines lines;
    for (const PlannedClass& planned : plan.generated()) {
        std::string line(planned.name);
        if (planned.holder != PlannedClass::kNoHolder)
            line += " < " + std::string(plan[planned.holder].name);
        lines.push_back(line);
    }
    return lines;
}

Lines listed(const ClassPlan& plan)
{
    Lines lines;
    for (const PlannedClass& planned : plan.listed())
        lines.emplace_back(planned.name);
    return lines;
}

struct OrderCase {
    std::string what;
    std::string json;
    Lines generated;  // "Name < Holder"
};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.what;
}

class ClassOrder : public ::testing::TestWithParam<OrderCase> {};

// Classes are generated depth first, a class then each nested class's whole
// subtree in member order, and listed in the reverse order; objects typed as
// dictionaries and arrays of anything but objects get no class.
TEST_P(ClassOrder, DepthFirstAndListedInReverse)
{
    const Planned planned(GetParam().json);
    const ClassPlan plan(planned.root());
    EXPECT_EQ(generated(plan), GetParam().generated);
    const Lines reversed(GetParam().generated.rbegin(), GetParam().generated.rend());
    Lines names;
    for (const std::string& line : reversed)
        names.push_back(line.substr(0, line.find(" <")));
    EXPECT_EQ(listed(plan), names);
}

INSTANTIATE_TEST_SUITE_P(Trees, ClassOrder,
                         ::testing::Values(OrderCase{"empty root", "{}", {"TRoot"}},
                                           OrderCase{
                                               "scalars only", R"({"a":1,"b":"s","c":[1,2],"d":null})", {"TRoot"}},
                                           OrderCase{"nesting",
                                                     R"({"a":{"b":{"c":1}},"list":[{"x":{"y":1}}],"z":{}})",
                                                     {"TRoot", "Ta < TRoot", "Tb < Ta", "list_Item < TRoot",
                                                      "Tx < list_Item", "Tz < TRoot"}},
                                           OrderCase{"array of arrays of objects is no array of objects",
                                                     R"({"m":[[{"a":1}]],"n":[{}]})",
                                                     {"TRoot", "n_Item < TRoot"}}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(ClassPlan, AnObjectTypedAsADictionaryHasNoClassNorDoesAnythingBelowIt)
{
    Planned planned(R"({"a":{"b":{"c":1}},"d":{"e":1}})");
    planned.root().child(0)->tag->generatedType = "NSMutableDictionary";
    const ClassPlan plan(planned.root());
    EXPECT_EQ(generated(plan), (Lines{"TRoot", "Td < TRoot"}));
    planned.root().child(1)->tag->generatedType = "NSDictionary";
    EXPECT_EQ(generated(ClassPlan(planned.root())), (Lines{"TRoot"}));
}

// Nesting of any depth is planned without recursion.
TEST(ClassPlan, DeepNestingIsPlannedWhole)
{
    std::string json;
    for (int i = 0; i < 20000; ++i)
        json += R"({"a":)";
    json += "1";
    json += std::string(20000, '}');
    const Planned planned(json);
    const ClassPlan plan(planned.root());
    ASSERT_EQ(plan.size(), 20000u);
    EXPECT_EQ(plan[plan.size() - 1].holder, plan.size() - 2);
    EXPECT_EQ(plan.listed().front().name, "Ta");
}

// One member's plan: "statement local item type nil" for each member, as the sample gives it.
std::string describe(const MemberPlan& member)
{
    static constexpr const char* kStatements[] = {"Plain",        "Converting",        "Boolean",
                                                  "NestedClass",  "MutableDictionary", "MutableString",
                                                  "MutableArray", "ArrayOfObjects"};
    std::string text = std::string(member.name) + " " + kStatements[static_cast<int>(member.statement)] + " " +
                       member.type + " " + member.ivar + " @\"" + member.keyLiteral + "\"";
    if (!member.selector.empty())
        text += " selector " + std::string(member.selector);
    if (!member.checkedClass.empty())
        text += " checks " + std::string(member.checkedClass);
    if (!member.itemClass.empty() || !member.local.empty())
        text += " items " + std::string(member.itemClass) + " locals " + std::string(member.local);
    if (member.canBeNil)
        text += " nil";
    return text;
}

Lines describeMembers(const StructureNode& node, const CodeFormats& formats)
{
    Lines lines;
    for (const StructureNode* member : node.children)
        lines.push_back(describe(planMember(*member, formats)));
    return lines;
}

TEST(MemberPlan, EachMemberWithItsStatementNamesAndLocals)
{
    Planned planned(R"({"n":1,"f":1.5,"b":true,"s":"x","q\"k":null,"o":{},"a":[1],"l":[{}],"user-list":[{}]})");
    // A key that is no identifier names the locals through the member's name, as edited.
    planned.root().child(8)->tag->generatedName = "users";
    EXPECT_EQ(describeMembers(planned.root(), {}),
              (Lines{
                  "n Converting int _n @\"n\" selector intValue",
                  "f Converting double _f @\"f\" selector doubleValue",
                  "b Boolean BOOL _b @\"b\" selector boolValue",
                  "s Plain NSString* _s @\"s\" checks NSString",
                  "q\"k Plain NSNull* _q\"k @\"q\\\"k\" checks NSNull nil",
                  "o NestedClass To* _o @\"o\"",
                  "a Plain NSArray* _a @\"a\" checks NSArray",
                  "l ArrayOfObjects NSArray* _l @\"l\" items l_Item locals l",
                  "users ArrayOfObjects NSArray* _users @\"user-list\" items user-list_Item locals users",
              }));
}

// The keys of the members that can be nil.
Lines nilMembers(const StructureNode& node, const CodeFormats& formats)
{
    Lines keys;
    for (const StructureNode* member : node.children) {
        if (planMember(*member, formats).canBeNil)
            keys.emplace_back(member->tag->key.view());
    }
    return keys;
}

// Whether a member can be nil: the sample's null, a member null or missing in
// some item as the facts of every item show; every object member under
// null-safe initializers; never a scalar.
TEST(MemberPlan, CanBeNilFromTheFactsOfEveryItem)
{
    const Planned planned(R"([{"id":1,"name":"a","tag":"x","nick":null},{"id":2,"name":"b","nick":"n"},)"
                          R"({"id":3,"name":null,"tag":"y","nick":"m"}])",
                          true);
    EXPECT_EQ(nilMembers(planned.root(), {}), (Lines{"name", "tag", "nick"}));
    EXPECT_EQ(nilMembers(planned.root(), CodeFormats{.nullSafe = true}), (Lines{"name", "tag", "nick"}))
        << "id is a scalar";
    const Planned single(R"({"id":1,"name":"a","tag":null,"count":5,"list":[{}]})");
    EXPECT_EQ(nilMembers(single.root(), {}), (Lines{"tag"}));
    EXPECT_EQ(nilMembers(single.root(), CodeFormats{.nullSafe = true}), (Lines{"name", "tag", "list"}));
}

}  // namespace

}  // namespace jsonvelmora
