// Random mazes, wall joining and level-region squares on seeded levels of the small tree.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "level.h"
#include "mklev_fixture.h"
#include "mkmaze.h"
#include "trap.h"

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

// Stairs, portals and arrival squares are never put on column 0, floor or not.
TEST_F(Mkmaze, Column0HoldsNoRegionAtAnyUrgency)
{
    struct level *lev = fresh_level(10);
    lev->locations[0][10].typ = ROOM;
    lev->locations[1][10].typ = ROOM;
    const xchar none = map_cols;
    for (int rtype : {int(LR_UPSTAIR), LR_UPTELE + 10})
        EXPECT_FALSE(put_lregion_here(lev, 0, 10, none, none, none, none, rtype, 7, nullptr));
    EXPECT_FALSE(stairway_exists(lev->upstair));
}

// A square that is not good takes a region only from an urgency that grows with how bad the
// square is; some squares never do.
struct tolerance_case {
    const char *what;
    schar typ;
    schar east;  // the square beside it
    bool excluded;
    int first_urgency;  // 8: never
};

const tolerance_case tolerance_cases[] = {
    {"fountain", FOUNTAIN, STONE, false, 1},
    {"door", DOOR, STONE, false, 1},
    {"altar", ALTAR, STONE, false, 2},
    {"pool", POOL, ROOM, false, 3},
    {"moat", MOAT, ROOM, false, 3},
    {"wall", HWALL, ROOM, false, 4},
    {"tree", TREE, ROOM, false, 4},
    {"iron bars", IRONBARS, ROOM, false, 4},
    {"stone", STONE, ROOM, false, 4},
    {"stone beside a door", STONE, DOOR, false, 4},
    {"excluded floor", ROOM, STONE, true, 5},
    {"excluded stone", STONE, ROOM, true, 5},
    {"lava", LAVAPOOL, ROOM, false, 6},
    {"stone away from the ground", STONE, STONE, false, 7},
    {"stone beside water only", STONE, POOL, false, 7},
    {"pool away from the ground", POOL, POOL, false, 7},
    {"excluded stone away from the ground", STONE, STONE, true, 7},
    {"stairs", STAIRS, ROOM, false, 8},
    {"ladder", LADDER, ROOM, false, 8},
};

TEST_F(Mkmaze, AWorseSquareTakesARegionOnlyAtAHigherUrgency)
{
    const xchar x = 20, y = 10;
    for (const tolerance_case &c : tolerance_cases)
        for (int urgency = 0; urgency <= 7; urgency++) {
            SCOPED_TRACE(testing::Message() << c.what << " at urgency " << urgency);
            struct level *lev = fresh_level(10);
            lev->locations[x][y].typ = c.typ;
            lev->locations[x + 1][y].typ = c.east;
            const xchar nx = c.excluded ? x : map_cols, ny = c.excluded ? y : map_rows;
            EXPECT_EQ(put_lregion_here(lev, x, y, nx, ny, nx, ny, LR_UPTELE + 10, urgency,
                                       nullptr),
                      urgency >= c.first_urgency);
        }
}

// With no good square in the area, the region goes to its best square, not to the first
// square of the scan; with nothing the hero could reach in it, to the nearest square beyond
// it that she can.
struct best_square_case {
    const char *what;
    std::vector<std::pair<coord, schar>> squares;  // on a level of rock
    coord best;
};

const best_square_case best_square_cases[] = {
    {"a fountain among rock and a wall", {{{12, 6}, HWALL}, {{17, 8}, FOUNTAIN}}, {17, 8}},
    {"rock beside the ground outside the area", {{{21, 7}, ROOM}, {{22, 7}, ROOM}}, {20, 6}},
    {"rock beside the ground before the exclusion area", {{{15, 7}, ROOM}}, {14, 6}},
    {"the exclusion area before lava and rock",
     {{{15, 5}, ROOM}, {{14, 5}, LAVAPOOL}, {{14, 6}, LAVAPOOL}},
     {15, 5}},
    {"the nearest square beyond an area of rock", {{{23, 7}, ROOM}}, {22, 6}},
};

TEST_F(Mkmaze, StairsGoToTheBestSquareOfAnAreaWithoutAGoodOne)
{
    for (const best_square_case &c : best_square_cases) {
        SCOPED_TRACE(c.what);
        struct level *lev = fresh_level(10);
        for (const auto &[at, typ] : c.squares)
            lev->locations[at.x][at.y].typ = typ;
        // The area is columns 10 to 20, rows 5 to 10; floor in it lies in the exclusion area.
        place_lregion(lev, 10, 5, 20, 10, 15, 5, 16, 10, LR_UPSTAIR, nullptr);
        EXPECT_EQ(lev->upstair.sx, c.best.x);
        EXPECT_EQ(lev->upstair.sy, c.best.y);
    }
}

// A trap keeps its square unless the region takes that square.
TEST_F(Mkmaze, ATrapStaysOnASquareTheRegionRefuses)
{
    struct level *lev = fresh_level(10);
    lev->locations[20][10].typ = ROOM;
    ASSERT_NE(maketrap(lev, 20, 10, ARROW_TRAP, rng_main), nullptr);
    EXPECT_FALSE(put_lregion_here(lev, 20, 10, 20, 10, 20, 10, LR_UPTELE + 10, 1, nullptr));
    EXPECT_NE(t_at(lev, 20, 10), nullptr);
    EXPECT_TRUE(put_lregion_here(lev, 20, 10, map_cols, map_cols, map_cols, map_cols,
                                 LR_UPTELE + 10, 1, nullptr));
    EXPECT_EQ(t_at(lev, 20, 10), nullptr);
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
