/*
 * Checks which JSON members cannot become Objective-C properties as they stand, and whether the
 * fixes proposed for them work. A case gives JSON text and optional edits to the grid; Walked
 * turns them into a tree, checkHazards reports on it, and the report is flattened to text lines
 * that are compared, in most tests in report order, with an expected list. The options in
 * CodeFormats are passed at check time, so one tree can be checked under several settings.
 * Applying fixes writes into the tree's tags, so a test that fixes and then needs the untouched
 * state builds a second Walked from the same JSON.
 */
#include "objc/classplan.h"
#include "project/applyfixes.h"
#include "objc/codeoptions.h"
#include "objc/hazardcheck.h"
#include "structure/sampledocument.h"
#include "structure/nodepointer.h"
#include "structure/structurepointer.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// The label is the part of an expected line between the field and the fix, so changing one means
// changing the case tables too. Labels have to differ from each other, or a case could pass with
// the wrong kind. Two of them contain a space, which does no harm because lines are compared whole
// and not split into words.
const char* kindName(HazardKind kind)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a kind added without a label.
    switch (kind) {
    case HazardKind::NumberOutOfRange: return "out-of-range";
    case HazardKind::NumberFraction: return "fraction";
    case HazardKind::NumberLosesDigits: return "loses-digits";
    case HazardKind::NotAnIdentifier: return "no-identifier";
    case HazardKind::Keyword: return "keyword";
    case HazardKind::PlatformMacro: return "macro";
    case HazardKind::ReservedIdentifier: return "reserved";
    case HazardKind::NSObjectMember: return "nsobject";
    case HazardKind::ArcForbidden: return "arc-forbidden";
    case HazardKind::InitializerSelector: return "selector";
    case HazardKind::OwnershipFamily: return "owning-family";
    case HazardKind::FoundationName: return "foundation";
    case HazardKind::MethodLocal: return "method-local";
    case HazardKind::DuplicateClass: return "same-class";
    case HazardKind::DuplicateProperty: return "same-property";
    case HazardKind::ArrayLocalClash: return "same-locals";
    case HazardKind::KeysAreData: return "keys-are-data";
    case HazardKind::StorageMismatch: return "storage-mismatch";
    case HazardKind::UnknownStorage: return "unknown-storage";
    case HazardKind::BadTypeText: return "bad-type";
    case HazardKind::TypeKindMismatch: return "type-kind";
    case HazardKind::NullInItems: return "null";
    case HazardKind::MissingInItems: return "missing";
    case HazardKind::LaterFraction: return "later-fraction";
    case HazardKind::LaterOutOfRange: return "later-range";
    case HazardKind::LaterLosesDigits: return "later-digits";
    case HazardKind::MixedKinds: return "mixed";
    case HazardKind::LaterMembers: return "later-members";
    case HazardKind::LaterObjects: return "later-objects";
    case HazardKind::NonObjectItems: return "non-objects";
    case HazardKind::WriteBackMethod: return "write-back method";
    case HazardKind::WriteBackType: return "write-back type";
    case HazardKind::DefaultUnfit: return "default";
    }
    // Reached only by a value without a case above. The "?" then turns up in the compared line,
    // and the mismatch shows that a label is needed.
    return "?";
}

// Gives the second part of a hazard line, the column of the grid that the hazard belongs to, or
// "node" where it belongs to the member as a whole.
const char* fieldName(HazardField field)
{
    // The strings are picked by the enumerator's number, so their order must follow HazardField:
    // Name, Type, Storage, ItemClass, Node as 0 to 4. Reordering the enum without this table would
    // mislabel the lines, and a new field needs its string here.
    static const char* const names[] = {"name", "type", "storage", "item-class", "node"};
    return names[static_cast<int>(field)];
}

// One cell of the grid, overwritten before the check as if the user had typed in it. The pointer
// names the node as a JSON pointer, with "" for the root, as in the cases that retype the root
// class.
struct Edit {
    std::string pointer;
    // A pointer to member, so that one struct can address the name, type, storage or item class
    // column without a switch.
    CompactText JsonTreeTag::*field;
    std::string text;
};

// A document walked and filled with its defaults, as the naming step shows it.
class Walked {
public:
    // The order matters: the defaults are filled in first and the edits go over them, so a case
    // lists only the cells that differ from the defaults. A pointer that finds no node fails the
    // test through EXPECT_NE but lets the other edits run; the ASSERT macros cannot be used here
    // because they return from the function, which a constructor does not allow them to do.
    explicit Walked(const std::string& json, const std::vector<Edit>& edits = {})
    {
        parseAndWalk(m_model, json, m_tree);
        m_model.buildEditableGrids(root());
        for (const Edit& edit : edits) {
            Message why;
            // The lookup gives a single node, so an edit cannot choose between the nodes of a
            // repeated key, which share one pointer.
            StructureNode* node = findByPointer(m_tree, edit.pointer, why);
            EXPECT_NE(node, nullptr) << edit.pointer << ": " << why;
            if (node != nullptr)
                node->tag->*edit.field = edit.text;
        }
    }
    // The root is the first node of the tree. The pointer is not const even on a const Walked, and
    // this is what lets applyFixes change the tags of an object declared const.
    StructureNode* root() const { return m_tree.item(0); }
    const StructureTree& tree() const { return m_tree; }

    // A node's place in tree order: repeated keys give several nodes one pointer.
    std::size_t indexOf(const StructureNode& node) const
    {
        // Nodes are compared by address, since their pointers may be equal. The node has to come
        // from this very tree: for a node of another one the loop runs to the end and returns the
        // number of nodes, which is no valid index for tagAt.
        std::size_t index = 0;
        for (const StructureNode& each : m_tree.nodes()) {
            if (&each == &node)
                break;
            ++index;
        }
        return index;
    }
    // Two Walked objects built from the same JSON and edits have their nodes in the same order, so
    // an index taken from one finds the matching node in the other. The tag comes back writable,
    // for tests that put a fix in by hand.
    JsonTreeTag& tagAt(std::size_t index) const { return *m_tree.nodes()[index].tag; }

    // "POINTER field kind fix", one line per hazard.
    std::vector<std::string> hazards(const CodeFormats& formats = {}) const
    {
        // The lines keep the report's order. For {"id":505874924095815681} the line is "/id type
        // out-of-range long long": pointer, field, kind, fix. A hazard without a fix leaves a
        // space at the end, as in "/a/0/b node null ", and a hazard of the root starts with a
        // space because its pointer is empty. The case tables depend on both spaces.
        const HazardReport report = checkHazards(*root(), formats);
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < report.size(); ++i) {
            const Hazard& hazard = report.hazardAt(i);
            lines.push_back(nodePointer(report.nodeAt(i)) + " " + fieldName(hazard.field) + " " +
                            kindName(hazard.kind) + " " + hazard.fix);
        }
        return lines;
    }

private:
    // Declared before the tree, so it is built first and destroyed last; the tree is filled from
    // it.
    SampleDocument m_model;
    StructureTree m_tree;
};

// Short names for the four editable columns, used as Edit::field in the case tables and by
// fieldOf.
constexpr auto kName = &JsonTreeTag::generatedName;
constexpr auto kType = &JsonTreeTag::generatedType;
constexpr auto kStorage = &JsonTreeTag::storageType;
constexpr auto kItemClass = &JsonTreeTag::arrayItemType;

