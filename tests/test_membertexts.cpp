#include "objc/classplan.h"
#include "objc/membertexts.h"
#include "objc/templates.h"
#include "structure/sampledocument.h"
#include "objc/objcnames.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MemberCase {
    std::string value;  // the JSON value of member "k"
    std::string type;   // GeneratedType given to it
    std::string typeText;
    std::string statement;
    bool needsClass;
};

void PrintTo(const MemberCase& c, std::ostream* os)
{
    *os << c.value << " as " << c.type;
}

class MemberTexts : public ::testing::TestWithParam<MemberCase> {};

// The node of member "k" with the JSON value, named "name" and typed type.
const StructureNode& MemberNode(SampleDocument& model, StructureTree& tree, const std::string& value,
                                const std::string& type)
{
    ParseAndWalk(model, "{\"k\":" + value + "}", tree);
    const StructureNode& member = *tree.Item(0)->Child(0);
    member.tag->GenerateDefault();
    member.tag->GeneratedName = "name";
    member.tag->GeneratedType = type;
    return member;
}

TEST_P(MemberTexts, GiveTypeTextAndInitializer)
{
    const MemberCase& c = GetParam();
    SampleDocument model;
    StructureTree tree;
    const StructureNode& member = MemberNode(model, tree, c.value, c.type);
    const MemberPlan plan = PlanMember(member, {});
    EXPECT_EQ(MemberTypeText(*member.tag), c.typeText);
    EXPECT_EQ(plan.type, c.typeText);
    EXPECT_EQ(MemberInitializer(plan), c.statement);
    EXPECT_EQ(plan.statement == MemberStatement::NestedClass, c.needsClass);
    EXPECT_EQ(GetsClass(*member.tag), c.needsClass);
    EXPECT_EQ(ArrayItemComment(plan), "");
}

const std::string kPlain = R"(self.name = [dict objectForKey:@"k"];)";

std::string Converting(const std::string& selector)
{
    return R"(self.name = [[dict objectForKey:@"k"] )" + selector + "];";
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, MemberTexts,
    ::testing::Values(MemberCase{"1", "char", "char", Converting("charValue"), false},
                      MemberCase{"1", "unsigned char", "unsigned char", Converting("unsignedCharValue"), false},
                      MemberCase{"1", "short", "short", Converting("shortValue"), false},
                      MemberCase{"1", "unsigned short", "unsigned short", Converting("unsignedShortValue"), false},
                      MemberCase{"1", "int", "int", Converting("intValue"), false},
                      MemberCase{"1", "unsigned int", "unsigned int", Converting("unsignedIntValue"), false},
                      MemberCase{"1", "long", "long", Converting("longValue"), false},
                      MemberCase{"1", "unsigned long", "unsigned long", Converting("unsignedLongValue"), false},
                      MemberCase{"1", "long long", "long long", Converting("longLongValue"), false},
                      MemberCase{"1", "int64_t", "int64_t", Converting("longLongValue"), false},
                      MemberCase{"1", "unsigned long long", "unsigned long long", Converting("unsignedLongLongValue"),
                                 false},
                      MemberCase{"1", "uint64_t", "uint64_t", Converting("unsignedLongLongValue"), false},
                      MemberCase{"1.5", "float", "float", Converting("floatValue"), false},
                      MemberCase{"1.5", "double", "double", Converting("doubleValue"), false},
                      MemberCase{"1", "NSInteger", "NSInteger", Converting("integerValue"), false},
                      MemberCase{"1", "NSUInteger", "NSUInteger", Converting("unsignedIntegerValue"), false},
                      MemberCase{"1", "NSNumber", "NSNumber*", kPlain, false},
                      // Type names are compared exactly: no row matches these.
                      MemberCase{"1", "Int", "Int", kPlain, false}, MemberCase{"1", "int ", "int ", kPlain, false},
                      MemberCase{"1", "NSDecimalNumber", "NSDecimalNumber", kPlain, false}));

