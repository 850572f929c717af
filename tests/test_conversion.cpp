/*
 * Exercises a Conversion from JSON text to Objective-C code: a text is set and parsed, a root is
 * chosen by its pointer, edits of single fields are laid over the defaults, and header and source
 * are generated from the result. The helpers load and choose take the first steps, in that order.
 * The tests then read the outcome back by pointer, from the layer of edits or from the generated
 * lines. An edit is found by its pointer and field, so much of the checking is about what becomes
 * of edits when the text, root or options change around them. The later tests apply fixes and a
 * naming style and look at what a second run would still change.
 */
#include "project/conversion.h"

#include "structure/jsontreetag.h"
#include "structure/structurepointer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// The two statuses differ on purpose: geo is only in the second, so whether it has a node depends
// on reading all items. The user's key "class" gives the fixes a keyword to deal with.
constexpr const char* kResponse = R"({
  "search_metadata": {"count": 2, "query": "a"},
  "statuses": [
    {"id": 1, "text": "first", "user": {"name": "x", "class": 3}},
    {"id": 2, "text": "second", "user": {"name": "y", "class": 4}, "geo": {"lat": 1.5}}
  ]
})";

// The text a field of the node at pointer shows in the chosen tree; "-" when the tree has no such node.
std::string shown(const Conversion& conversion, const std::string& pointer, TagField field)
{
    // The lookup goes through the chosen root, so a node that is in the text but outside that root
    // also gives "-".
    const StructureNode* node = conversion.chosenNode(pointer);
    return node == nullptr ? "-" : fieldText(*node->tag, field).str();
}

// The setting for all items is written on each call, so leaving the argument out turns it off even
// if it was on before. A failed assertion returns from this helper only; the calling test runs on.
void load(Conversion& conversion, const std::string& text, bool allItems = false)
{
    conversion.setText(text);
    conversion.setAllItems(allItems);
    ASSERT_TRUE(conversion.parse());
}

// chooseRoot answers with a message when it refuses and with nothing when it accepts, so an empty
// optional is the success here.
void choose(Conversion& conversion, const std::string& pointer)
{
    const std::optional<Message> refusal = conversion.chooseRoot(pointer);
    ASSERT_FALSE(refusal) << *refusal;
}

// One step a user takes after the edits were made; each must leave them in place.
struct Step {
    const char* name;
    std::function<void(Conversion&)> take;
};