// Maps a hazard's field back to the cell its fix is written to. Node stands for no cell and gives
// null, which must not be dereferenced; callers therefore skip hazards with an empty fix first,
// and the node hazards expected in these tables have an empty fix.
CompactText JsonTreeTag::*fieldOf(HazardField field)
{
    switch (field) {
    case HazardField::Name: return kName;
    case HazardField::Type: return kType;
    case HazardField::Storage: return kStorage;
    case HazardField::ItemClass: return kItemClass;
    case HazardField::Node: break;
    }
    return nullptr;
}

// The expected hazards are listed in report order and include the trailing space of a hazard
// without a fix. An empty list is a claim as well: the document must raise nothing at all.
struct CheckCase {
    std::string what;
    std::string json;
    std::vector<Edit> edits;
    std::vector<std::string> hazards;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckCase. Without it a failing case would be printed as raw bytes and not by its description.
void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.what;
}

class HazardCheckCases : public ::testing::TestWithParam<CheckCase> {};

// Runs for every case of the suites instantiated on HazardCheckCases, with the default
// CodeFormats, so cases that need an option turned on belong to another fixture.
TEST_P(HazardCheckCases, FindEachHazardWithItsFix)
{
    const Walked walked(GetParam().json, GetParam().edits);
    EXPECT_EQ(walked.hazards(), GetParam().hazards);
}

// The members whose declaration clang refuses for its storage: a scalar
// (declared without '*') with an object's storage attribute.
std::vector<std::string> scalarsWithObjectStorage(const StructureTree& tree)
{
    // Each entry holds pointer, storage and declared type, such as "/n strong int".
    // EachFixAloneClearsItsCell compares these texts from before and after a fix, so a scalar that
    // was listed before with another type or storage counts as a new one.
    std::vector<std::string> found;
    for (const StructureNode& node : tree.nodes()) {
        // Works on the text of the declaration and not on the type cell: a trailing '*' or plain
        // id means an object, and whatever else remains is taken as a scalar, for which only
        // assign is accepted.
        const std::string declared = memberTypeText(*node.tag);
        const bool object = declared.ends_with('*') || declared == "id";
        // The root is left out because it has no parent, so it is no member and gets no property
        // declaration.
        if (node.parent != nullptr && !object && node.tag->storageType != "assign")
            found.push_back(nodePointer(node) + " " + node.tag->storageType.str() + " " + declared);
    }
    return found;
}

// One fix applied alone, with nothing else changed, clears its cell and gives
// no other scalar an object's storage: no fix waits for another one (a
// storage fix for the type a type fix would give).
TEST_P(HazardCheckCases, EachFixAloneClearsItsCell)
{
    // Stays as it was for the whole test. Each fix goes into a copy built from the same case, so
    // that the fixes cannot help or hide one another.
    const Walked walked(GetParam().json, GetParam().edits);
    const HazardReport report = checkHazards(*walked.root());
    // Some cases start out with such a scalar on purpose, for example /n as int with strong
    // storage. Those are noted here so that only the ones a fix creates count as failures.
    const std::vector<std::string> refusedBefore = scalarsWithObjectStorage(walked.tree());
    for (std::size_t i = 0; i < report.size(); ++i) {
        const Hazard& hazard = report.hazardAt(i);
        // Nothing to apply. This also keeps fieldOf from being asked for the cell of a node
        // hazard, for which it returns null.
        if (hazard.fix.empty())
            continue;
        // The position is used and not the pointer, because for a key such as "a" given four times
        // the pointer would not tell which of the nodes has the hazard.
        const std::size_t at = walked.indexOf(report.nodeAt(i));
        const Walked fixed(GetParam().json, GetParam().edits);
        fixed.tagAt(at).*fieldOf(hazard.field) = hazard.fix;
        const HazardReport again = checkHazards(*fixed.root());
        // Looks only at the cell that was fixed. Other hazards of the case are still there, since
        // their fixes were not applied to this copy.
        const Hazard* left = again.at(&fixed.tagAt(at), hazard.field);
        EXPECT_EQ(left, nullptr) << nodePointer(report.nodeAt(i)) << " " << fieldName(hazard.field) << " \""
                                 << hazard.fix << "\" leaves: " << (left != nullptr ? left->reason.text() : "");
        // A storage fix of strong given while the type is still int would show up here as "/a
        // strong int". That is why a member such as {"a":1} with a later null is expected to
        // report its type alone and no storage hazard beside it.
        for (const std::string& refused : scalarsWithObjectStorage(fixed.tree())) {
            EXPECT_NE(std::find(refusedBefore.begin(), refusedBefore.end(), refused), refusedBefore.end())
                << fieldName(hazard.field) << " \"" << hazard.fix << "\" gives " << refused;
        }
    }
}

// The limits are inclusive: 2147483647 and -2147483648 stay int, and -128 stays char while 128 is
// sent to int. 16777217 is 2^24 + 1, the first whole number a float rounds, so it loses digits and
// is not out of range. 18446744073709551615 is the largest unsigned long long, so that type is
// still its fix, while 1e20 lies beyond it and gets double. A type the check does not know, such
// as MyInt, raises nothing even for 5000000000.
INSTANTIATE_TEST_SUITE_P(
    Numbers, HazardCheckCases,
    ::testing::Values(
        CheckCase{"ids beyond int",
                  R"({"id":505874924095815681,"ts":1700000000000,"ok":2147483647,"low":-2147483648})",
                  {},
                  {"/id type out-of-range long long", "/ts type out-of-range long long"}},
        CheckCase{"fractions written with an exponent default to int",
                  R"({"r":0.00001,"e":1e-5,"d":0.5,"w":1.0,"x":1e2})",
                  {},
                  {"/r type fraction double", "/e type fraction double"}},
        CheckCase{"beyond 64 bits",
                  R"({"big":1e20,"huge":12345678901234567890,"max":18446744073709551615})",
                  {},
                  {"/big type out-of-range double", "/huge type loses-digits unsigned long long",
                   "/max type loses-digits unsigned long long"}},
        CheckCase{"small and unsigned types",
                  R"({"c":128,"c2":-128,"uc":256,"s":-32769,"us":-1,"u":4294967296,"ull":-5,"f":16777217,"g":1e39,)"
                  R"("h":0.5})",
                  {{"/c", kType, "char"},
                   {"/c2", kType, "char"},
                   {"/uc", kType, "unsigned char"},
                   {"/s", kType, "short"},
                   {"/us", kType, "unsigned short"},
                   {"/u", kType, "unsigned int"},
                   {"/ull", kType, "unsigned long long"},
                   {"/f", kType, "float"},
                   {"/g", kType, "float"},
                   {"/h", kType, "NSUInteger"}},
                  {"/c type out-of-range int", "/uc type out-of-range int", "/s type out-of-range int",
                   "/us type out-of-range int", "/u type out-of-range long long", "/ull type out-of-range int",
                   "/f type loses-digits int", "/g type out-of-range double", "/h type fraction double"}},
        CheckCase{"NSNumber and unknown types are left alone",
                  R"({"n":1e300,"t":5000000000})",
                  {{"/n", kType, "NSNumber"}, {"/n", kStorage, "strong"}, {"/t", kType, "MyInt"}},
                  {}}));