INSTANTIATE_TEST_SUITE_P(
    OtherKinds, MemberTexts,
    ::testing::Values(
        MemberCase{"\"s\"", "NSString", "NSString*", kPlain, false},
        MemberCase{"\"s\"", "NSMutableString", "NSMutableString*",
                   R"(self.name = [NSMutableString stringWithString:[dict objectForKey:@"k"]];)", false},
        MemberCase{"\"s\"", "", "*", kPlain, false},
        MemberCase{"true", "BOOL", "BOOL", R"(self.name = [[dict objectForKey:@"k"] boolValue];)", false},
        MemberCase{"false", "NSNumber", "NSNumber*", kPlain, false},
        MemberCase{"null", "NSNull", "NSNull*", kPlain, false},
        MemberCase{"{}", "NSDictionary", "NSDictionary*", kPlain, false},
        MemberCase{"{}", "NSMutableDictionary", "NSMutableDictionary*",
                   R"(self.name = [NSMutableDictionary dictionaryWithDictionary:[dict objectForKey:@"k"]];)", false},
        MemberCase{"{}", "Tk", "Tk*", R"(self.name = [[Tk alloc] initWithDictionary:[dict objectForKey:@"k"]];)", true},
        MemberCase{"{}", "MyThing", "MyThing*",
                   R"(self.name = [[MyThing alloc] initWithDictionary:[dict objectForKey:@"k"]];)", true},
        MemberCase{"[1]", "NSArray", "NSArray*", kPlain, false},
        MemberCase{"[1]", "NSMutableArray", "NSMutableArray*",
                   R"(self.name = [NSMutableArray arrayWithArray:[dict objectForKey:@"k"]];)", false},
        MemberCase{"[]", "NSSet", "NSSet*", kPlain, false}));

TEST(MemberTexts, ArrayOfObjectsCommentNamesTheItemClass)
{
    SampleDocument model;
    StructureTree tree;
    ParseAndWalk(model, R"({"list":[{"a":1}],"empty":[{}]})", tree);
    model.BuildEditableGrids(tree.Item(0));
    const StructureNode& list = *tree.Item(0)->Child(0);
    EXPECT_EQ(MemberTypeText(*list.tag), "NSArray*");
    EXPECT_EQ(ArrayItemComment(PlanMember(list, {})), " // array of list_Item");
    EXPECT_EQ(MemberInitializer(PlanMember(list, {})), "") << "an array of objects is a block of its own";
    list.tag->ArrayItemType = "";
    EXPECT_EQ(ArrayItemComment(PlanMember(list, {})), " // array of ") << "the fixed part keeps its trailing space";
    const StructureNode& empty = *tree.Item(0)->Child(1);
    EXPECT_EQ(ArrayItemComment(PlanMember(empty, {})), " // array of empty_Item");
}

TEST(MemberTexts, KeysAreEscapedOnlyInsideStringLiterals)
{
    SampleDocument model;
    StructureTree tree;
    ParseAndWalk(model, R"({"a\"b\\c\n\r\t\u0001\u001f é%s":{}})", tree);
    const StructureNode& member = *tree.Item(0)->Child(0);
    member.tag->GenerateDefault();
    EXPECT_EQ(MemberInitializer(PlanMember(member, {})),
              "self.a\"b\\c\n\r\t\x01\x1f é%s = [[Ta\"b\\c\n\r\t\x01\x1f é%s alloc] initWithDictionary:"
              "[dict objectForKey:@\"a\\\"b\\\\c\\n\\r\\t\\001\\037 é%s\"]];");
}

// Under the NullSafe option: the class checked follows the declared type (a
// mutable one as its immutable class), a number or boolean read through its
// selector is checked as NSNumber, a type the table does not know only against
// NSNull; whatever is built is built only once the check passes.
struct NullSafeCase {
    std::string value;  // the JSON value of member "k"
    std::string type;   // GeneratedType given to it
    std::string statement;
    bool needsClass;
};