TEST(ConversionEdits, EveryEditOutlastsEveryStep)
{
    // Replaces the 7 characters of "query", quotes included, with a new member followed by the
    // same key. The text gains "since": 0 inside search_metadata, while each pointer edited below
    // still names the same node.
    const std::string changed =
        std::string(kResponse).replace(std::string(kResponse).find("\"query\""), 7, "\"since\": 0, \"query\"");
    const std::vector<Step> steps = {
        {"the same root chosen again", [](Conversion& c) { choose(c, ""); }},
        {"another root, then back",
         [](Conversion& c) {
             choose(c, "/statuses");
             choose(c, "");
         }},
        {"the text parsed again",
         [](Conversion& c) {
             // The text is not set again, so this covers a second parse of what the conversion
             // already holds. The root is then chosen anew, as after the other steps that parse.
             c.parse();
             choose(c, "");
         }},
        {"Read all items",
         [](Conversion& c) {
             c.setAllItems(true);
             c.parse();
             choose(c, "");
         }},
        {"a changed text",
         [&changed](Conversion& c) {
             c.setText(changed);
             c.parse();
             choose(c, "");
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Each step gets its own conversion with the edits made afresh, so a step that lost an
        // edit could not hide behind, or spoil, the next one.
        Conversion conversion;
        load(conversion, kResponse);
        choose(conversion, "");
        // The edits cover four different fields, on an object, on an array and on members inside
        // an array's item, so a step that kept only some kinds or depths would show.
        conversion.setEdit("/search_metadata", TagField::Name, "searchMeta");
        conversion.setEdit("/search_metadata", TagField::Type, "SearchMeta");
        conversion.setEdit("/statuses", TagField::ItemClass, "Status");
        conversion.setEdit("/statuses/0/id", TagField::Type, "long long");
        conversion.setEdit("/statuses/0/user", TagField::Storage, "weak");
        step.take(conversion);
        EXPECT_EQ(shown(conversion, "/search_metadata", TagField::Name), "searchMeta");
        EXPECT_EQ(shown(conversion, "/search_metadata", TagField::Type), "SearchMeta");
        EXPECT_EQ(shown(conversion, "/statuses", TagField::ItemClass), "Status");
        EXPECT_EQ(shown(conversion, "/statuses/0/id", TagField::Type), "long long");
        EXPECT_EQ(shown(conversion, "/statuses/0/user", TagField::Storage), "weak");
        EXPECT_EQ(shown(conversion, "/statuses/0/text", TagField::Name), "text")
            << "an unedited field keeps its default";
        // An edit could be kept and yet apply to nothing; an empty stale list shows that each one
        // still finds its node and field.
        EXPECT_TRUE(conversion.staleEdits().empty());
    }
}

TEST(ConversionEdits, AnotherRootShowsTheEditsOfTheNodesUnderBoth)
{
    Conversion conversion;
    load(conversion, kResponse);
    choose(conversion, "");
    conversion.setEdit("/statuses/0/user/name", TagField::Name, "screenName");
    conversion.setEdit("/search_metadata/count", TagField::Type, "long");
    // Pointers still count from the top of the document, not from the new root: the name stays
    // "/statuses/0/user/name" though its parent is now the root.
    choose(conversion, "/statuses/0/user");
    EXPECT_EQ(conversion.root()->tag->className(), "Tuser");
    EXPECT_EQ(shown(conversion, "/statuses/0/user/name", TagField::Name), "screenName");
    EXPECT_EQ(shown(conversion, "/search_metadata/count", TagField::Type), "-") << "not under this root";
    EXPECT_EQ(conversion.edits().count(), 2u) << "an edit outside the root is kept for later";
    choose(conversion, "/statuses");
    // The root is an array here, so the class is named for its items: the key "statuses" followed
    // by "_Item", in contrast to the "T" put before the key of an object.
    EXPECT_EQ(conversion.rootClassName(), "statuses_Item");
    EXPECT_EQ(shown(conversion, "/statuses/0/user/name", TagField::Name), "screenName");
}

TEST(ConversionEdits, ARemovedEditGivesBackTheDefault)
{
    Conversion conversion;
    load(conversion, kResponse);
    choose(conversion, "");
    conversion.setEdit("/search_metadata", TagField::Type, "Meta");
    // An empty optional removes the edit instead of storing an empty text, so the layer ends up
    // with no entry and the type falls back to "T" plus the key.
    conversion.setEdit("/search_metadata", TagField::Type, std::nullopt);
    EXPECT_EQ(shown(conversion, "/search_metadata", TagField::Type), "Tsearch_metadata");
    EXPECT_TRUE(conversion.edits().empty());
    conversion.setEdit("/statuses/0/text", TagField::Name, "body");
    EditLayer none;
    // setEdits replaces the whole layer, so an empty one must also bring the tags already changed
    // by earlier edits back to their defaults.
    conversion.setEdits(none);
    EXPECT_EQ(shown(conversion, "/statuses/0/text", TagField::Name), "text");
}

// A member's presence comes from the facts until an edit sets it, and the
// modern header's nullable follows it; the root is no member and has none.
TEST(ConversionEdits, PresenceDecidesWhatTheModernHeaderMarksNullable)
{
    Conversion conversion;
    // All items are read, which lets the facts differ: text is in both items and so required, geo
    // is missing from the second and so optional.
    load(conversion, R"({"list":[{"text":"a","geo":{"lat":1}},{"text":"b"}]})", true);
    choose(conversion, "");
    conversion.setCodeOptions(CodeFormats{.modern = true});
    // Generates the header anew on each call, so it sees the edit just made. The space before the
    // declaration and the semicolon after it make the whole end of the line match, whatever
    // attributes stand in front.
    const auto nullable = [&conversion](const std::string& declaration) {
        LineList header;
        LineList source;
        conversion.generateCode(header, source);
        const std::string property = " " + declaration + ";";
        for (const std::string& line : header) {
            if (line.ends_with(property))
                return line.find("nullable") != std::string::npos;
        }
        // ADD_FAILURE is used because a fatal assertion returns without a value, which a lambda
        // returning bool does not allow. The false is only there to return something; the test has
        // failed by then.
        ADD_FAILURE() << "no property " << declaration;
        return false;
    };
    struct Case {
        const char* pointer;
        std::optional<std::string> edit;
        const char* shown;
        const char* declaration;
        bool nullable;
    };
    // The rows run in order on one conversion and build on each other. The third makes text
    // optional by an edit, and the last takes that edit away and expects the first row's result
    // again; geo keeps its edit from the fourth.
    const Case cases[] = {
        {"/list/0/text", std::nullopt, "required", "NSString* text", false},
        {"/list/0/geo", std::nullopt, "optional", "Tgeo* geo", true},
        {"/list/0/text", "optional", "optional", "NSString* text", true},
        {"/list/0/geo", "required", "required", "Tgeo* geo", false},
        {"/list/0/text", std::nullopt, "required", "NSString* text", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " " + c.edit.value_or("(default)"));
        conversion.setEdit(c.pointer, TagField::Presence, c.edit);
        EXPECT_EQ(shown(conversion, c.pointer, TagField::Presence), c.shown);
        EXPECT_EQ(nullable(c.declaration), c.nullable);
    }
    // The edit is accepted but finds no such field on the root, so it shows nothing and is listed
    // as stale. The edit left on geo still applies, which is why the list holds exactly one entry.
    conversion.setEdit("", TagField::Presence, "optional");
    EXPECT_EQ(shown(conversion, "", TagField::Presence), "");
    ASSERT_EQ(conversion.staleEdits().size(), 1u);
    EXPECT_EQ(conversion.staleEdits()[0].field, TagField::Presence);
}

TEST(ConversionEdits, EditsWhoseNodeIsGoneAreStaleUntilDropped)
{
    Conversion conversion;
    load(conversion, kResponse, true);
    choose(conversion, "");
    // Index 0 stands for the items' common structure: geo is only in the second status, yet with
    // all items read its pointer goes through item 0.
    conversion.setEdit("/statuses/0/geo", TagField::Type, "NSDictionary");
    conversion.setEdit("/statuses/0/geo/lat", TagField::Name, "latitude");
    // Stale from the start, because search_metadata is an object and has no item class. It stays
    // stale through both parses below.
    conversion.setEdit("/search_metadata", TagField::ItemClass, "Meta");  // not an array of objects
    conversion.setEdit("/statuses/0/text", TagField::Name, "body");
    conversion.setAllItems(false);  // geo is only in the second item
    ASSERT_TRUE(conversion.parse());
    const std::vector<StaleEdit> stale = conversion.staleEdits();
    // Of the four edits only the one on text still applies: the two at geo lost their node and the
    // item class never had a field. The list follows the pointers, not the order of editing, so
    // search_metadata comes first though it was edited third.
    ASSERT_EQ(stale.size(), 3u);
    EXPECT_EQ(stale[0].pointer, "/search_metadata");
    EXPECT_EQ(stale[0].field, TagField::ItemClass);
    EXPECT_EQ(stale[1].pointer, "/statuses/0/geo");
    EXPECT_EQ(stale[1].field, TagField::Type);
    EXPECT_EQ(stale[2].pointer, "/statuses/0/geo/lat");
    // Nothing is edited again before this parse; the edits on geo were kept while stale and find
    // their node once it is back.
    conversion.setAllItems(true);
    ASSERT_TRUE(conversion.parse());
    EXPECT_EQ(conversion.staleEdits().size(), 1u) << "back with every item, geo's edits apply again";
    conversion.dropStaleEdits();
    EXPECT_TRUE(conversion.staleEdits().empty());
    // Four edits less the one stale item class leaves three, so dropping must not touch edits that
    // apply.
    EXPECT_EQ(conversion.edits().count(), 3u);
}

TEST(ConversionEdits, FixesBecomeEditsThatCanBeTakenBack)
{
    Conversion conversion;
    load(conversion, R"({"class": 1, "user": {"new": "x"}})");
    choose(conversion, "");
    // This hazard comes from an edit, while "class" and "new" are hazards of the text itself. So
    // one of the three changes has an earlier edit to remember and two have none.
    conversion.setEdit("/user", TagField::Name, "for");  // a keyword, fixed to a name the fix chooses
    ASSERT_FALSE(conversion.hazards().empty());
    const std::vector<EditChange> changes = conversion.applyFixes();
    EXPECT_TRUE(conversion.hazards().empty());
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].pointer, "/class");
    // No edit stood here before, so before is empty; for "/user" it is the text "for". That
    // difference is what allows an exact return below.
    EXPECT_EQ(changes[0].before, std::nullopt);
    EXPECT_EQ(changes[0].after, shown(conversion, "/class", TagField::Name));
    EXPECT_EQ(changes[1].pointer, "/user");
    EXPECT_EQ(changes[1].before, "for");
    EXPECT_EQ(changes[2].pointer, "/user/new");
    EXPECT_EQ(conversion.edits().count(), 3u);
    // Giving each before back to setEdit undoes the fixes: an empty one removes the edit, "for" is
    // set again. All three hazards then return.
    for (const EditChange& change : changes)
        conversion.setEdit(change.pointer, change.field, change.before);
    EXPECT_EQ(shown(conversion, "/class", TagField::Name), "class");
    EXPECT_EQ(shown(conversion, "/user", TagField::Name), "for");
    EXPECT_EQ(conversion.hazards().counts().total(), 3u);
}

