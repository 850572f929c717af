#include "emitter/membertexts.h"
#include "model/jsonvelmora.h"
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

TEST_P(MemberTexts, GiveTypeTextAndInitializer)
{
    const MemberCase& c = GetParam();
    TJSONVelmora model;
    StructureTree tree;
    ParseAndWalk(model, "{\"k\":" + c.value + "}", tree);
    const StructureNode& member = *tree.Item(0)->Child(0);
    TJSONTreeTag& tag = *member.tag;
    tag.GenerateDefault();
    tag.GeneratedName = "name";
    tag.GeneratedType = c.type;
    bool needsClass = !c.needsClass;
    EXPECT_EQ(MemberTypeText(tag), c.typeText);
    EXPECT_EQ(MemberInitializer(tag, needsClass), c.statement);
    EXPECT_EQ(needsClass, c.needsClass);
    EXPECT_EQ(ArrayItemComment(tag, member), "");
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
                      MemberCase{"1", "unsigned long long", "unsigned long long", Converting("unsignedLongLongValue"), false},
                      MemberCase{"1", "uint64_t", "uint64_t", Converting("unsignedLongLongValue"), false},
                      MemberCase{"1.5", "float", "float", Converting("floatValue"), false},
                      MemberCase{"1.5", "double", "double", Converting("doubleValue"), false},
                      MemberCase{"1", "NSInteger", "NSInteger", Converting("integerValue"), false},
                      MemberCase{"1", "NSUInteger", "NSUInteger", Converting("unsignedIntegerValue"), false},
                      MemberCase{"1", "NSNumber", "NSNumber*", kPlain, false},
                      // Type names are compared exactly: no row matches these.
                      MemberCase{"1", "Int", "Int", kPlain, false},
                      MemberCase{"1", "int ", "int ", kPlain, false},
                      MemberCase{"1", "NSDecimalNumber", "NSDecimalNumber", kPlain, false}));

INSTANTIATE_TEST_SUITE_P(
    OtherKinds, MemberTexts,
    ::testing::Values(
        MemberCase{"\"s\"", "NSString", "NSString*", kPlain, false},
        MemberCase{"\"s\"", "NSMutableString", "NSMutableString*",
                   R"(self.name = [NSMutableString stringWithString:[dict objectForKey:@"k"]];)", false},
        MemberCase{"\"s\"", "", "*", kPlain, false},
        MemberCase{"true", "BOOL", "BOOL", R"(self.name = [[dict objectForKey:@"k"] boolValue];)", false},
        MemberCase{"false", "NSNumber", "NSNumber", R"(self.name = [[dict objectForKey:@"k"] boolValue];)", false},
        MemberCase{"null", "NSNull", "NSNull*", kPlain, false},
        MemberCase{"{}", "NSDictionary", "NSDictionary*", kPlain, false},
        MemberCase{"{}", "NSMutableDictionary", "NSMutableDictionary*",
                   R"(self.name = [NSMutableDictionary dictionaryWithDictionary:[dict objectForKey:@"k"]];)", false},
        MemberCase{"{}", "Tk", "Tk*", R"(self.name = [[Tk alloc] initWithDictionary:[dict objectForKey:@"k"]];)", true},
        MemberCase{"{}", "MyThing", "MyThing*",
                   R"(self.name = [[MyThing alloc] initWithDictionary:[dict objectForKey:@"k"]];)", true},
        MemberCase{"[1]", "NSArray", "NSArray*", kPlain, false},
        MemberCase{"[1]", "NSMutableArray", "NSMutableArray*", kPlain, false},
        MemberCase{"[]", "NSSet", "NSSet*", kPlain, false}));

TEST(MemberTexts, ArrayOfObjectsCommentNamesTheItemClass)
{
    TJSONVelmora model;
    StructureTree tree;
    ParseAndWalk(model, R"({"list":[{"a":1}],"empty":[{}]})", tree);
    model.BuildEditableGrids(tree.Item(0));
    const StructureNode& list = *tree.Item(0)->Child(0);
    EXPECT_EQ(MemberTypeText(*list.tag), "NSArray*");
    EXPECT_EQ(ArrayItemComment(*list.tag, list), " // array of list_Item");
    list.tag->ArrayItemType = "";
    EXPECT_EQ(ArrayItemComment(*list.tag, list), " // array of ") << "the fixed part keeps its trailing space";
    const StructureNode& empty = *tree.Item(0)->Child(1);
    EXPECT_EQ(ArrayItemComment(*empty.tag, empty), " // array of empty_Item");
}

TEST(MemberTexts, KeysAreEscapedOnlyInsideStringLiterals)
{
    TJSONVelmora model;
    StructureTree tree;
    ParseAndWalk(model, R"({"a\"b\\c\n\r\t\u0001\u001f é%s":{}})", tree);
    TJSONTreeTag& tag = *tree.Item(0)->Child(0)->tag;
    tag.GenerateDefault();
    bool needsClass = false;
    EXPECT_EQ(MemberInitializer(tag, needsClass),
              "self.a\"b\\c\n\r\t\x01\x1f é%s = [[Ta\"b\\c\n\r\t\x01\x1f é%s alloc] initWithDictionary:"
              "[dict objectForKey:@\"a\\\"b\\\\c\\n\\r\\t\\001\\037 é%s\"]];");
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
    TJSONVelmora model;
    StructureTree tree;
    ParseAndWalk(model, "{\"" + c.key + "\":\"s\"}", tree);
    TJSONTreeTag& tag = *tree.Item(0)->Child(0)->tag;
    tag.GenerateDefault();
    tag.GeneratedName = "name";
    bool needsClass = true;
    EXPECT_EQ(MemberInitializer(tag, needsClass), "self.name = [dict objectForKey:@\"" + c.literal + "\"];");
}

// With trigraphs on, ??/ is a backslash and ??= ??' ??( ??) ??! ??< ??> ??-
// are other characters, so no two '?' may touch in a literal.
INSTANTIATE_TEST_SUITE_P(
    QuestionMarks, KeyLiterals,
    // "?\?" in these C++ literals keeps g++ from seeing a trigraph of its own.
    ::testing::Values(KeyCase{"?", "?"}, KeyCase{"a?b?c", "a?b?c"}, KeyCase{"? ?", "? ?"},
                      KeyCase{R"(?\\?)", R"(?\\?)"}, KeyCase{"?\?", R"(\?\?)"}, KeyCase{"?\?/", R"(\?\?/)"},
                      KeyCase{"?\?=", R"(\?\?=)"}, KeyCase{"?\?\?", R"(\?\?\?)"}, KeyCase{"a?\?'b", R"(a\?\?'b)"},
                      KeyCase{"x?\\\"?\?", R"(x?\"\?\?)"}, KeyCase{"?\?(?\?)", R"(\?\?(\?\?))"},
                      KeyCase{"a?\?\?b?c", R"(a\?\?\?b?c)"}, KeyCase{"\\n?\?", R"(\n\?\?)"},
                      KeyCase{"x?\?/\\\"]; abort(); //", R"(x\?\?/\"]; abort(); //)"}));

// A text view turns U+2029 into a paragraph break, so it goes in as \u2029;
// U+2028 and other characters stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Separators, KeyLiterals,
    ::testing::Values(KeyCase{"a\u2029b", R"(a\u2029b)"}, KeyCase{"\u2029\u2029", R"(\u2029\u2029)"},
                      KeyCase{"a\u2028b", "a\u2028b"}, KeyCase{"\u2027\u202a", "\u2027\u202a"},
                      KeyCase{"\\\\u2029", R"(\\u2029)"}));

}  // namespace