// Facts from every item of an array, not only the first.
INSTANTIATE_TEST_SUITE_P(
    Items, HazardCheckCases,
    ::testing::Values(
        CheckCase{"null in the sample, numbers later",
                  R"({"a":[{"n":null},{"n":3},{"n":4}]})",
                  {},
                  {"/a/0/n type null NSNumber"}},
        CheckCase{"null later where a scalar cannot hold it",
                  R"({"a":[{"n":1,"b":true},{"n":null,"b":null}]})",
                  {},
                  {"/a/0/n type null NSNumber", "/a/0/b node null "}},
        CheckCase{"a fraction in a later item",
                  R"({"a":[{"r":0},{"r":0.041667}]})",
                  {},
                  {"/a/0/r type later-fraction double"}},
        CheckCase{"wider numbers in later items",
                  R"({"a":[{"i":1,"j":1,"k":-1},{"i":5000000000,"j":18446744073709551615,"k":1e30}]})",
                  {},
                  {"/a/0/i type later-range long long", "/a/0/j type later-range unsigned long long",
                   "/a/0/k type later-range double"}},
        CheckCase{"whole numbers of later items a floating type rounds",
                  R"({"a":[{"d":0.5,"e":0.5,"f":0.5,"g":0.5,"h":1e0},)"
                  R"({"d":9007199254740993,"e":9007199254740992,"f":-9007199254740993,"g":16777217,"h":2.5},)"
                  R"({"d":1,"e":1.5,"f":3e1,"g":1,"h":9007199254740993}]})",
                  {{"/a/0/g", kType, "float"}, {"/a/0/h", kType, "double"}},
                  {"/a/0/d type later-digits NSNumber", "/a/0/f type later-digits NSNumber",
                   "/a/0/g type later-digits double", "/a/0/h type later-digits NSNumber"}},
        CheckCase{"fixes that hold every item's numbers",
                  R"({"a":[{"i":1,"j":9007199254740993,"k":1,"m":1},)"
                  R"({"i":2.5,"j":1.5,"k":9007199254740993,"m":1.5},{"i":3,"j":2,"k":2,"m":-9007199254740993}]})",
                  {},
                  {"/a/0/i type later-fraction double", "/a/0/j type out-of-range NSNumber",
                   "/a/0/k type later-range long long", "/a/0/m type later-fraction NSNumber"}},
        CheckCase{"other kinds in later items",
                  R"({"a":[{"s":"x","o":{"p":1},"n":1},{"s":5,"o":"no","n":"7"}]})",
                  {},
                  {"/a/0/s type mixed id", "/a/0/o node mixed ", "/a/0/n type mixed id"}},
        CheckCase{"missing where a scalar reads 0, not where nil tells",
                  R"({"a":[{"n":1,"s":"x"},{}]})",
                  {},
                  {"/a/0/n type missing NSNumber"}},
        CheckCase{"members only later items have",
                  R"({"a":[{"x":1},{"x":2,"y":3,"z":4,"w":5,"v":6}]})",
                  {},
                  {"/a node later-members "}},
        CheckCase{"objects after an empty or null first item",
                  R"({"a":[{"t":[]},{"t":[{"u":1}]}],"b":[null,{"t":1}]})",
                  {},
                  {"/a/0/t node later-objects ", "/b node later-objects "}},
        CheckCase{"the edit that fits every item clears it",
                  R"({"a":[{"i":1},{"i":5000000000}]})",
                  {{"/a/0/i", kType, "long long"}},
                  {}},
        CheckCase{"one item, one value: nothing to learn", R"({"o":{"n":null},"a":[{"n":1}]})", {}, {}},
        CheckCase{"a scalar's storage waits for its type",
                  R"({"items":[{"a":1},{"a":null}]})",
                  {},
                  {"/items/0/a type null NSNumber"}},
        CheckCase{"types that hold every item are left alone",
                  R"({"a":[{"n":null,"m":null,"s":"x","k":1,"b":1},{"n":3,"m":"t","s":5,"k":"7","b":true}]})",
                  {{"/a/0/n", kType, "NSNumber"},
                   {"/a/0/n", kStorage, "strong"},
                   {"/a/0/m", kType, "id"},
                   {"/a/0/s", kType, "id"},
                   {"/a/0/k", kType, "id"},
                   {"/a/0/k", kStorage, "strong"},
                   {"/a/0/b", kType, "NSNumber"},
                   {"/a/0/b", kStorage, "strong"}},
                  {}},
        CheckCase{"a number made id needs strong storage",
                  R"({"a":[{"v":1},{"v":"s"}]})",
                  {{"/a/0/v", kType, "id"}},
                  {"/a/0/v storage storage-mismatch strong"}},
        CheckCase{"null in the sample, values of several kinds later",
                  R"({"a":[{"n":null},{"n":3},{"n":"x"}]})",
                  {},
                  {"/a/0/n type null id"}},
        CheckCase{"a type that holds some of the later kinds",
                  R"({"a":[{"n":null},{"n":3},{"n":"x"}]})",
                  {{"/a/0/n", kType, "NSNumber"}},
                  {"/a/0/n type mixed id"}},
        CheckCase{"items that are no objects, after an object",
                  R"({"items":[{"a":1},[{"a":2}]],"more":[{"a":1},null,"s",3],"fine":[{"a":1},{"a":2}]})",
                  {},
                  {"/items node non-objects ", "/more node non-objects "}},
        CheckCase{"a key repeated with values of other kinds",
                  R"({"a":1,"a":"s","a":{"b":1},"a":[1]})",
                  {},
                  {"/a type mixed id", "/a name same-property a2", "/a type mixed id", "/a name same-property a3",
                   "/a node mixed ", "/a name same-property a4", "/a type mixed id"}},
        CheckCase{"a key repeated with values of one kind",
                  R"({"o":{"a":1,"a":2},"p":{"b":"x","b":null}})",
                  {},
                  {"/o/a name same-property a2", "/p/b name same-property b2", "/p/b type null NSString"}}));

