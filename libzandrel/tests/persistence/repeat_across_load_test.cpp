// A line told once is held back when it repeats the last line of a timed action, whether the
// game was left and loaded again in between or not. The hero, caught in a bear trap, tries to
// walk away, leaves the game, loads it and tries again: play tells her once, as the replay
// of the whole game does.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_stages.h"
#include "gamestate.h"
#include "read.h"
#include "trap.h"
#include "you.h"

namespace {

constexpr const char *caught = "You are caught in a bear trap.";

class RepeatAcrossLoad : public game_stages {};

TEST_F(RepeatAcrossLoad, PlayHoldsBackTheRepeatAfterALoadAsTheReplayDoes)
{
    start("Valkyrie", "human", "female", "neutral", "RepeatLoadSeedAA");
    // The setting up ends with a turn, so that the snapshot after it holds the trap.
    stage([this] {
        do_level_genocide();
        clear_around_hero();
        maketrap(level, u.ux, u.uy, BEAR_TRAP, rng_main);
        u.utrap = 100;
        u.utraptype = UTT_BEAR_TRAP;
        client.command("search");
    });
    stage([this] { client.command_dir("move", DIR_E); });
    play();

    client.command_dir("move", DIR_E);
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    const std::vector<std::string> played = client.messages();
    EXPECT_EQ(std::count(played.begin(), played.end(), caught), 1);

    client.forget_calls();
    client.command_dir("move", DIR_NW);  // to the first turn
    for (int i = 0; i < 4; i++)
        client.command_dir("move", DIR_E);  // one recorded command forward
    zd_play_game(file.fd(), FM_REPLAY);
    EXPECT_EQ(client.messages(), played);
}

}  // namespace
