#pragma once
// A whole game played through the scripted client in stages: each stage runs when the game
// asks for a command, sets up the square around the hero and queues the commands it wants;
// the next stage runs once those are done. Checks inside a stage see the live game.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "drawing.h"
#include "golevel.h"
#include "invent.h"
#include "level.h"
#include "mkobj.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "role.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "script_client.h"
#include "terrain.h"
#include "trap.h"
#include "you.h"
#include "zandrel.h"

class game_stages : public ::testing::Test {
protected:
    void TearDown() override { zd_lib_exit(); }

    void start(const char *role, const char *race, const char *gender, const char *align,
               const char *seed)
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts = tester_options(str2role(role), str2race(race), str2gend(gender),
                                           str2align(align), seed);
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    }

    void stage(std::function<void()> body) { stages_.push_back(std::move(body)); }

    // Plays every stage, then leaves the game saved.
    void play()
    {
        start_stages();
        EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
        EXPECT_EQ(ran_, stages_.size()) << "the game ended before its last stage";
    }

    // Queues the stages without playing: for a game expected to end before the last one.
    void start_stages() { next_stage(); }

    // The texts of the messages, and with windows of the text windows, shown since the
    // call numbered mark of the client's record.
    std::vector<std::string> said_since(size_t mark, bool windows = false) const
    {
        std::vector<std::string> said;
        for (size_t i = mark; i < client.calls().size(); i++) {
            const callback_record &rec = client.calls()[i];
            if (rec.which == slot::print_message || (windows && rec.which == slot::display_buffer))
                said.push_back(rec.text);
        }
        return said;
    }

    // Clears the 5 x 5 block around the hero to lit floor, remembered as floor so that no
    // memory of what stood there holds the hero back; whoever else stood there is sent
    // elsewhere on the level.
    static void clear_around_hero()
    {
        for (int dx = -2; dx <= 2; dx++)
            for (int dy = -2; dy <= 2; dy++) {
                const int x = u.ux + dx, y = u.uy + dy;
                if (!isok_position(x, y))
                    continue;
                rm &loc = level->locations[x][y];
                loc.typ = ROOM;
                loc.flags = 0;
                loc.lit = 1;
                loc.mem_bg = S_room;
            }
        for (int dx = -2; dx <= 2; dx++)
            for (int dy = -2; dy <= 2; dy++) {
                const int x = u.ux + dx, y = u.uy + dy;
                if (!isok_position(x, y))
                    continue;
                if (monst *mon = level->monsters[x][y]; mon && mon != u.usteed)
                    rloc(mon, true);
            }
    }

    // The argument naming a pack object, and that object aimed in a direction.
    static zd_cmd_arg object_arg(char invlet)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_OBJ;
        arg.invlet = invlet;
        return arg;
    }
    static zd_cmd_arg object_toward(char invlet, zd_direction dir)
    {
        zd_cmd_arg arg = object_arg(invlet);
        arg.argtype |= ARG_DIR;
        arg.dir = dir;
        return arg;
    }

    // A new object of the hero's pack; bless 1 blessed, -1 cursed.
    static obj *give(int otyp, int bless = 0)
    {
        obj *o = mksobj(level, otyp, true, false, rng_main);
        o->blessed = bless > 0;
        o->cursed = bless < 0;
        return addinv(o);
    }

    // Holds the hero in the given way, with what holds it on its square as play has it: a
    // trap of the kind, or lava.
    static void hold_hero(uint32_t kind, int turns)
    {
        const int trap_kinds[] = {BEAR_TRAP, PIT, WEB};
        if (kind == UTT_LAVA)
            level->locations[u.ux][u.uy].typ = LAVAPOOL;
        else if (kind < std::size(trap_kinds))
            maketrap(level, u.ux, u.uy, trap_kinds[kind], rng_main);
        u.utrap = uint32_t(turns);
        u.utraptype = kind;
    }

    // Takes the hero down the main dungeon to the first level with a kept shop; that shop,
    // or null when the first levels have none.
    static const mkroom *visit_kept_shop()
    {
        for (xchar dlevel = 2; dlevel <= 12; dlevel++) {
            d_level dest{0, dlevel};
            goto_level(&dest, false, false, false);
            for (int i = 0; i < level->nroom; i++)
                if (level->rooms[i].rtype >= RTYPE_SHOP && level->rooms[i].resident)
                    return &level->rooms[i];
        }
        return nullptr;
    }

    // Brings the Knight's pony to the square east of the hero; false when there is none.
    static bool pony_to_the_east()
    {
        for (monst *m = level->monlist; m; m = m->nmon)
            if (m->mtame && m->data == &mons[PM_PONY]) {
                level->monsters[m->mx][m->my] = nullptr;
                place_monster(m, u.ux + 1, u.uy);
                return true;
            }
        return false;
    }

    script_client client;
    game_file file{client};

private:
    void next_stage()
    {
        if (ran_ >= stages_.size())
            return;
        client.on_command_request([this] {
            stages_[ran_++]();
            next_stage();
        });
    }

    std::vector<std::function<void()>> stages_;
    size_t ran_ = 0;
};
