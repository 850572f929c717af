/*
 * Tests the naming style from single keys up to whole conversions. The first cases call
 * camelPropertyName and camelClassName, which give no name for a key they cannot style. The others
 * load JSON into a Conversion, choose a root, apply a style and read the results back from the
 * tree by pointer and field. The style stores its results as edits, in the same place as the
 * user's own, and has to leave those alone. Names that still clash afterwards are left to
 * applyFixes(), which follows the style only if the style was applied first.
 */
#include "project/conversion.h"
#include "project/edittext.h"
#include "structure/jsontreetag.h"
#include "objc/namingstyle.h"
#include "objc/objcnames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// A key through the style: the property name and the class name (prefix "TW")
// it gives; "-" where the style leaves the name to the hazard fixes.
struct StyleCase {
    std::string key;
    std::string property;
    std::string className;
};

void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << '"' << c.key << '"';
}

// The dash can stand for "no name" in the tables because it is not an identifier and so cannot be
// mistaken for a styled name.
std::string orDash(const std::optional<std::string>& name)
{
    return name ? *name : "-";
}

class StyleNameCases : public ::testing::TestWithParam<StyleCase> {};

TEST_P(StyleNameCases, GiveCamelCaseNames)
{
    const StyleCase& c = GetParam();
    const std::optional<std::string> property = camelPropertyName(c.key);
    const std::optional<std::string> className = camelClassName(c.key, "TW", "");
    EXPECT_EQ(orDash(property), c.property);
    EXPECT_EQ(orDash(className), c.className);
    // What the style gives is always an identifier; the rest is for the fixes.
    EXPECT_TRUE(!property || isIdentifier(*property));
    EXPECT_TRUE(!className || isIdentifier(*className));
}

// A key without lowercase letters is folded word by word, so "MAX_VALUE" gives "maxValue", while
// in a mixed key the later words keep their capitals: "user_URL" gives "userURL". "URLString"
// lowers its leading run only for the property and keeps it in the class, "TWURLString". "2fa" has
// no property name because of its leading digit, but the prefix makes "TW2fa" possible. One letter
// outside ASCII, as in "naïve_key", and the style gives neither name.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleNameCases,
    ::testing::Values(
        StyleCase{"in_reply_to_status_id", "inReplyToStatusId", "TWInReplyToStatusId"},
        StyleCase{"created_at", "createdAt", "TWCreatedAt"},
        StyleCase{"kebab-case-key", "kebabCaseKey", "TWKebabCaseKey"},
        StyleCase{"with spaces here", "withSpacesHere", "TWWithSpacesHere"},
        StyleCase{"dotted.key.name", "dottedKeyName", "TWDottedKeyName"}, StyleCase{"@type", "type", "TWType"},
        StyleCase{"__proto__", "proto", "TWProto"}, StyleCase{"user__mentions", "userMentions", "TWUserMentions"},
        StyleCase{"2fa", "-", "TW2fa"}, StyleCase{"2fa_code", "-", "TW2faCode"}, StyleCase{"a_2b", "a2b", "TWA2b"},
        StyleCase{"id", "id", "TWId"}, StyleCase{"ID", "id", "TWId"}, StyleCase{"URL", "url", "TWUrl"},
        StyleCase{"expanded_url", "expandedUrl", "TWExpandedUrl"}, StyleCase{"user_URL", "userURL", "TWUserURL"},
        StyleCase{"URLString", "urlString", "TWURLString"}, StyleCase{"MAX_VALUE", "maxValue", "TWMaxValue"},
        StyleCase{"createdAt", "createdAt", "TWCreatedAt"}, StyleCase{"CreatedAt", "createdAt", "TWCreatedAt"},
        StyleCase{"userID", "userID", "TWUserID"}, StyleCase{"x", "x", "TWX"}, StyleCase{"", "-", "-"},
        StyleCase{"_-. ", "-", "-"}, StyleCase{"größe", "-", "-"}, StyleCase{"naïve_key", "-", "-"}));

