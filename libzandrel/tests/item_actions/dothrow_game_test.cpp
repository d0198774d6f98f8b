// Throwing through the exported calls: a Valkyrie in a new game throws her dagger with the
// "throw" command at a monster beside her, and the dagger leaves her pack for the floor; the
// prompt of the command suggests what is worth throwing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "cmd.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "mon.h"
#include "objclass.h"
#include "permonst.h"
#include "role.h"
#include "script_client.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;

// Adds up quantities along a nobj chain. A stack of daggers is one object, so counting objects
// would not notice a single dagger thrown from it.
int32_t daggers_in(const obj *chain)
{
    int32_t n = 0;
    for (const obj *o = chain; o; o = o->nobj)
        n += o->otyp == DAGGER ? o->quan : 0;
    return n;
}

TEST(ScriptedThrow, TheValkyrieThrowsHerDaggerAtAMonsterBesideHer)
{
    script_client client;
    game_file file{client};
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts =
        tester_options(str2role("Valkyrie"), str2race("human"), 1, 1, "ThrowSeedVVVVVVV");
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);

    // a first session finds a free square beside the hero and the dagger's letter
    zd_cmd_arg arg{};
    // Both being zero also means that no square has been found yet. Each compass direction changes
    // at least one of them, so the search stops at the first free square.
    schar dx = 0, dy = 0;
    client.on_command_request([&] {
        for (int dir = DIR_W; dir <= DIR_SW && !dx && !dy; dir++) {
            schar sx, sy, sz;
            dir_to_delta(zd_direction(dir), &sx, &sy, &sz);
            const int x = u.ux + sx, y = u.uy + sy;
            if (isok_position(x, y) && level->locations[x][y].typ == ROOM &&
                !level->monsters[x][y]) {
                dx = sx;
                dy = sy;
                arg.dir = zd_direction(dir);
            }
        }
        for (obj *o = invent; o; o = o->nobj)
            if (o->otyp == DAGGER)
                arg.invlet = o->invlet;
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    ASSERT_TRUE(dx || dy);
    ASSERT_NE(arg.invlet, 0);
    // Object and direction are both supplied, so the throw has its answers ready and need not ask
    // for them.
    arg.argtype = ARG_DIR | ARG_OBJ;

    int32_t carried_before = 0;
    uint32_t turn_before = 0;
    client.on_command_request([&] {
        // The target is built by hand in the second session, right before the throw. It has to be
        // linked into the level's monster list and also placed on the map, and its 500 hit points
        // keep it alive through a hit.
        monst *target = newmonst(MX_NONE, 0);
        target->data = &mons[PM_HILL_ORC];
        target->m_id = 4200;
        target->mhp = target->mhpmax = 500;
        target->mcansee = target->mcanmove = 1;
        target->dlevel = level;
        target->nmon = level->monlist;
        level->monlist = target;
        place_monster(target, u.ux + dx, u.uy + dy);
        // Counted in the same session just before the command, so that the difference seen
        // afterwards comes from the throw alone.
        carried_before = daggers_in(invent);
        turn_before = moves;
    });
    client.command("throw", arg);
    bool dagger_left_pack = false, dagger_on_floor = false;
    client.on_command_request([&] {
        // Exactly one dagger must be gone, even if she carries several. The floor search then
        // covers the whole map, because a dagger that misses may land past the target.
        dagger_left_pack = daggers_in(invent) == carried_before - 1;
        for (int x = 0; x < map_cols; x++)
            for (int y = 0; y < map_rows; y++)
                for (const obj *o = level->objects[x][y]; o; o = o->nexthere)
                    dagger_on_floor = dagger_on_floor || o->otyp == DAGGER;
        EXPECT_GT(moves, turn_before);
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    // Also fails if the callback never ran, since the count would still be 0.
    ASSERT_GT(carried_before, 0);
    EXPECT_TRUE(dagger_left_pack);
    EXPECT_TRUE(dagger_on_floor);
    const auto msgs = client.messages();
    // The to-hit roll may go either way, so a hit or a miss will do. Either message shows that the
    // dagger reached the monster.
    EXPECT_TRUE(std::any_of(msgs.begin(), msgs.end(), [](const std::string &m) {
        return m.find("dagger hits") != std::string::npos ||
               m.find("dagger misses") != std::string::npos;
    }));
    zd_lib_exit();
}

// The prompt suggests the weapons worth throwing, not only coins.
TEST(ScriptedThrow, ThePromptSuggestsTheTouristsDarts)
{
    script_client client;
    game_file file{client};
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts =
        tester_options(str2role("Tourist"), str2race("human"), 0, 1, "ThrowSeedTTTTTTT");
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    char darts = 0;
    client.on_command_request([&] {
        for (const obj *o = invent; o; o = o->nobj)
            if (o->otyp == DART)
                darts = o->invlet;
    });
    // Sent without an argument, so the game has to ask which object to throw, and that question is
    // what the test reads.
    client.command("throw");
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    zd_lib_exit();
    ASSERT_NE(darts, 0);
    // The whole prompt is compared: with the darts on letter a it must read [a or ?*], so a
    // further suggested letter would fail the test.
    EXPECT_THAT(client.texts_of(slot::query_key),
                Contains(std::string("What do you want to throw? [") + darts + " or ?*]"));
}

}  // namespace
