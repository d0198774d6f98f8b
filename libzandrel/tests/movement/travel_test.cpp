// The travel planner on small fixture levels: the adjacent shortcut, the detour round a slow
// door, the fallback towards an unreachable target, a grid bug's orthogonal steps,
// autoexplore's choice of a remembered object, and the monster distance map.

#include <gtest/gtest.h>

#include "cmd.h"
#include "drawing.h"
#include "map_fixture.h"
#include "mon.h"
#include "move.h"
#include "permonst.h"
#include "role.h"
#include "trap.h"
#include "travel.h"
#include "turnloop.h"

namespace {

class Travel : public map_fixture {
protected:
    void SetUp() override
    {
        map_fixture::SetUp();
        room(10, 5, 30, 12, true);
        u.uhp = u.uhpmax = 20;
        saved_race_ = urace;
        urace.malenum = PM_HUMAN;
        urace.femalenum = NON_PM;
        hero_at(12, 7);
    }

    void TearDown() override
    {
        urace = saved_race_;
        map_fixture::TearDown();
    }

    // Plans one travel step to (x, y) as a fresh command.
    bool plan_to(int x, int y, bool (*guess)(int, int) = nullptr)
    {
        u.tx = xchar(x);
        u.ty = xchar(y);
        turnstate.continue_message = true;
        turnstate.move.dx = turnstate.move.dy = 0;
        return findtravelpath(guess);
    }

    // Walls across the room at column x from the top wall down to row last, the rest open.
    void wall_across(int x, int last)
    {
        for (int y = 5; y <= last; y++)
            put(x, y, VWALL);
        hero_at(u.ux, u.uy);
    }

    // The square (x, y) and the eight round it, as a monster's step asks their distances.
    static int block_around(int x, int y, coord (&block)[9])
    {
        int count = 0;
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                block[count++] = {xchar(x + dx), xchar(y + dy)};
        return count;
    }

    // A jackal on the level, for distance maps, with a wall at x 20 that cuts the room's east
    // part off.
    monst *walker_west_of_wall()
    {
        wall_across(20, 12);
        monst *mon = newmonst(MX_NONE, 0);
        mon->data = &mons[PM_JACKAL];
        mon->dlevel = lev_;
        return mon;
    }

    // Runs the travel command until it stops; the number of steps taken.
    int travel_to(int x, int y)
    {
        flags.travelcc = {xchar(x), xchar(y)};
        zd_cmd_arg arg{};
        arg.argtype = ARG_POS;
        arg.pos = {xchar(x), xchar(y)};
        int steps = 0;
        turnstate.continue_message = true;
        for (int i = 0; i < 100 && dotravel(&arg); i++) {
            steps++;
            hero_at(u.ux, u.uy);
            if (flags.occupation == occ_none)
                break;
            turnstate.continue_message = false;
        }
        return steps;
    }