// Characters that cannot stand in an identifier are dropped and the next letter is raised, so "a
// b" becomes aB; a leading digit gets an underscore, and a key with nothing left becomes field.
// Reserved names get a trailing underscore, names of ARC's owning families the prefix "the". The
// result must also be free: with for_ and for_2 present, "for" goes to for_3. "Bool" becomes
// Bool_2 because Bool_ would share the setter setBool_: with the member bool_.
INSTANTIATE_TEST_SUITE_P(
    Names, HazardCheckCases,
    ::testing::Values(
        CheckCase{"keys that are no identifiers",
                  R"({"first-name":1,"firstName":2,"first_name":3,"2fa":true,"@type":"t","a b":1,"":2,"größe":1.5})",
                  {},
                  {"/first-name name no-identifier firstName2", "/2fa name no-identifier _2fa",
                   "/@type name no-identifier type", "/a b name no-identifier aB", "/ name no-identifier field",
                   "/größe name no-identifier grE"}},
        CheckCase{"reserved names",
                  R"({"for":1,"unix":2,"description":"d","retain":3,"intValue":"s","newItems":"x","newCount":1,)"
                  R"("copyright":"c","_initThing":{},"id":1,"in":2})",
                  {},
                  {"/for name keyword for_", "/unix name macro unix_", "/description name nsobject description_",
                   "/retain name arc-forbidden retain_", "/intValue name selector intValue_",
                   "/newItems name owning-family theNewItems", "/_initThing name owning-family the_initThing"}},
        CheckCase{"names that share a setter",
                  R"({"url":"u","Url":"v","a":1,"a":2})",
                  {},
                  {"/Url name same-property Url2", "/a name same-property a2"}},
        CheckCase{"a fix avoids names taken later", R"({"for":1,"for_":2,"for_2":3})", {}, {"/for name keyword for_3"}},
        CheckCase{"ARC's families end where no lowercase letter follows",
                  R"({"new_view":"v","new2":"w","copy_x":"c","init_x":{},"alloc_x":[1],"mutableCopy_x":"m",)"
                  R"("newsletter":"n","initials":"i","new_count":1})",
                  {},
                  {"/new_view name owning-family theNew_view", "/new2 name owning-family theNew2",
                   "/copy_x name owning-family theCopy_x", "/init_x name owning-family theInit_x",
                   "/alloc_x name owning-family theAlloc_x", "/mutableCopy_x name owning-family theMutableCopy_x"}},
        CheckCase{
            "NSObject's copying methods",
            R"({"mutableCopy":1,"copy":2,"init":"s"})",
            {},
            {"/mutableCopy name nsobject mutableCopy_", "/copy name nsobject copy_", "/init name nsobject theInit_"}},
        CheckCase{"names the preprocessor owns",
                  R"({"static_assert":1,"IBOutlet":2,"IBAction":3,"IBInspectable":4,"FLT_MAX":5,"INT_MIN":6,)"
                  R"("SIGINT":7,"TMP_MAX":8,"nil":9})",
                  {},
                  {"/static_assert name macro static_assert_", "/IBOutlet name macro IBOutlet_",
                   "/IBAction name macro IBAction_", "/IBInspectable name macro IBInspectable_",
                   "/FLT_MAX name macro FLT_MAX_", "/INT_MIN name macro INT_MIN_", "/SIGINT name macro SIGINT_",
                   "/TMP_MAX name macro TMP_MAX_", "/nil name macro nil_"}},
        CheckCase{"names C reserves",
                  R"({"__DATE__":1,"__COUNTER__":2,"_Pragma":3,"__OBJC__":4,"__has_include":5,"__int128":6,)"
                  R"("__kindof":7,"_Nullable_result":8,"__fp16":9,"_Bool":10,"__":11,"_":12,"_x":13})",
                  {},
                  {"/__DATE__ name reserved DATE__", "/__COUNTER__ name reserved COUNTER__",
                   "/_Pragma name keyword Pragma_", "/__OBJC__ name reserved OBJC__",
                   "/__has_include name reserved has_include", "/__int128 name reserved int128",
                   "/__kindof name reserved kindof", "/_Nullable_result name keyword Nullable_result_",
                   "/__fp16 name reserved fp16", "/_Bool name keyword Bool_", "/__ name reserved field"}},
        CheckCase{"names whose instance variable is a keyword or macro",
                  R"({"Bool":1,"Pragma":2,"ALLOCA_H":3,"Nonnull":"s","Name":4,"bool_":5})",
                  {},
                  {"/Bool name reserved Bool_2", "/Pragma name reserved Pragma_", "/ALLOCA_H name reserved ALLOCA_H_",
                   "/Nonnull name reserved Nonnull_"}},
        CheckCase{"names typed in the grid are checked alike",
                  R"({"a":1,"b":2,"c":"s"})",
                  {{"/a", kName, "__int128"}, {"/b", kName, "FLT_MAX"}, {"/c", kType, "SIGINT"}},
                  {"/a name reserved int128", "/b name macro FLT_MAX_", "/c type bad-type NSString"}},
        CheckCase{"names that would share an instance variable",
                  R"({"!":1,"":2,"_":3,"a":4,"_a":5,"_b":6,"b":7,"field":8})",
                  {},
                  {"/! name no-identifier field2", "/ name no-identifier field3", "/_a name same-property _a2",
                   "/b name same-property b2"}},
        CheckCase{"typed names",
                  R"({"a":1,"b":"x"})",
                  {{"/a", kName, "x y"}, {"/b", kName, "a"}},
                  {"/a name no-identifier xY"}}));

// A class name that cannot be used gets a T in front, so "for" becomes Tfor, and one used twice
// gets a number, so the second Tentities becomes Tentities2. In "users" the numeric keys hold
// objects of one shape, so NSDictionary is proposed and the "for" inside is not reported, as no
// class is made there. In "mixed" the objects have different members, so the keys are treated as
// names and become _1 and _2.
INSTANTIATE_TEST_SUITE_P(
    Classes, HazardCheckCases,
    ::testing::Values(
        CheckCase{"one class name twice",
                  R"({"entities":{"a":1},"o":{"entities":{"b":2}},"l":[{"c":1}],"m":[{"d":1}]})",
                  {{"/m", kItemClass, "l_Item"}},
                  {"/o/entities type same-class Tentities2", "/m item-class same-class l_Item2"}},
        CheckCase{"reserved class names",
                  R"({"a":{"x":1},"b":[{"y":2}],"c":{"z":3},"d":{"w":1},"e":{"v":1},"f":{"u":1}})",
                  {{"", kType, "NSString"},
                   {"/a", kType, "for"},
                   {"/b", kItemClass, "item"},
                   {"/c", kType, "id"},
                   {"/d", kType, "T d"},
                   {"/f", kType, "JVObjectForKey"}},
                  {" type foundation TNSString", "/a type keyword Tfor", "/b item-class method-local Titem",
                   "/c type foundation Tid", "/d type no-identifier TD", "/f type method-local TJVObjectForKey"}},
        CheckCase{"default class names the preprocessor owns",
                  R"({"MP_MAX":{"a":1},"IME_UTC":[{"b":1}],"c":{"d":1}})",
                  {{"/IME_UTC", kItemClass, "TIME_UTC"}, {"/c", kType, "__Tc"}},
                  {"/MP_MAX type macro TTMP_MAX", "/IME_UTC item-class macro TTIME_UTC", "/c type reserved T__Tc"}},
        CheckCase{"keys that are data",
                  R"({"users":{"123":{"n":"a","for":1},"456":{"n":"b","for":2}},)"
                  R"("byName":{"Ann Lee":{"age":1},"Bo Wu":{"age":2}},"counts":{"1":5,"2":6},)"
                  R"("fields":{"first-name":"a","last-name":"b"},"mixed":{"1":{"a":1},"2":{"b":1}}})",
                  {},
                  {"/users type keys-are-data NSDictionary", "/byName type keys-are-data NSDictionary",
                   "/counts type keys-are-data NSDictionary", "/fields/first-name name no-identifier firstName",
                   "/fields/last-name name no-identifier lastName", "/mixed/1 name no-identifier _1",
                   "/mixed/2 name no-identifier _2"}},
        CheckCase{"below a dictionary nothing is generated",
                  R"({"d":{"for":1,"x":{"y":1e20}}})",
                  {{"/d", kType, "NSDictionary"}},
                  {}}));

