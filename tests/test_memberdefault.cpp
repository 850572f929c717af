/*
 * Checks how a member's default is judged against its type and written as an Objective-C object.
 * The first test calls defaultFitProblem and defaultObjectOf on one tag at a time, and the two
 * must agree: a refused default has a reason and no object, an accepted one an object and no
 * reason. The second takes a default through Conversion, where a later change of type turns it
 * into a hazard and removes it from the generated code.
 */
#include "objc/memberdefault.h"
#include "project/conversion.h"
#include "structure/jsontreetag.h"
#include "structure/sampledocument.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace jsonvelmora {

namespace {

// One member of a sample typed as given, with a default: what the code reads
// in its place, or why its type does not take it.
struct FitCase {
    std::string value;  // the sample's value of the member
    std::string type;
    std::string defaultText;
    std::string object;   // the object the initializer reads; empty when refused
    std::string problem;  // why not; empty when taken
};

TEST(MemberDefault, TakenByTheTypeAndWrittenExactly)
{
    // Numbers are judged by value but written as given: 1e2 is whole, so int takes it and the text
    // stays 1e2. 16777217 is 2^24 + 1, one more than float's 24-bit significand can hold exactly.
    // The lowest long long gets .0 because C reads the minus as an operator on
    // 9223372036854775808, which does not fit long long; as a double, 2^63 is exact. Above long
    // long the U suffix serves up to 18446744073709551615, and larger whole numbers become
    // doubles.
    const FitCase cases[] = {
        {"1", "int", "7", "@(7)", ""},
        {"1", "int", "-0", "@(-0)", ""},
        {"1", "int", "1e2", "@(1e2)", ""},
        {"1", "int", "1.5", "", "the default 1.5 is not a whole number, as int needs"},
        {"1", "int", "2147483648", "", "the default 2147483648 is out of the range of int"},
        {"1", "unsigned int", "-1", "", "the default -1 is out of the range of unsigned int"},
        {"1", "unsigned long long", "18446744073709551615", "@(18446744073709551615U)", ""},
        {"1", "long long", "-9223372036854775808", "@(-9223372036854775808.0)", ""},
        {"1", "long long", "9223372036854775807", "@(9223372036854775807)", ""},
        {"1", "NSNumber", "100000000000000000000", "@(100000000000000000000.0)", ""},
        {"1", "float", "16777217", "", "the default 16777217 loses digits as float"},
        {"1", "double", "-2.5e3", "@(-2.5e3)", ""},
        {"1", "int", "true", "", "the default true does not suit int, which takes a number"},
        {"true", "BOOL", "false", "[NSNumber numberWithBool:NO]", ""},
        {"true", "BOOL", "1", "", "the default 1 does not suit BOOL, which takes true or false"},
        {"true", "NSNumber", "true", "[NSNumber numberWithBool:YES]", ""},
        {R"("s")", "NSString", R"("a\"b\n\u00e9")", "@\"a\\\"b\\n\u00e9\"", ""},
        {R"("s")", "NSMutableString", R"("")", "@\"\"", ""},
        {R"("s")", "NSString", "1", "", "the default 1 does not suit NSString, which takes a string"},
        {"[1]", "NSArray", R"([1,"a",false])", "@[@(1), @\"a\", [NSNumber numberWithBool:NO]]", ""},
        {"[1]", "NSMutableArray", "[]", "@[]", ""},
        {"[1]", "NSArray", "{}", "", "the default {} does not suit NSArray, which takes an array"},
        {R"({"a":1})", "NSDictionary", R"({"k":1,"q\"":"v"})", "@{@\"k\": @(1), @\"q\\\"\": @\"v\"}", ""},
        {R"({"a":1})", "TObject", "{}", "", "the type TObject takes no default"},
        {"null", "NSNull", "1", "", "the type NSNull takes no default"},
        {"null", "id", R"("s")", "@\"s\"", ""},
        {"null", "id", "[]", "", "the default [] does not suit id, which takes a number, a string, true or false"},
    };
    for (const FitCase& c : cases) {
        SampleDocument model;
        StructureTree tree;
        parseAndWalk(model, R"({"m":)" + c.value + "}", tree);
        // Runs before the type and default are assigned, so that the values of the case are the
        // ones judged.
        model.buildEditableGrids(tree.item(0));
        JsonTreeTag& tag = *tree.item(0)->children.front()->tag;
        tag.generatedType = c.type;
        tag.defaultValue = c.defaultText;
        const std::optional<Message> problem = defaultFitProblem(tag);
        // No problem compares as an empty string, which is how the table marks an accepted
        // default.
        EXPECT_EQ(problem ? problem->text() : "", c.problem) << c.type << " " << c.defaultText;
        EXPECT_EQ(defaultObjectOf(tag), c.object) << c.type << " " << c.defaultText;
    }
}

// A type edited after the default can leave it unfit: a hazard of the type,
// and the code reads the member without it.
TEST(MemberDefault, UnfitAfterATypeEditIsAHazardAndLeftOut)
{
    Conversion conversion;
    conversion.setText(R"({"count":1})");
    ASSERT_TRUE(conversion.parse());
    // The two setup calls report success in opposite ways: parse gives true, chooseRoot a result
    // that tests false.
    ASSERT_FALSE(conversion.chooseRoot(""));
    // 16777217 suits the type derived from the sample value 1, so the line is generated and there
    // is no hazard yet.
    conversion.setEdit("/count", TagField::Default, "16777217");
    LineList header;
    LineList source;
    conversion.generateCode(header, source);
    EXPECT_NE(
        std::find(source.begin(), source.end(), R"(        dict = JVWithDefault(dict, @"count", @(16777217), Nil);)"),
        source.end());
    EXPECT_TRUE(conversion.hazards().empty());

    // Only the type changes; the stored default stays, and float cannot hold it exactly.
    conversion.setEdit("/count", TagField::Type, "float");
    // The report is kept in a variable because the hazard read below is a pointer obtained from
    // it.
    const HazardReport hazards = conversion.hazards();
    const Hazard* hazard = hazards.at(conversion.root()->children.front()->tag, HazardField::Type);
    ASSERT_NE(hazard, nullptr);
    EXPECT_EQ(hazard->kind, HazardKind::DefaultUnfit);
    EXPECT_EQ(hazard->reason.text(), "the default 16777217 loses digits as float: the code leaves it out");
    // Both lists still hold the first run's lines, so the loop below also requires generateCode to
    // replace them: an appended result would still contain the old JVWithDefault line.
    conversion.generateCode(header, source);
    for (const std::string& line : source)
        EXPECT_EQ(line.find("JVWithDefault"), std::string::npos) << line;
}

}  // namespace

}  // namespace jsonvelmora
