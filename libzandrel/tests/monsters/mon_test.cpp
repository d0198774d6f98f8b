// The monster schedule: action steps by rate and offset, the one-use slowness and boost,
// re-basing an offset, the walk over a level's monsters, the upkeep and freeing the dead.

#include <deque>

#include <gtest/gtest.h>

#include "game_free.h"
#include "gamestate.h"
#include "memfile_fixture.h"
#include "mon.h"
#include "prop_internal.h"
#include "save.h"
#include "save_roundtrip.h"
#include "vision.h"

namespace {

// Drives the schedule through its global inputs, moves for the turn and flags.actions for the step
// within it. Tests set both before asking whether a monster acts.
class MonSchedule : public memfile_fixture {
protected:
    void SetUp() override
    {
        memfile_fixture::SetUp();
        save_roundtrip::start_game();
    }
    void TearDown() override
    {
        freedynamicdata();
        memfile_fixture::TearDown();
    }

    // A monster of its own species row of the given rate, on the current level's list.
    monst *add_monster(int rate, int offset, int x = 10, int y = 10)
    {
        // A private copy of the jackal's row, so that the rate can be changed without touching
        // mons or other monsters.
        permonst &row = species.emplace_back(mons[PM_JACKAL]);
        row.mmove = int8_t(rate);
        monst *mon = newmonst(MX_NONE, 0);
        mon->data = &row;
        mon->m_id = next_id++;
        mon->moveoffset = int16_t(offset);
        mon->mx = xchar(x);
        mon->my = xchar(y);
        // Both are set because the monster is built by hand; the upkeep test clears them to see
        // them come back.
        mon->mcansee = mon->mcanmove = 1;
        mon->dlevel = level;
        // Joins the list only. The grid level->monsters stays untouched, so a test that needs the
        // monster found by its square must set that entry too.
        mon->nmon = level->monlist;
        level->monlist = mon;
        return mon;
    }

    // The action steps the creature has in turn t.
    static int actions_in_turn(monst *mon, uint32_t t)
    {
        // Leaves moves at t and the step at 0 for the caller. Asking is not free of effects: each
        // of the six looks uses up a point of slowness.
        moves = t;
        int n = 0;
        for (flags.actions = 0; flags.actions < 6; flags.actions++)
            n += can_act_this_turn(mon);
        flags.actions = 0;
        return n;
    }