// An array's local variables are named by its key if that is an identifier, else by the property
// name. So "x-y" renamed to foo meets the locals of the key "foo", although that property is now
// called bar, and the fix is foo2. For a key given twice a new name does not help, because both
// arrays still take their locals from the same key; the same-locals hazard therefore has no fix.
INSTANTIATE_TEST_SUITE_P(
    Arrays, HazardCheckCases,
    ::testing::Values(CheckCase{"a key that is no identifier names its locals by the name",
                                R"({"user-list":[{"a":1}]})",
                                {},
                                {"/user-list name no-identifier userList",
                                 "/user-list item-class no-identifier userList_Item"}},
                      CheckCase{"locals that meet",
                                R"({"x-y":[{"a":1}],"foo":[{"b":1}]})",
                                {{"/foo", kName, "bar"}, {"/x-y", kName, "foo"}, {"/x-y", kItemClass, "XY"}},
                                {"/x-y name same-locals foo2"}},
                      CheckCase{"a repeated key of arrays",
                                R"({"a":[{"x":1}],"a":[{"y":1}]})",
                                {},
                                {"/a name same-property a2", "/a item-class same-class a_Item2", "/a node same-locals ",
                                 "/a node later-members "}}));

// A type is measured against the JSON value: int for a string is a type-kind hazard, while NSSet
// for an array passes with the default options. Text that cannot be a type at all, such as int*x,
// an empty cell or a keyword, is bad-type and falls back to the type that suits the value. Storage
// is judged by the type as it now stands, so n retyped to NSNumber keeps its old assign and is
// told to use strong. Weak is refused for the object o but accepted for the string k.
INSTANTIATE_TEST_SUITE_P(
    TypesAndStorage, HazardCheckCases,
    ::testing::Values(CheckCase{"storage that does not suit the type",
                                R"({"n":1,"s":"x","o":{"a":1},"b":true,"t":"y","w":{"c":2},"k":"z"})",
                                {{"/n", kStorage, "strong"},
                                 {"/s", kStorage, "assign"},
                                 {"/o", kStorage, "weak"},
                                 {"/b", kStorage, "copy"},
                                 {"/t", kStorage, "strongg"},
                                 {"/k", kStorage, "weak"}},
                                {"/n storage storage-mismatch assign", "/s storage storage-mismatch strong",
                                 "/o storage storage-mismatch strong", "/b storage storage-mismatch assign",
                                 "/t storage unknown-storage strong"}},
                      CheckCase{"a retyped number keeps its storage",
                                R"({"n":1})",
                                {{"/n", kType, "NSNumber"}},
                                {"/n storage storage-mismatch strong"}},
                      CheckCase{"types that cannot be",
                                R"({"s":"x","n":1,"b":true,"a":[{"x":1}],"t":"y","u":"z","v":"w","f":[1]})",
                                {{"/s", kType, "int*x"},
                                 {"/n", kType, ""},
                                 {"/b", kType, "NSString"},
                                 {"/a", kType, "NSString"},
                                 {"/t", kType, "int"},
                                 {"/u", kType, "unsigned long long"},
                                 {"/v", kType, "for"},
                                 {"/f", kType, "NSSet"}},
                                {"/s type bad-type NSString", "/n type bad-type int", "/b type type-kind BOOL",
                                 "/a type type-kind NSArray", "/t type type-kind NSString",
                                 "/u type type-kind NSString", "/v type bad-type NSString"}},
                      CheckCase{"a boolean typed NSNumber or id is an object",
                                R"({"b":true,"c":false})",
                                {{"/b", kType, "NSNumber"}, {"/c", kType, "id"}},
                                {"/b storage storage-mismatch strong", "/c storage storage-mismatch strong"}}));

// With null-safe initializers nothing raises on load: the hazards whose only
// harm that is are gone, the others stay.
TEST(HazardCheck, NullSafeInitializersRaiseOnNothing)
{
    // Holds hazards of both sorts side by side: null or a wrong kind where a scalar or a class is
    // expected, and a changed kind or a missing scalar, which gives a wrong value without raising.
    const std::string json = R"({"a":[{"n":1,"b":true,"o":{"p":1},"s":"x","m":1},{"n":null,"b":null,"o":"no","s":5}],)"
                             R"("items":[{"a":1},[{"a":2}]],"r":{"x":{"y":1},"x":[1]}})";
    const Walked walked(json);
    EXPECT_EQ(walked.hazards(), (std::vector<std::string>{
                                    "/a/0/n type null NSNumber", "/a/0/b node null ", "/a/0/o node mixed ",
                                    "/a/0/s type mixed id", "/a/0/m type missing NSNumber", "/items node non-objects ",
                                    "/r/x node mixed ", "/r/x name same-property x2", "/r/x type mixed id"}));
    // The null and node hazards drop out. What stays is quiet harm: s would be declared as a
    // string and hold the number 5, m would read 0 where the second item has no such key, and the
    // repeated x still needs a second property name.
    EXPECT_EQ(walked.hazards(CodeFormats{.nullSafe = true}),
              (std::vector<std::string>{"/a/0/s type mixed id", "/a/0/m type missing NSNumber",
                                        "/r/x name same-property x2", "/r/x type mixed id"}));
}

// Value semantics: the methods' parameters (coder, zone, object) hide a class
// of that name, so such class names are hazards only with the option on.
// Members named like the new methods are hazards already where they harm:
// hash, description and copy override NSObject's, an object named
// copyWithZone or initWithCoder falls in ARC's families. A getter has no
// colon, so encodeWithCoder, isEqual and a scalar copyWithZone meet no
// method, and supportsSecureCoding is a class method an instance property
// does not meet: none of them is a hazard.
struct ValueSemanticsCase {
    // Names the case in GoogleTest's output through PrintTo; it has no effect on the check.
    std::string what;
    std::string json;
    std::vector<Edit> edits;
    // Expected with the default options, and so the baseline the option is measured against.
    std::vector<std::string> without;
    // The full list with valueSemantics on, not just what is added, so hazards that exist either
    // way have to be repeated here.
    std::vector<std::string> with;
};

void PrintTo(const ValueSemanticsCase& c, std::ostream* os)
{
    *os << c.what;
}

class ValueSemanticsHazards : public ::testing::TestWithParam<ValueSemanticsCase> {};

TEST_P(ValueSemanticsHazards, OnlyWhatTheNewMethodsMeet)
{
    // The same tree is checked twice and only the option differs between the checks. This relies
    // on a check leaving the tags as they are.
    const ValueSemanticsCase& c = GetParam();
    const Walked walked(c.json, c.edits);
    CodeFormats formats;
    EXPECT_EQ(walked.hazards(formats), c.without);
    formats.valueSemantics = true;
    EXPECT_EQ(walked.hazards(formats), c.with);
}

