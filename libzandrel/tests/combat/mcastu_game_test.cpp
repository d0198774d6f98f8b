// A spellcaster in a whole game: a lich beside the waiting hero casts at her.

#include <fstream>
#include <iterator>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "level.h"
#include "mon.h"
#include "permonst.h"
#include "role.h"
#include "script_client.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "zandrel.h"

namespace {

// Reads the whole log for use in failure messages. If the file does not exist, the stream yields
// nothing and the result is an empty string.
std::string trouble_log(const script_client &client)
{
    std::ifstream in(client.folder() + "paniclog");
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ScriptedCaster, ALichCastsAtTheWaitingHero)
{
    script_client client;
    game_file file{client};
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts =
        tester_options(str2role("Valkyrie"), str2race("human"), 1, 1, "CasterSeedKKKKKK");
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK) << trouble_log(client);

    // Shared with the callback by reference, so it keeps its value between requests and only one
    // lich is made.
    bool placed = false;
    client.on_command_request([&] {
        // Topped up at each request, so that the hero outlives twenty turns beside the lich.
        u.uhp = u.uhpmax = 500;
        for (int dx = -1; dx <= 1 && !placed; dx++)
            for (int dy = -1; dy <= 1 && !placed; dy++) {
                const int x = u.ux + dx, y = u.uy + dy;
                if ((dx || dy) && isok_position(x, y) && level->locations[x][y].typ == ROOM &&
                    !level->monsters[x][y]) {
                    monst *lich = newmonst(MX_NONE, 0);
                    lich->data = &mons[PM_LICH];
                    lich->m_id = 4200;
                    lich->m_lev = 11;
                    lich->mhp = lich->mhpmax = 300;
                    lich->mcansee = lich->mcanmove = 1;
                    lich->dlevel = level;
                    // The lich is built by hand, so it must be linked into the level's monster
                    // list as well as put on its square by place_monster.
                    lich->nmon = level->monlist;
                    level->monlist = lich;
                    place_monster(lich, x, y);
                    placed = true;
                }
            }
    });
    // The queue is filled before play starts. The game takes one command at a time and ends
    // detached when they run out.
    for (int i = 0; i < 20; i++)
        client.command("wait");
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED) << trouble_log(client);
    EXPECT_TRUE(placed);
    bool cast = false;
    for (const std::string &m : client.messages())
        cast = cast || m.find("The lich casts a spell") != std::string::npos;
    EXPECT_TRUE(cast);
    zd_lib_exit();
}

}  // namespace
