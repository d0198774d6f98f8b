// The chat command in real games through the scripted client: talking to the starting pet,
// to nobody, and trying to talk while strangled or in a mute form.

#include <fstream>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "permonst.h"
#include "prop.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;
using ::testing::EndsWith;

// The eight compass directions in zd_direction order, from DIR_W.
constexpr int compass[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

class ChatGame : public ::testing::Test {
protected:
    void SetUp() override { zd_lib_init(&script_client::procs(), client.paths()); }
    void TearDown() override { zd_lib_exit(); }

    std::string trouble_log() const
    {
        std::ifstream in(client.folder() + "paniclog");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Plays the Knight's game; at the first command prompt `prepare` may change the hero's
    // state and names the direction to chat in, then the chat follows and the game is saved.
    void chat_in_game(game_options opts, const std::function<zd_direction()> &prepare)
    {
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK) << trouble_log();
        client.on_command_request([&] {
            client.forget_calls();
            moves_before = moves;
            client.command_dir("chat", prepare());
            client.on_command_request([&] { moves_after = moves; });
        });
        EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED) << trouble_log();
    }

    // The direction of the first neighbouring square that passes the test.
    static zd_direction first_neighbour(const std::function<bool(int x, int y)> &fits)
    {
        for (int d = 0; d < 8; d++) {
            const int x = u.ux + compass[d][0], y = u.uy + compass[d][1];
            if (x > 0 && x < map_cols && y >= 0 && y < map_rows && fits(x, y))
                return zd_direction(d);
        }
        ADD_FAILURE() << "no such neighbouring square";
        return DIR_SELF;
    }

    static game_options knight() { return tester_options(4, 0, 0, 0, "PetGameSeed00000"); }

    script_client client;
    game_file file{client};
    uint32_t moves_before = 0, moves_after = 0;
};

TEST_F(ChatGame, TheKnightsPonyAnswersAndTimePasses)
{
    chat_in_game(knight(), [] {
        return first_neighbour([](int x, int y) {
            const monst *m = level->monsters[x][y];
            return m && m->mtame;
        });
    });
    EXPECT_THAT(client.messages(), Contains(EndsWith(" whickers.")));  // the pony, by its name
    EXPECT_GT(moves_after, moves_before);
}

TEST_F(ChatGame, TalkingToAnEmptySquareTakesNoTime)
{
    chat_in_game(knight(), [] {
        return first_neighbour([](int x, int y) {
            const rm &loc = level->locations[x][y];
            return !level->monsters[x][y] && loc.typ == ROOM;
        });
    });
    EXPECT_THAT(client.messages(), Contains("You start talking, but nobody seems to hear you."));
    EXPECT_EQ(moves_after, moves_before);
}

TEST_F(ChatGame, AStrangledHeroCannotSpeak)
{
    chat_in_game(knight(), [] {
        u.uintrinsic[STRANGLED] = 5;
        return DIR_E;
    });
    EXPECT_THAT(client.messages(), Contains("You can't speak.  You're choking!"));
    EXPECT_EQ(moves_after, moves_before);
}

TEST_F(ChatGame, AMuteFormCannotSpeak)
{
    game_options opts = knight();
    opts.set_enum("polyinit", PM_GIANT_ANT);
    chat_in_game(opts, [] { return DIR_E; });
    EXPECT_THAT(client.messages(), Contains("As a giant ant, you cannot speak."));
    EXPECT_EQ(moves_after, moves_before);
}

}  // namespace
