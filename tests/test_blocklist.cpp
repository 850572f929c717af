/*
 * Checks that a BlockList keeps its elements at fixed addresses while it grows, and destroys them
 * on clear() and at its own end. A counter shared by the elements shows how many are alive at each
 * stage.
 */
#include "json/blocklist.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace jsonvelmora {

namespace {

// Counts the elements alive, so that the test sees every one destroyed once.
struct Counted {
    explicit Counted(int v, int& alive) : value(v), alive(alive) { ++alive; }
    ~Counted() { --alive; }
    // With no copy or move, the list has to construct elements in place.
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    int value;
    int& alive;
};

}  // namespace

TEST(BlockList, ElementsStayWhereTheyWereMadeAndAreDestroyedOnce)
{
    int alive = 0;
    {
        BlockList<Counted> list;
        // Fills three blocks and starts a fourth with 7 elements, so both full and partly filled
        // blocks are covered.
        const std::size_t count = 3 * BlockList<Counted>::kElementsPerBlock + 7;
        std::vector<const Counted*> made;
        for (std::size_t i = 0; i < count; ++i)
            made.push_back(list.emplace_back(static_cast<int>(i), alive));
        ASSERT_EQ(list.size(), count);
        EXPECT_EQ(alive, static_cast<int>(count));
        std::size_t index = 0;
        for (const Counted* element : list) {
            EXPECT_EQ(element, made[index]);
            EXPECT_EQ(element->value, static_cast<int>(index));
            ++index;
        }
        EXPECT_EQ(index, count);
        EXPECT_EQ(list[count - 1], made.back());
        list.clear();
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(alive, 0);
        // Shows that a cleared list can be filled again from index 0, and leaves two elements for
        // the destructor.
        list.emplace_back(1, alive);
        list.emplace_back(2, alive);
        EXPECT_EQ(list[1]->value, 2);
    }
    EXPECT_EQ(alive, 0) << "the list destroys what it holds";
}

}  // namespace jsonvelmora
