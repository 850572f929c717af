#include "project/conversion.h"

#include "structure/jsontreetag.h"
#include "structure/structurepointer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kResponse = R"({
  "search_metadata": {"count": 2, "query": "a"},
  "statuses": [
    {"id": 1, "text": "first", "user": {"name": "x", "class": 3}},
    {"id": 2, "text": "second", "user": {"name": "y", "class": 4}, "geo": {"lat": 1.5}}
  ]
})";

// The text a field of the node at pointer shows in the chosen tree; "-" when the tree has no such node.
std::string Shown(const Conversion& conversion, const std::string& pointer, TagField field)
{
    const StructureNode* node = conversion.ChosenNode(pointer);
    return node == nullptr ? "-" : FieldText(*node->tag, field).str();
}

void Load(Conversion& conversion, const std::string& text, bool allItems = false)
{
    conversion.SetText(text);
    conversion.SetAllItems(allItems);
    ASSERT_TRUE(conversion.Parse());
}

void Choose(Conversion& conversion, const std::string& pointer)
{
    const std::optional<std::string> refusal = conversion.ChooseRoot(pointer);
    ASSERT_FALSE(refusal) << *refusal;
}

// One step a user takes after the edits were made; each must leave them in place.
struct Step {
    const char* name;
    std::function<void(Conversion&)> take;
};