    std::deque<permonst> species;  // stable addresses for the records' rows
    uint32_t next_id = 100;
};

TEST_F(MonSchedule, ActionStepsFollowRateTurnAndOffset)
{
    for (int offset : {0, 5, 11}) {
        monst *normal = add_monster(12, offset);
        monst *quick = add_monster(18, offset);
        monst *rooted = add_monster(0, offset);
        monst *double_speed = add_monster(24, offset);
        for (uint32_t t = 1; t <= 24; t++) {
            SCOPED_TRACE(testing::Message() << "offset " << offset << " turn " << t);
            EXPECT_EQ(actions_in_turn(normal, t), 1);
            moves = t;
            flags.actions = 0;
            EXPECT_TRUE(can_act_this_turn(normal)) << "rate 12 acts in step 0";
            // Rate 18 is one step a turn plus half a step carried over. With offset 0, turn 1
            // gives 6 % 12 = 6 and one step, turn 2 gives 12 % 12 = 0 and two.
            EXPECT_EQ(actions_in_turn(quick, t), (6 * t + uint32_t(offset)) % 12 < 6 ? 2 : 1);
            EXPECT_EQ(actions_in_turn(rooted, t), 0);
            EXPECT_EQ(actions_in_turn(double_speed, t), 2);
        }
    }
}

TEST_F(MonSchedule, RatesAverageOutOverTwelveTurns)
{
    for (int rate : {3, 7, 13, 18, 25}) {
        monst *mon = add_monster(rate, 5);
        int total = 0;
        for (uint32_t t = 1; t <= 12; t++)
            total += actions_in_turn(mon, t);
        // Twelve turns at rate r add up to 12 * r twelfths of a step, exactly r steps whatever the
        // offset: rate 7 gives 7, rate 25 gives 25 at two or three a turn.
        EXPECT_EQ(total, rate) << "rate " << rate;
    }
}

TEST_F(MonSchedule, SlownessAndBoostAreUsedUpByEachComputation)
{
    monst *mon = add_monster(12, 0);
    mon->mslowed = 2;
    // Slowness takes a third off the rate, 12 to 8, and each call uses up one point, so the third
    // call is back at 12.
    EXPECT_EQ(mcalcmove(mon), 8);
    EXPECT_EQ(mon->mslowed, 1);
    EXPECT_EQ(mcalcmove(mon), 8);
    EXPECT_EQ(mcalcmove(mon), 12);

    mon->mspeed = 2;
    mon->mnitro = 1;
    // Speed 2 raises 12 to 16 and the boost adds 24 for this one call, 40 in all; the next call
    // finds mnitro spent.
    EXPECT_EQ(mcalcmove(mon), 16 + 24);
    EXPECT_EQ(mcalcmove(mon), 16);

    mon->mspeed = 1;
    mon->mnitro = 1;
    mon->mslowed = 1;
    // Slowness compounds with a slow speed: 12 -> 8 -> 5, then the slow boost of 12.
    EXPECT_EQ(mcalcmove(mon), 5 + 12);
}

TEST_F(MonSchedule, ASlowedCreatureLosesSlownessOncePerStepLookedAt)
{
    monst *mon = add_monster(12, 0);
    mon->mslowed = 10;
    actions_in_turn(mon, 3);
    // Six steps are looked at in the turn, so 10 - 6 = 4 points remain, although the monster acts
    // in fewer of them.
    EXPECT_EQ(mon->mslowed, 4);
}

TEST_F(MonSchedule, RebasedOffsetKeepsThePhaseOfTheSchedule)
{
    // The last turn number times a rate doesn't fit in 32 bits: 4000000000 * 12 is 48000000000.
    // The check therefore multiplies in 64 bits.
    for (uint32_t t : {1u, 5u, 7u, 100u, 4000000000u}) {
        for (auto [from, to] : {std::pair{12, 18}, {18, 12}, {12, 0}, {7, 31}, {30, 6}}) {
            monst *mon = add_monster(from, 4);
            moves = t;
            const int64_t before = (int64_t(t) * from + mon->moveoffset) % 12;
            // Turn 5 from rate 12 to 18: the phase is (60 + 4) % 12 = 4, and since 90 % 12 is 6
            // the new offset must be 10, as (90 + 10) % 12 = 4.
            adjust_move_offset(mon, from, to);
            ASSERT_GE(mon->moveoffset, 0);
            ASSERT_LE(mon->moveoffset, 11);
            EXPECT_EQ((int64_t(t) * to + mon->moveoffset) % 12, before)
                << "turn " << t << " " << from << " -> " << to;
        }
    }
    // An offset above 11 is no phase, so adjust_move_offset leaves it as it stands.
    monst *hero_like = add_monster(12, 14);
    adjust_move_offset(hero_like, 12, 18);
    EXPECT_EQ(hero_like->moveoffset, 14);
}

TEST_F(MonSchedule, MovemonReportsWhetherAnyoneActed)
{
    moves = 1;
    flags.actions = 0;
    EXPECT_FALSE(movemon()) << "an empty level";
    add_monster(12, 0);
    EXPECT_TRUE(movemon());
    flags.actions = 1;
    EXPECT_FALSE(movemon()) << "a rate-12 monster has one step only";
    flags.actions = 0;
    // A hero offset of 12 holds the monsters back, even in step 0 where this one would otherwise
    // act.
    youmonst.moveoffset = 12;
    EXPECT_FALSE(movemon()) << "the hero-only schedule";
    EXPECT_FALSE(can_act_this_turn(level->monlist));
    // youmonst is global, so the ordinary schedule is put back before the test ends.
    youmonst.moveoffset = 0;
}

TEST_F(MonSchedule, ImmobileAndParkedMonstersAreHandledSafely)
{
    moves = 1;
    flags.actions = 0;
    add_monster(0, 0);
    EXPECT_FALSE(movemon()) << "rate 0 never acts";
    // Column map_cols and row map_rows lie just past the last valid square, so this monster is off
    // the map though still on the list.
    monst *stranger = add_monster(12, 0, map_cols, map_rows);
    EXPECT_FALSE(movemon()) << "an ordinary monster off the map stays out of the walk";
    stranger->isgd = 1;
    EXPECT_TRUE(movemon()) << "a parked guard keeps its own step";
}

TEST_F(MonSchedule, UpkeepCountsDownTimersToTheirEnds)
{
    monst *mon = add_monster(12, 0);
    // Two upkeeps are needed: the first leaves 1 and the monster still blind, the second reaches 0
    // and gives back mcansee.
    mon->mblinded = 2;
    mon->mcansee = 0;
    mon->mfrozen = 1;
    mon->mcanmove = 0;
    mon->mfleetim = 1;
    mon->mflee = 1;
    monst *fleeing = add_monster(0, 0);
    fleeing->mflee = 1;  // a timer already 0: flees until told otherwise
    mcalcdistress();
    EXPECT_EQ(mon->mblinded, 1);
    EXPECT_FALSE(mon->mcansee);
    EXPECT_TRUE(mon->mcanmove);
    EXPECT_FALSE(mon->mflee);
    EXPECT_TRUE(fleeing->mflee);
    mcalcdistress();
    EXPECT_TRUE(mon->mcansee);
}

TEST_F(MonSchedule, DeadRecordsAreFreedAndAMismatchIsReported)
{
    // The matching count comes first because the log keeps its text: after the round with 1
    // pending, the message would be found in any later one.
    for (int pending : {2, 1}) {
        SCOPED_TRACE(pending);
        monst *alive = add_monster(12, 0);
        add_monster(12, 0)->deadmonster = 1;
        add_monster(12, 0)->deadmonster = 1;
        level->flags.purge_monsters = pending;
        dmonsfree(level);
        EXPECT_EQ(level->monlist, alive);
        EXPECT_EQ(alive->nmon, nullptr);
        EXPECT_EQ(level->flags.purge_monsters, 0);
        const bool reported =
            trouble_log().find("dmonsfree: 2 removed doesn't match 1 pending") != std::string::npos;
        EXPECT_EQ(reported, pending == 1);
        // The next round expects its living monster to be last on the list, so the survivor of
        // this one has to go.
        free_monchn(level->monlist);
    }
}

TEST_F(MonSchedule, DeadMonstersAreSkippedThenFreedAfterTheWalk)
{
    moves = 1;
    flags.actions = 0;
    add_monster(12, 0)->deadmonster = 1;
    level->flags.purge_monsters = 1;
    // A living rate-12 monster would act in step 0, so false shows that the dead one was passed
    // over; the empty list shows it was freed in the same call.
    EXPECT_FALSE(movemon());
    EXPECT_EQ(level->monlist, nullptr);
}

// A disguised mimic that walked would carry its boulder's shadow over squares that a reload
// then finds clear.
TEST_F(MonSchedule, AMimicOutOfSightTakesADisguiseAndThenKeepsStill)
{
    moves = 1;
    flags.actions = 0;
    // A patch of floor far from the hero, to walk on were the disguise no rest.
    const int x = 40, y = 10;
    for (int fx = x - 2; fx <= x + 2; fx++)
        for (int fy = y - 2; fy <= y + 2; fy++)
            level->locations[fx][fy].typ = ROOM;
    // The test is about a mimic out of sight, so it stops here if the hero can see the square.
    ASSERT_FALSE(cansee(x, y));
    monst *mimic = add_monster(0, 0, x, y);
    mimic->data = &mons[PM_SMALL_MIMIC];  // the real row: its moves look the species up
    // add_monster doesn't fill the grid, and a monster that may walk needs its square to point at
    // it.
    level->monsters[x][y] = mimic;
    // Taking a disguise may need several tries, so it gets up to 100 turns of one step each; the
    // assertion after the loop fails if none came.
    for (int step = 0; step < 100 && !mimic->m_ap_type; step++, moves++)
        movemon();
    ASSERT_TRUE(mimic->m_ap_type == M_AP_FURNITURE || mimic->m_ap_type == M_AP_OBJECT);
    const int at_x = mimic->mx, at_y = mimic->my;
    const int disguise = mimic->m_ap_type;
    for (int step = 0; step < 40; step++, moves++)
        movemon();
    EXPECT_EQ(mimic->mx, at_x);
    EXPECT_EQ(mimic->my, at_y);
    EXPECT_EQ(mimic->m_ap_type, disguise);
}

TEST_F(MonSchedule, NearnessExcludesDiagonalsForTheGridBug)
{
    monst *mon = add_monster(12, 0, 10, 10);
    EXPECT_TRUE(monnear(mon, 11, 11));
    // Two columns away is too far even for a monster that may move diagonally.
    EXPECT_FALSE(monnear(mon, 12, 10));
    mon->data = &mons[PM_GRID_BUG];
    EXPECT_FALSE(monnear(mon, 11, 11));
    EXPECT_TRUE(monnear(mon, 10, 9));
    // Its own square counts as near for the grid bug as well; only the diagonal neighbour is lost.
    EXPECT_TRUE(monnear(mon, 10, 10));
}

}  // namespace
