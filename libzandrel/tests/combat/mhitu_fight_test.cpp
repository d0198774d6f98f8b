// A whole fight that the hero loses, through the exported calls: a hero at her last hit
// point waits beside a hostile jackal until it bites, and the game ends with the jackal
// named as her killer.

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

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(ScriptedDefeat, AJackalKillsTheWaitingHeroAndIsNamedTheKiller)
{
    script_client client;
    game_file file{client};
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts =
        tester_options(str2role("Valkyrie"), str2race("human"), 1, 1, "DefeatSeedJJJJJJ");
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);

    bool placed = false;
    client.on_command_request([&] {
        for (int dx = -1; dx <= 1 && !placed; dx++)
            for (int dy = -1; dy <= 1 && !placed; dy++) {
                const int x = u.ux + dx, y = u.uy + dy;
                if ((dx || dy) && isok_position(x, y) && level->locations[x][y].typ == ROOM &&
                    !level->monsters[x][y]) {
                    monst *jackal = newmonst(MX_NONE, 0);
                    jackal->data = &mons[PM_JACKAL];
                    jackal->m_id = 4100;
                    jackal->m_lev = 20;  // it hits whatever the hero wears
                    jackal->mhp = jackal->mhpmax = 30;
                    jackal->mcansee = jackal->mcanmove = 1;
                    jackal->dlevel = level;
                    jackal->nmon = level->monlist;
                    level->monlist = jackal;
                    place_monster(jackal, x, y);
                    placed = true;
                }
            }
        u.uhp = 1;
    });
    for (int i = 0; i < 30; i++)
        client.command("wait");
    for (int i = 0; i < 10; i++)  // the questions of the end of the game
        client.yes_no('n');
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_OVER);
    EXPECT_TRUE(placed);
    EXPECT_THAT(client.messages(), Contains("You die..."));
    EXPECT_THAT(file.contents(), HasSubstr("killed by a jackal"));
    EXPECT_THAT(client.texts_of(slot::outrip), ElementsAre("killed by a jackal"));
    zd_lib_exit();
}

}  // namespace
