// The engine's export of the drawing information: what a front end receives, and that a
// second call rebuilds the same contents.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing.h"
#include "zandrel.h"

namespace {

std::vector<std::string> monster_names(const zd_drawing_info *info)
{
    std::vector<std::string> names;
    for (int i = 0; i < info->num_monsters; i++)
        names.emplace_back(info->monsters[i].symname);
    return names;
}

TEST(DrawingExport, SuccessiveCallsReturnEqualContents)
{
    const zd_drawing_info *first = zd_get_drawing_info();
    ASSERT_NE(first, nullptr);
    const int counts[] = {first->num_bgelements, first->num_traps, first->num_objects,
                          first->num_monsters};
    const std::vector<std::string> names = monster_names(first);
    ASSERT_FALSE(names.empty());

    const zd_drawing_info *second = zd_get_drawing_info();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->num_bgelements, counts[0]);
    EXPECT_EQ(second->num_traps, counts[1]);
    EXPECT_EQ(second->num_objects, counts[2]);
    EXPECT_EQ(second->num_monsters, counts[3]);
    EXPECT_EQ(monster_names(second), names);
    free_drawing_info();
}

}  // namespace