TEST(ConversionEdits, EveryEditOutlastsEveryStep)
{
    const std::string changed =
        std::string(kResponse).replace(std::string(kResponse).find("\"query\""), 7, "\"since\": 0, \"query\"");
    const std::vector<Step> steps = {
        {"the same root chosen again", [](Conversion& c) { Choose(c, ""); }},
        {"another root, then back",
         [](Conversion& c) {
             Choose(c, "/statuses");
             Choose(c, "");
         }},
        {"the text parsed again",
         [](Conversion& c) {
             c.Parse();
             Choose(c, "");
         }},
        {"Read all items",
         [](Conversion& c) {
             c.SetAllItems(true);
             c.Parse();
             Choose(c, "");
         }},
        {"a changed text",
         [&changed](Conversion& c) {
             c.SetText(changed);
             c.Parse();
             Choose(c, "");
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Conversion conversion;
        Load(conversion, kResponse);
        Choose(conversion, "");
        conversion.SetEdit("/search_metadata", TagField::Name, "searchMeta");
        conversion.SetEdit("/search_metadata", TagField::Type, "SearchMeta");
        conversion.SetEdit("/statuses", TagField::ItemClass, "Status");
        conversion.SetEdit("/statuses/0/id", TagField::Type, "long long");
        conversion.SetEdit("/statuses/0/user", TagField::Storage, "weak");
        step.take(conversion);
        EXPECT_EQ(Shown(conversion, "/search_metadata", TagField::Name), "searchMeta");
        EXPECT_EQ(Shown(conversion, "/search_metadata", TagField::Type), "SearchMeta");
        EXPECT_EQ(Shown(conversion, "/statuses", TagField::ItemClass), "Status");
        EXPECT_EQ(Shown(conversion, "/statuses/0/id", TagField::Type), "long long");
        EXPECT_EQ(Shown(conversion, "/statuses/0/user", TagField::Storage), "weak");
        EXPECT_EQ(Shown(conversion, "/statuses/0/text", TagField::Name), "text")
            << "an unedited field keeps its default";
        EXPECT_TRUE(conversion.StaleEdits().empty());
    }
}

TEST(ConversionEdits, AnotherRootShowsTheEditsOfTheNodesUnderBoth)
{
    Conversion conversion;
    Load(conversion, kResponse);
    Choose(conversion, "");
    conversion.SetEdit("/statuses/0/user/name", TagField::Name, "screenName");
    conversion.SetEdit("/search_metadata/count", TagField::Type, "long");
    Choose(conversion, "/statuses/0/user");
    EXPECT_EQ(conversion.Root()->tag->ClassName(), "Tuser");
    EXPECT_EQ(Shown(conversion, "/statuses/0/user/name", TagField::Name), "screenName");
    EXPECT_EQ(Shown(conversion, "/search_metadata/count", TagField::Type), "-") << "not under this root";
    EXPECT_EQ(conversion.Edits().Count(), 2u) << "an edit outside the root is kept for later";
    Choose(conversion, "/statuses");
    EXPECT_EQ(conversion.RootClassName(), "statuses_Item");
    EXPECT_EQ(Shown(conversion, "/statuses/0/user/name", TagField::Name), "screenName");
}

TEST(ConversionEdits, ARemovedEditGivesBackTheDefault)
{
    Conversion conversion;
    Load(conversion, kResponse);
    Choose(conversion, "");
    conversion.SetEdit("/search_metadata", TagField::Type, "Meta");
    conversion.SetEdit("/search_metadata", TagField::Type, std::nullopt);
    EXPECT_EQ(Shown(conversion, "/search_metadata", TagField::Type), "Tsearch_metadata");
    EXPECT_TRUE(conversion.Edits().Empty());
    conversion.SetEdit("/statuses/0/text", TagField::Name, "body");
    EditLayer none;
    conversion.SetEdits(none);
    EXPECT_EQ(Shown(conversion, "/statuses/0/text", TagField::Name), "text");
}

TEST(ConversionEdits, EditsWhoseNodeIsGoneAreStaleUntilDropped)
{
    Conversion conversion;
    Load(conversion, kResponse, true);
    Choose(conversion, "");
    conversion.SetEdit("/statuses/0/geo", TagField::Type, "NSDictionary");
    conversion.SetEdit("/statuses/0/geo/lat", TagField::Name, "latitude");
    conversion.SetEdit("/search_metadata", TagField::ItemClass, "Meta");  // not an array of objects
    conversion.SetEdit("/statuses/0/text", TagField::Name, "body");
    conversion.SetAllItems(false);  // geo is only in the second item
    ASSERT_TRUE(conversion.Parse());
    const std::vector<StaleEdit> stale = conversion.StaleEdits();
    ASSERT_EQ(stale.size(), 3u);
    EXPECT_EQ(stale[0].pointer, "/search_metadata");
    EXPECT_EQ(stale[0].field, TagField::ItemClass);
    EXPECT_EQ(stale[1].pointer, "/statuses/0/geo");
    EXPECT_EQ(stale[1].field, TagField::Type);
    EXPECT_EQ(stale[2].pointer, "/statuses/0/geo/lat");
    conversion.SetAllItems(true);
    ASSERT_TRUE(conversion.Parse());
    EXPECT_EQ(conversion.StaleEdits().size(), 1u) << "back with every item, geo's edits apply again";
    conversion.DropStaleEdits();
    EXPECT_TRUE(conversion.StaleEdits().empty());
    EXPECT_EQ(conversion.Edits().Count(), 3u);
}

TEST(ConversionEdits, FixesBecomeEditsThatCanBeTakenBack)
{
    Conversion conversion;
    Load(conversion, R"({"class": 1, "user": {"new": "x"}})");
    Choose(conversion, "");
    conversion.SetEdit("/user", TagField::Name, "for");  // a keyword, fixed to a name the fix chooses
    ASSERT_FALSE(conversion.Hazards().Empty());
    const std::vector<EditChange> changes = conversion.ApplyFixes();
    EXPECT_TRUE(conversion.Hazards().Empty());
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].pointer, "/class");
    EXPECT_EQ(changes[0].before, std::nullopt);
    EXPECT_EQ(changes[0].after, Shown(conversion, "/class", TagField::Name));
    EXPECT_EQ(changes[1].pointer, "/user");
    EXPECT_EQ(changes[1].before, "for");
    EXPECT_EQ(changes[2].pointer, "/user/new");
    EXPECT_EQ(conversion.Edits().Count(), 3u);
    for (const EditChange& change : changes)
        conversion.SetEdit(change.pointer, change.field, change.before);
    EXPECT_EQ(Shown(conversion, "/class", TagField::Name), "class");
    EXPECT_EQ(Shown(conversion, "/user", TagField::Name), "for");
    EXPECT_EQ(conversion.Hazards().Counts().total(), 3u);
}

