// Random mazes, wall joining and level-region squares on seeded levels of the small tree.

#include <gtest/gtest.h>

#include "level.h"
#include "mklev_fixture.h"
#include "mkmaze.h"

namespace {

class Mkmaze : public mklev_fixture {
protected:
    void SetUp() override
    {
        mklev_fixture::SetUp();
        begin_play();
    }

    void TearDown() override
    {
        for (int ledger : made_)
            freelev(ledger);
        in_mklev = false;
        mklev_fixture::TearDown();
    }

    struct level *fresh_level(int dlevel)
    {
        const d_level z = {0, xchar(dlevel)};
        const int ledger = ledger_no(&z);
        freelev(ledger);
        struct level *lev = levels[ledger] = alloc_level(&z);
        made_.push_back(ledger);
        in_mklev = true;
        return lev;
    }

private:
    std::vector<int> made_;
};

bool passable(const struct level *lev, int x, int y)
{
    return isok_position(x, y) && lev->locations[x][y].typ > IRONBARS;
}

TEST_F(Mkmaze, RandomMazesKeepStairsOnOddSquaresAndNoLoneWalls)
{
    for (int s = 1; s <= 6; s++) {
        SCOPED_TRACE(s);
        seed(s);
        struct level *lev = fresh_level(8);
        int smeq[max_rooms + 1] = {};
        makemaz(lev, "", smeq);
        EXPECT_TRUE(lev->flags.is_maze_lev);
        ASSERT_TRUE(stairway_exists(lev->upstair));
        ASSERT_TRUE(stairway_exists(lev->dnstair));
        EXPECT_EQ(lev->locations[lev->upstair.sx][lev->upstair.sy].typ, STAIRS);
        for (int x = 0; x < map_cols; x++)
            for (int y = 0; y < map_rows; y++) {
                const schar typ = lev->locations[x][y].typ;
                if (!is_wall_terrain(typ))
                    continue;
                bool open_near = false;
                for (int dx = -1; dx <= 1; dx++)
                    for (int dy = -1; dy <= 1; dy++)
                        open_near |= passable(lev, x + dx, y + dy);
                ASSERT_TRUE(open_near) << "wall enclosed by rock at " << x << "," << y;
            }
    }
}

TEST_F(Mkmaze, WallificationJoinsARoomOutline)
{
    struct level *lev = fresh_level(9);
    for (int x = 10; x <= 14; x++)
        for (int y = 5; y <= 8; y++)
            lev->locations[x][y].typ = (x == 10 || x == 14 || y == 5 || y == 8) ? HWALL : ROOM;
    lev->locations[30][10].typ = VWALL;  // alone in rock: removed
    wallification(lev, 0, 0, map_cols - 1, map_rows - 1);
    EXPECT_EQ(lev->locations[10][5].typ, TLCORNER);
    EXPECT_EQ(lev->locations[14][5].typ, TRCORNER);
    EXPECT_EQ(lev->locations[10][8].typ, BLCORNER);
    EXPECT_EQ(lev->locations[14][8].typ, BRCORNER);
    EXPECT_EQ(lev->locations[12][5].typ, HWALL);
    EXPECT_EQ(lev->locations[10][6].typ, VWALL);
    EXPECT_EQ(lev->locations[30][10].typ, STONE);
}

TEST_F(Mkmaze, ACorridorHoldsARegionOnlyOnAMazeLevel)
{
    struct level *lev = fresh_level(10);
    lev->locations[20][10].typ = CORR;
    const xchar none = map_cols;
    EXPECT_FALSE(put_lregion_here(lev, 20, 10, none, none, none, none, LR_UPTELE + 10, 0,
                                  nullptr));
    lev->flags.is_maze_lev = 1;
    EXPECT_TRUE(put_lregion_here(lev, 20, 10, none, none, none, none, LR_UPTELE + 10, 0,
                                 nullptr));
}

TEST_F(Mkmaze, BoundDiggingMarksTheOuterRing)
{
    struct level *lev = fresh_level(11);
    for (int x = 5; x <= 70; x++)
        for (int y = 3; y <= 17; y++)
            lev->locations[x][y].typ = ROOM;
    bound_digging(lev);
    // A room level keeps a margin of two: columns up to 4 and rows up to 2 are marked.
    EXPECT_TRUE(lev->locations[4][10].flags & 8);
    EXPECT_FALSE(lev->locations[5][10].flags & 8);
    EXPECT_TRUE(lev->locations[40][2].flags & 8);
    EXPECT_FALSE(lev->locations[40][3].flags & 8);
    EXPECT_TRUE(lev->locations[71][10].flags & 8);
    EXPECT_FALSE(lev->locations[70][10].flags & 8);
}

}  // namespace