TEST(StyleNames, ClassNamesTakeTheSuffixAndNeedAPrefixBeforeADigit)
{
    struct Case {
        const char* key;
        const char* prefix;
        const char* suffix;
        const char* expected;
    };
    // The prefix goes in front and the suffix behind the camel words: "2fa" with "X" and "Item"
    // gives "X2faItem". With an empty prefix the digit would come first, so there is no name,
    // whatever the key holds after it.
    const Case cases[] = {
        {"statuses", "TW", "Item", "TWStatusesItem"},
        {"user_mentions", "", "Item", "UserMentionsItem"},
        {"user", "", "", "User"},
        {"2fa", "", "", "-"},
        {"2fa", "X", "Item", "X2faItem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(orDash(camelClassName(c.key, c.prefix, c.suffix)), c.expected);
    }
}

TEST(StyleNames, APrefixIsEmptyOrAnIdentifier)
{
    // checkText returns nothing when it accepts the text and the reason when it refuses. A digit
    // is fine after the first character, as in "A1", but not as the first, as in "1A".
    for (const char* prefix : {"", "TW", "XY", "_P", "A1"})
        EXPECT_EQ(checkText(TextRole::ClassPrefix, prefix), std::nullopt) << prefix;
    for (const char* prefix : {"1A", "T W", "T-W", "Tö", "@"})
        EXPECT_NE(checkText(TextRole::ClassPrefix, prefix), std::nullopt) << prefix;
}

// Holds a member for each storage the tests look at: numbers and a boolean, strings, nested
// objects, an array of objects and an array of strings. "2fa" is there as a key the style cannot
// name.
constexpr const char* kResponse = R"({
  "search_metadata": {"max_id": 1, "next_results": "?a"},
  "statuses": [
    {"id_str": "1", "created_at": "x", "retweet_count": 2, "favorited": false,
     "user": {"screen_name": "y", "profile-url": "u", "tags": ["a"], "meta": {"k": 1}},
     "2fa": 1}
  ]
})";

// The pointer counts from the top of the document, even when a root further down is chosen; the
// empty pointer is the document itself.
struct Field {
    std::string pointer;
    TagField field;
};

// The text a field of the chosen tree shows.
std::string shown(const Conversion& conversion, const Field& at)
{
    // A pointer that finds nothing yields a text no test expects, so a mistyped pointer shows up
    // as a failed comparison and not as a null dereference.
    const StructureNode* node = conversion.chosenNode(at.pointer);
    return node == nullptr ? "(no node)" : fieldText(*node->tag, at.field).str();
}

// The order matters: the text must be set before it is parsed, and parsed before a root can be
// chosen in it. The ASSERT macros need a function returning void, and a failure leaves only this
// function, not the test that called it.
void load(Conversion& conversion, const std::string& text, const std::string& root = "")
{
    conversion.setText(text);
    ASSERT_TRUE(conversion.parse());
    const std::optional<Message> refusal = conversion.chooseRoot(root);
    ASSERT_FALSE(refusal) << *refusal;
}

// The changes the style would make; it must not refuse.
std::vector<EditChange> styleChanges(const Conversion& conversion, const NamingStyle& style)
{
    Message why;
    // This only computes the changes, on a const conversion, so a test can compare them with the
    // edits before anything is applied.
    std::optional<std::vector<EditChange>> changes = conversion.styleChanges(style, why);
    EXPECT_TRUE(changes) << why;
    return changes.value_or(std::vector<EditChange>());
}

// Applies the style, which must not refuse, and gives its changes.
std::vector<EditChange> styled(Conversion& conversion, const NamingStyle& style)
{
    Message why;
    std::optional<std::vector<EditChange>> changes = conversion.applyStyle(style, why);
    EXPECT_TRUE(changes) << why;
    // After a refusal the empty list lets the test run on, with the failure and its reason already
    // recorded.
    return changes.value_or(std::vector<EditChange>());
}

struct Shows {
    Field at;
    std::string text;
};