void PrintTo(const NullSafeCase& c, std::ostream* os)
{
    *os << c.value << " as " << c.type;
}

class NullSafeMemberTexts : public ::testing::TestWithParam<NullSafeCase> {};

TEST_P(NullSafeMemberTexts, CheckTheMembersClassBeforeReadingIt)
{
    const NullSafeCase& c = GetParam();
    SampleDocument model;
    StructureTree tree;
    const StructureNode& member = MemberNode(model, tree, c.value, c.type);
    const MemberPlan plan = PlanMember(member, CodeFormats{.NullSafe = true});
    EXPECT_EQ(MemberInitializer(plan, true), c.statement);
    EXPECT_EQ(plan.statement == MemberStatement::NestedClass, c.needsClass);
}

std::string Checked(const std::string& checkedClass)
{
    return R"(self.name = JVObjectForKey(dict, @"k", [)" + checkedClass + " class]);";
}

const std::string kUnchecked = R"(self.name = JVObjectForKey(dict, @"k", Nil);)";

std::string SafeConverting(const std::string& selector)
{
    return R"(self.name = [JVObjectForKey(dict, @"k", [NSNumber class]) )" + selector + "];";
}

// The statement that builds the member from its dictionary value once it is of checkedClass.
std::string BuiltOnceChecked(const std::string& checkedClass, const std::string& building)
{
    return R"(self.name = JVObjectForKey(dict, @"k", [)" + checkedClass + " class]) ? " + building + " : nil;";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NullSafeMemberTexts,
    ::testing::Values(
        NullSafeCase{"1", "int", SafeConverting("intValue"), false},
        NullSafeCase{"1.5", "double", SafeConverting("doubleValue"), false},
        NullSafeCase{"1", "NSUInteger", SafeConverting("unsignedIntegerValue"), false},
        NullSafeCase{"1", "NSNumber", Checked("NSNumber"), false},
        NullSafeCase{"1", "NSString", Checked("NSString"), false}, NullSafeCase{"1", "Int", kUnchecked, false},
        NullSafeCase{"true", "BOOL", SafeConverting("boolValue"), false},
        NullSafeCase{"\"s\"", "NSString", Checked("NSString"), false},
        NullSafeCase{"\"s\"", "NSMutableString",
                     BuiltOnceChecked("NSString", R"([NSMutableString stringWithString:[dict objectForKey:@"k"]])"),
                     false},
        NullSafeCase{"null", "NSNull", Checked("NSNull"), false},
        NullSafeCase{"null", "NSString", Checked("NSString"), false},
        NullSafeCase{"null", "NSObject", kUnchecked, false},
        NullSafeCase{"{}", "NSDictionary", Checked("NSDictionary"), false},
        NullSafeCase{"{}", "NSMutableDictionary",
                     BuiltOnceChecked("NSDictionary",
                                      R"([NSMutableDictionary dictionaryWithDictionary:[dict objectForKey:@"k"]])"),
                     false},
        NullSafeCase{"{}", "Tk",
                     BuiltOnceChecked("NSDictionary", R"([[Tk alloc] initWithDictionary:[dict objectForKey:@"k"]])"),
                     true},
        NullSafeCase{"[1]", "NSArray", Checked("NSArray"), false},
        NullSafeCase{"[1]", "NSMutableArray",
                     BuiltOnceChecked("NSArray", R"([NSMutableArray arrayWithArray:[dict objectForKey:@"k"]])"), false},
        NullSafeCase{"[]", "NSSet", kUnchecked, false}));