    Race saved_race_;
};

TEST_F(Travel, AdjacentTargetIsEnteredAtOnceAndForgotten)
{
    flags.travelcc = {13, 8};
    ASSERT_TRUE(plan_to(13, 8));
    EXPECT_EQ(turnstate.move.dx, 1);
    EXPECT_EQ(turnstate.move.dy, 1);
    EXPECT_EQ(flags.travelcc.x, -1);
    EXPECT_EQ(flags.travelcc.y, -1);
}

TEST_F(Travel, OwnSquareIsNothingToDo)
{
    EXPECT_FALSE(plan_to(12, 7));
    EXPECT_EQ(turnstate.move.dx, 0);
    EXPECT_EQ(turnstate.move.dy, 0);
}

TEST_F(Travel, TravelCommandWalksRoundAWallToTheTarget)
{
    wall_across(16, 10);  // a gap at rows 11 and 12
    EXPECT_GT(travel_to(20, 7), 0);
    EXPECT_EQ(u.ux, 20);
    EXPECT_EQ(u.uy, 7);
    EXPECT_EQ(flags.travelcc.x, -1);
}

TEST_F(Travel, SlowDoorIsAvoidedWhenTheDetourIsShort)
{
    // A wall at column 16 with a doorway at row 7 and a gap at row 12. Going through the door
    // takes 8 steps; round by the gap is longer, yet within the four steps a door costs, only
    // when the gap is close.
    wall_across(16, 11);
    put(16, 7, DOOR);
    lev_->locations[16][7].flags = 0;  // an empty doorway
    hero_at(12, 10);
    ASSERT_TRUE(plan_to(20, 10));
    EXPECT_EQ(turnstate.move.dy, 1) << "heads for the gap below";

    wall_across(16, 12);  // no gap: only the door is left
    put(16, 7, DOOR);
    hero_at(12, 10);
    ASSERT_TRUE(plan_to(20, 10));
    EXPECT_EQ(turnstate.move.dy, -1) << "heads for the door above";
}

TEST_F(Travel, UnreachableTargetFallsBackToTheClosestVisibleSquare)
{
    wall_across(20, 12);  // the room is cut in two
    hero_at(12, 7);
    EXPECT_FALSE(plan_to(25, 7));
    ASSERT_TRUE(findtravelpath(couldsee_func));
    EXPECT_EQ(turnstate.move.dx, 1);
    EXPECT_EQ(turnstate.move.dy, 0);
}

TEST_F(Travel, GridBugTravelsOnlyOrthogonally)
{
    u.umonnum = PM_GRID_BUG;
    youmonst.data = &mons[PM_GRID_BUG];
    ASSERT_TRUE(plan_to(16, 10));
    EXPECT_TRUE(turnstate.move.dx == 0 || turnstate.move.dy == 0);
}

TEST_F(Travel, AutoexploreHeadsForARememberedObject)
{
    lev_->locations[17][7].mem_obj = APPLE + 1;
    ASSERT_TRUE(plan_to(12, 7, unexplored));
    EXPECT_EQ(turnstate.move.dx, 1);
    EXPECT_EQ(turnstate.move.dy, 0);
    // Once it is stepped on it is explored.
    lev_->locations[17][7].mem_stepped = 1;
    EXPECT_FALSE(unexplored(17, 7));
}

TEST_F(Travel, AutoexploreDoesNotPlanThroughATrapItWillNotEnter)
{
    // The only way to the remembered object is a seen trap in a gap of the wall; travel may
    // plan through it (and stop in front), autoexplore plans elsewhere or nowhere.
    wall_across(16, 12);
    put(16, 7, ROOM);
    trap *bear_trap = maketrap(lev_, 16, 7, BEAR_TRAP, rng_main);
    bear_trap->tseen = 1;
    hero_at(15, 7);
    lev_->locations[20][7].mem_obj = APPLE + 1;
    flags.occupation = occ_travel;
    EXPECT_TRUE(plan_to(20, 7));
    EXPECT_EQ(turnstate.move.dx, 1) << "travel heads into the gap";
    flags.occupation = occ_autoexplore;
    plan_to(15, 7, unexplored);
    EXPECT_FALSE(turnstate.move.dx == 1 && turnstate.move.dy == 0);
    flags.occupation = occ_none;
    deltrap(lev_, bear_trap);
}

TEST_F(Travel, UnexploredJudgesFromMemory)
{
    EXPECT_FALSE(unexplored(-1, 3));
    EXPECT_FALSE(unexplored(20, 8)) << "seen floor with seen walls all round";
    lev_->locations[25][8].mem_bg = S_unexplored;
    EXPECT_TRUE(unexplored(24, 8)) << "next to a square never seen";
    lev_->locations[24][9].mem_stepped = 1;
    EXPECT_FALSE(unexplored(24, 8)) << "the unseen square has a stepped-on neighbour";
    lev_->locations[20][8].mem_obj = BOULDER + 1;
    EXPECT_FALSE(unexplored(20, 8)) << "a remembered boulder";
}

TEST_F(Travel, DistmapCountsStepsAndWalledOffSquares)
{
    monst *mon = walker_west_of_wall();
    distmap_state ds;
    distmap_init(&ds, 12, 7, mon);
    EXPECT_EQ(distmap(&ds, 12, 7), 0);
    EXPECT_EQ(distmap(&ds, 15, 9), 3);
    EXPECT_EQ(distmap(&ds, 25, 7), distmap_unreachable);
    EXPECT_EQ(distmap(&ds, 11, 6), 1) << "an earlier layer is answered from the map";
    EXPECT_EQ(distmap(&ds, map_cols + 40, 7), distmap_unreachable);
    distmap_init(&ds, 12, 7, mon);
    EXPECT_EQ(distmap(&ds, 20, 7), distmap_unreachable) << "the wall itself, asked for first";
    EXPECT_EQ(distmap(&ds, 20, 7), distmap_unreachable) << "and again once judged";
    EXPECT_EQ(distmap(&ds, 19, 12), 7) << "the search goes on past the wall's answer";
    distmap_init(&ds, map_cols + 40, map_rows, mon);
    EXPECT_EQ(distmap(&ds, 12, 7), distmap_unreachable) << "no origin on the map reaches nothing";
    dealloc_monst(mon);
}

TEST_F(Travel, DistmapWithinALimitSearchesNoFarther)
{
    monst *mon = walker_west_of_wall();
    distmap_state ds;
    distmap_init(&ds, 12, 7, mon);
    EXPECT_EQ(distmap_within(&ds, 15, 9, 2), 3) << "beyond the limit: one more than it";
    EXPECT_EQ(ds.curdist, 2) << "the map went no farther than the limit";
    EXPECT_EQ(distmap_within(&ds, 15, 9, 3), 3) << "at the limit: the distance";
    EXPECT_EQ(distmap_within(&ds, 25, 7, 5), 6) << "walled off";
    EXPECT_EQ(distmap_within(&ds, map_cols + 40, 7, 5), 6) << "off the map";
    EXPECT_EQ(distmap(&ds, 19, 12), 7) << "an unbounded question goes on from there";
    EXPECT_EQ(distmap(&ds, 25, 7), distmap_unreachable);
    EXPECT_EQ(distmap_within(&ds, 19, 12, 4), 5) << "a distance already known is still capped";
    dealloc_monst(mon);
}

// The directed search answers as the flood does, for a monster's square and the squares
// around it, everywhere in the room and beyond its walls: behind a wall that cuts the room in
// two, round one with a gap at its foot, among pillars that bend the ways, and from an origin
// off the map.
TEST_F(Travel, DirectedDistancesAreTheDistanceMaps)
{
    struct origin_case {
        int wall_last_row, x, y;
        unsigned pillars;  // the seed of the pillars scattered over a third of the room; 0 for none
    };
    const origin_case cases[] = {{12, 12, 7, 0},  {12, 25, 7, 0},  {10, 12, 7, 0},
                                 {10, 28, 5, 0},  {10, 28, 5, 1},  {10, 11, 12, 2},
                                 {12, 14, 8, 3},  {10, 25, 9, 4},  {12, map_cols + 40, 7, 0}};
    for (const origin_case &c : cases) {
        monst *mon = walker_west_of_wall();
        for (int y = 5; y <= 12; y++)
            put(20, y, y <= c.wall_last_row ? VWALL : ROOM);
        unsigned draw = c.pillars;
        for (int x = 10; x <= 30 && c.pillars; x++)
            for (int y = 5; y <= 12; y++) {
                draw = draw * 1103515245 + 12345;
                if (x != 20 && (draw >> 16) % 3 == 0 && (x != c.x || y != c.y))
                    put(x, y, STONE);
            }
        distmap_state ds;
        distmap_init(&ds, c.x, c.y, mon);
        for (int x = 8; x <= 32; x++)
            for (int y = 3; y <= 14; y++) {
                coord block[9];
                const int count = block_around(x, y, block);
                int steps[9];
                distances_to(c.x, c.y, mon, block, count, steps);
                for (int i = 0; i < count; i++)
                    ASSERT_EQ(steps[i], distmap(&ds, block[i].x, block[i].y))
                        << "from (" << c.x << ", " << c.y << ") to (" << int(block[i].x) << ", "
                        << int(block[i].y) << ") with the wall down to row " << c.wall_last_row;
            }
        dealloc_monst(mon);
    }
}

// At the map's edges too: floor in two corners of the map, and every square of each asked
// with the block round it, whose squares past the edge are out of reach.
TEST_F(Travel, DirectedDistancesReachTheMapEdges)
{
    struct corner {
        int left, top;  // the corner's floor is 6 by 5 squares from here
    };
    monst *mon = walker_west_of_wall();
    for (const corner c : {corner{1, 0}, corner{map_cols - 6, map_rows - 5}}) {
        for (int x = c.left; x < c.left + 6; x++)
            for (int y = c.top; y < c.top + 5; y++)
                put(x, y, ROOM);
        put(c.left + 2, c.top + 2, STONE);  // a pillar, so that the ways bend
        const int from_x = c.left + 4, from_y = c.top + 1;
        distmap_state ds;
        distmap_init(&ds, from_x, from_y, mon);
        for (int x = c.left; x < c.left + 6; x++)
            for (int y = c.top; y < c.top + 5; y++) {
                coord block[9];
                const int count = block_around(x, y, block);
                int steps[9];
                distances_to(from_x, from_y, mon, block, count, steps);
                for (int i = 0; i < count; i++) {
                    const int bx = block[i].x, by = block[i].y;
                    const int expected = isok_position(bx, by) ? distmap(&ds, bx, by)
                                                               : distmap_unreachable;
                    ASSERT_EQ(steps[i], expected)
                        << "from (" << from_x << ", " << from_y << ") to (" << bx << ", " << by
                        << ")";
                }
            }
    }
    dealloc_monst(mon);
}

}  // namespace