// The hidden class names get a number, so coder becomes coder2. The class named other raises
// nothing in either list, which shows that only the three parameter names count. The last case
// expects equal lists: members called coder, zone_ and object are no hazard, since it is class
// names that the parameters hide.
INSTANTIATE_TEST_SUITE_P(
    Names, ValueSemanticsHazards,
    ::testing::Values(
        ValueSemanticsCase{
            "class names the parameters hide",
            R"({"a":{"x":1},"b":[{"y":2}],"c":{"z":3},"d":{"w":4}})",
            {{"/a", kType, "coder"}, {"/b", kItemClass, "zone"}, {"/c", kType, "object"}, {"/d", kType, "other"}},
            {},
            {"/a type method-local coder2", "/b item-class method-local zone2", "/c type method-local object2"}},
        ValueSemanticsCase{"a root class the parameters hide",
                           R"({"x":1})",
                           {{"", kType, "coder"}},
                           {},
                           {" type method-local coder2"}},
        ValueSemanticsCase{"members named like the methods",
                           R"({"hash":1,"description":"d","copyWithZone":"c","initWithCoder":"i",)"
                           R"("encodeWithCoder":"e","isEqual":true,"supportsSecureCoding":true,"copy":2,)"
                           R"("coder":"c","zone_":1,"object":{"o":1}})",
                           {},
                           {"/hash name nsobject hash_", "/description name nsobject description_",
                            "/copyWithZone name owning-family theCopyWithZone",
                            "/initWithCoder name owning-family theInitWithCoder", "/copy name nsobject copy_"},
                           {"/hash name nsobject hash_", "/description name nsobject description_",
                            "/copyWithZone name owning-family theCopyWithZone",
                            "/initWithCoder name owning-family theInitWithCoder", "/copy name nsobject copy_"}}));

// The window checks the hazards again only when an option marked in the table
// as changing them turns (SameHazardOptions): an option so marked changes the
// hazards of some tree, and one not marked changes those of none, with every
// other option off or on.
TEST(HazardCheck, OnlyTheOptionsMarkedChangeHazards)
{
    // Declared inside the function because no other test needs JSON paired with edits but without
    // expected lines; here only a difference between two checks matters.
    struct Document {
        std::string json;
        std::vector<Edit> edits;
    };
    // Together these have to contain, for each option marked as changing hazards, at least one
    // member on which it makes a difference. A newly marked option with no such member here fails
    // the test until a document is added; "modelWithDictionary", for example, serves the checked
    // reading.
    const Document documents[] = {
        {R"({"a":[{"n":1,"b":true,"o":{"p":1},"s":"x","m":1},{"n":null,"b":null,"o":"no","s":5}],)"
         R"("items":[{"a":1},[{"a":2}]],"r":{"x":{"y":1},"x":[1]}})",
         {}},
        {R"({"dictionaryRepresentation":"a","JSONDataWithError":1,"any":"x","set":[1],"n":1})",
         {{"/any", kType, "NSObject"}, {"/set", kType, "NSSet"}, {"/n", kType, "Int"}}},
        {R"({"a":{"x":1},"b":[{"y":2}],"hash":1,"copyWithZone":"c"})",
         {{"/a", kType, "coder"}, {"/b", kItemClass, "zone"}}},
        {R"({"!":1,"":2,"_":3,"new_view":"v","static_assert":7,"MP_MAX":{"x":1},"description":{"class":1}})", {}},
        {R"({"a":[{"b":true,"o":{"p":1},"i":1},{"b":null,"o":"x","i":"y"},{"o":[2]}],"e":[],"e":{}})", {}},
        {R"({"modelWithDictionary":1})", {}},
    };
    // Built through the option table, so a new entry there takes part without a change to this
    // test.
    CodeFormats allOn;
    for (const CodeOption& option : kCodeOptions)
        allOn.*option.member = true;
    for (const CodeOption& option : kCodeOptions) {
        bool changes = false;
        for (const Document& document : documents) {
            const Walked walked(document.json, document.edits);
            // Options can cover for each other: null-safe initializers silence a null in a scalar,
            // but the write-back reports it again. A change may therefore show only with the other
            // options all off or only with them all on, and both starting points are tried. The
            // copy is taken by value because the tested option is then forced off in it.
            for (CodeFormats off : {CodeFormats{}, allOn}) {
                off.*option.member = false;
                CodeFormats on = off;
                on.*option.member = true;
                // One difference in any document and from either starting point is enough; after
                // that the short circuit skips the remaining checks for this option.
                changes = changes || walked.hazards(off) != walked.hazards(on);
            }
        }
        // Compared for equality, so the mark is tested both ways: an option marked without need
        // fails just as one that lacks its mark.
        EXPECT_EQ(changes, option.changesHazards) << option.key;
    }
}

TEST(HazardReport, CountsEachFieldAndMarksTheWayDown)
{
    // Four hazards at different depths: the keyword "for", the name "2fa", the number 1e20 in an
    // int, and the assign storage typed for s. The branch under q has none, for the negative
    // checks.
    const Walked walked(R"({"for":1,"o":{"p":{"2fa":1,"n":1e20}},"q":{"fine":1},"s":"x"})",
                        {{"/s", kStorage, "assign"}});
    const HazardReport report = checkHazards(*walked.root());
    // "for" and "2fa" make the two names, 1e20 the type and s the storage.
    EXPECT_EQ(report.counts().names, 2u);
    EXPECT_EQ(report.counts().types, 1u);
    EXPECT_EQ(report.counts().storage, 1u);
    EXPECT_EQ(report.counts().total(), 4u);

    Message why;
    const StructureNode* p = findByPointer(walked.tree(), "/o/p", why);
    const StructureNode* n = findByPointer(walked.tree(), "/o/p/n", why);
    const StructureNode* q = findByPointer(walked.tree(), "/q", why);
    // Neither the root nor o has a hazard of its own. They need attention because of what lies
    // below p, which lets a collapsed tree show where to look.
    EXPECT_TRUE(report.needsAttention(walked.root()));
    EXPECT_TRUE(report.needsAttention(p->parent));
    EXPECT_TRUE(report.needsAttention(p));
    EXPECT_TRUE(report.needsAttention(n));
    // A branch without hazards stays unmarked even though its siblings and its parent are marked;
    // the mark goes up the tree and not sideways or down.
    EXPECT_FALSE(report.needsAttention(q));
    EXPECT_FALSE(report.needsAttention(q->children.front()));

    // ASSERT and not EXPECT, because front() on an empty list in the next check would be
    // undefined.
    ASSERT_EQ(report.of(n->tag).size(), 1u);
    // The reason quotes the number as the JSON writes it, 1e20, and not its expanded value.
    EXPECT_EQ(report.of(n->tag).front().reason.text(), "1e20 does not fit int");
    EXPECT_EQ(report.at(n->tag, HazardField::Type)->fix, "double");
    // A lookup for a cell without a hazard gives null, even when the same node has one in another
    // cell. The tests above depend on this to see that a fix has cleared its cell.
    EXPECT_EQ(report.at(n->tag, HazardField::Name), nullptr);
    EXPECT_TRUE(report.of(q->tag).empty());
}

TEST(HazardReport, ACleanTreeWarnsOnlyOfWhatBreaks)
{
    // Takes the same steps as the constructor of Walked: parse and walk, then fill in the
    // defaults. The defaults must be in place before the check, since it reads the name, type and
    // storage cells.
    SampleDocument model;
    StructureTree tree;
    parseAndWalk(model, R"({"class":"3B","ok":{"a":[{"b":1}]}})", tree);
    model.buildEditableGrids(tree.item(0));
    const HazardReport report = checkHazards(*tree.item(0));
    // Stops here if the count is wrong, because hazardAt(0) below needs one entry. Finding exactly
    // one also shows that the nested object and the array under "ok" raise nothing with their
    // default names.
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report.hazardAt(0).reason.text(),
              "name \"class\" is a method of NSObject: the property would replace it for every caller");
}