// The trace names the pointer and the field, since the comparison alone would show two texts and
// not where they belong.
void expectShown(const Conversion& conversion, const std::vector<Shows>& expected)
{
    for (const Shows& shows : expected) {
        SCOPED_TRACE(shows.at.pointer + " " + std::string(tagFieldName(shows.at.field)));
        EXPECT_EQ(shown(conversion, shows.at), shows.text);
    }
}

TEST(StyleConversion, NamesClassesAndStorageFollowTheStyle)
{
    Conversion conversion;
    load(conversion, kResponse);
    const std::vector<EditChange> changes = styled(conversion, {true, "TW", true});
    // The counts can be compared only because the conversion had no edits before the style was
    // applied.
    EXPECT_EQ(changes.size(), conversion.edits().count()) << "every change is one edit";
    // Copy goes to strings and arrays, assign to numbers and booleans, and an object with a class
    // of its own stays strong. The class for the elements of an array takes the key plus "Item",
    // and the root, which has no key, is called "Root". "2fa" keeps its name here because the
    // style gives none for it.
    expectShown(conversion, {{{"", TagField::Type}, "TWRoot"},
                             {{"/search_metadata", TagField::Name}, "searchMetadata"},
                             {{"/search_metadata", TagField::Type}, "TWSearchMetadata"},
                             {{"/search_metadata/max_id", TagField::Name}, "maxId"},
                             {{"/search_metadata/max_id", TagField::Storage}, "assign"},
                             {{"/search_metadata/next_results", TagField::Storage}, "copy"},
                             {{"/statuses", TagField::Name}, "statuses"},
                             {{"/statuses", TagField::ItemClass}, "TWStatusesItem"},
                             {{"/statuses", TagField::Storage}, "copy"},
                             {{"/statuses/0/id_str", TagField::Name}, "idStr"},
                             {{"/statuses/0/favorited", TagField::Storage}, "assign"},
                             {{"/statuses/0/user", TagField::Type}, "TWUser"},
                             {{"/statuses/0/user", TagField::Storage}, "strong"},
                             {{"/statuses/0/user/profile-url", TagField::Name}, "profileUrl"},
                             {{"/statuses/0/user/tags", TagField::Storage}, "copy"},
                             {{"/statuses/0/user/meta", TagField::Type}, "TWMeta"},
                             {{"/statuses/0/2fa", TagField::Name}, "2fa"}});
    EXPECT_TRUE(styled(conversion, {true, "TW", true}).empty()) << "a second time changes nothing";
}

TEST(StyleConversion, TheRootClassIsNamedAfterTheChosenRoot)
{
    struct Case {
        const char* json;
        const char* root;
        TagField field;
        const char* expected;
    };
    // The whole document has no key and falls back to "Root", with "Item" added when it is an
    // array. A root further down is named from its own key: "/statuses" is an array and gives
    // "XYStatusesItem", "/statuses/0/user" an object and gives "XYUser".
    const Case cases[] = {
        {R"({"a": 1})", "", TagField::Type, "XYRoot"},
        {R"([{"a": 1}])", "", TagField::ItemClass, "XYRootItem"},
        {kResponse, "/statuses", TagField::ItemClass, "XYStatusesItem"},
        {kResponse, "/statuses/0/user", TagField::Type, "XYUser"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.json) + " at " + c.root);
        Conversion conversion;
        load(conversion, c.json, c.root);
        styled(conversion, {true, "XY", true});
        // The conversion's own answer and the field in the tree must agree on the root's class.
        EXPECT_EQ(conversion.rootClassName(), c.expected);
        EXPECT_EQ(shown(conversion, {c.root, c.field}), c.expected);
    }
}