// A pointer's key step takes the first member with the key: the members of a
// repeated key after its first have no pointer of their own, and a fix there
// is no edit that would land on another node.
TEST(ConversionEdits, NodesNoPointerNamesKeepNoEdits)
{
    Conversion conversion;
    load(conversion, R"({"a": [{"x": 1}], "a": {"class": 2, "new": "n"}, "b": {"for": 1}})");
    choose(conversion, "");
    // The children are the array a, the repeated object a and b. The reference is used again after
    // applyFixes, so the test relies on the nodes staying in place while their tags change.
    const StructureNode& top = *conversion.root();
    ASSERT_EQ(top.childrenCount(), 3);
    EXPECT_TRUE(conversion.addressable(*top.child(0)));
    EXPECT_FALSE(conversion.addressable(*top.child(1)));
    ASSERT_EQ(top.child(1)->childrenCount(), 2);
    // Having no pointer is passed down: "/a/class" would step into the first a, an array, so the
    // children of the second cannot be named either.
    EXPECT_FALSE(conversion.addressable(*top.child(1)->child(0)));
    EXPECT_TRUE(conversion.addressable(*top.child(2)->child(0)));
    const std::vector<EditChange> changes = conversion.applyFixes();
    for (const EditChange& change : changes)
        EXPECT_TRUE(conversion.addressable(*conversion.chosenNode(change.pointer))) << change.pointer;
    EXPECT_NE(fieldText(*top.child(1)->child(0)->tag, TagField::Name), "class") << "the tag still shows the fix";
    EXPECT_TRUE(conversion.staleEdits().empty());
    // The same kind of hazard under b can be named by a pointer, so there the fix is recorded as
    // an edit, and the edit and the tag agree.
    EXPECT_EQ(conversion.edits().find("/b/for", TagField::Name),
              fieldText(*top.child(2)->child(0)->tag, TagField::Name).str());
}

