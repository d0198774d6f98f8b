// A debug wish for a vibrating square on the invocation level moves the level's one square
// there: the game kept here was played by a build whose wish left the old square in place,
// so it holds two; a wish one step on leaves only the new one, and the ritual's square is
// where the hero is.

#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "beside_hero.h"
#include "cmd.h"
#include "dungeon.h"
#include "gamestate.h"
#include "move.h"
#include "script_client.h"
#include "trap.h"
#include "you.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;

std::string read_file(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int vibrating_squares_on_level()
{
    int found = 0;
    for (trap *t = level->lev_traps; t; t = t->ntrap)
        found += t->ttyp == VIBRATING_SQUARE;
    return found;
}

class WishedVibratingSquare : public ::testing::Test {
protected:
    void SetUp() override { zd_lib_init(&script_client::procs(), client.paths()); }
    void TearDown() override { zd_lib_exit(); }
    script_client client;
    game_file file{client};
};

TEST_F(WishedVibratingSquare, TakesThePlaceOfTheLevelsSquare)
{
    const std::string kept = read_file(ZANDREL_SAVES_DIR "/wished_vibrating_square.dirura");
    ASSERT_FALSE(kept.empty());
    ASSERT_EQ(pwrite(file.fd(), kept.data(), kept.size(), 0), ssize_t(kept.size()));

    bool checked = false;
    client.on_command_request([&] {
        ASSERT_TRUE(Invocation_lev(&u.uz));
        const coord old = gamestate.inv_pos;
        ASSERT_FALSE(old.x == u.ux && old.y == u.uy) << "the kept game stands on the old square";
        ASSERT_EQ(vibrating_squares_on_level(), 2);
        int x = 0, y = 0;
        ASSERT_TRUE(free_floor_beside_hero(x, y));
        client.command_dir("move", zd_direction(xytod(schar(x - u.ux), schar(y - u.uy))))
            .line("vibrating square")
            .command("wish");
        client.on_command_request([&, old] {
            EXPECT_TRUE(invocation_pos(&u.uz, u.ux, u.uy));
            const trap *under_hero = t_at(level, u.ux, u.uy);
            ASSERT_NE(under_hero, nullptr);
            EXPECT_EQ(under_hero->ttyp, VIBRATING_SQUARE);
            EXPECT_EQ(t_at(level, old.x, old.y), nullptr);
            // The square the kept game wished for stays, an ordinary trap now.
            EXPECT_EQ(vibrating_squares_on_level(), 2);
            EXPECT_THAT(client.messages(), Contains("A vibrating square."));
            checked = true;
        });
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_TRUE(checked);
}

}  // namespace
