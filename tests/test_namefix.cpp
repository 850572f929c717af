/*
 * Checks how a key turns into a property name and a class name that the clash checks accept.
 * Tables of keys run through propertyNameFrom and classNameFrom, first with the default naming and
 * then with a camel naming, and a sweep sends the reserved names and header macros the same way.
 * The results go back into isIdentifier, the clash checks and inOwnershipFamily, so a wrong
 * expectation in a table fails too. The remaining tests take on the helpers themselves: the
 * numbering of firstFree, the reserved table and the ownership rule.
 */
#include "objc/namefix.h"
#include "objc/objcnames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace jsonvelmora {

namespace {

// The key alone does not settle the property name: "newItems" becomes "theNewItems" when object
// typed and stays "newItems" otherwise.
struct NameCase {
    std::string from;
    bool objectTyped;
    std::string property;
    std::string className;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NameCase. Without it a failing case is shown as raw bytes instead of its key.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << '"' << c.from << '"';
}

class NameFixCases : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameFixCases, GiveReadableNamesTheCompilerTakes)
{
    const NameCase& c = GetParam();
    const std::string property = propertyNameFrom(c.from, c.objectTyped);
    const std::string className = classNameFrom(c.from);
    EXPECT_EQ(property, c.property);
    EXPECT_EQ(className, c.className);
    EXPECT_TRUE(isIdentifier(property));
    EXPECT_EQ(propertyNameClash(property), nullptr);
    // Only object-typed properties are held to this, since a getter named like "newItems" would
    // promise the caller an owned object; a number has no owner.
    EXPECT_FALSE(c.objectTyped && inOwnershipFamily(property));
    EXPECT_TRUE(isIdentifier(className));
    EXPECT_EQ(classNameClash(className), nullptr);
}

// Bytes that cannot stand in an identifier are dropped and the next letter is raised: "größe"
// keeps "gr", loses two letters and ends as "grE". A run of separators counts once, so "a b  c"
// gives "aBC". When nothing is left, as for "学期", the names fall back to "field" and "TItem".
INSTANTIATE_TEST_SUITE_P(
    Cases, NameFixCases,
    ::testing::Values(NameCase{"first-name", false, "firstName", "firstName"}, NameCase{"2fa", false, "_2fa", "_2fa"},
                      NameCase{"@type", false, "type", "type"}, NameCase{"a b  c", false, "aBC", "aBC"},
                      NameCase{"", false, "field", "TItem"}, NameCase{"学期", false, "field", "TItem"},
                      NameCase{"größe", false, "grE", "grE"},
                      NameCase{"description", true, "description_", "description"},
                      NameCase{"int", false, "int_", "Tint"}, NameCase{"intValue", false, "intValue_", "intValue"},
                      NameCase{"newItems", true, "theNewItems", "newItems"},
                      NameCase{"newItems", false, "newItems", "newItems"}, NameCase{"_copy", true, "the_copy", "_copy"},
                      NameCase{"NSString", false, "NSString", "TNSString"}, NameCase{"item", false, "item", "Titem"},
                      NameCase{"already_fine", false, "already_fine", "already_fine"}));

// Under the camel style the fixes add no '_' of their own: only a leading digit keeps one.
TEST(NameFixStyled, CamelNamesWithoutUnderscoresTheCompilerTakes)
{
    struct Case {
        std::string from;
        bool objectTyped;
        std::string property;
        std::string className;  // with the prefix "TW"
    };
    // A class name that already begins with the prefix does not get it twice: "TWUser" stays as it
    // is. "2fa" needs its '_' only as a property, because in "TW2fa" the prefix already stands
    // before the digit.
    const Case cases[] = {
        {"description", true, "theDescription", "TWDescription"},
        {"for", false, "theFor", "TWFor"},
        {"class", true, "theClass", "TWClass"},
        {"int", false, "theInt", "TWInt"},
        {"new_id", true, "theNewId", "TWNewId"},
        {"new_id", false, "newId", "TWNewId"},
        {"copy_x", true, "theCopyX", "TWCopyX"},
        {"newItems", true, "theNewItems", "TWNewItems"},
        {"__proto__", false, "proto", "TWProto"},
        {"_copy", true, "theCopy", "TWCopy"},
        {"first-name", false, "firstName", "TWFirstName"},
        {"a_b", false, "aB", "TWAB"},
        {"2fa", false, "_2fa", "TW2fa"},
        {"größe", false, "grE", "TWGrE"},
        {"", false, "field", "TWItem"},
        {"TWUser", false, "TWUser", "TWUser"},
    };
    const FixNaming naming{true, "TW"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const std::string property = propertyNameFrom(c.from, c.objectTyped, naming);
        EXPECT_EQ(property, c.property);
        EXPECT_EQ(classNameFrom(c.from, naming), c.className);
        EXPECT_EQ(propertyNameClash(property), nullptr);
        EXPECT_FALSE(c.objectTyped && inOwnershipFamily(property));
    }
    EXPECT_EQ(classNameFrom("NSString", FixNaming{true, ""}), "TNSString") << "no prefix: a refused class gets T";
    // With no prefix to stand before the digit, the class name needs the '_' as well.
    EXPECT_EQ(classNameFrom("2fa", FixNaming{true, ""}), "_2fa");
}

