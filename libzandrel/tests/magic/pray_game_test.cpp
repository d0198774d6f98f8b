// Prayer and sacrifice in a real game through the scripted client: a Valkyrie near death prays
// and is healed after her helpless turns; praying again too soon angers her god; a fresh corpse
// offered on her own god's altar shortens the wait.

#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "god_names.h"
#include "mkobj.h"
#include "objclass.h"
#include "permonst.h"
#include "script_client.h"
#include "terrain.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Plays real games through a scripted client, so that prayer and sacrifice run as commands with
// their questions and passing turns. In each test a callback on the client's command request
// prepares the hero inside the running game and queues the commands. It then registers a second
// callback, which copies the results into the test's locals at a later request. The checks follow
// once zd_play_game has returned. The library must be started and the game file created before
// that, which the fixture does.
constexpr int valkyrie = 11;

class PrayerGame : public ::testing::Test {
protected:
    // The library comes first, since creating a game needs it. A failed ASSERT here also keeps the
    // test body from running on a game that does not exist.
    void SetUp() override
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts = tester_options(valkyrie, 0, 1, 1, "PPPPPPPPPPPPPPPP");
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK) << trouble_log();
    }
    void TearDown() override { zd_lib_exit(); }

    // Added to failure messages to show what the game itself logged. If there is no log file the
    // stream yields nothing and the result is an empty string.
    std::string trouble_log() const
    {
        std::ifstream in(client.folder() + "paniclog");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // A god with nothing against the hero.
    static void good_standing()
    {
        u.ublesscnt = 0;
        u.ugangr = 0;
        u.uluck = 0;
        u.ualign.record = 10;
        // Makes the game ask before praying, which is the question that pray_and_wait answers.
        flags.prayconfirm = true;
    }

    // The answer is queued before the command that asks for it. The searches give the game turns
    // to play after the prayer, so that its outcome is settled when the second callback looks.
    void pray_and_wait()
    {
        client.yes_no('y');
        client.command("pray").command("search").command("search").command("search");
    }

    // Must be declared before file, which is built from it and is destroyed first.
    script_client client;
    game_file file{client};
};

TEST_F(PrayerGame, PrayingNearDeathHealsTheHero)
{
    // The starting values fail the checks below if the second callback never runs: 0 is not equal
    // to -1, a timeout of 0 is not above 0, and invulnerable_after is true.
    int32_t hp = 0, hpmax = -1, timeout = 0;
    bool invulnerable_after = true;
    client.on_command_request([&] {
        good_standing();
        u.uhp = 1;
        pray_and_wait();
        // Registered from inside the first callback, so the setup is not repeated at the next
        // request. The references are to the test's own locals, which outlive the game.
        client.on_command_request([&] {
            hp = u.uhp;
            hpmax = u.uhpmax;
            timeout = u.ublesscnt;
            invulnerable_after = u.uinvulnerable;
        });
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED) << trouble_log();
    EXPECT_THAT(client.messages(), Contains(HasSubstr("You begin praying to")));
    EXPECT_THAT(client.messages(), Contains("You are surrounded by a shimmering light."));
    EXPECT_THAT(client.messages(), Contains("You feel much better."));
    EXPECT_EQ(hp, hpmax);
    EXPECT_GT(timeout, 0) << "the answer set a new prayer timeout";
    EXPECT_FALSE(invulnerable_after);
}

TEST_F(PrayerGame, PrayingTooSoonAngersTheGod)
{
    int32_t anger = 0, luck = 0;
    client.on_command_request([&] {
        good_standing();
        // Far too long a wait for a hero who is in no trouble.
        u.ublesscnt = 500;
        pray_and_wait();
        client.on_command_request([&] {
            anger = u.ugangr;
            luck = u.uluck;
        });
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED) << trouble_log();
    EXPECT_THAT(client.messages(), Contains(HasSubstr("You begin praying to")));
    // This would also hold if no prayer took place, so the line before it first proves that one
    // began.
    EXPECT_THAT(client.messages(), Not(Contains("You are surrounded by a shimmering light.")));
    EXPECT_EQ(anger, 1);
    EXPECT_EQ(luck, -3);
}

TEST_F(PrayerGame, AFreshCorpseOnTheOwnAltarShortensTheWait)
{
    // If the second callback never ran, the -1 would pass the upper bound below but fail the lower
    // one.
    int32_t timeout_after = -1, value = 0;
    client.on_command_request([&] {
        good_standing();
        u.ublesscnt = 100;
        rm &square = level->locations[u.ux][u.uy];
        square.typ = ALTAR;
        // The altar takes the hero's own alignment, so the offering goes to the hero's god and is
        // no attempt at conversion.
        square.flags = altar_mask(u.ualign.type);
        obj *corpse = mksobj_at(CORPSE, level, u.ux, u.uy, false, false, rng_main);
        corpse->corpsenm = PM_JACKAL;
        // An age equal to the current turn makes the corpse fresh.
        corpse->age = int32_t(moves);
        value = mons[PM_JACKAL].difficulty + 1;
        // The replies to the questions of the offer command are queued before the command itself.
        client.key(',').objects({{1, -1}});
        client.command("offer");
        client.on_command_request([&] { timeout_after = u.ublesscnt; });
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED) << trouble_log();
    EXPECT_THAT(client.messages(), Contains(HasSubstr("Your sacrifice is consumed in a")));
    EXPECT_THAT(client.messages(), Contains("You have a hopeful feeling."));
    // The timeout also counts down by one at the turn's end.
    const int32_t shortened = 100 - value * 300 / 24;
    // The expected value is in whole numbers with the multiplication first: a value of 1 takes off
    // 300 / 24 = 12 and leaves 88, a value of 3 takes off 37 and leaves 63.
    EXPECT_LE(timeout_after, shortened);
    EXPECT_GE(timeout_after, shortened - 1);
}

}  // namespace
