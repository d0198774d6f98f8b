#pragma once
// A fixture for fights: a small game (object_fixture) whose hero takes a chosen role at
// level 1 with plain attributes, standing in a lit room, with helpers that place monsters
// of a species next to the hero and put objects in the hero's hands.

#include <gtest/gtest.h>

#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "mon.h"
#include "object_fixture.h"
#include "permonst.h"
#include "prop.h"
#include "role.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "vision.h"
#include "worn.h"

class combat_fixture : public object_fixture {
protected:
    void SetUp() override
    {
        object_fixture::SetUp();
        flags.verbose = true;
        for (int x = 1; x < map_cols - 1; x++)
            for (int y = 1; y < map_rows - 1; y++) {
                level->locations[x][y].typ = ROOM;
                level->locations[x][y].lit = 1;
            }
        become("Valkyrie");
        u.ux = 10;
        u.uy = 10;
        u.uhp = u.uhpmax = 20;
        for (int i = 0; i < A_MAX; i++)
            u.acurr.a[i] = u.amax.a[i] = 10;
        vision_reset();
        vision_recalc(0);
    }

    // The hero takes the role, as a human in its own form at level 1.
    static void become(const char *role)
    {
        u.initrole = str2role(role);
        u.initrace = str2race("human");
        u.initgend = 1;
        u.initalign = str2align("neutral");
        role_init();
        u.umonnum = u.umonster = urace.malenum;
        youmonst.data = &mons[u.umonnum];
        u.ulevel = u.ulevelmax = 1;
        u.ualign.type = A_NEUTRAL;
        for (skills &sk : u.weapon_skills)
            sk = {P_UNSKILLED, P_EXPERT, 0};
    }

    // A monster of species pm with hp hit points at (x, y) on the hero's level.
    monst *monster_at(int pm, int x, int y, int hp = 10)
    {
        monst *mon = newmonst(MX_NONE, 0);
        mon->data = &mons[pm];
        mon->m_id = next_id_++;
        mon->m_lev = uint8_t(mons[pm].mlevel);
        mon->mhp = mon->mhpmax = hp;
        mon->mcansee = mon->mcanmove = 1;
        mon->dlevel = level;
        mon->nmon = level->monlist;
        level->monlist = mon;
        place_monster(mon, x, y);
        return mon;
    }

    // A monster east of the hero.
    monst *monster_east(int pm, int hp = 10) { return monster_at(pm, u.ux + 1, u.uy, hp); }

    // A new object in the hero's inventory, in the given slot when one is named.
    static obj *carried(int otyp, objslot slot = os_invalid)
    {
        obj *o = addinv(save_roundtrip::new_object(otyp));
        if (slot != os_invalid)
            setworn(o, slot_bit(slot));
        return o;
    }

private:
    uint32_t next_id_ = 500;
};