// A pointer's key step takes the first member with the key: the members of a
// repeated key after its first have no pointer of their own, and a fix there
// is no edit that would land on another node.
TEST(ConversionEdits, NodesNoPointerNamesKeepNoEdits)
{
    Conversion conversion;
    Load(conversion, R"({"a": [{"x": 1}], "a": {"class": 2, "new": "n"}, "b": {"for": 1}})");
    Choose(conversion, "");
    const StructureNode& top = *conversion.Root();
    ASSERT_EQ(top.ChildrenCount(), 3);
    EXPECT_TRUE(conversion.Addressable(*top.Child(0)));
    EXPECT_FALSE(conversion.Addressable(*top.Child(1)));
    ASSERT_EQ(top.Child(1)->ChildrenCount(), 2);
    EXPECT_FALSE(conversion.Addressable(*top.Child(1)->Child(0)));
    EXPECT_TRUE(conversion.Addressable(*top.Child(2)->Child(0)));
    const std::vector<EditChange> changes = conversion.ApplyFixes();
    for (const EditChange& change : changes)
        EXPECT_TRUE(conversion.Addressable(*conversion.ChosenNode(change.pointer))) << change.pointer;
    EXPECT_NE(FieldText(*top.Child(1)->Child(0)->tag, TagField::Name), "class") << "the tag still shows the fix";
    EXPECT_TRUE(conversion.StaleEdits().empty());
    EXPECT_EQ(conversion.Edits().Find("/b/for", TagField::Name),
              FieldText(*top.Child(2)->Child(0)->tag, TagField::Name).str());
}

TEST(ConversionRoot, RefusalsLeaveTheRootAsItWas)
{
    Conversion conversion;
    Load(conversion, R"({"a": {"b": 1}, "s": "x", "n": [1]})");
    Choose(conversion, "/a");
    for (const char* pointer : {"/s", "/n", "/zz", "a"}) {
        SCOPED_TRACE(pointer);
        EXPECT_TRUE(conversion.ChooseRoot(pointer).has_value());
        EXPECT_EQ(conversion.RootPointer(), "/a");
        EXPECT_EQ(conversion.RootClassName(), "Ta");
    }
    conversion.SetText("[");
    EXPECT_FALSE(conversion.Parse());
    EXPECT_TRUE(conversion.ParseFault().has_value());
    EXPECT_EQ(conversion.Root(), nullptr);
    EXPECT_TRUE(conversion.Hazards().Empty());
    LineList header{"stale"};
    LineList source{"stale"};
    conversion.GenerateCode(header, source);
    EXPECT_TRUE(header.empty() && source.empty()) << "no root, no code";
}

TEST(ConversionCode, TheTextsWrittenInPiecesAreTheLinesGenerated)
{
    Conversion conversion;
    Load(conversion, kResponse);
    Choose(conversion, "/statuses");
    conversion.SetCodeOptions({.Autosynthesize = true, .DeclarePropertyInstance = true, .NullSafe = true});
    conversion.SetEdit("/statuses/0/user", TagField::Type, "Author");
    LineList header;
    LineList source;
    conversion.GenerateCode(header, source);
    for (const auto& [part, lines] : {std::pair{CodePart::Header, &header}, std::pair{CodePart::Source, &source}}) {
        std::string written;
        conversion.WriteCode(part, [&written](std::string_view piece) { written += piece; });
        std::string joined;
        for (const std::string& line : *lines)
            joined += line + '\n';
        EXPECT_EQ(written, joined);
    }
    EXPECT_NE(std::find(header.begin(), header.end(), "@interface Author : NSObject"), header.end());
}

// One member of a case: where it is, and its "type storage" once fixed.
struct FixedMember {
    const char* what;
    const char* json;
    bool allItems;
    const char* pointer;
    const char* writtenBack;  // with the write-back, under every other option set
    const char* nullSafe;     // without it, with null-safe initializers
};

std::string TypeAndStorage(const Conversion& conversion, const std::string& pointer)
{
    return Shown(conversion, pointer, TagField::Type) + " " + Shown(conversion, pointer, TagField::Storage);
}

// Whether every hazard left is one no edit mends.
bool NoFixLeft(const HazardReport& report)
{
    for (std::size_t i = 0; i < report.Size(); ++i) {
        if (!report.HazardAt(i).fix.empty())
            return false;
    }
    return true;
}