// A request for a field's text is the edit to make, which the undo history
// then makes; the tag stays until it does. A node no pointer names takes the
// text at once, as no edit; the text already shown and a field the node lacks
// ask for nothing.
TEST(ConversionEdits, ARequestIsTheEditToMake)
{
    Conversion conversion;
    load(conversion, R"({"a": [{"x": 1}], "a": {"y": 2}, "b": 3})");
    choose(conversion, "");
    const StructureNode& top = *conversion.root();
    const StructureNode& b = *top.child(2);
    // Gives b an edit to start from, so that a later rename must report "bee" as the text before,
    // while the untouched type reports none.
    conversion.setEdit("/b", TagField::Name, "bee");

    // The returned change is only a proposal. The type still shows "int" afterwards, and the
    // caller has to pass the change to setEdit for it to take effect.
    const std::optional<EditChange> change = conversion.requestText(b, TagField::Type, "long");
    ASSERT_TRUE(change);
    EXPECT_EQ(change->pointer, "/b");
    EXPECT_EQ(change->field, TagField::Type);
    EXPECT_EQ(change->before, std::nullopt);
    EXPECT_EQ(change->after, "long");
    EXPECT_EQ(shown(conversion, "/b", TagField::Type), "int") << "only the edit changes the tag";
    const std::optional<EditChange> rename = conversion.requestText(b, TagField::Name, "bees");
    ASSERT_TRUE(rename);
    EXPECT_EQ(rename->before, "bee");

    EXPECT_FALSE(conversion.requestText(b, TagField::Name, "bee")) << "the text shown already";
    EXPECT_FALSE(conversion.requestText(b, TagField::ItemClass, "Item")) << "no item class on a number";
    // This is y in the second a. The empty answer means something else here than in the two
    // requests above: the tag has already taken the text, and nothing is recorded under "/a/y".
    const StructureNode& repeated = *top.child(1)->child(0);
    EXPECT_FALSE(conversion.requestText(repeated, TagField::Name, "why"));
    EXPECT_EQ(fieldText(*repeated.tag, TagField::Name), "why");
    EXPECT_EQ(conversion.edits().find("/a/y", TagField::Name), std::nullopt);
}

