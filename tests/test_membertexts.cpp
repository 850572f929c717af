#include "objc/classplan.h"
#include "objc/membertexts.h"
#include "objc/templates.h"
#include "structure/sampledocument.h"
#include "objc/objcnames.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <string>

namespace jsonvelmora {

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
const StructureNode& memberNode(SampleDocument& model, StructureTree& tree, const std::string& value,
                                const std::string& type)
{
    parseAndWalk(model, "{\"k\":" + value + "}", tree);
    const StructureNode& member = *tree.item(0)->child(0);
    member.tag->generateDefault();
    member.tag->generatedName = "name";
    member.tag->generatedType = type;
    return member;
}

TEST_P(MemberTexts, GiveTypeTextAndInitializer)
{
    const MemberCase& c = GetParam();
    SampleDocument model;
    StructureTree tree;
    const StructureNode& member = memberNode(model, tree, c.value, c.type);
    const MemberPlan plan = planMember(member, {});
    EXPECT_EQ(memberTypeText(*member.tag), c.typeText);
    EXPECT_EQ(plan.type, c.typeText);
    EXPECT_EQ(memberInitializer(plan), c.statement);
    EXPECT_EQ(plan.statement == MemberStatement::NestedClass, c.needsClass);
    EXPECT_EQ(getsClass(*member.tag), c.needsClass);
    EXPECT_EQ(arrayItemComment(plan), "");
}

const std::string kPlain = R"(self.name = [dict objectForKey:@"k"];)";

std::string converting(const std::string& selector)
{
    return R"(self.name = [[dict objectForKey:@"k"] )" + selector + "];";
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, MemberTexts,
    ::testing::Values(MemberCase{"1", "char", "char", converting("charValue"), false},
                      MemberCase{"1", "unsigned char", "unsigned char", converting("unsignedCharValue"), false},
                      MemberCase{"1", "short", "short", converting("shortValue"), false},
                      MemberCase{"1", "unsigned short", "unsigned short", converting("unsignedShortValue"), false},
                      MemberCase{"1", "int", "int", converting("intValue"), false},
                      MemberCase{"1", "unsigned int", "unsigned int", converting("unsignedIntValue"), false},
                      MemberCase{"1", "long", "long", converting("longValue"), false},
                      MemberCase{"1", "unsigned long", "unsigned long", converting("unsignedLongValue"), false},
                      MemberCase{"1", "long long", "long long", converting("longLongValue"), false},
                      MemberCase{"1", "int64_t", "int64_t", converting("longLongValue"), false},
                      MemberCase{"1", "unsigned long long", "unsigned long long", converting("unsignedLongLongValue"),
                                 false},
                      MemberCase{"1", "uint64_t", "uint64_t", converting("unsignedLongLongValue"), false},
                      MemberCase{"1.5", "float", "float", converting("floatValue"), false},
                      MemberCase{"1.5", "double", "double", converting("doubleValue"), false},
                      MemberCase{"1", "NSInteger", "NSInteger", converting("integerValue"), false},
                      MemberCase{"1", "NSUInteger", "NSUInteger", converting("unsignedIntegerValue"), false},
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
    parseAndWalk(model, R"({"list":[{"a":1}],"empty":[{}]})", tree);
    model.buildEditableGrids(tree.item(0));
    const StructureNode& list = *tree.item(0)->child(0);
    EXPECT_EQ(memberTypeText(*list.tag), "NSArray*");
    EXPECT_EQ(arrayItemComment(planMember(list, {})), " // array of list_Item");
    EXPECT_EQ(memberInitializer(planMember(list, {})), "") << "an array of objects is a block of its own";
    list.tag->arrayItemType = "";
    EXPECT_EQ(arrayItemComment(planMember(list, {})), " // array of ") << "the fixed part keeps its trailing space";
    const StructureNode& empty = *tree.item(0)->child(1);
    EXPECT_EQ(arrayItemComment(planMember(empty, {})), " // array of empty_Item");
}

TEST(MemberTexts, KeysAreEscapedOnlyInsideStringLiterals)
{
    SampleDocument model;
    StructureTree tree;
    parseAndWalk(model, R"({"a\"b\\c\n\r\t\u0001\u001f é%s":{}})", tree);
    const StructureNode& member = *tree.item(0)->child(0);
    member.tag->generateDefault();
    EXPECT_EQ(memberInitializer(planMember(member, {})),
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
    const StructureNode& member = memberNode(model, tree, c.value, c.type);
    const MemberPlan plan = planMember(member, CodeFormats{.nullSafe = true});
    EXPECT_EQ(memberInitializer(plan, true), c.statement);
    EXPECT_EQ(plan.statement == MemberStatement::NestedClass, c.needsClass);
}

std::string checked(const std::string& checkedClass)
{
    return R"(self.name = JVObjectForKey(dict, @"k", [)" + checkedClass + " class]);";
}

const std::string kUnchecked = R"(self.name = JVObjectForKey(dict, @"k", Nil);)";

std::string safeConverting(const std::string& selector)
{
    return R"(self.name = [JVObjectForKey(dict, @"k", [NSNumber class]) )" + selector + "];";
}

// The statement that builds the member from its dictionary value once it is of checkedClass.
std::string builtOnceChecked(const std::string& checkedClass, const std::string& building)
{
    return R"(self.name = JVObjectForKey(dict, @"k", [)" + checkedClass + " class]) ? " + building + " : nil;";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NullSafeMemberTexts,
    ::testing::Values(
        NullSafeCase{"1", "int", safeConverting("intValue"), false},
        NullSafeCase{"1.5", "double", safeConverting("doubleValue"), false},
        NullSafeCase{"1", "NSUInteger", safeConverting("unsignedIntegerValue"), false},
        NullSafeCase{"1", "NSNumber", checked("NSNumber"), false},
        NullSafeCase{"1", "NSString", checked("NSString"), false}, NullSafeCase{"1", "Int", kUnchecked, false},
        NullSafeCase{"true", "BOOL", safeConverting("boolValue"), false},
        NullSafeCase{"\"s\"", "NSString", checked("NSString"), false},
        NullSafeCase{"\"s\"", "NSMutableString",
                     builtOnceChecked("NSString", R"([NSMutableString stringWithString:[dict objectForKey:@"k"]])"),
                     false},
        NullSafeCase{"null", "NSNull", checked("NSNull"), false},
        NullSafeCase{"null", "NSString", checked("NSString"), false},
        NullSafeCase{"null", "NSObject", kUnchecked, false},
        NullSafeCase{"{}", "NSDictionary", checked("NSDictionary"), false},
        NullSafeCase{"{}", "NSMutableDictionary",
                     builtOnceChecked("NSDictionary",
                                      R"([NSMutableDictionary dictionaryWithDictionary:[dict objectForKey:@"k"]])"),
                     false},
        NullSafeCase{"{}", "Tk",
                     builtOnceChecked("NSDictionary", R"([[Tk alloc] initWithDictionary:[dict objectForKey:@"k"]])"),
                     true},
        NullSafeCase{"[1]", "NSArray", checked("NSArray"), false},
        NullSafeCase{"[1]", "NSMutableArray",
                     builtOnceChecked("NSArray", R"([NSMutableArray arrayWithArray:[dict objectForKey:@"k"]])"), false},
        NullSafeCase{"[]", "NSSet", kUnchecked, false}));

TEST(NullSafeMemberTexts, AKeyReadTwiceIsEscapedBothTimes)
{
    SampleDocument model;
    StructureTree tree;
    // "?\?" is "??" that g++ reads as no trigraph.
    parseAndWalk(model, "{\"a\\\"b?\?=\":{}}", tree);
    const StructureNode& member = *tree.item(0)->child(0);
    member.tag->generateDefault();
    EXPECT_EQ(memberInitializer(planMember(member, CodeFormats{.nullSafe = true}), true),
              "self.a\"b?\?= = JVObjectForKey(dict, @\"a\\\"b\\?\\?=\", [NSDictionary class]) ? "
              "[[Ta\"b?\?= alloc] initWithDictionary:[dict objectForKey:@\"a\\\"b\\?\\?=\"]] : nil;");
}

// A class named as the function null-safe code calls would clash with it: the
// hazard check must know the name the template defines.
TEST(NullSafeMemberTexts, TheFunctionsNameIsAReservedClassName)
{
    const std::string_view helper = templates::kNullSafeHelper.text();
    const std::string_view opening = "\nstatic id ";
    const std::size_t at = helper.find(opening);
    ASSERT_NE(at, std::string_view::npos);
    const std::size_t start = at + opening.size();
    const std::string_view name = helper.substr(start, helper.find('(', start) - start);
    const ReservedName* entry = classNameClash(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->clash, NameClash::MethodLocal);
    EXPECT_EQ(propertyNameClash(name), nullptr) << "a property of that name clashes with nothing";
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
    parseAndWalk(model, "{\"" + c.key + "\":\"s\"}", tree);
    const StructureNode& member = *tree.item(0)->child(0);
    member.tag->generateDefault();
    member.tag->generatedName = "name";
    EXPECT_EQ(memberInitializer(planMember(member, {})), "self.name = [dict objectForKey:@\"" + c.literal + "\"];");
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

}  // namespace jsonvelmora
