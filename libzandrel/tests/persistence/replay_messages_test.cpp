// A replay shows what the player saw: seeded debug games, played for a few hundred commands,
// replay from their logs with the same messages in the same order. One has a pet that fights
// and a hero who prays; in another a blindfolded hero only hears the pet's fights; in a third
// a hallucinating hero names every creature at random.

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gamestate.h"
#include "obj_types.h"
#include "objclass.h"
#include "prop.h"
#include "script_client.h"
#include "worn.h"
#include "zandrel.h"

namespace {

constexpr int valkyrie = 11;
constexpr int command_count = 300;

// Steps in every direction and some searching; a prayer now and then; and, this being a
// debug-mode game, small monsters made beside the hero for the pet to fight. The same every
// run.
void script_game(script_client &client)
{
    static const char *const prey[] = {"jackal", "newt", "sewer rat", "grid bug", "kobold"};
    const zd_direction steps[] = {DIR_N, DIR_NE, DIR_E, DIR_SE, DIR_S, DIR_SW, DIR_W, DIR_NW};
    std::mt19937 pick(20261227);
    for (int i = 0; i < command_count; i++) {
        if (i % 12 == 5) {
            zd_cmd_arg arg{};
            arg.argtype = ARG_STR;
            arg.str = prey[pick() % std::size(prey)];
            client.command("genesis", arg);
        } else if (i % 150 == 100) {
            client.yes_no('y');
            client.command("pray");
        } else if (pick() % 6 == 0) {
            client.command("search");
        } else {
            client.command_dir("move", steps[pick() % std::size(steps)]);
        }
    }
}

struct played_and_replayed {
    std::vector<std::string> played, replayed;
};

// Plays a debug-mode game from script, then replays its log in the same process, as a viewer
// would, one recorded command at a time. Both trouble logs hold the expected error, or nothing.
played_and_replayed play_then_replay(const char *seed, const std::function<void(script_client &)> &script,
                                     const char *expected_error = nullptr)
{
    script_client player;
    game_file file{player};
    zd_lib_init(&script_client::procs(), player.paths());
    game_options opts = tester_options(valkyrie, 0, 1, 1, seed);
    opts.set_enum("mode", MODE_WIZARD);
    EXPECT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    player.forget_calls();
    script(player);
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    zd_lib_exit();

    // A fresh client, so that nothing of the player's script is left to answer the replay.
    script_client viewer;
    zd_lib_init(&script_client::procs(), viewer.paths());
    viewer.command_dir("move", DIR_NW);  // to the first turn
    for (int i = 0; i < 2 * command_count; i++)
        viewer.command_dir("move", DIR_E);  // one recorded command forward
    zd_play_game(file.fd(), FM_REPLAY);
    zd_lib_exit();

    for (const script_client *client : {&player, &viewer}) {
        std::ifstream panics(client->folder() + "paniclog");
        const std::string text(std::istreambuf_iterator<char>(panics), {});
        if (expected_error)
            EXPECT_NE(text.find(expected_error), std::string::npos) << text;
        else
            EXPECT_EQ(text, "");
    }
    return {player.messages(), viewer.messages()};
}

TEST(ReplayMessages, ReplayShowsTheMessagesOfPlayInOrder)
{
    const played_and_replayed game = play_then_replay("ReplayPetPrayAAA", script_game);
    EXPECT_GT(game.played.size(), 100u) << "the game shows enough to compare";
    EXPECT_EQ(game.replayed, game.played);
}

// The blindfolded hero stands and searches while the pet fights the small monsters made
// beside her: lichens, which only stick to her.
void script_blind_wait(script_client &client)
{
    zd_cmd_arg prey{};
    prey.argtype = ARG_STR;
    prey.str = "lichen";
    for (int i = 0; i < command_count; i++) {
        if (i % 6 == 0)
            client.command("genesis", prey);
        else
            client.command("search");
    }
}

char letter_of(int otyp)
{
    for (const obj *o = invent; o; o = o->nobj)
        if (o->otyp == otyp)
            return o->invlet;
    return 0;
}

// Wishes for an object on the first turn (a replay starts at its end), uses it with the
// command and goes on with the rest of the script.
void use_wished_object(script_client &client, const char *wish, int otyp, const char *command,
                       void (*rest)(script_client &))
{
    client.command("search").line(wish).command("wish");
    client.on_command_request([&client, wish, otyp, command, rest] {
        ASSERT_NE(letter_of(otyp), 0) << "the wish gave " << wish;
        zd_cmd_arg arg{};
        arg.argtype = ARG_OBJ;
        arg.invlet = letter_of(otyp);
        client.command(command, arg);
        rest(client);
    });
}

// How often the last noise is told depends on the noise before it, which the replay must
// know as play did, though play ended with a noise heard long after the replay's first.
// Play was told of the error and went on; its replay goes on as well, to the end.
TEST(ReplayMessages, ReplayGoesOnPastAnErrorThatPlayContinuedFrom)
{
    const played_and_replayed game = play_then_replay(
        "ReplayErrorAAAAA",
        [](script_client &client) {
            for (int i = 0; i < 3; i++)
                client.command("search");
            client.menu({3});  // attempt to continue
            client.command("impossible");
            script_game(client);
        },
        "Testing impossible().");
    // The recovery menu is no part of the game: only play shows it.
    std::vector<std::string> played = game.played;
    const auto menu = std::find(played.begin(), played.end(),
                                "<The following error has occurred: Attempt to continue>");
    ASSERT_NE(menu, played.end());
    played.erase(menu);
    EXPECT_GT(played.size(), 100u) << "the game goes on after the error";
    EXPECT_EQ(game.replayed, played);
}

TEST(ReplayMessages, ReplayHearsTheUnseenFightsThatPlayHeard)
{
    const played_and_replayed game = play_then_replay("ReplayNoisesAAAA", [](script_client &client) {
        use_wished_object(client, "blindfold", BLINDFOLD, "wear", script_blind_wait);
    });
    EXPECT_GE(std::count(game.played.begin(), game.played.end(), "You hear some noises."), 2)
        << "the hero hears more than one fight";
    EXPECT_EQ(game.replayed, game.played);
}

// Prey made beside the hero, whom they attack; random steps and searches; and between them
// redraws, which show every creature anew at random but take no time and so are not in the
// log.
void script_hallucinating_steps(script_client &client)
{
    const zd_direction steps[] = {DIR_N, DIR_NE, DIR_E, DIR_SE, DIR_S, DIR_SW, DIR_W, DIR_NW};
    std::mt19937 pick(20261228);
    for (int i = 0; i < command_count; i++) {
        zd_cmd_arg prey{};
        prey.argtype = ARG_STR;
        prey.str = i % 2 ? "jackal" : "kobold";
        if (i % 10 == 0)
            client.command("genesis", prey);
        else if (i % 4 == 0)
            client.command("redraw");
        else if (pick() % 5 == 0)
            client.command("search");
        else
            client.command_dir("move", steps[pick() % std::size(steps)]);
    }
}

// The names a hallucinating hero sees are drawn at random for each message, and a replay
// must draw the very ones that play showed.
TEST(ReplayMessages, ReplayNamesTheHallucinatedCreaturesPlayNamed)
{
    const played_and_replayed game = play_then_replay("ReplayDreamsAAAA", [](script_client &client) {
        use_wished_object(client, "blessed potion of hallucination", POT_HALLUCINATION, "drink",
                          script_hallucinating_steps);
    });
    ASSERT_TRUE(std::count(game.played.begin(), game.played.end(),
                           "Oh wow!  Everything looks so cosmic!"))
        << "the hero hallucinates";
    EXPECT_EQ(game.replayed, game.played);
}

// A line shown once is dropped when it repeats the last line, and a replay must drop the
// same ones: what a zero-time command showed in between, which the log does not hold, must
// not change which.
TEST(ReplayMessages, ARepeatedLineIsDroppedInReplayAsInPlay)
{
    const std::string refusal = "You cannot drop something you are wearing.";
    script_client player;
    game_file file{player};
    zd_lib_init(&script_client::procs(), player.paths());
    game_options opts = tester_options(valkyrie, 0, 1, 1, "ReplayRepeatAAAA");
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    zd_cmd_arg drop_shield{};
    drop_shield.argtype = ARG_OBJ;
    player.on_command_request([&] {
        drop_shield.invlet = which_armor(&youmonst, os_arms)->invlet;
        // The replay starts where the first turn ends: a search goes first.
        player.command("search").command("drop", drop_shield).command("countgold").command(
            "drop", drop_shield);
    });
    ASSERT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    zd_lib_exit();

    script_client viewer;
    zd_lib_init(&script_client::procs(), viewer.paths());
    viewer.command_dir("move", DIR_NW);
    for (int i = 0; i < 10; i++)
        viewer.command_dir("move", DIR_E);
    zd_play_game(file.fd(), FM_REPLAY);
    zd_lib_exit();

    auto refusals = [&](const script_client &client) {
        const std::vector<std::string> shown = client.messages();
        return std::count(shown.begin(), shown.end(), refusal);
    };
    EXPECT_EQ(refusals(player), 1);
    EXPECT_EQ(refusals(viewer), refusals(player));
}

}  // namespace
