// The game-wide records: the per-turn defaults, what the start-of-game reset keeps and
// sets, throwing a turn away, and the hero record's creation values.

#include "gamestate.h"

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// These tests work on the game-wide globals directly, without creating a game. A test gives the
// shared records values a reset would not leave, calls init_data or abort_turnstate, and reads the
// same globals back. TearDown runs init_data(true) so that one test's leftovers do not reach the
// next, except for followmode, which that reset keeps. The hero record is checked outside the
// fixture, on a local object.
class GameState : public ::testing::Test {
protected:
    void TearDown() override { init_data(true); }
};

TEST_F(GameState, DefaultTurnstateDiffersFromZeroInThreePlaces)
{
    EXPECT_TRUE(default_turnstate.continue_message);
    EXPECT_EQ(default_turnstate.pray.align, A_NONE);
    EXPECT_EQ(default_turnstate.goto_info.dlevel.dnum, -1);
    EXPECT_EQ(default_turnstate.goto_info.dlevel.dlevel, -1);

    // The copy has its three special places set to zero, so that what is left can be compared with
    // a zeroed record. The comparison goes member by member because a memcmp of the whole struct
    // would also compare padding bytes, whose content is not fixed.
    turn_state rest = default_turnstate;
    rest.continue_message = false;
    rest.pray.align = 0;
    rest.goto_info.dlevel = {0, 0};
    const turn_state zero{};
    EXPECT_EQ(std::memcmp(&rest.helpless_timers, &zero.helpless_timers, sizeof zero.helpless_timers), 0);
    EXPECT_EQ(std::memcmp(&rest.move, &zero.move, sizeof zero.move), 0);
    EXPECT_EQ(rest.pray.trouble, 0);
    EXPECT_EQ(rest.migrating_objs, nullptr);
    EXPECT_FALSE(rest.force_more_pending_until_done || rest.vision_full_recalc ||
                 rest.delay_flushing || rest.generating_bones || rest.generating_dump);
}

TEST_F(GameState, ResetKeepsOnlyTheFollowMode)
{
    // Each value here differs from what the reset should leave, so a field that the reset skipped
    // would show up below.
    program_state.followmode = FM_REPLAY;
    program_state.game_running = 1;
    program_state.panicking = 3;
    program_state.in_zero_time_command = true;
    moves = 900;
    flags.debug = true;
    u.uhp = 7;
    turnstate.helpless_timers[hr_busy] = 4;

    init_data(true);

    EXPECT_EQ(program_state.followmode, FM_REPLAY);
    EXPECT_EQ(program_state.game_running, 0);
    EXPECT_EQ(program_state.panicking, 0);
    EXPECT_FALSE(program_state.in_zero_time_command);
    // -1 rather than 0 means no log is open, since 0 is a valid file descriptor.
    EXPECT_EQ(program_state.logfile, -1);
    EXPECT_EQ(moves, 1u);
    EXPECT_FALSE(flags.debug);
    EXPECT_EQ(flags.moonphase, 2u);
    EXPECT_EQ(flags.last_cmd, -1);  // nothing to repeat yet
    EXPECT_EQ(u.uhp, 0);
    EXPECT_EQ(turnstate.helpless_timers[hr_busy], 0u);
    EXPECT_EQ(youmonst.mux, 79);
    EXPECT_EQ(youmonst.muy, 21);
    EXPECT_EQ(timer_id, 1u);
}

TEST_F(GameState, ResetWithoutProgramStateLeavesIt)
{
    program_state.game_running = 1;
    init_data(false);
    EXPECT_EQ(program_state.game_running, 1);
}

TEST_F(GameState, AbortingATurnFreesWhatItHolds)
{
    for (obj **chain : {&turnstate.floating_objects, &turnstate.migrating_objs}) {
        // calloc leaves the links null, so each chain holds exactly one object.
        auto *otmp = static_cast<obj *>(std::calloc(1, sizeof(obj)));
        otmp->where = chain == &turnstate.floating_objects ? OBJ_FREE : OBJ_MIGRATING;
        *chain = otmp;
    }
    turnstate.migrating_pets = static_cast<monst *>(std::calloc(1, sizeof(monst)));
    xmalloc(&turnstate.message_chain, 64);

    abort_turnstate();

    // Leaks would be reported by the sanitizer.
    EXPECT_EQ(turnstate.floating_objects, nullptr);
    EXPECT_EQ(turnstate.migrating_objs, nullptr);
    EXPECT_EQ(turnstate.migrating_pets, nullptr);
    EXPECT_EQ(turnstate.message_chain, nullptr);
}

TEST(HeroRecord, CreationValues)
{
    you hero;
    // A fresh local may happen to hold zeros; setting 50 first proves that the zero checked below
    // comes from init_you_defaults.
    hero.uhp = 50;
    init_you_defaults(hero);
    EXPECT_EQ(hero.urexp, -1);
    EXPECT_EQ(hero.ugrave_arise, -1);
    EXPECT_EQ(hero.ulycn, -1);
    EXPECT_EQ(hero.ulevel, 1);
    EXPECT_EQ(hero.ulevelmax, 1);
    EXPECT_EQ(hero.ublesscnt, 300);
    EXPECT_EQ(hero.nv_range, 1);
    EXPECT_EQ(hero.next_attr_check, 600);
    EXPECT_EQ(hero.lastinvnr, 51);
    EXPECT_EQ(hero.uhp, 0);
    EXPECT_EQ(hero.delayed_killers.stoning, nullptr);
}

}  // namespace