// Every name the tables refuse, and every macro, gets a styled fix the check
// takes, holding no '_': an appended word or "the" could make another refused name.
TEST(NameFixStyled, EveryRefusedNameGetsAnAcceptedNameWithoutUnderscore)
{
    // The prefix is empty so that no class name gets out of a clash merely by carrying one.
    const FixNaming naming{true, ""};
    for (const auto& table : {reservedNames(), headerMacros()}) {
        for (const ReservedName& entry : table) {
            // Both ways are tried because an object-typed name must also stay out of the ownership
            // families.
            for (const bool objectTyped : {false, true}) {
                const std::string property = propertyNameFrom(entry.name, objectTyped, naming);
                EXPECT_TRUE(isIdentifier(property)) << entry.name;
                EXPECT_EQ(propertyNameClash(property), nullptr) << entry.name << " gives " << property;
                EXPECT_FALSE(objectTyped && inOwnershipFamily(property)) << entry.name << " gives " << property;
                EXPECT_EQ(property.find('_'), std::string::npos) << entry.name << " gives " << property;
            }
            const std::string className = classNameFrom(entry.name, naming);
            EXPECT_EQ(classNameClash(className), nullptr) << entry.name << " gives " << className;
            EXPECT_EQ(className.find('_'), std::string::npos) << entry.name << " gives " << className;
        }
    }
}

TEST(FirstFree, NumbersFromTwoOn)
{
    // The set is not updated between the calls: "id3" is never added, so the later "id4" comes
    // from the counter alone. The first call passes "id" and "id2", takes "id3" and leaves next at
    // 4.
    const std::set<std::string, std::less<>> taken = {"id", "id2", "x"};
    const auto isTaken = [&](std::string_view name) { return taken.find(name) != taken.end(); };
    int next = 2;
    EXPECT_EQ(firstFree("id", isTaken, next), "id3");
    EXPECT_EQ(next, 4);
    EXPECT_EQ(firstFree("id", isTaken, next), "id4") << "goes on from where it stopped";
    int fresh = 2;
    EXPECT_EQ(firstFree("x", isTaken, fresh), "x2");
    // The base is tried before any number, so "y" comes back bare and fresh keeps the 3 that the
    // "x2" call left.
    EXPECT_EQ(firstFree("y", isTaken, fresh), "y");
    EXPECT_EQ(fresh, 3) << "untouched when the base is free";
}

TEST(ReservedNames, EveryEntryIsAnIdentifierFoundInItsRoleOnce)
{
    std::set<std::pair<std::string, int>> seen;
    for (const ReservedName& entry : reservedNames()) {
        EXPECT_TRUE(isIdentifier(entry.name)) << entry.name;
        EXPECT_FALSE(std::string_view(entry.reason).empty()) << entry.name;
        // An entry with a role other than these two counts on both sides and is asked as a
        // property and as a class.
        const bool property = entry.role != NameRole::Class;
        const bool asClass = entry.role != NameRole::Property;
        // A name may stand in the table once per role ("self"), so only its own roles are asked.
        if (property) {
            EXPECT_NE(propertyNameClash(entry.name), nullptr) << entry.name;
        }
        if (asClass) {
            EXPECT_NE(classNameClash(entry.name), nullptr) << entry.name;
        }
        EXPECT_TRUE(seen.insert({std::string(entry.name), static_cast<int>(entry.role)}).second) << entry.name;
    }
    // The two roles are separate: "id" is refused only as a class, "description" only as a
    // property.
    EXPECT_EQ(propertyNameClash("id"), nullptr) << "compiles as a property name";
    EXPECT_NE(classNameClash("id"), nullptr);
    EXPECT_EQ(classNameClash("description"), nullptr);
}

TEST(OwnershipFamily, TheWordThenTheEndOrAnUppercaseLetter)
{
    // Leading underscores are skipped before the word is matched, which is why "__newA" belongs.
    for (const char* name : {"new", "newItem", "copy", "copyX", "alloc", "init", "initWith", "mutableCopy", "__newA"})
        EXPECT_TRUE(inOwnershipFamily(name)) << name;
    // A lowercase letter after the word makes it another word, as in "newsletter"; the word must
    // also come first, which rules out "renew", and match in case, which rules out "mutablecopy".
    for (const char* name : {"newsletter", "copyright", "initial", "allocated", "renew", "mutablecopy", "_"})
        EXPECT_FALSE(inOwnershipFamily(name)) << name;
}

}  // namespace

}  // namespace jsonvelmora
