// Level change: stairs down through generated levels and back up to the same levels, the
// refusals of the stairs actions, falling to a random square, the scheduled change, the
// level kinds told to the client, and a destination above the dungeon's top.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar.h"
#include "checkpoint.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "golevel.h"
#include "golevel_fixture.h"
#include "level.h"
#include "level_types.h"
#include "log.h"
#include "messagechannel.h"
#include "mklev.h"
#include "monst_types.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "trap.h"
#include "vision.h"
#include "zandrel_types.h"

namespace {

// The answer to the recovery offer of an internal error: "Attempt to continue".
constexpr int continue_after_error = 3;

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using GoLevel = golevel_fixture;

// Prompts and the recovery offer of an internal error read and write the game log.
class GoLevelWithLog : public GoLevel {
protected:
    void SetUp() override
    {
        GoLevel::SetUp();
        log_init(log_file.fd());
        u.ubirthday = utc_time();  // an ended game is dated from it
        log_newgame(u.ubirthday);
    }

    void TearDown() override
    {
        log_uninit();
        GoLevel::TearDown();
    }

    game_file log_file{client};
};

TEST_F(GoLevel, DescentAndClimbKeepTheLevelsAndArriveOnTheMatchingStairs)
{
    constexpr int bottom = 5;
    std::vector<struct level *> visited = {level};
    for (int dlev = 2; dlev <= bottom; dlev++) {
        if (dlev > 2)
            stand_on(level->dnstair);
        ASSERT_EQ(dodown(false), 1);
        ASSERT_EQ(u.uz.dlevel, dlev);
        EXPECT_EQ(level, levels[ledger_no(&u.uz)]);
        // A monster standing on the stairs makes way, or the hero steps off beside it.
        EXPECT_TRUE(hero_on(level->upstair) || hero_beside(level->upstair)) << "level " << dlev;
        visited.push_back(level);
    }
    EXPECT_EQ(gamestate.dungeons[0].dunlev_ureached, bottom);
    for (int dlev = bottom - 1; dlev >= 1; dlev--) {
        ASSERT_EQ(doup(), 1);
        ASSERT_EQ(u.uz.dlevel, dlev);
        EXPECT_EQ(level, visited[dlev - 1]) << "level " << dlev << " was made again";
        EXPECT_TRUE(hero_on(level->dnstair) || hero_beside(level->dnstair)) << "level " << dlev;
        if (dlev > 1)
            stand_on(level->upstair);
    }
    EXPECT_EQ(gamestate.dungeons[0].dunlev_ureached, bottom);
    // Every arrival told the client the kind of an ordinary level.
    const auto changes = client.calls_to(slot::level_changed);
    EXPECT_EQ(changes.size(), size_t(2 * (bottom - 1)));
    for (const callback_record *call : changes)
        EXPECT_THAT(call->values, ElementsAre(0));
}

TEST_F(GoLevel, FumblingHeroFallsDownTheStairsAndIsHurt)
{
    u.uintrinsic[FUMBLING] = reason_bit(os_armf);
    ASSERT_EQ(dodown(false), 1);
    EXPECT_EQ(u.uz.dlevel, 2);
    EXPECT_TRUE(hero_on(level->upstair));
    EXPECT_THAT(client.messages(), Contains("You fall down the stairs."));
    EXPECT_GE(u.uhp, 20 - 3);
    EXPECT_LE(u.uhp, 20 - 1);
}

TEST_F(GoLevelWithLog, ClimbingOutOfTheFirstLevelAsksAndStaysOnNo)
{
    // The first level has no up stairs of its own: the way out is a branch staircase.
    level->sstairs = {u.ux, u.uy, {}, 1};
    client.yes_no('n');
    EXPECT_EQ(doup(), 0);
    EXPECT_EQ(u.uz.dlevel, 1);
    EXPECT_THAT(client.messages(), Contains("If you leave the dungeon, you cannot return!"));
    EXPECT_THAT(client.texts_of(slot::yn_function),
                ElementsAre(HasSubstr("Climb out of the dungeon anyway?")));
}

TEST_F(GoLevel, StairsActionsRefuseAwayFromStairsAndWhileHeldOrLoaded)
{
    // A square of the level with no stairway on it.
    u.ux = level->dnstair.sx == 1 ? 2 : 1;
    u.uy = 1;
    EXPECT_EQ(dodown(false), 0);
    EXPECT_EQ(doup(), 0);
    EXPECT_THAT(client.messages(),
                ElementsAre("You can't go down here.", "You can't go up here."));

    stand_on(level->dnstair);
    monst holder{};
    holder.data = &mons[u.umonnum];
    u.ustuck = &holder;
    EXPECT_EQ(dodown(false), 1);
    EXPECT_EQ(u.uz.dlevel, 1);
    EXPECT_THAT(client.messages(), Contains("You are being held, and cannot go down."));
    u.ustuck = nullptr;
}

TEST_F(GoLevel, LevitatingOverTheStairsTakesNoTime)
{
    stand_on(level->dnstair);
    u.uintrinsic[LEVITATION] = reason_bit(os_ringl);
    EXPECT_EQ(dodown(false), 0);
    EXPECT_EQ(u.uz.dlevel, 1);
    EXPECT_THAT(client.messages(), ElementsAre("You are floating high in the air."));
}

// The hero who has seen the stairs is told what it floats over, on the channel that every
// "floating high above" refusal shares.
TEST_F(GoLevel, LevitatingOverSeenStairsNamesThem)
{
    stand_on(level->dnstair);
    rm &loc = level->locations[u.ux][u.uy];
    loc.seenv = 0xff;
    loc.mem_bg = S_dnstair;
    u.uintrinsic[LEVITATION] = reason_bit(os_ringl);
    EXPECT_EQ(dodown(false), 0);
    EXPECT_THAT(client.messages_on(msgc_cancelled1),
                ElementsAre("You are floating high above the stairs."));
}

TEST_F(GoLevel, SeenPitIsEnteredWithoutTimeAndOnlyOnce)
{
    level->dnstair = {no_stairway_x, no_stairway_y, {}, 0};
    trap *pit = maketrap(level, u.ux, u.uy, 11, rng_main);
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(dodown(false), 0);
    EXPECT_THAT(client.messages(), ElementsAre("You can't go down here."));
    pit->tseen = 1;
    EXPECT_EQ(dodown(false), 0);
    EXPECT_EQ(u.utrap, 1u);
    EXPECT_EQ(dodown(false), 0);
    EXPECT_THAT(client.messages(),
                ElementsAre("You can't go down here.", "You go down into the pit.",
                            "You have already capitulated to gravity."));
}

TEST_F(GoLevel, ScheduledFallLandsOnAFreeSquareAfterTheAction)
{
    const d_level target = {0, 3};
    schedule_goto(&target, false, true, 0, "You fall through...", "The hole closes up.");
    EXPECT_EQ(u.uz.dlevel, 1);
    EXPECT_TRUE(deferred_goto());
    EXPECT_EQ(u.uz.dlevel, 3);
    EXPECT_TRUE(accessible_terrain(level->locations[u.ux][u.uy].typ));
    // The landing square may greet the hero (a shop, say) between the two messages.
    const std::vector<std::string> said = client.messages();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said.front(), "You fall through...");
    EXPECT_EQ(said.back(), "The hole closes up.");
    EXPECT_EQ(turnstate.goto_info.flags, 0);
    EXPECT_FALSE(deferred_goto());
}

