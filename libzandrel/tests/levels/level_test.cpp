// The level record: a fresh level and the whole-level queries.

#include <gtest/gtest.h>

#include <memory>

#include "level.h"

namespace {

// The caller owns the level through the pointer, so it is deleted even when a check ends the test
// early.
std::unique_ptr<struct level> fresh(const d_level *z = nullptr)
{
    return std::unique_ptr<struct level>(alloc_level(z));
}

TEST(Level, FreshLevelHasNoRoomsStairsOrAreas)
{
    d_level z = {2, 7};
    auto lev = fresh(&z);
    EXPECT_EQ(lev->z.dnum, 2);
    EXPECT_EQ(lev->z.dlevel, 7);
    EXPECT_EQ(lev->nroom, 0);
    EXPECT_EQ(lev->rooms[0].hx, -1);
    // Subrooms live in the same array as rooms, from index first_subroom on, so the pointer must
    // refer to this level's own array. An hx of -1 marks an unused entry.
    EXPECT_EQ(lev->subrooms, &lev->rooms[first_subroom]);
    EXPECT_EQ(lev->subrooms[0].hx, -1);
    EXPECT_TRUE(lev->flags.hero_memory);
    for (const stairway *s : {&lev->upstair, &lev->dnstair, &lev->upladder, &lev->dnladder,
                              &lev->sstairs}) {
        EXPECT_FALSE(stairway_exists(*s));
        EXPECT_EQ(s->sy, map_rows);
    }
    for (const dest_area *a : {&lev->updest, &lev->dndest}) {
        EXPECT_EQ(a->lx, map_cols);
        EXPECT_EQ(a->ly, map_rows);
        EXPECT_EQ(a->nhx, map_cols);
        EXPECT_EQ(a->nhy, map_rows);
    }
}

TEST(Level, HasTerrainFindsAnySquare)
{
    auto lev = fresh();
    EXPECT_TRUE(has_terrain(lev.get(), STONE));
    EXPECT_FALSE(has_terrain(lev.get(), FOUNTAIN));
    // A square far from the origin, so a scan that stops early would miss it.
    lev->locations[78][20].typ = FOUNTAIN;
    EXPECT_TRUE(has_terrain(lev.get(), FOUNTAIN));
}

TEST(Level, SanctumNeedsTheSanctumBitAndASharedAlignment)
{
    // A match needs bit 16 and a bit in common with the mask. For 16 | 1 with mask 4, 17 & 4 is 0,
    // so it fails; for 8 | 4, 12 & 16 is 0, so the shared bit 4 doesn't help.
    struct sanctum_case { unsigned flags; xchar mask; bool found; };
    const sanctum_case cases[] = {
        {16 | 4, 4, true},   // lawful sanctum
        {16 | 1, 4, false},  // chaotic sanctum, lawful asked
        {8 | 4, 4, false},   // a temple altar is not a sanctum
        {4, 7, false},       // an ordinary altar
        {16, 16, true},      // the mask shares the sanctum bit itself
    };
    for (const sanctum_case &c : cases) {
        SCOPED_TRACE(c.flags);
        auto lev = fresh();
        lev->locations[40][10].typ = ALTAR;
        lev->locations[40][10].flags = c.flags;
        EXPECT_EQ(has_sanctum(lev.get(), c.mask), c.found);
    }
}

}  // namespace