TEST(StyleConversion, TheUsersEditsAreKept)
{
    Conversion conversion;
    load(conversion, kResponse);
    conversion.setEdit("/statuses/0/created_at", TagField::Name, "when");
    conversion.setEdit("/statuses/0/user", TagField::Type, "NSDictionary");
    conversion.setEdit("/statuses/0/user/screen_name", TagField::Storage, "strong");
    conversion.setEdit("/statuses/0/user/screen_name", TagField::Type, "NSMutableString");
    conversion.setEdit("/statuses", TagField::ItemClass, "Status");
    // Taken before the style is applied, while the edits still hold nothing but the user's;
    // afterwards the lookup in the loop would find the style's own edits.
    const std::vector<EditChange> changes = styleChanges(conversion, {true, "TW", true});
    for (const EditChange& change : changes) {
        // A change without an earlier edit, on a field the user has not set, shows that the style
        // fills only what was left open.
        EXPECT_FALSE(change.before) << change.pointer << " " << tagFieldName(change.field);
        EXPECT_FALSE(conversion.edits().find(change.pointer, change.field)) << change.pointer;
    }
    styled(conversion, {true, "TW", true});
    // Edits are kept by field and not by node: "screen_name" has its storage and type set by the
    // user, yet its name still becomes "screenName".
    expectShown(conversion, {{{"/statuses/0/created_at", TagField::Name}, "when"},
                             {{"/statuses/0/user", TagField::Type}, "NSDictionary"},
                             {{"/statuses/0/user/screen_name", TagField::Name}, "screenName"},
                             {{"/statuses/0/user/screen_name", TagField::Storage}, "strong"},
                             {{"/statuses", TagField::ItemClass}, "Status"}});
}

// A copy setter stores the result of copy, which is immutable, in a property declared mutable, and
// the first change to it would then fail at run time. So a mutable type stays strong even with
// copy storage on, and so does the member that is null.
TEST(StyleConversion, MutableTypesKeepStrongStorage)
{
    Conversion conversion;
    load(conversion, R"({"s": "a", "a": [1], "d": {"k": 1}, "n": null})");
    conversion.setEdit("/s", TagField::Type, "NSMutableString");
    conversion.setEdit("/a", TagField::Type, "NSMutableArray");
    conversion.setEdit("/d", TagField::Type, "NSMutableDictionary");
    styled(conversion, {true, "", true});
    expectShown(conversion, {{{"/s", TagField::Storage}, "strong"},
                             {{"/a", TagField::Storage}, "strong"},
                             {{"/d", TagField::Storage}, "strong"},
                             {{"/n", TagField::Storage}, "strong"}});
}