TEST_F(GoLevel, ScheduledChangeToTheCurrentLevelOnlyClearsTheRecord)
{
    schedule_goto(&u.uz, true, false, -1, "never shown", nullptr);
    EXPECT_EQ(turnstate.goto_info.flags, 0x40 | 0x01 | 0x04 | 0x80);
    EXPECT_FALSE(deferred_goto());
    EXPECT_TRUE(client.messages().empty());
    EXPECT_EQ(turnstate.goto_info.flags, 0);
    EXPECT_EQ(turnstate.goto_info.dlevel.dnum, -1);
}

TEST_F(GoLevel, BranchStairsLeadIntoTheBranchAndBack)
{
    // The small tree's quest branch: stairs down from main level 11 to quest level 1.
    const branch *quest = branches;
    ASSERT_NE(quest, nullptr);
    d_level fork_level = quest->end1;
    goto_level(&fork_level, false, false, false);
    ASSERT_TRUE(on_level(&u.uz, &quest->end1));
    struct level *fork = level;
    stand_on(level->sstairs);
    next_level(true);
    EXPECT_TRUE(on_level(&u.uz, &quest->end2));

    stand_on(level->sstairs);
    prev_level(true);
    EXPECT_TRUE(on_level(&u.uz, &quest->end1));
    EXPECT_EQ(level, fork);
    EXPECT_TRUE(hero_on(level->sstairs));
    // Away from the branch stairs the same call keeps to the dungeon's own order.
    stand_on(level->dnstair);
    next_level(true);
    EXPECT_EQ(u.uz.dnum, quest->end1.dnum);
    EXPECT_EQ(u.uz.dlevel, quest->end1.dlevel + 1);
}