// Documents of every hostile kind: fixing them must leave no hazard, keep
// every key, and give the same names each time.
const std::vector<std::string> kHostile = {
    R"({"for":{"if":{"while":1,"return":"r"},"switch":[{"case":1,"default":2}]},"id":1,"self":3,"NULL":null})",
    R"({"data":{"505874924095815681":{"id":505874924095815681},"505874924095815682":{"id":1}},"m":{"r":1e-5}})",
    R"({"entities":{"entities":{"entities":{"id":1}}},"items":[{"entities":{"x":1},"items":[{"entities":{}}]}]})",
    R"({"first-name":"a","firstName":"b","first_name":"c","first name":"d","description":"f","description_":"g"})",
    R"({"größe":{"ä":1,"ö":2},"学期":[{"名前":"x"}],"$ref":"r","@id":"i","#":"h","-":1,"_":2,"":3,"2fa":4})",
    R"({"x-y":[{"a":1}],"xY":[{"b":1}],"x y":[{"c":1}],"new":{"copy":"c","init":"i","newX":"n"},"url":1,"Url":2})",
    R"({"Tentities":{"a":1},"entities":{"b":1},"l":[{"a":1}],"l_Item":{"c":1},"intValue":"x","int":"y"})",
};

// Joins the key and the four editable cells of each node into one line, so two trees can be
// compared for equal naming with a single vector comparison. The key comes first because
// LeavesNoHazardKeepsKeysAndIsStable checks it as a prefix.
std::vector<std::string> namesAndKeys(const StructureTree& tree)
{
    std::vector<std::string> lines;
    for (const StructureNode& node : tree.nodes()) {
        const JsonTreeTag& tag = *node.tag;
        lines.push_back(tag.key.str() + "|" + tag.generatedName.str() + "|" + tag.generatedType.str() + "|" +
                        tag.storageType.str() + "|" + tag.arrayItemType.str());
    }
    return lines;
}

TEST(ApplyFixes, LeavesNoHazardKeepsKeysAndIsStable)
{
    for (const std::string& json : kHostile) {
        const Walked first(json);
        // The keys are copied before the fixes run; read afterwards, they could not show that a
        // fix had altered one.
        std::vector<std::string> keys;
        for (const StructureNode& node : first.tree().nodes())
            keys.push_back(node.tag->key.str());
        // Makes sure the document really has hazards, as otherwise the checks after it would pass
        // without any fix being made.
        EXPECT_FALSE(checkHazards(*first.root()).empty()) << json;
        // True means that no hazard is left. SaysWhenAHazardWithoutFixRemains covers the other
        // answer.
        EXPECT_TRUE(applyFixes(*first.root())) << json;
        EXPECT_EQ(first.hazards(), std::vector<std::string>{}) << json;
        const std::vector<std::string> fixed = namesAndKeys(first.tree());
        // Takes one character more than the key so that the separator is compared too. For the key
        // "for" the first four characters must be "for|"; a key changed to for_ would give "for_"
        // and fail, although it still starts with "for".
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(fixed[i].substr(0, keys[i].size() + 1), keys[i] + "|") << json;

        // A second tree from the same text, not a second run on the first tree. It shows that the
        // chosen names, numbers included, depend on the document alone.
        const Walked second(json);
        applyFixes(*second.root());
        EXPECT_EQ(namesAndKeys(second.tree()), fixed) << json;
    }
}

// After every fix, with or without null-safe initializers and the write-back,
// no hazard names a fix: what is left is what no edit can help. The write-back's
// fix of an id member and the facts' fix to id must agree.
TEST(ApplyFixes, LeavesOnlyHazardsNoEditHelps)
{
    // Unlike kHostile, these may keep hazards after fixing, such as objects mixed with other
    // values. The numbers sit just past the 64-bit limits: -9223372036854775809 is one below the
    // smallest long long, and 18446744073709551617 is 2^64 + 1.
    const std::vector<std::string> documents = {
        R"({"statuses":[{"n":null,"c":1,"s":"x"},{"n":6,"c":null,"s":5},{"n":7,"c":2.5,"s":[1]}]})",
        R"({"n":-9223372036854775809,"m":18446744073709551617,"a":[{"v":1},{"v":-9223372036854775809}]})",
        R"({"a":1,"a":"s","a":{"b":1},"a":[1],"items":[{"a":1},[{"a":2}],null]})",
        R"({"!":1,"":2,"_":3,"__":4,"a":5,"_a":6,"new_view":"v","static_assert":7,"MP_MAX":{"x":1}})",
        R"({"a":[{"b":true,"o":{"p":1},"i":1},{"b":null,"o":"x","i":"y"},{"o":[2]}]})",
        R"({"e":[],"e":{},"n":1,"n":"x"})",
        R"({"a":[{"e":[],"v":null},{"e":{},"v":1},{"v":"s"}]})",
    };
    const CodeFormats writeBack{.toDictionary = true};
    const CodeFormats nullSafeWriteBack{
        .autosynthesize = true, .declarePropertyInstance = true, .nullSafe = true, .toDictionary = true};
    // Four settings, with null safety and the write-back each off and on. The fixes differ between
    // them, as a null scalar that is harmless with null-safe initializers has to become an object
    // once it is written back.
    for (const CodeFormats formats :
         {CodeFormats{}, CodeFormats{.autosynthesize = true, .declarePropertyInstance = true, .nullSafe = true},
          writeBack, nullSafeWriteBack}) {
        for (const std::string& json : documents) {
            // Built anew for each setting, because the fixes of the one before have already
            // changed the tags.
            const Walked walked(json);
            // The result is not tested, since it is false for a document that keeps a hazard
            // without a fix, which is allowed here. The check after it must use the same formats,
            // or it would report hazards that the fixes were never asked to mend.
            applyFixes(*walked.root(), formats);
            const HazardReport report = checkHazards(*walked.root(), formats);
            for (std::size_t i = 0; i < report.size(); ++i) {
                // A fix still on offer after the run means that one fix made room for another
                // hazard or that two fixes disagree, so a single run would not be enough.
                EXPECT_EQ(report.hazardAt(i).fix, "")
                    << json << " null-safe " << formats.nullSafe << " write-back " << formats.toDictionary << ": "
                    << nodePointer(report.nodeAt(i)) << " " << report.hazardAt(i).reason;
            }
            // Also looked for directly in the tags, so that a scalar left with strong storage is
            // caught even if the report does not mention it.
            EXPECT_EQ(scalarsWithObjectStorage(walked.tree()), std::vector<std::string>{}) << json;
        }
    }
}

TEST(ApplyFixes, SaysWhenAHazardWithoutFixRemains)
{
    // The second array gets its own property and class name, but both arrays keep the key "a" that
    // their locals are named by, and no cell of the grid changes that.
    const Walked walked(R"({"a":[{"x":1}],"a":[{"y":1}]})");
    // False although fixes were made: the answer tells whether hazards remain and not whether
    // something was changed.
    EXPECT_FALSE(applyFixes(*walked.root()));
    // The repeated key's items share one place: the class made from the first lacks "y".
    EXPECT_EQ(walked.hazards(), (std::vector<std::string>{"/a node same-locals ", "/a node later-members "}));
}

}  // namespace

