#include "json/compacttext.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace jsonvelmora {

namespace {

// Texts on both sides of the 15 bytes kept in place, with and without zero bytes.
const std::vector<std::string> kTexts = {
    "",
    "a",
    "fifteen bytes..",
    "sixteen bytes...",
    std::string(1000, 'x'),
    std::string("a\0b", 3),
    std::string(15, '\0'),
    std::string(16, '\0'),
    "Αθήνα München 第一学期",
};

}  // namespace

TEST(CompactText, KeepsEveryTextThroughCopiesMovesAndAssignments)
{
    for (const std::string& text : kTexts) {
        SCOPED_TRACE(text.size());
        const CompactText made(text);
        EXPECT_EQ(made.view(), text);
        EXPECT_EQ(made.size(), text.size());
        EXPECT_EQ(made.empty(), text.empty());
        CompactText copy(made);
        EXPECT_EQ(copy, text);
        CompactText moved(std::move(copy));
        EXPECT_EQ(moved, text);
        EXPECT_TRUE(copy.empty()) << "a moved-from text is empty";
        for (const std::string& before : kTexts) {
            CompactText assigned(before);
            assigned = made;
            EXPECT_EQ(assigned, text);
            CompactText taken(before);
            taken = CompactText(text);
            EXPECT_EQ(taken.str(), text);
        }
    }
}

// A view made by its default constructor holds no pointer: a text made or
// assigned from it is empty, under the sanitizers too.
TEST(CompactText, AViewWithoutAPointerIsEmpty)
{
    for (const std::string& before : kTexts) {
        CompactText text(before);
        text = std::string_view();
        EXPECT_TRUE(text.empty());
        EXPECT_EQ(CompactText(std::string_view()).view(), "");
    }
}

TEST(CompactText, TakesAPartOfItself)
{
    const std::string tail = "tail";
    CompactText onHeap(std::string(40, 'x') + tail);
    onHeap = onHeap.view().substr(4);
    EXPECT_EQ(onHeap, std::string(36, 'x') + tail);
    onHeap = onHeap.view().substr(36);
    EXPECT_EQ(onHeap, tail) << "from the heap into place";
    CompactText inPlace("abcdef");
    inPlace = inPlace.view().substr(2);
    EXPECT_EQ(inPlace, "cdef");
    const CompactText& same = inPlace;
    inPlace = same;
    EXPECT_EQ(inPlace, "cdef");
}

}  // namespace jsonvelmora
