#pragma once
// A fixture for monster creation and death: the small game of object_fixture (a chosen role,
// the hero on the first of three levels), seeded, with a lit walled room around the hero,
// working vision, and helpers that put monsters and objects on the level.

#include <string>
#include <vector>

#include "display.h"
#include "level.h"
#include "makemon.h"
#include "mon_death.h"
#include "mondata.h"
#include "mkobj.h"
#include "object_fixture.h"
#include "objchain.h"
#include "prop.h"
#include "steal_inv.h"
#include "vision.h"
#include "worn.h"

class makemon_fixture : public object_fixture {
protected:
    static constexpr int room_lx = 10, room_hx = 20, room_ly = 5, room_hy = 10;
    static constexpr int hero_x = 15, hero_y = 7;

    void SetUp() override
    {
        object_fixture::SetUp();
        prepare();
    }

    // The seeded room and vision of a fresh game, as every test starts with them.
    static void prepare()
    {
        reseed("MakemonSeedAAAAA");
        flags.verbose = true;
        moves = 1000;
        in_mklev = false;
        // No special dungeon or level here: the tree has none, and a test may have named one.
        gamestate.topology = dgn_topology{};
        gamestate.topology.d_sokoban_dnum = gamestate.topology.d_mines_dnum = -1;
        gamestate.topology.d_quest_dnum = gamestate.topology.d_tower_dnum = -1;
        carve_room(room_lx, room_ly, room_hx, room_hy);
        vision_init();
        hero_to(hero_x, hero_y);
    }

    void TearDown() override
    {
        in_mklev = false;
        object_fixture::TearDown();
    }

    // Floor lx..hx by ly..hy, lit, with plain walls around it.
    static void carve_room(int lx, int ly, int hx, int hy)
    {
        for (int x = lx - 1; x <= hx + 1; x++)
            for (int y = ly - 1; y <= hy + 1; y++) {
                rm &loc = level->locations[x][y];
                const bool side = x < lx || x > hx, end = y < ly || y > hy;
                loc.typ = end ? HWALL : side ? VWALL : ROOM;
                loc.lit = 1;
            }
    }

    static void hero_to(int x, int y)
    {
        u.ux = xchar(x);
        u.uy = xchar(y);
        vision_reset();
        vision_recalc(0);
    }

    // A monster of the species at (x, y) of the current level, made empty-handed unless asked.
    static monst *make(int mndx, int x, int y, int mmflags = MKMON_EMPTY_HANDED)
    {
        return makemon(&mons[mndx], level, x, y, mmflags);
    }

    // The types the monster carries, in inventory order.
    static std::vector<int> carried_types(const monst *mon)
    {
        std::vector<int> types;
        for (const obj *o = mon->minvent; o; o = o->nobj)
            types.push_back(o->otyp);
        return types;
    }

    static int count_on_list(const struct level *lev)
    {
        int n = 0;
        for (const monst *m = lev->monlist; m; m = m->nmon)
            n += !m->deadmonster;
        return n;
    }

    // The first floor object of the type at (x, y), or null.
    static obj *floor_object(int otyp, int x, int y)
    {
        for (obj *o = level->objects[x][y]; o; o = o->nexthere)
            if (o->otyp == otyp)
                return o;
        return nullptr;
    }

    // A free object of the type given to mon, worn in slot (none for os_invalid).
    static obj *give(monst *mon, int otyp, objslot slot = os_invalid)
    {
        obj *o = save_roundtrip::new_object(otyp);
        if (slot != os_invalid) {
            o->owornmask = slot_bit(slot);
            mon->misc_worn_check |= slot_bit(slot);
        }
        add_to_minv(mon, o);
        return o;
    }
};
