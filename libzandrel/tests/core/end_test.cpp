// The end of a game played through the scripted client: a death in lava with its tombstone,
// final score and game-over record in the log, quitting, and the "Die?" question of explore
// mode answered both ways.

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "encumbrance.h"
#include "gamestate.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "o_init.h"
#include "script_client.h"
#include "terrain.h"
#include "trap.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr uint32_t lava_trap = 3;

class GameEnd : public ::testing::Test {
protected:
    void SetUp() override { zd_lib_init(&script_client::procs(), client.paths()); }
    void TearDown() override { zd_lib_exit(); }

    void create(int mode = 0)
    {
        game_options opts = tester_options(1, 0, 0, 0);
        // A fixed dungeon: in some games an object becomes known between the first command and
        // the death, and the score noted at that command would count one discovery short.
        opts.set_string("seed", "GameEndSeed00000");
        opts.set_enum("mode", mode);
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    }

    // Before the first command the hero sinks into lava, at experience level 5 and with
    // 12345 gold more than at the start; the score the game should give is noted.
    void sink_into_lava_at_first_command()
    {
        client.on_command_request([this] {
            level->locations[u.ux][u.uy].typ = LAVAPOOL;
            u.uintrinsic[FIRE_RES] = reason_bit(os_outside);  // sinks rather than burns
            u.utrap = 1;
            u.utraptype = lava_trap;
            u.ulevel = 5;
            u.umoney0 = money_cnt(invent) - 12345;
            int discovered = 0, discoverable = 0;
            count_discovered_objects(&discovered, &discoverable);
            expected_score_ = 3 * (1234 + 400 + 50 * discovered);
            dungeon_name_ = gamestate.dungeons[u.uz.dnum].dname;
        });
    }

    std::vector<std::string> log_lines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(file.contents());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    script_client client;
    game_file file{client};
    int expected_score_ = -1;
    std::string dungeon_name_;
};

TEST_F(GameEnd, DeathInLavaShowsTheTombstoneWithTheFinalScore)
{
    create();
    sink_into_lava_at_first_command();
    client.command("wait");
    ASSERT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_OVER);

    EXPECT_THAT(client.messages(), Contains("You sink below the surface and die."));
    auto rips = client.calls_to(slot::outrip);
    ASSERT_EQ(rips.size(), 1u);
    const callback_record &rip = *rips[0];
    EXPECT_EQ(rip.text, "molten lava");
    ASSERT_EQ(rip.values.size(), 4u);
    EXPECT_EQ(rip.values[2], 6);  // burning
    EXPECT_THAT(rip.items, Contains(HasSubstr("Tester the Barbarian, molten lava...")));
    EXPECT_THAT(rip.items, Contains("You burned in " + dungeon_name_ + " on dungeon level 1 with " +
                                    std::to_string(expected_score_) + " points,"));
    EXPECT_THAT(rip.items, Contains(HasSubstr("You were level 5 with a maximum of ")));
    EXPECT_THAT(rip.items, Contains(HasSubstr("hit points when you burned.")));
}

TEST_F(GameEnd, GameOverIsRecordedInTheLog)
{
    create();
    sink_into_lava_at_first_command();
    client.command("wait");
    ASSERT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_OVER);

    zd_game_info info{};
    EXPECT_EQ(zd_get_savegame_status(file.fd(), &info), LS_DONE);
    EXPECT_STREQ(info.game_state, "molten lava");
    EXPECT_THAT(log_lines(), Contains("Q"));
}

TEST_F(GameEnd, DisclosureAsksEachQuestionAndShowsTheScoreBreakdown)
{
    create();
    sink_into_lava_at_first_command();
    client.command("wait");
    ASSERT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_OVER);

    std::vector<std::string> questions = client.texts_of(slot::yn_function);
    EXPECT_THAT(questions, ElementsAre("Do you want your possessions identified?",
                                       "Do you want to see your attributes?",
                                       "Do you want to see your conduct?",
                                       "Do you want to see a breakdown of your score?"));
    auto menus = client.calls_to(slot::display_menu);
    const callback_record *breakdown = nullptr;
    for (const callback_record *m : menus)
        if (m->text == "Score breakdown:")
            breakdown = m;
    ASSERT_NE(breakdown, nullptr);
    EXPECT_THAT(breakdown->items,
                Contains("Experience:               5 levels             (  400 points)"));
    EXPECT_THAT(breakdown->items,
                Contains("Survival:              died  (score multiplied by   3)"));
    EXPECT_THAT(breakdown->items,
                Contains("Total score:                               " +
                         std::string(10 - std::to_string(expected_score_).size(), ' ') +
                         std::to_string(expected_score_)));
}

TEST_F(GameEnd, QuitEndsWithTheQuitVerb)
{
    create();
    client.yes_no('q');  // the first disclosure answer stops every later one
    client.exit_when_done(EXIT_QUIT);
    ASSERT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_OVER);

    EXPECT_THAT(client.texts_of(slot::yn_function),
                ElementsAre("Do you want your possessions identified?"));
    auto rips = client.calls_to(slot::outrip);
    ASSERT_EQ(rips.size(), 1u);
    EXPECT_EQ(rips[0]->text, "quit");
    EXPECT_EQ(rips[0]->values[0], 0);  // no tombstone for the living
    EXPECT_THAT(rips[0]->items, Contains(HasSubstr("You quit in ")));
}

TEST_F(GameEnd, ExploreModeHeroWhoWillNotDieLivesOn)
{
    create(2);
    sink_into_lava_at_first_command();
    client.yes_no('n').command("wait").command("wait");
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);

    EXPECT_THAT(client.texts_of(slot::yn_function), ElementsAre("Die?"));
    EXPECT_THAT(client.messages(), Contains("OK, so you don't die."));
    EXPECT_THAT(client.messages(), Contains("You survived that attempt on your life."));
    EXPECT_THAT(client.calls_to(slot::outrip), IsEmpty());
    EXPECT_EQ(zd_get_savegame_status(file.fd(), nullptr), LS_SAVED);
}

// A hero in another form who burns in lava and will not die lives on in that form, with its
// hit points back, and the next turns find nothing amiss.
TEST_F(GameEnd, ExploreModeHeroWhoWillNotDieInAnotherFormLivesOnInIt)
{
    create(2);
    client.on_command_request([] {
        polymon(PM_HILL_ORC, false);
        level->locations[u.ux][u.uy].typ = LAVAPOOL;
        lava_effects();
    });
    client.yes_no('n').command("wait").command("wait");
    int form = NON_PM, form_hp = 0;
    client.on_command_request([&] {
        form = u.umonnum;
        form_hp = u.mh;
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);

    EXPECT_THAT(client.messages(), Contains("You burn to a crisp..."));
    EXPECT_THAT(client.messages(), Contains("You survived that attempt on your life."));
    EXPECT_EQ(form, PM_HILL_ORC);
    EXPECT_GT(form_hp, 0);
    std::ifstream trouble(client.folder() + "paniclog");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(trouble), {}), "");
}

TEST_F(GameEnd, ExploreModeHeroWhoAgreesToDieEndsTheGame)
{
    create(2);
    sink_into_lava_at_first_command();
    client.yes_no('y').command("wait");
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_OVER);

    EXPECT_THAT(client.messages(), Not(Contains("OK, so you don't die.")));
    EXPECT_EQ(client.calls_to(slot::outrip).size(), 1u);
}

}  // namespace