// A project made of a conversion, taken by another before its sample is
// parsed, gives the same code: the root, all items, the options and the edits
// go across, and the record of the structure comes with it.
TEST(ConversionProject, AConversionGoesIntoAProjectAndBack)
{
    Conversion made;
    made.setCodeOptions({.nullSafe = true, .modern = true});
    load(made, kResponse, true);
    choose(made, "/statuses");
    made.setEdit("/statuses/0/text", TagField::Name, "body");
    made.setEdit("/statuses/0/geo", TagField::Type, "NSDictionary");
    // The project is made after the root, options and edits are set, so it carries each of them;
    // the checks that follow look at it before any other conversion is involved.
    const Project project = made.toProject();
    EXPECT_EQ(project.root, "/statuses");
    EXPECT_TRUE(project.allItems);
    EXPECT_TRUE(project.codeOptions.nullSafe);
    EXPECT_TRUE(project.codeOptions.modern);
    EXPECT_EQ(project.edits.find("/statuses/0/text", TagField::Name), "body");
    EXPECT_FALSE(project.structure.nodes.empty());

    Conversion taken;
    // Set before the project is taken, to show that taking one replaces this naming: afterwards
    // camel is off and the prefix empty.
    taken.setFixNaming({.camel = true, .classPrefix = "TW"});
    taken.takeProject(project);
    // The setting must be handed over from the project, since load would otherwise put it back to
    // false and geo, only in the second status, would lose its node.
    load(taken, kResponse, taken.allItems());
    choose(taken, project.root);
    LineList madeHeader, madeSource, takenHeader, takenSource;
    made.generateCode(madeHeader, madeSource);
    taken.generateCode(takenHeader, takenSource);
    EXPECT_EQ(takenHeader, madeHeader);
    EXPECT_EQ(takenSource, madeSource);
    EXPECT_EQ(shown(taken, "/statuses/0/text", TagField::Name), "body");
    EXPECT_FALSE(taken.fixNamingInForce().camel) << "a project's fixes name as ever";
    EXPECT_EQ(taken.fixNamingInForce().classPrefix, "");
}

