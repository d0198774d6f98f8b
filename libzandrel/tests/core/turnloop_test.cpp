// The turn loop: the speed rule and the hero's rate, helplessness and its exclusions, an
// occupation that is interrupted and resumed, the lava that must not leave the hero trapped
// for ever, the turn-boundary checks, and helplessness turning commands into "wait" in play.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calendar.h"
#include "checkpoint.h"
#include "cmd.h"
#include "dungeon.h"
#include "core_fixture.h"
#include "gamestate.h"
#include "level.h"
#include "log.h"
#include "mon_death.h"
#include "monst_types.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "save.h"
#include "script_client.h"
#include "terrain.h"
#include "trap.h"
#include "turnloop.h"
#include "worn.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The answer to the recovery offer of an internal error: "Attempt to continue".
constexpr int continue_after_error = 3;

class TurnLoop : public core_fixture {
protected:
    void SetUp() override
    {
        core_fixture::SetUp();
        urace = races[0];
        u.umonster = u.umonnum = urace.malenum;
        youmonst.data = &mons[u.umonnum];
        u.uz = {0, 1};
        u.ux = 10;
        u.uy = 5;
        u.uhp = u.uhpmax = 10;
        u.uhunger = 900;
        u.moveamt = 12;
        u.ubirthday = utc_time();  // a death is dated from it
        for (schar &a : u.acurr.a)
            a = 10;
        level = levels[ledger_no(&u.uz)] = alloc_level(&u.uz);
        // Prompts and turn boundaries read and write the game log.
        log_init(log_file.fd());
        log_newgame(utc_time());
        for (auto &column : level->locations)
            for (rm &loc : column)
                loc.typ = ROOM;
        flags.last_cmd = -1;
        turnstate.continue_message = true;
    }

    void TearDown() override
    {
        log_uninit();
        level = nullptr;
        freelev(ledger_no(&u.uz));
        core_fixture::TearDown();
    }

    void run(const char *name) { command_input(get_command_idx(name), &no_arg); }

    game_file log_file{client};
    zd_cmd_arg no_arg{};
};

// ---- Speed

TEST_F(TurnLoop, SpeedRuleSpreadsTheRemainderOverTurns)
{
    struct speed_case {
        int speed;
        int high;            // the points of a lucky turn
        double high_share;   // expected share of lucky turns
        int low_on_12, low;  // points otherwise, on turns divisible by 12 and on others
    };
    constexpr speed_case cases[] = {
        {12, 12, 1.0, 12, 12},
        {13, 16, 0.25, 12, 12},
        {3, 4, 0.75, 1, 0},
    };
    constexpr int draws = 4000;
    for (const speed_case &c : cases) {
        SCOPED_TRACE(c.speed);
        int lucky = 0;
        for (moves = 1; moves <= draws; moves++) {
            int points = moveamt_for_speed(c.speed);
            if (points == c.high) {
                lucky++;
                continue;
            }
            ASSERT_EQ(points, moves % 12 == 0 ? c.low_on_12 : c.low);
        }
        EXPECT_NEAR(double(lucky) / draws, c.high_share, 0.03);
    }
}

TEST_F(TurnLoop, HeroSpeedFollowsFormIntrinsicsSlownessAndFood)
{
    struct rate_case {
        const char *what;
        uint32_t fast_word;
        int32_t nutrition;
        int rate;
    };
    const rate_case cases[] = {
        {"plain", 0, 900, 12},
        {"intrinsic speed adds 8", 1u << os_role, 900, 20},
        {"temporary speed is five fourths", 5, 900, 15},
        {"full stomach slows", 0, 2000, 9},
        {"too full to move", 0, 5000, 0},
    };
    for (const rate_case &c : cases) {
        SCOPED_TRACE(c.what);
        u.uintrinsic[FAST] = c.fast_word;
        u.uhunger = c.nutrition;
        EXPECT_EQ(you_speed(true), c.rate);
    }
}

TEST_F(TurnLoop, SlownessCountsDownOnlyOutsideTheStatusReport)
{
    youmonst.mslowed = 1;
    EXPECT_EQ(you_speed(true), 8);
    EXPECT_EQ(youmonst.mslowed, 1);
    EXPECT_EQ(you_speed(false), 8);
    EXPECT_EQ(youmonst.mslowed, 0);
    EXPECT_THAT(client.messages(), Contains("You move more freely."));
}

TEST_F(TurnLoop, FastHeroGetsExtraActionsWithinOneTurn)
{
    u.uintrinsic[FAST] = 1u << os_role;  // speed 20: always 20 points a turn
    uint32_t start = moves;
    for (int i = 0; i < 10; i++)
        run("wait");
    // 10 actions of 12 points at 20 points a turn take 6 turns.
    EXPECT_EQ(moves - start, 6u);
}