TEST_F(GoLevel, FallingIntoHellLandsOnTheFirstLevelOfTheValleysDungeon)
{
    gamestate.topology.d_valley_level = {1, 3};
    goto_hell(false, true);
    EXPECT_EQ(u.uz.dnum, 1);
    EXPECT_EQ(u.uz.dlevel, 1);
    EXPECT_EQ(level, levels[ledger_no(&u.uz)]);
}

TEST_F(GoLevel, DestinationBelowTheBottomIsClamped)
{
    d_level deep = {1, 9};  // the quest has 5 levels
    goto_level(&deep, false, false, false);
    EXPECT_EQ(u.uz.dnum, 1);
    EXPECT_EQ(u.uz.dlevel, 5);
}

TEST_F(GoLevel, LevelKindsFollowTheQuestAndBranchOrder)
{
    dgn_topology &top = gamestate.topology;
    top.d_qstart_level = {1, 1};
    top.d_qlocate_level = {1, 3};
    top.d_nemesis_level = {1, 5};
    top.d_sokoban_dnum = 2;
    top.d_knox_level = {0, 20};
    struct kind_case {
        d_level where;
        int kind;
    };
    // clang-format off
    const kind_case cases[] = {
        // where     kind
        {{0, 4},     0},
        {{1, 1},     2},
        {{1, 2},     7},
        {{1, 3},     8},
        {{1, 4},     9},
        {{1, 5},    10},  // the nemesis lies below the locate level, yet has its own code
        {{2, 1},     4},
        {{0, 20},    6},
    };
    // clang-format on
    for (const kind_case &c : cases)
        notify_levelchange(&c.where);
    const auto calls = client.calls_to(slot::level_changed);
    ASSERT_EQ(calls.size(), std::size(cases));
    for (size_t i = 0; i < calls.size(); i++)
        EXPECT_THAT(calls[i]->values, ElementsAre(cases[i].kind)) << "case " << i;
}

TEST_F(GoLevelWithLog, LevelAboveTheTopEndsTheGameWithoutLookingItUp)
{
    d_level above = {0, 0};
    client.menu({continue_after_error});
    const int status =
        run_checkpointed([&] { goto_level(&above, true, false, false); return 0; },
                         [](int unwound) { return unwound; });
    EXPECT_EQ(status, GAME_OVER);
    EXPECT_THAT(trouble_log(), HasSubstr("Escaping via goto_level?"));
}

}  // namespace