TEST(StyleConversion, EachChoiceAloneChangesOnlyItsFields)
{
    struct Case {
        const char* name;
        NamingStyle style;
        std::vector<TagField> fields;
    };
    // The expected fields must be listed in the order of the TagField values, because they are
    // compared with the sorted content of a set. The prefix in "copy only" must have no effect
    // while camel names are off.
    const std::vector<Case> cases = {
        {"names only", {true, "TW", false}, {TagField::Name, TagField::Type, TagField::ItemClass}},
        {"copy only", {false, "TW", true}, {TagField::Storage}},
        {"nothing", {false, "", false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Conversion conversion;
        load(conversion, kResponse);
        std::set<TagField> fields;
        for (const EditChange& change : styleChanges(conversion, c.style))
            fields.insert(change.field);
        EXPECT_EQ(std::vector<TagField>(fields.begin(), fields.end()), c.fields);
    }
}

// Names the style makes that collide or that the compiler refuses are the
// hazard check's; once the style is applied its fixes keep to it, adding no
// '_'. Without the style, or with a style that names nothing, they are as ever.
TEST(StyleConversion, FixesKeepToTheStyleInForce)
{
    // "a_b" and "aB" both become "aB" under the camel style, so the second has to be numbered
    // "aB2". The other keys meet reserved words, ownership families, a leading digit and letters
    // outside ASCII.
    const std::string json = R"({"a_b": 1, "aB": 2, "new_items": ["x"], "2fa": 3, "description": "d",
                                 "class": "c", "copy_x": "x", "new_id": "n", "größe": {"n": 1},
                                 "for": {"self": 1}})";
    struct Case {
        const char* what;
        std::optional<NamingStyle> style;
        std::vector<Shows> shown;
    };
    // "größe" gets no class name from the style, so the fix starts from the default one, which
    // already carries a T, and puts the prefix before it: "TWTgrE". A style without camel names
    // leaves the fixes at their default, with "description_" and not "theDescription".
    const Case cases[] = {
        {"camel",
         NamingStyle{.camelNames = true, .classPrefix = "TW", .copyStorage = true},
         {{{"/a_b", TagField::Name}, "aB"},
          {{"/aB", TagField::Name}, "aB2"},
          {{"/new_items", TagField::Name}, "theNewItems"},
          {{"/2fa", TagField::Name}, "_2fa"},
          {{"/description", TagField::Name}, "theDescription"},
          {{"/class", TagField::Name}, "theClass"},
          {{"/copy_x", TagField::Name}, "theCopyX"},
          {{"/new_id", TagField::Name}, "theNewId"},
          {{"/größe", TagField::Type}, "TWTgrE"},
          {{"/for", TagField::Name}, "theFor"},
          {{"/for/self", TagField::Name}, "theSelf"}}},
        {"copy storage only",
         NamingStyle{.camelNames = false, .classPrefix = "", .copyStorage = true},
         {{{"/description", TagField::Name}, "description_"},
          {{"/copy_x", TagField::Name}, "theCopy_x"},
          {{"/for/self", TagField::Name}, "self_"}}},
        {"no style",
         std::nullopt,
         {{{"/a_b", TagField::Name}, "a_b"},
          {{"/description", TagField::Name}, "description_"},
          {{"/new_id", TagField::Name}, "theNew_id"},
          {{"/for", TagField::Name}, "for_"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Conversion conversion;
        load(conversion, json);
        if (c.style)
            styled(conversion, *c.style);
        // Without a hazard at this point, the empty list after the fixes would prove nothing.
        EXPECT_FALSE(conversion.hazards().empty());
        conversion.applyFixes();
        // One pass has to be enough: a fix may not leave a new clash behind.
        EXPECT_TRUE(conversion.hazards().empty());
        expectShown(conversion, c.shown);
    }
}

// The fixes' naming goes with the style: SetFixNaming puts it in force or takes it back.
TEST(StyleConversion, TheFixNamingCanBeTakenBack)
{
    Conversion conversion;
    load(conversion, R"({"description": "d"})");
    styled(conversion, {true, "", true});
    EXPECT_TRUE(conversion.fixNamingInForce().camel);
    // An empty naming is the default one, so the fix gives "description_" where the camel naming
    // in force until now would give "theDescription".
    conversion.setFixNaming({});
    conversion.applyFixes();
    expectShown(conversion, {{{"/description", TagField::Name}, "description_"}});
}

// A tree thousands deep has pointers that grow with the square of its depth:
// the style refuses, saying why, and changes nothing.
TEST(StyleConversion, ATreeWhoseEditsWouldTakeTooMuchIsRefused)
{
    struct Case {
        int depth;
        bool refused;
    };
    // Each level adds the two characters "/a", so the pointers of the d objects take d * (d - 1)
    // characters together: 999,000 for a depth of 1000, but 99,990,000 for 10000.
    for (const Case c : {Case{1000, false}, Case{10000, true}}) {
        SCOPED_TRACE(c.depth);
        std::string json;
        for (int i = 0; i < c.depth; ++i)
            json += R"({"a":)";
        json += "1" + std::string(static_cast<std::size_t>(c.depth), '}');
        Conversion conversion;
        load(conversion, json);
        Message why;
        // Called directly, because the helper styled() counts a refusal as a failure.
        const std::optional<std::vector<EditChange>> changes = conversion.applyStyle({true, "", true}, why);
        EXPECT_EQ(!changes, c.refused);
        if (c.refused) {
            EXPECT_TRUE(why.text().starts_with("the style would make edits whose pointers take ")) << why;
            // A refusal must come before the first edit is stored, or the user would be left with
            // a half-applied style.
            EXPECT_TRUE(conversion.edits().empty());
        } else {
            EXPECT_EQ(changes->size(), static_cast<std::size_t>(c.depth)) << "every class: Ta becomes A";
        }
    }
}

}  // namespace

}  // namespace jsonvelmora
