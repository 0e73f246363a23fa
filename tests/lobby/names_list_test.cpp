/*
 * Exercises the list of people in a room: adding, finding and removing names, their sorted order
 * and the cap on their number. Case and a leading mark such as '@' or '+' are ignored when names
 * are compared or sorted, but kept for display.
 */
#include "lobby/names_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace trumbello {
namespace {

using testing::ElementsAre;

TEST(NamesList, KeepsTheRoomSortedAndFindsANameInAnyCaseWithOrWithoutItsMark) {
    NamesList names;
    // Of names that differ only in case or mark the first stays as it was, so "@dee" does not give
    // dee a mark. An empty name and a lone mark are not added.
    for (const char* name : {"dee", "@Ann", "bob", "+cy", "Zed", "ann", "BOB", "@dee", "", "@"}) {
        names.Add(name);
    }
    EXPECT_THAT(names.Names(), ElementsAre("+cy", "@Ann", "bob", "dee", "Zed"));
    for (const char* name : {"ann", "@ANN", "+ann", "CY", "zed", "@bob"}) {
        EXPECT_TRUE(names.Contains(name)) << name;
    }
    // Only whole names match; a beginning or a longer form does not.
    for (const char* name : {"an", "anne", "", "@", "c y"}) {
        EXPECT_FALSE(names.Contains(name)) << name;
    }

    names.Remove("ANN");
    names.Remove("@zed");
    names.Remove("nobody");
    EXPECT_THAT(names.Names(), ElementsAre("+cy", "bob", "dee"));
    EXPECT_FALSE(names.Contains("ann"));
    names.Add("ann");  // back, now without the mark
    EXPECT_THAT(names.Names(), ElementsAre("+cy", "ann", "bob", "dee"));

    names.Clear();
    EXPECT_TRUE(names.Names().empty());
    EXPECT_FALSE(names.Contains("bob"));
}

TEST(NamesList, HoldsAtMostItsCapUntilSomebodyLeaves) {
    NamesList names;
    // Names n0 up to kMostNames - 1 fill the list, and the five after them are ignored without
    // pushing anybody out.
    for (std::size_t n = 0; n < NamesList::kMostNames + 5; ++n) names.Add("n" + std::to_string(n));
    EXPECT_EQ(names.Names().size(), NamesList::kMostNames);
    const std::string last = "n" + std::to_string(NamesList::kMostNames - 1);
    EXPECT_TRUE(names.Contains(last));
    EXPECT_FALSE(names.Contains("n" + std::to_string(NamesList::kMostNames)));

    names.Add("late");
    EXPECT_FALSE(names.Contains("late"));
    names.Remove("n0");
    names.Add("late");
    EXPECT_TRUE(names.Contains("late"));
    EXPECT_EQ(names.Names().size(), NamesList::kMostNames);
}

}  // namespace
}  // namespace trumbello