// What the write-back writes is what the initializer read: a scalar null or
// missing in some item, or a member of several kinds, is fixed to an object
// type that keeps each value as read (NSNumber, or id for several kinds), and
// one Fix all leaves nothing a fix would change, under every option set.
// Without the write-back, null-safe code may read 0 or NO for them.
TEST(ConversionFixes, TheWriteBackKeepsWhatEachMemberRead)
{
    const FixedMember cases[] = {
        {"a boolean missing from an item", R"([{"id":1},{"id":2,"extra":true}])", true, "/0/extra", "NSNumber strong",
         "BOOL assign"},
        {"a number null in an item", R"({"f":[{"g":null},{"g":2}]})", true, "/f/0/g", "NSNumber strong", "int assign"},
        {"a number and a string", R"({"items":[{"v":1},{"v":"s"}]})", true, "/items/0/v", "id strong", "id strong"},
        {"a repeated key of two kinds", R"({"a":1,"a":"x"})", false, "/a", "id strong", "id strong"},
        {"a boolean null in an item", R"({"l":[{"b":true},{"b":null}]})", false, "/l/0/b", "NSNumber strong",
         "BOOL assign"},
        {"a boolean and a string", R"({"l":[{"b":true},{"b":"yes"}]})", false, "/l/0/b", "id strong", "BOOL assign"},
        {"a number null, missing and a string", R"({"l":[{"n":1},{"n":null},{},{"n":"x"}]})", false, "/l/0/n",
         "id strong", "id strong"},
    };
    for (const FixedMember& c : cases) {
        for (int options = 0; options < 8; ++options) {
            SCOPED_TRACE(std::string(c.what) + ", options " + std::to_string(options));
            Conversion conversion;
            Load(conversion, c.json, c.allItems);
            Choose(conversion, "");
            CodeFormats formats;
            formats.NullSafe = (options & 1) != 0;
            formats.Modern = (options & 2) != 0;
            formats.ValueSemantics = (options & 4) != 0;
            formats.ToDictionary = true;
            conversion.SetCodeOptions(formats);
            conversion.ApplyFixes();
            EXPECT_EQ(TypeAndStorage(conversion, c.pointer), c.writtenBack);
            EXPECT_TRUE(NoFixLeft(conversion.Hazards()));
            EXPECT_TRUE(conversion.ApplyFixes().empty()) << "a second Fix all changes more";
            std::string source;
            conversion.WriteCode(CodePart::Source, [&source](std::string_view piece) { source += piece; });
            const std::string name = Shown(conversion, c.pointer, TagField::Name);
            EXPECT_NE(source.find("if (self." + name + " != nil)"), std::string::npos) << source;
            EXPECT_EQ(source.find("numberWithBool:self." + name + "]"), std::string::npos);
            EXPECT_EQ(source.find("numberWithInt:self." + name + "]"), std::string::npos);
        }
        SCOPED_TRACE(std::string(c.what) + ", null-safe without the write-back");
        Conversion conversion;
        Load(conversion, c.json, c.allItems);
        Choose(conversion, "");
        conversion.SetCodeOptions({.NullSafe = true});
        conversion.ApplyFixes();
        EXPECT_EQ(TypeAndStorage(conversion, c.pointer), c.nullSafe);
    }
}

// After the style, Fix all gives a member whose type it changes the storage
// the style gives that type, so the style finds nothing more to change; the
// fixes alone keep strong.
TEST(ConversionFixes, FixAllAfterTheStyleLeavesTheStyleNothingToDo)
{
    const NamingStyle style{.camelNames = true, .classPrefix = "", .copyStorage = true};
    for (const bool styled : {false, true}) {
        SCOPED_TRACE(styled ? "the style in force for Fix all" : "the style's fixes taken back");
        Conversion conversion;
        Load(conversion, R"({"items":[{"note":null},{"note":"x"}],"t":"text"})");
        Choose(conversion, "");
        conversion.SetEdit("/t", TagField::Type, "int");
        std::string why;
        ASSERT_TRUE(conversion.ApplyStyle(style, why)) << why;
        if (!styled)
            conversion.SetFixNaming(FixNaming{});
        conversion.ApplyFixes();
        EXPECT_TRUE(conversion.Hazards().Empty());
        const char* storage = styled ? "copy" : "strong";
        EXPECT_EQ(TypeAndStorage(conversion, "/items/0/note"), std::string("NSString ") + storage);
        EXPECT_EQ(TypeAndStorage(conversion, "/t"), std::string("NSString ") + storage);
        const std::optional<std::vector<EditChange>> again = conversion.StyleChanges(style, why);
        ASSERT_TRUE(again.has_value()) << why;
        EXPECT_EQ(again->empty(), styled);
    }
}

}  // namespace
