// Digging and falling in whole games driven through the exported calls: a dwarvish
// Archeologist digs down through the floor with her pick-axe and lands on the level below, a
// zapped wand of digging opens a hole under the hero, and rocks thrown down the stairs wait
// at the foot of them on the next level.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "beside_hero.h"
#include "dungeon.h"
#include "gamestate.h"
#include "hole.h"
#include "invent.h"
#include "level.h"
#include "makemon.h"
#include "mkobj.h"
#include "objclass.h"
#include "permonst.h"
#include "role.h"
#include "script_client.h"
#include "terrain.h"
#include "trap.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;

constexpr const char *seed = "KKKKKKKKKKKKKKKK";

// A bare floor square beside the hero: no stairs, trap, object or monster.
bool step_aside()
{
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            const int x = u.ux + dx, y = u.uy + dy;
            if ((dx || dy) && isok_position(x, y) && level->locations[x][y].typ == ROOM &&
                !On_stairs(xchar(x), xchar(y)) && !t_at(level, x, y) && !level->objects[x][y] &&
                !level->monsters[x][y]) {
                u_on_newpos(x, y);
                return true;
            }
        }
    return false;
}

char letter_of(int otyp)
{
    for (const obj *o = invent; o; o = o->nobj)
        if (o->otyp == otyp)
            return o->invlet;
    return 0;
}

zd_cmd_arg object_toward(char invlet, zd_direction dir)
{
    zd_cmd_arg arg{};
    arg.argtype = ARG_OBJ | ARG_DIR;
    arg.invlet = invlet;
    arg.dir = dir;
    return arg;
}

class DiggingGame : public ::testing::Test {
protected:
    void start(const char *role, const char *race, const char *align, const char *gender)
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts = tester_options(str2role(role), str2race(race), str2gend(gender),
                                           str2align(align), seed);
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    }

    void TearDown() override { zd_lib_exit(); }

    script_client client;
    game_file file{client};
};

TEST_F(DiggingGame, ADwarfDigsThroughTheFloorAndLandsOnTheLevelBelow)
{
    start("Archeologist", "dwarf", "lawful", "male");
    char pick = 0;
    coord dug{-1, -1};
    int landed_on = 0, hole_kind = 0;
    bool dug_by_hero = false;
    // Read while the game is loaded: its levels are freed when the session ends.
    const auto check = [&] {
        landed_on = u.uz.dlevel;
        const d_level first{u.uz.dnum, 1};
        if (struct level *above = levels[ledger_no(&first)])
            if (const trap *hole = t_at(above, dug.x, dug.y)) {
                hole_kind = hole->ttyp;
                dug_by_hero = hole->madeby_u;
            }
    };
    client.on_command_request([&] {
        ASSERT_TRUE(step_aside());
        u.uhp = u.uhpmax = 500;  // the level's bats bite while she digs
        dug = {u.ux, u.uy};
        pick = letter_of(PICK_AXE);
        // The set-up is not in the game's log: the commands follow in the same session.
        for (int turn = 0; turn < 12; turn++)
            client.command("apply", object_toward(pick, DIR_DOWN));
        client.on_command_request(check);
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    ASSERT_NE(pick, 0);
    EXPECT_GE(landed_on, 2);
    EXPECT_EQ(hole_kind, HOLE);
    EXPECT_TRUE(dug_by_hero);
    const auto said = client.messages();
    EXPECT_THAT(said, Contains("You start digging downward."));
    EXPECT_THAT(said, Contains("You dig a pit in the floor."));
    EXPECT_THAT(said, Contains("You dig a hole through the floor."));
    EXPECT_THAT(said, Contains("You fall through..."));
}

TEST_F(DiggingGame, AWandOfDiggingZappedDownOpensAHoleUnderTheHero)
{
    start("Valkyrie", "human", "neutral", "female");
    char wand = 0;
    client.on_command_request([&] {
        ASSERT_TRUE(step_aside());
        obj *w = mksobj(level, WAN_DIGGING, true, false, rng_main);
        w->spe = 5;
        w->cursed = 0;
        w->invlet = 'z';
        wand = addinv(w)->invlet;
    });
    client.command("zap", object_toward('z', DIR_DOWN));
    int landed_on = 0;
    client.on_command_request([&] { landed_on = u.uz.dlevel; });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    ASSERT_EQ(wand, 'z');
    EXPECT_EQ(landed_on, 2);
    EXPECT_THAT(client.messages(), Contains("You dig a hole through the floor."));
    EXPECT_THAT(client.messages(), Contains("You fall through..."));
}

// A monster digs in its own turn, while the monsters' walk holds the level's list: the hero
// it opens a hole under falls once the walk is over, not in the middle of it.
TEST_F(DiggingGame, AHoleAMonsterOpensUnderTheHeroTakesHerDownAfterTheMonstersTurns)
{
    start("Valkyrie", "human", "neutral", "female");
    int during_dig = 0, after_turn = 0;
    bool fall_waiting = false;
    client.on_command_request([&] {
        ASSERT_TRUE(step_aside());
        int x = 0, y = 0;
        ASSERT_TRUE(free_floor_beside_hero(x, y));
        monst *dwarf = makemon(&mons[PM_DWARF], level, x, y, MKMON_EMPTY_HANDED);
        ASSERT_NE(dwarf, nullptr);
        digactualhole(u.ux, u.uy, dwarf, HOLE);
        during_dig = u.uz.dlevel;
        fall_waiting = turnstate.goto_info.flags != 0;
        client.command("search").on_command_request([&] { after_turn = u.uz.dlevel; });
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_EQ(during_dig, 1);
    EXPECT_TRUE(fall_waiting);
    EXPECT_EQ(after_turn, 2);
    EXPECT_THAT(client.messages(), Contains("You fall through..."));
}

TEST_F(DiggingGame, RocksThrownDownTheStairsWaitAtTheirFootOnTheNextLevel)
{
    start("Valkyrie", "human", "neutral", "female");
    char rocks = 0;
    client.on_command_request([&] {
        u_on_newpos(level->dnstair.sx, level->dnstair.sy);
        obj *r = mksobj(level, ROCK, false, false, rng_main);
        r->quan = 12;
        r->owt = weight(r);
        r->invlet = 'r';
        rocks = addinv(r)->invlet;
    });
    int32_t left_behind = 0;
    for (int i = 0; i < 12; i++)
        client.command("throw", object_toward('r', DIR_DOWN));
    client.on_command_request([&] {
        for (const obj *o = level->objects[u.ux][u.uy]; o; o = o->nexthere)
            left_behind += o->otyp == ROCK ? o->quan : 0;
    });
    client.command_dir("move", DIR_DOWN);
    int32_t waiting = 0;
    bool on_upstairs = false;
    client.on_command_request([&] {
        on_upstairs = u.ux == level->upstair.sx && u.uy == level->upstair.sy;
        // Each fallen rock lands at the foot of the stairs and scatters up to two squares.
        for (const obj *o = level->objlist; o; o = o->nobj)
            if (o->otyp == ROCK && std::abs(o->ox - u.ux) <= 2 && std::abs(o->oy - u.uy) <= 2)
                waiting += o->quan;
        for (const obj *o = invent; o; o = o->nobj)
            waiting += o->otyp == ROCK ? o->quan : 0;  // picked up on arrival
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    ASSERT_EQ(rocks, 'r');
    EXPECT_TRUE(on_upstairs);
    EXPECT_LT(left_behind, 12);
    EXPECT_GT(left_behind, 0);
    EXPECT_EQ(waiting, 12 - left_behind);
}

}  // namespace