// ---- Helplessness

TEST_F(TurnLoop, NegativeHelplessnessIsReportedAndMadePositive)
{
    client.menu({continue_after_error});
    helpless(-5, hr_paralyzed, "frozen", nullptr);
    EXPECT_EQ(turnstate.helpless_timers[hr_paralyzed], 5u);
    EXPECT_TRUE(u_helpless(hm_paralyzed));
    EXPECT_THAT(trouble_log(), HasSubstr("Helpless for negative time"));
}

TEST_F(TurnLoop, SleepAndPrayerExcludeEachOther)
{
    helpless(3, hr_praying, "praying", nullptr);
    helpless(5, hr_asleep, "sleeping", nullptr);
    EXPECT_FALSE(u_helpless(hm_praying));
    EXPECT_TRUE(u_helpless(hm_asleep));

    helpless(3, hr_praying, "praying", nullptr);
    EXPECT_FALSE(u_helpless(hm_praying));
    EXPECT_TRUE(u_helpless(hm_asleep));
}

TEST_F(TurnLoop, HelplessHeroSkipsCommandsUntilTheTimerEnds)
{
    helpless(2, hr_asleep, "sleeping", nullptr);
    uint32_t start = moves;
    run("wait");
    EXPECT_TRUE(u_helpless(hm_asleep));
    run("wait");
    EXPECT_FALSE(u_helpless(hm_asleep));
    EXPECT_EQ(moves - start, 2u);
    EXPECT_THAT(client.messages(), Contains("You wake up."));
}

// ---- Occupations

int digging_turns_left;
int dig_one_turn() { return --digging_turns_left > 0; }

TEST_F(TurnLoop, OccupationInterruptedAndResumed)
{
    digging_turns_left = 3;
    one_occupation_turn(dig_one_turn, "digging", occ_dig);
    EXPECT_TRUE(flags.incomplete);
    EXPECT_EQ(flags.occupation, occ_dig);

    action_interrupted();
    action_interrupted();
    EXPECT_THAT(client.messages(), ElementsAre("You stop digging."));

    flags.interrupted = false;
    one_occupation_turn(dig_one_turn, "digging", occ_dig);
    EXPECT_TRUE(flags.incomplete);
    one_occupation_turn(dig_one_turn, "digging", occ_dig);
    // Finished: the state in which a zero-time command needs no "interrupt".
    EXPECT_FALSE(flags.incomplete);
    EXPECT_TRUE(flags.interrupted);
    EXPECT_EQ(flags.occupation, occ_none);
}

TEST_F(TurnLoop, DebugCommandOutsideDebugModeIsRefusedAndTakesNoTime)
{
    uint32_t start = moves;
    run("togglegen");
    EXPECT_EQ(moves, start);
    EXPECT_THAT(client.messages(), Contains("That command is only available in debug mode."));
}

// ---- Lava

TEST_F(TurnLoop, LavaBelowOneStepKillsInsteadOfWrapping)
{
    u.uintrinsic[FIRE_RES] = reason_bit(os_outside);  // the lava holds rather than burns
    level->locations[u.ux][u.uy].typ = LAVAPOOL;
    u.utraptype = 3;
    u.utrap = 100;
    int status = -1;
    {
        checkpoint_scope scope;
        try {
            run("wait");
        } catch (const engine_unwind &unwind) {
            status = unwind.status;
        }
    }
    level = nullptr;  // freed with the game data
    EXPECT_EQ(status, GAME_OVER);
    EXPECT_THAT(client.messages(), Contains("You sink below the surface and die."));
}

TEST_F(TurnLoop, DeepLavaSinksTheHeroFurther)
{
    u.uintrinsic[FIRE_RES] = reason_bit(os_outside);
    level->locations[u.ux][u.uy].typ = LAVAPOOL;
    u.utraptype = 3;
    u.utrap = 3 * 256;
    run("wait");
    EXPECT_GT(u.utrap, 2u * 256);
    EXPECT_LE(u.utrap, 2u * 256 + 4);
    EXPECT_THAT(client.messages(), Contains("You sink deeper into the lava."));

    level->locations[u.ux][u.uy].typ = ROOM;
    run("wait");
    EXPECT_EQ(u.utrap, 0u);
}

