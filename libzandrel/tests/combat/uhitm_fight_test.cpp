// A whole fight through the exported calls: a Valkyrie in a new game meets a weak monster
// beside her, attacks it with the "fight" command and kills it.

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

// One saved game is played in two sessions: the first only looks for a free square next to the
// hero, the second puts a newt there and attacks it. The test's code runs inside command-request
// callbacks, where the running game's globals such as u and level can be read and changed. Results
// leave the callbacks through captured locals, and each session is expected to end detached.
struct step {
    zd_direction dir;
    int dx, dy;
};
// The offsets must agree with the direction beside them, since the newt is placed by offset but
// attacked by direction; y grows southward, so DIR_N is (0, -1).
constexpr step steps[] = {{DIR_W, -1, 0}, {DIR_NW, -1, -1}, {DIR_N, 0, -1}, {DIR_NE, 1, -1},
                          {DIR_E, 1, 0},  {DIR_SE, 1, 1},   {DIR_S, 0, 1},  {DIR_SW, -1, 1}};

class ScriptedFight : public ::testing::Test {
protected:
    void SetUp() override
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts = tester_options(str2role("Valkyrie"), str2race("human"), 1, 1, "FFFFFFFFFFFFFFFF");
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    }
    void TearDown() override { zd_lib_exit(); }

    // A free floor square beside the hero, found in a first session of the game.
    const step *free_step()
    {
        // Points into the static steps table, not into the level, so it stays valid after the
        // session has ended. It stays null when no neighbouring square is free.
        const step *found = nullptr;
        client.on_command_request([&] {
            for (const step &s : steps) {
                const int x = u.ux + s.dx, y = u.uy + s.dy;
                if (isok_position(x, y) && level->locations[x][y].typ == ROOM &&
                    !level->monsters[x][y]) {
                    found = &s;
                    return;
                }
            }
        });
        EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
        return found;
    }

    script_client client;
    // Declared after client because it is built from it, and members are constructed in order of
    // declaration.
    game_file file{client};
};

TEST_F(ScriptedFight, TheHeroKillsAWeakMonsterWithHerSword)
{
    const step *where = free_step();
    ASSERT_NE(where, nullptr);
    monst *newt = nullptr;
    int conduct_before = -1;
    bool gone = false;
    uint32_t turn_before = 0;
    // The direction passed to command_dir is read while the script is being built, before the game
    // runs, which is why the square had to be found in an earlier session.
    client
        .on_command_request([&] {
            newt = newmonst(MX_NONE, 0);
            newt->data = &mons[PM_NEWT];
            newt->m_id = 4000;
            // A single hit point makes any damaging blow fatal.
            newt->mhp = newt->mhpmax = 1;
            newt->mcansee = newt->mcanmove = 1;
            newt->dlevel = level;
            // The newt has to be in the level's monster list as well as on the map; place_monster
            // below is given only the square.
            newt->nmon = level->monlist;
            level->monlist = newt;
            place_monster(newt, u.ux + where->dx, u.uy + where->dy);
            conduct_before = u.uconduct[conduct_weaphit];
            turn_before = moves;
        })
        .command_dir("fight", where->dir)
        .on_command_request([&] {
            // Only the pointer is compared. The newt is not dereferenced here, as it may no longer
            // exist after its death.
            gone = level->monsters[u.ux + where->dx][u.uy + where->dy] != newt;
            EXPECT_GT(u.uconduct[conduct_weaphit], conduct_before);
            EXPECT_GT(moves, turn_before);
        });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_TRUE(gone);
}

}  // namespace
