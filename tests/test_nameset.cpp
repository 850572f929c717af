/*
 * Puts NameSet through its two comparison rules, one that overlooks the case of the first letter
 * and one that is exact. Both tests insert generated names, then ask for names that are present,
 * absent or nearly alike, and the second also empties the set and uses it again.
 */
#include "structure/nameset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// Names enough to move a set from its short vector into its table.
std::vector<std::string> manyNames(std::size_t count)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i)
        names.push_back("member" + std::to_string(i));
    return names;
}

}  // namespace

TEST(NameSet, SetterNamesCompareWithoutTheFirstLettersCase)
{
    // Both sizes must give the same answers, whichever storage holds the names.
    for (const std::size_t count : {std::size_t{3}, std::size_t{5000}}) {
        SCOPED_TRACE(count);
        const std::vector<std::string> names = manyNames(count);
        NameSet<SetterNameRule> set;
        set.reserve(count);
        for (const std::string& name : names)
            set.insert(name);
        set.insert("url");
        EXPECT_TRUE(set.contains("Url"));
        EXPECT_TRUE(set.contains("Member1"));
        EXPECT_FALSE(set.contains("uRl"));
        EXPECT_FALSE(set.contains("member1x"));
        // The empty name is absent until inserted, then found like the others.
        EXPECT_FALSE(set.contains(""));
        set.insert("");
        EXPECT_TRUE(set.contains(""));
        // Names run from 0 to count - 1, so this is the first one missing.
        EXPECT_FALSE(set.contains("member" + std::to_string(count)));
    }
}

TEST(NameSet, GrowsFindsEveryNameAndEmptiesForTheNextClass)
{
    const std::vector<std::string> names = manyNames(20000);
    NameSet<ExactNameRule> set;
    for (const std::string& name : names) {
        ASSERT_FALSE(set.contains(name));
        set.prefetch(name);
        set.insert(name);
        // Inserting a name twice must do no harm.
        set.insert(name);
    }
    for (const std::string& name : names)
        ASSERT_TRUE(set.contains(name)) << name;
    EXPECT_FALSE(set.contains("Member1"));

    set.clear();
    EXPECT_FALSE(set.contains(names[0]));
    set.insert("id");
    EXPECT_TRUE(set.contains("id"));
    EXPECT_FALSE(set.contains(names[1]));
}

}  // namespace jsonvelmora