TEST(TurnLoopGround, OneSetOfTerrainsHidesTheGround)
{
    for (int typ = STONE; typ <= CLOUD; typ++) {
        bool hides = typ == LAVAPOOL || typ == THRONE || typ == ALTAR || typ == ICE ||
                     typ == DRAWBRIDGE_DOWN || typ == AIR;
        EXPECT_EQ(terrain_hides_ground(typ), hides) << typ;
    }
}

TEST_F(TurnLoop, SylphHintsWhyItCannotHeal)
{
    const Race *sylph = nullptr;
    for (const Race &race : races)
        if (race.noun && race.malenum == PM_SYLPH)
            sylph = &race;
    ASSERT_NE(sylph, nullptr);
    urace = *sylph;
    urace.basespeed = 12;  // one wait, one turn
    u.umonster = u.umonnum = PM_SYLPH;
    youmonst.data = &mons[PM_SYLPH];
    struct hint_case {
        schar terrain;
        uint32_t hunger_state;
        bool levitating;
        const char *hint;
    };
    const hint_case cases[] = {
        {THRONE, 1, false,
         "You try to draw healing from your surroundings, but you cannot feel the ground "
         "through the floor."},
        {ICE, 1, false,
         "You try to draw healing from your surroundings, but you cannot feel the ground "
         "through the ice."},
        {ROOM, 3, false, "You try to draw healing from your surroundings, but you are too weak."},
        {ROOM, 1, true,
         // A sylph is an elemental: its feet are "lower currents".
         "You try to draw healing from your surroundings, but your lower currents cannot even "
         "feel the floor."},
    };
    for (const hint_case &c : cases) {
        SCOPED_TRACE(c.hint);
        client.forget_calls();
        level->locations[u.ux][u.uy].typ = c.terrain;
        u.uhs = c.hunger_state;
        u.uintrinsic[LEVITATION] = c.levitating ? 100 : 0;
        u.uhp = 2;
        moves = 3;  // the turn that begins is divisible by 4
        run("wait");
        EXPECT_THAT(client.messages_on(msgc_hint), ElementsAre(c.hint));
        EXPECT_EQ(u.uhp, 2);
    }
}

// The first day from 2020 on whose moon phase is phase.
microseconds day_with_moon_phase(int phase)
{
    constexpr microseconds day = 86400LL * 1000000;
    for (microseconds t = 1577836800LL * 1000000;; t += day) {
        flags.turntime = t;
        if (phase_of_the_moon() == phase)
            return t;
    }
}

TEST_F(TurnLoop, MoonMessagesOnChangesAndOnWelcome)
{
    struct moon_case {
        int last_phase, phase;
        bool welcomed;
        int luck_change;
        const char *message;  // null for none
    };
    const moon_case cases[] = {
        {4, 4, true, 0, "You are lucky!  Full moon tonight."},
        {0, 0, true, 0, "Be careful!  New moon tonight."},
        {3, 4, false, 1, "You are lucky!  Full moon tonight."},
        {4, 5, false, -1, "The moon seems less notable tonight..."},
        {2, 3, false, 0, nullptr},
        {4, 4, false, 0, nullptr},
    };
    for (const moon_case &c : cases) {
        SCOPED_TRACE(c.phase);
        client.forget_calls();
        flags.turntime = day_with_moon_phase(c.phase);
        flags.friday13 = friday_13th();
        flags.moonphase = uint32_t(c.last_phase);
        u.uluck = 0;
        pre_move_tasks(false, false, c.welcomed);
        EXPECT_EQ(u.uluck, c.luck_change);
        EXPECT_EQ(flags.moonphase, uint32_t(c.phase));
        std::vector<std::string> said = client.messages_on(msgc_intro);
        if (c.message)
            EXPECT_THAT(said, Contains(c.message));
        else
            EXPECT_THAT(said, ::testing::IsEmpty());
    }
}

// "welcome" stays the command to repeat through the "interrupt" that a zero-time command
// right after it sends, and the moon was shown once.
TEST_F(TurnLoop, TheWelcomeMoonIsShownOnce)
{
    flags.turntime = day_with_moon_phase(4);
    flags.friday13 = friday_13th();
    flags.moonphase = 4;
    run("welcome");
    EXPECT_THAT(client.messages_on(msgc_intro), Contains("You are lucky!  Full moon tonight."));
    client.forget_calls();
    run("interrupt");
    EXPECT_THAT(client.messages_on(msgc_intro), ::testing::IsEmpty());
}

// ---- The turn boundary

// ---- In play, through the exported calls

class TurnLoopPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts = tester_options(1, 0, 0, 0);
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    }
    void TearDown() override { zd_lib_exit(); }

    std::string paniclog() const
    {
        std::ifstream in(client.folder() + "paniclog");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    script_client client;
    game_file file{client};
};