TEST(ConversionRoot, RefusalsLeaveTheRootAsItWas)
{
    Conversion conversion;
    load(conversion, R"({"a": {"b": 1}, "s": "x", "n": [1]})");
    choose(conversion, "/a");
    // Four ways to be refused: a string, an array of numbers, a key that does not exist, and a
    // pointer without its leading slash.
    for (const char* pointer : {"/s", "/n", "/zz", "a"}) {
        SCOPED_TRACE(pointer);
        EXPECT_TRUE(conversion.chooseRoot(pointer).has_value());
        EXPECT_EQ(conversion.rootPointer(), "/a");
        EXPECT_EQ(conversion.rootClassName(), "Ta");
    }
    // An array that never closes, so the parse fails. The earlier tree must not survive it: the
    // root is gone and with it the hazards.
    conversion.setText("[");
    EXPECT_FALSE(conversion.parse());
    EXPECT_TRUE(conversion.parseFault().has_value());
    EXPECT_EQ(conversion.root(), nullptr);
    EXPECT_TRUE(conversion.hazards().empty());
    // Both lists start with a line in them, so the test also shows that generateCode empties what
    // it is given, even when it has nothing to write.
    LineList header{"stale"};
    LineList source{"stale"};
    conversion.generateCode(header, source);
    EXPECT_TRUE(header.empty() && source.empty()) << "no root, no code";
}

