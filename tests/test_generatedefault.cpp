/*
 * Checks the names, types, storage and lists that a sample's nodes get before anyone edits them.
 * Two tests turn a whole JSON text into one line per node through defaults and compare it with
 * literal lines, so the order of nodes and of list entries counts too. The last test calls
 * generateDefault on single tags to see which edits a second call overwrites.
 */
#include "structure/jsontreetag.h"
#include "structure/sampledocument.h"
#include "structure/structurewalk.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <string>

namespace jsonvelmora {

namespace {

std::string joined(const LineList* list)
{
    // A missing list shows as "-", which keeps it apart from an empty one, shown as nothing.
    if (list == nullptr)
        return "-";
    std::string text;
    for (const std::string& entry : *list)
        text += (text.empty() ? "" : "|") + entry;
    return text;
}

// The defaults of every node of the tree, one line each: text, name, type,
// storage, item class, type list, storage list.
std::vector<std::string> defaults(const std::string& json)
{
    SampleDocument model;
    StructureTree tree;
    parseAndWalk(model, json, tree);
    // Starts at the root item and has to come before the loop, which only reads the tags.
    model.buildEditableGrids(tree.item(0));
    std::vector<std::string> lines;
    for (const StructureNode& node : tree.nodes()) {
        const JsonTreeTag& t = *node.tag;
        lines.push_back(node.text + " " + t.generatedName.str() + " " + t.generatedType.str() + " " +
                        t.storageType.str() + " [" + t.arrayItemType.str() + "] " + joined(t.generatedTypeList.get()) +
                        " " + joined(t.storageTypeList.get()));
    }
    return lines;
}

// Adjacent literals join without a separator, so the break inside "unsigned long long" needs the
// space that ends the first line. Whole numbers and fractions offer this same list.
const std::string kNumbers =
    "char|unsigned char|short|unsigned short|int|unsigned int|long|unsigned long|long long|unsigned long "
    "long|int64_t|uint64_t|float|double|NSInteger|NSUInteger|NSNumber";
const std::string kStandard = "strong|retain|weak|assign";

// An object's type is "T" before its key and an array's item class is the key before "_Item", so
// "o" gives To and "objs" gives objs_Item. The string "12" stays an NSString despite its digits.
// The empty key gives an empty text and name, hence the line that begins with two spaces.
TEST(GenerateDefault, FillsEveryKindByTheTable)
{
    EXPECT_EQ(defaults(R"({"z":null,"o":{"x":1},"s":[],"n":7,"d":0.5,"t":"12","b":false,"objs":[{}],"":{},"e":[{}]})"),
              (std::vector<std::string>{
                  "Root Root TRoot strong [] TRoot|NSDictionary|NSMutableDictionary " + kStandard,
                  "z z NSNull strong [] - " + kStandard,
                  "o o To strong [] To|NSDictionary|NSMutableDictionary " + kStandard,
                  "x x int assign [] " + kNumbers + " " + kStandard,
                  "s[] s NSArray strong [] NSArray|NSMutableArray " + kStandard,
                  "n n int assign [] " + kNumbers + " " + kStandard,
                  "d d double assign [] " + kNumbers + " " + kStandard,
                  "t t NSString strong [] NSString|NSMutableString " + kStandard,
                  "b b BOOL assign [] - assign",
                  "objs[] objs NSArray strong [objs_Item] NSArray|NSMutableArray " + kStandard,
                  "  T strong [] T|NSDictionary|NSMutableDictionary " + kStandard,
                  "e[] e NSArray strong [e_Item] NSArray|NSMutableArray " + kStandard,
              }));
}

// Spaces, a leading digit and letters outside ASCII stay as they are, even where the result is no
// identifier. The member "a" follows its array directly, with no line for the item between them.
TEST(GenerateDefault, CopiesKeysUnchangedIntoNames)
{
    EXPECT_EQ(defaults(R"({"2 bad-名":{},"":[{"a":1}]})"),
              (std::vector<std::string>{
                  "Root Root TRoot strong [] TRoot|NSDictionary|NSMutableDictionary " + kStandard,
                  "2 bad-名 2 bad-名 T2 bad-名 strong [] T2 bad-名|NSDictionary|NSMutableDictionary " + kStandard,
                  "[]  NSArray strong [_Item] NSArray|NSMutableArray " + kStandard,
                  "a a int assign [] " + kNumbers + " " + kStandard,
              }));
}

TEST(GenerateDefault, AgainGivesTheSameValuesAndDropsEdits)
{
    SampleDocument model;
    StructureTree tree;
    parseAndWalk(model, R"({"items":[{"a":1}],"flag":true})", tree);
    JsonTreeTag& items = *tree.item(0)->child(0)->tag;
    JsonTreeTag& flag = *tree.item(0)->child(1)->tag;
    items.generateDefault();
    flag.generateDefault();
    // A copy, so that the comparison below is with the entries from before the second call.
    const LineList oldEntries = *items.generatedTypeList;
    items.generatedName = "renamed";
    items.arrayItemType = "Thing";
    // A boolean has no item class of its own, so this value can only survive if the second call
    // leaves the field alone.
    flag.arrayItemType = "kept";
    items.generateDefault();
    flag.generateDefault();
    EXPECT_EQ(items.generatedName, "items");
    EXPECT_EQ(items.arrayItemType, "items_Item");
    EXPECT_EQ(*items.generatedTypeList, oldEntries);
    EXPECT_EQ(flag.arrayItemType, "kept") << "only an array of objects gets its item class replaced";
    EXPECT_EQ(flag.generatedTypeList, nullptr);
}

}  // namespace

}  // namespace jsonvelmora