TEST(NullSafeMemberTexts, AKeyReadTwiceIsEscapedBothTimes)
{
    SampleDocument model;
    StructureTree tree;
    // "?\?" is "??" that g++ reads as no trigraph.
    ParseAndWalk(model, "{\"a\\\"b?\?=\":{}}", tree);
    const StructureNode& member = *tree.Item(0)->Child(0);
    member.tag->GenerateDefault();
    EXPECT_EQ(MemberInitializer(PlanMember(member, CodeFormats{.NullSafe = true}), true),
              "self.a\"b?\?= = JVObjectForKey(dict, @\"a\\\"b\\?\\?=\", [NSDictionary class]) ? "
              "[[Ta\"b?\?= alloc] initWithDictionary:[dict objectForKey:@\"a\\\"b\\?\\?=\"]] : nil;");
}

// A class named as the function null-safe code calls would clash with it: the
// hazard check must know the name the template defines.
TEST(NullSafeMemberTexts, TheFunctionsNameIsAReservedClassName)
{
    const std::string_view helper = templates::kNullSafeHelper.Text();
    const std::string_view opening = "\nstatic id ";
    const std::size_t at = helper.find(opening);
    ASSERT_NE(at, std::string_view::npos);
    const std::size_t start = at + opening.size();
    const std::string_view name = helper.substr(start, helper.find('(', start) - start);
    const ReservedName* entry = ClassNameClash(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->clash, NameClash::MethodLocal);
    EXPECT_EQ(PropertyNameClash(name), nullptr) << "a property of that name clashes with nothing";
}

struct KeyCase {
    std::string key;      // as written inside a JSON string
    std::string literal;  // what stands between @" and "
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.key;
}

class KeyLiterals : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyLiterals, DenoteTheKeyUnderEveryCompilerMode)
{
    const KeyCase& c = GetParam();
    SampleDocument model;
    StructureTree tree;
    ParseAndWalk(model, "{\"" + c.key + "\":\"s\"}", tree);
    const StructureNode& member = *tree.Item(0)->Child(0);
    member.tag->GenerateDefault();
    member.tag->GeneratedName = "name";
    EXPECT_EQ(MemberInitializer(PlanMember(member, {})), "self.name = [dict objectForKey:@\"" + c.literal + "\"];");
}

// With trigraphs on, ??/ is a backslash and ??= ??' ??( ??) ??! ??< ??> ??-
// are other characters, so no two '?' may touch in a literal.
INSTANTIATE_TEST_SUITE_P(QuestionMarks, KeyLiterals,
                         // "?\?" in these C++ literals keeps g++ from seeing a trigraph of its own.
                         ::testing::Values(KeyCase{"?", "?"}, KeyCase{"a?b?c", "a?b?c"}, KeyCase{"? ?", "? ?"},
                                           KeyCase{R"(?\\?)", R"(?\\?)"}, KeyCase{"?\?", R"(\?\?)"},
                                           KeyCase{"?\?/", R"(\?\?/)"}, KeyCase{"?\?=", R"(\?\?=)"},
                                           KeyCase{"?\?\?", R"(\?\?\?)"}, KeyCase{"a?\?'b", R"(a\?\?'b)"},
                                           KeyCase{"x?\\\"?\?", R"(x?\"\?\?)"}, KeyCase{"?\?(?\?)", R"(\?\?(\?\?))"},
                                           KeyCase{"a?\?\?b?c", R"(a\?\?\?b?c)"}, KeyCase{"\\n?\?", R"(\n\?\?)"},
                                           KeyCase{"x?\?/\\\"]; abort(); //", R"(x\?\?/\"]; abort(); //)"}));

// A text view turns U+2029 into a paragraph break, so it goes in as \u2029;
// U+2028 and other characters stay as they are.
INSTANTIATE_TEST_SUITE_P(Separators, KeyLiterals,
                         ::testing::Values(KeyCase{"a\u2029b", R"(a\u2029b)"},
                                           KeyCase{"\u2029\u2029", R"(\u2029\u2029)"}, KeyCase{"a\u2028b", "a\u2028b"},
                                           KeyCase{"\u2027\u202a", "\u2027\u202a"},
                                           KeyCase{"\\\\u2029", R"(\\u2029)"}));

}  // namespace