TEST(ConversionCode, TheTextsWrittenInPiecesAreTheLinesGenerated)
{
    Conversion conversion;
    load(conversion, kResponse);
    choose(conversion, "/statuses");
    conversion.setCodeOptions({.autosynthesize = true, .declarePropertyInstance = true, .nullSafe = true});
    // Renames a class through its member's type, so that the comparison covers edited code too;
    // the last check finds the class declared as Author.
    conversion.setEdit("/statuses/0/user", TagField::Type, "Author");
    LineList header;
    LineList source;
    conversion.generateCode(header, source);
    // The pairs hold pointers to the lists, so the lists are not copied for the loop.
    for (const auto& [part, lines] : {std::pair{CodePart::Header, &header}, std::pair{CodePart::Source, &source}}) {
        std::string written;
        conversion.writeCode(part, [&written](std::string_view piece) { written += piece; });
        std::string joined;
        // Each line gets a newline, the last one included, so the pieces must end with one as
        // well. Where the pieces are cut does not matter, only their sum.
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

std::string typeAndStorage(const Conversion& conversion, const std::string& pointer)
{
    // A pointer that names no node gives "- -", which equals none of the expected texts, so a lost
    // member fails the comparison.
    return shown(conversion, pointer, TagField::Type) + " " + shown(conversion, pointer, TagField::Storage);
}

// Whether every hazard left is one no edit mends.
bool noFixLeft(const HazardReport& report)
{
    // A hazard with an empty fix is one that only gets reported and may remain. An empty report
    // passes too.
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (!report.hazardAt(i).fix.empty())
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
    // The two expected columns differ where a plain scalar can stay without the write-back. A
    // boolean missing from an item stays BOOL there but becomes NSNumber with it, since only an
    // object can be nil. A number mixed with a string becomes id either way. The rows with all
    // items off show that values in later items count even then.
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
        // The three low bits choose the options, giving all eight combinations: 5, for example, is
        // null-safe and value semantics without modern.
        for (int options = 0; options < 8; ++options) {
            SCOPED_TRACE(std::string(c.what) + ", options " + std::to_string(options));
            Conversion conversion;
            load(conversion, c.json, c.allItems);
            choose(conversion, "");
            CodeFormats formats;
            formats.nullSafe = (options & 1) != 0;
            formats.modern = (options & 2) != 0;
            formats.valueSemantics = (options & 4) != 0;
            // The write-back is on in every combination; the others vary to show that they do not
            // change the fixed type.
            formats.toDictionary = true;
            conversion.setCodeOptions(formats);
            conversion.applyFixes();
            EXPECT_EQ(typeAndStorage(conversion, c.pointer), c.writtenBack);
            EXPECT_TRUE(noFixLeft(conversion.hazards()));
            EXPECT_TRUE(conversion.applyFixes().empty()) << "a second Fix all changes more";
            std::string source;
            conversion.writeCode(CodePart::Source, [&source](std::string_view piece) { source += piece; });
            const std::string name = shown(conversion, c.pointer, TagField::Name);
            // The fixed member is an object, so the code tests it for nil before writing it and
            // must not box it: numberWithBool or numberWithInt given a pointer would not store the
            // number it points to.
            EXPECT_NE(source.find("if (self." + name + " != nil)"), std::string::npos) << source;
            EXPECT_EQ(source.find("numberWithBool:self." + name + "]"), std::string::npos);
            EXPECT_EQ(source.find("numberWithInt:self." + name + "]"), std::string::npos);
        }
        SCOPED_TRACE(std::string(c.what) + ", null-safe without the write-back");
        // A fresh conversion, because the fixes made with the write-back would otherwise still be
        // in place as edits.
        Conversion conversion;
        load(conversion, c.json, c.allItems);
        choose(conversion, "");
        conversion.setCodeOptions({.nullSafe = true});
        conversion.applyFixes();
        EXPECT_EQ(typeAndStorage(conversion, c.pointer), c.nullSafe);
    }
}

// After the style, Fix all gives a member whose type it changes the storage
// the style gives that type, so the style finds nothing more to change; the
// fixes alone keep strong.
TEST(ConversionFixes, FixAllAfterTheStyleLeavesTheStyleNothingToDo)
{
    // The style asks for copy where the fixes alone give strong; that one word is what tells the
    // two rounds apart.
    const NamingStyle style{.camelNames = true, .classPrefix = "", .copyStorage = true};
    for (const bool styled : {false, true}) {
        SCOPED_TRACE(styled ? "the style in force for Fix all" : "the style's fixes taken back");
        Conversion conversion;
        load(conversion, R"({"items":[{"note":null},{"note":"x"}],"t":"text"})");
        choose(conversion, "");
        // The value of t is a text, so int is a hazard, and Fix all has to change the type back to
        // NSString and choose a storage for it. The member note gets there from its null instead.
        conversion.setEdit("/t", TagField::Type, "int");
        Message why;
        ASSERT_TRUE(conversion.applyStyle(style, why)) << why;
        // Applying the style also sets the naming used by later fixes. Putting the default back
        // leaves the style's edits in place but makes Fix all choose strong again.
        if (!styled)
            conversion.setFixNaming(FixNaming{});
        conversion.applyFixes();
        EXPECT_TRUE(conversion.hazards().empty());
        const char* storage = styled ? "copy" : "strong";
        EXPECT_EQ(typeAndStorage(conversion, "/items/0/note"), std::string("NSString ") + storage);
        EXPECT_EQ(typeAndStorage(conversion, "/t"), std::string("NSString ") + storage);
        const std::optional<std::vector<EditChange>> again = conversion.styleChanges(style, why);
        ASSERT_TRUE(again.has_value()) << why;
        // With the style in force nothing is left to change. Without it the members just fixed are
        // strong, and the style would still turn them to copy, so the list must not be empty.
        EXPECT_EQ(again->empty(), styled);
    }
}

}  // namespace

}  // namespace jsonvelmora
