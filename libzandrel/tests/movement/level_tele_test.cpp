// Level teleportation on the small test dungeon: the random destinations from the top and
// the bottom, the controlled prompt with its answers, and the level teleporter trap.

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "golevel.h"
#include "golevel_fixture.h"
#include "level_tele.h"
#include "prop.h"
#include "trap.h"

namespace {

using ::testing::Contains;

class LevelTele : public golevel_fixture {
protected:
    void SetUp() override
    {
        golevel_fixture::SetUp();
        open_game_log();  // prompts record their answers
    }

    void arrive(d_level where)
    {
        // The hero's level number is set first, because the lookup below goes by it. A level
        // already made is reused, otherwise it is created now.
        u.uz = where;
        level = levels[ledger_no(&u.uz)] ? levels[ledger_no(&u.uz)] : mklev(&u.uz);
        // The bottom or top level may lack one of the stairs, so the down stairs serve when there
        // are none up.
        stand_on(stairway_exists(level->upstair) ? level->upstair : level->dnstair);
    }

    // The depths that uncontrolled teleports from the hero's level reach over many seeds.
    std::set<int> destinations()
    {
        // Only the destination is drawn and the hero stays put, so all 200 seeds are tried from
        // the same level.
        std::set<int> seen;
        for (int n = 0; n < 200; n++) {
            seed(n);
            seen.insert(random_teleport_level());
        }
        return seen;
    }
};

TEST_F(LevelTele, FromTheTopTheCurrentLevelIsSkipped)
{
    // From depth 1 the furthest reach is three levels down, 1 + 3 = 4.
    EXPECT_EQ(destinations(), (std::set<int>{1, 2, 3, 4})) << "1 only when the teleport fails";
}

TEST_F(LevelTele, BeyondTheBottomLandsOneToThreeLevelsAbove)
{
    arrive({0, xchar(main_levels)});
    const std::set<int> seen = destinations();
    // No draw may point below the last level, even from the bottom itself.
    EXPECT_LE(*seen.rbegin(), main_levels);
    for (int d : {main_levels - 3, main_levels - 2, main_levels - 1})
        EXPECT_TRUE(seen.count(d)) << d;
    EXPECT_GE(*seen.begin(), 1);
}

TEST_F(LevelTele, ControlledTeleportGoesToTheTypedLevel)
{
    u.uintrinsic[TELEPORT_CONTROL] = 1;
    client.line("5");
    level_tele();
    EXPECT_EQ(u.uz.dnum, 0);
    EXPECT_EQ(u.uz.dlevel, 5);
    EXPECT_EQ(level, levels[ledger_no(&u.uz)]);
}

TEST_F(LevelTele, TypingZeroAsksAboutNowhereAndEscapeAbandons)
{
    u.uintrinsic[TELEPORT_CONTROL] = 1;
    // The answers are queued in the order they are asked for: the level, then the confirmation,
    // which is declined.
    client.line("0").yes_no('n');
    level_tele();
    EXPECT_EQ(u.uz.dlevel, 1);
    EXPECT_THAT(client.texts_of(slot::yn_function), Contains("Go to Nowhere.  Are you sure?"));

    client.line("\033");
    level_tele();
    EXPECT_EQ(u.uz.dlevel, 1);
}

TEST_F(LevelTele, TenAnswersOfGarbageTeleportAtRandom)
{
    u.uintrinsic[TELEPORT_CONTROL] = 1;
    for (int i = 0; i < 10; i++)
        client.line("elsewhere");
    // Seeding with 3 twice makes the prediction and the real teleport draw the same numbers. It
    // holds only if the ten rejected answers use up no random numbers.
    seed(3);
    const int expected = random_teleport_level();
    seed(3);
    level_tele();
    const auto prompts = client.texts_of(slot::getlin);
    ASSERT_EQ(prompts.size(), 10u);
    EXPECT_EQ(prompts[0], "To what level do you want to teleport?");
    EXPECT_EQ(prompts[1], "To what level do you want to teleport? [type a number]");
    EXPECT_EQ(depth(&u.uz), expected);
}

TEST_F(LevelTele, LevelTeleporterWorksOnceForTheHero)
{
    u.uintrinsic[TELEPORT_CONTROL] = 1;
    trap *t = maketrap(level, u.ux, u.uy, LEVEL_TELEPORTER, rng_main);
    ASSERT_NE(t, nullptr);
    // The teleport replaces the current level and moves the hero, so the old level and square are
    // kept to look for the trap afterwards.
    struct level *before = level;
    const xchar x = u.ux, y = u.uy;
    client.line("3");
    level_tele_trap(t);
    EXPECT_EQ(u.uz.dlevel, 3);
    EXPECT_EQ(t_at(before, x, y), nullptr) << "the trap is gone";
    EXPECT_THAT(client.messages(), Contains("You are momentarily blinded by a flash of light."));
}

}  // namespace