namespace {

// With the write-back on, a name of one of its methods clashes, and a member
// it cannot write as JSON (a class it does not generate, NSObject, a scalar it
// knows no NSNumber for) is a warning; the same tree without it has neither.
// id holds what the JSON reader gave, and is written back as it is.
TEST(HazardCheck, TheWriteBackFlagsItsMethodNamesAndTypesItCannotWrite)
{
    // The edits give three types the write-back cannot turn into JSON, and id as one it can. The
    // members ok, s, o and l keep their default types and must add nothing.
    const Walked walked(
        R"({"dictionaryRepresentation":"a","JSONDataWithError":1,"any":"x","set":[1],)"
        R"("n":1,"ok":true,"s":"t","o":{"x":1},"l":[{"y":2}],"either":"e"})",
        {{"/any", kType, "NSObject"}, {"/set", kType, "NSSet"}, {"/n", kType, "Int"}, {"/either", kType, "id"}});
    CodeFormats formats;
    formats.toDictionary = true;
    std::vector<std::string> without = walked.hazards();
    std::vector<std::string> with = walked.hazards(formats);
    // set_difference needs both ranges sorted in the same order. Sorting also means that the
    // position of the new hazards in the report plays no part in this test.
    std::sort(without.begin(), without.end());
    std::sort(with.begin(), with.end());
    std::vector<std::string> added;
    std::set_difference(with.begin(), with.end(), without.begin(), without.end(), std::back_inserter(added));
    // In byte order, so the capital J comes before the lowercase names. The type fixes follow the
    // JSON value: NSString for "x", int for 1 and NSArray for [1]. NSSet is flagged only under the
    // write-back, since the plain check accepts it for an array.
    EXPECT_EQ(added, (std::vector<std::string>{
                         "/JSONDataWithError name write-back method theJSONDataWithError",
                         "/any type write-back type NSString",
                         "/dictionaryRepresentation name write-back method theDictionaryRepresentation",
                         "/n type write-back type int",
                         "/set type write-back type NSArray",
                     }));
}

// With the checked reading on, a property named like its method clashes, and
// is fixed as the write-back's are; the write-back's names do not.
TEST(HazardCheck, TheCheckedReadingFlagsItsMethodName)
{
    const Walked walked(R"({"modelWithDictionary":"a","modelWithJSONData":1,"ok":true})");
    // The baseline: without the option neither name is a hazard, so what the next check finds
    // comes from validate alone.
    EXPECT_EQ(walked.hazards(), std::vector<std::string>());
    // The kind reads "write-back method" although the write-back is off, because both options
    // report a method clash with the same kind. modelWithJSONData raises nothing, so only the one
    // name is taken.
    EXPECT_EQ(walked.hazards(CodeFormats{.validate = true}),
              (std::vector<std::string>{"/modelWithDictionary name write-back method theModelWithDictionary"}));
}

// Under the write-back a scalar null or missing in some item, or a boolean
// with values of other kinds, is a hazard whose fix keeps what was read
// (NSNumber, or id where kinds mix), with null-safe initializers too; without
// it a null-safe scalar reads 0 or NO and nothing is written back.
struct WriteBackCase {
    // The three lists below belong to one JSON text under three settings, with no edits, so the
    // types being judged are the defaults.
    std::string what;
    std::string json;
    std::vector<std::string> nullSafe;             // null-safe, without the write-back
    std::vector<std::string> writtenBack;          // with the write-back
    std::vector<std::string> nullSafeWrittenBack;  // with both
};

void PrintTo(const WriteBackCase& c, std::ostream* os)
{
    *os << c.what;
}

class WriteBackHazards : public ::testing::TestWithParam<WriteBackCase> {};

// First compares the hazards under the three settings on one unchanged tree, then applies the
// fixes to new trees, with the write-back on and null safety both off and on.
TEST_P(WriteBackHazards, KeepWhatTheInitializerRead)
{
    const WriteBackCase& c = GetParam();
    const Walked walked(c.json);
    EXPECT_EQ(walked.hazards(CodeFormats{.nullSafe = true}), c.nullSafe);
    CodeFormats writeBack;
    writeBack.toDictionary = true;
    EXPECT_EQ(walked.hazards(writeBack), c.writtenBack);
    writeBack.nullSafe = true;
    EXPECT_EQ(walked.hazards(writeBack), c.nullSafeWrittenBack);
    // One run of the fixes leaves nothing a fix mends, and no scalar for them.
    for (const bool nullSafe : {false, true}) {
        writeBack.nullSafe = nullSafe;
        // The tree above must not be fixed in place: the second round would then start from types
        // that the first has already changed.
        const Walked fixed(c.json);
        applyFixes(*fixed.root(), writeBack);
        // hazards() puts a space before the fix, so a line ends in a space exactly when the fix is
        // empty. "/l/0/b type missing NSNumber" would fail here, as it still offers something to
        // apply.
        for (const std::string& line : fixed.hazards(writeBack))
            EXPECT_TRUE(line.ends_with(" ")) << "null-safe " << nullSafe << ": " << line;
    }
}

// In the case with 1, null and "x", null safety alone reports the mixed kinds, while the
// write-back reports the null first; the fix is id both times, since NSNumber could not hold the
// string. In the last case n is both null and missing, yet gets one line: missing with null safety
// alone, null with the write-back. The string s, missing from two items, is not reported, because
// nil already tells that it was not there.
INSTANTIATE_TEST_SUITE_P(Members, WriteBackHazards,
                         ::testing::Values(WriteBackCase{"a boolean missing from an item",
                                                         R"({"l":[{"id":1,"b":true},{"id":2}]})",
                                                         {},
                                                         {"/l/0/b type missing NSNumber"},
                                                         {"/l/0/b type missing NSNumber"}},
                                           WriteBackCase{"a boolean null in an item",
                                                         R"({"l":[{"b":true},{"b":null}]})",
                                                         {},
                                                         {"/l/0/b type null NSNumber"},
                                                         {"/l/0/b type null NSNumber"}},
                                           WriteBackCase{"a number null in an item",
                                                         R"({"l":[{"n":1},{"n":null}]})",
                                                         {},
                                                         {"/l/0/n type null NSNumber"},
                                                         {"/l/0/n type null NSNumber"}},
                                           WriteBackCase{"a number null where strings come too",
                                                         R"({"l":[{"n":1},{"n":null},{"n":"x"}]})",
                                                         {"/l/0/n type mixed id"},
                                                         {"/l/0/n type null id"},
                                                         {"/l/0/n type null id"}},
                                           WriteBackCase{"a boolean and a string",
                                                         R"({"l":[{"b":true},{"b":"yes"}]})",
                                                         {},
                                                         {"/l/0/b type mixed id"},
                                                         {"/l/0/b type mixed id"}},
                                           WriteBackCase{
                                               "a repeated key of a number and a string",
                                               R"({"a":1,"a":"x"})",
                                               {"/a type mixed id", "/a name same-property a2", "/a type mixed id"},
                                               {"/a type mixed id", "/a name same-property a2", "/a type mixed id"},
                                               {"/a type mixed id", "/a name same-property a2", "/a type mixed id"}},
                                           WriteBackCase{"null and missing in one member, a string missing beside them",
                                                         R"({"l":[{"n":1,"b":true,"s":"x"},{"n":null,"b":null},{}]})",
                                                         {"/l/0/n type missing NSNumber"},
                                                         {"/l/0/n type null NSNumber", "/l/0/b type null NSNumber"},
                                                         {"/l/0/n type null NSNumber", "/l/0/b type null NSNumber"}}));

}  // namespace

}  // namespace jsonvelmora