TEST_F(TurnLoopPlay, HelplessHeroWaitsThroughTheCommandLoop)
{
    uint32_t asleep_at = 0, awake_at = 0;
    client.command("wait");
    client.on_command_request([&] {
        // Nothing may wake the sleeper early: which monsters the level holds depends on the
        // day the game was made.
        for (monst *mon = level->monlist; mon; mon = mon->nmon)
            if (!mon->deadmonster)
                mongone(mon);
        helpless(3, hr_asleep, "sleeping", nullptr);
        asleep_at = moves;
    });
    client.command("wait");
    client.on_command_request([&] { awake_at = moves; });
    client.forget_calls();
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);

    // The engine, not the client, supplied the commands of the turns asleep in between.
    EXPECT_EQ(awake_at - asleep_at, 3u);
    EXPECT_EQ(client.calls_to(slot::request_command).size(), 3u);
    EXPECT_THAT(client.messages(), Contains("You wake up."));
    // Every turn boundary found the per-turn state clean.
    EXPECT_EQ(paniclog(), "");
}

// Levitation that runs out at the end of a turn over a trap door or a hole drops the hero
// within that turn: the next command is asked for on the level below.
TEST_F(TurnLoopPlay, AFallAtTheEndOfATurnHappensInThatTurn)
{
    for (int ttyp : {TRAPDOOR, HOLE}) {
        client.on_command_request([ttyp] {
            // No monster may hold the hero up; an unseen trap is never escaped.
            for (monst *mon = level->monlist; mon; mon = mon->nmon)
                if (!mon->deadmonster)
                    mongone(mon);
            trap *t = maketrap(level, u.ux, u.uy, ttyp, rng_main);
            ASSERT_TRUE(t);
            t->tseen = 0;
            u.uintrinsic[LEVITATION] = 1;
        });
        client.command("wait");
    }
    std::vector<int> depths;
    client.on_command_request([&] { depths.push_back(depth(&u.uz)); });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);

    EXPECT_THAT(client.messages(), Contains(HasSubstr("float gently")));
    ASSERT_EQ(depths.size(), 1u);
    EXPECT_GT(depths[0], 2);
    EXPECT_EQ(paniclog(), "");
}

TEST_F(TurnLoopPlay, BoundaryReportsAndClearsLeftoverState)
{
    struct leftover_case {
        void (*leave)();
        const char *report;
    };
    const leftover_case cases[] = {
        {[] { turnstate.continue_message = false; },
         "turnstate.continue_message persisted between turns"},
        {[] { turnstate.vision_full_recalc = true; },
         "vision not recalculated when needed during a turn"},
        {[] { turnstate.intended_dx = 1; }, "turnstate is still recording an intended direction"},
        {[] { turnstate.helpless_timers[hr_busy] = 3; },
         "helpless timer 6 nonzero between turns"},
        {[] { turnstate.pray.type = 2; }, "prayer type persisted between turns"},
        {[] { turnstate.goto_info.dlevel = {0, 2}; },
         "turnstate deferred goto dlevel persisted between turns"},
        {[] { zeroobj.quan = 3; }, "zeroobj no longer zero at turn boundary"},
    };
    int cleared = 0;
    for (const leftover_case &c : cases) {
        client.on_command_request([&c, &cleared] {
            c.leave();
            neutral_turnstate_tasks();
            bool clean = turnstate.continue_message && !turnstate.vision_full_recalc &&
                         !turnstate.intended_dx && !turnstate.helpless_timers[hr_busy] &&
                         !turnstate.pray.type && turnstate.goto_info.dlevel.dlevel == -1 &&
                         !zeroobj.quan;
            cleared += clean;
        });
        client.menu({continue_after_error});
    }
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_EQ(cleared, int(std::size(cases)));
    std::string log = paniclog();
    for (const leftover_case &c : cases)
        EXPECT_THAT(log, HasSubstr(c.report));
}

// A monster's polymorph beam marks objects while the world runs; a restore clears the marks,
// so the turn's snapshot must not hold one.
TEST_F(TurnLoopPlay, BoundaryClearsBypassMarksBeforeTheSnapshot)
{
    bool cleared = false;
    client.on_command_request([&cleared] {
        bypass_obj(invent);
        bypass_obj(invent->nobj);
        neutral_turnstate_tasks();
        cleared = !flags.bypasses && !invent->bypass && !invent->nobj->bypass;
    });
    client.command("wait");
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_TRUE(cleared);
    EXPECT_EQ(paniclog(), "");
}

}  // namespace
