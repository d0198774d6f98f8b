#pragma once
// A fixture for pets: the monster-turn fixture's hero and room, with monsters made pets the
// way the game does it (tamedog), and food put at hand.

#include "dog.h"
#include "mon_death.h"
#include "monmove_fixture.h"

class pet_fixture : public monmove_fixture {
protected:
    // A fresh pet of the species on (x, y), not yet hungry.
    monst *pet(int pm, int x, int y)
    {
        monst *mon = tamedog(spawn(pm, x, y), nullptr);
        EXPECT_TRUE(mon && EDOG(mon)) << "the species cannot be tamed";
        return mon;
    }

    // A free object of the type, not on any chain.
    obj *loose(int otyp)
    {
        obj *o = mksobj(lev_, otyp, false, false, rng_main);
        o->cursed = o->blessed = 0;
        return o;
    }

    obj *corpse_of(int pm, int32_t age)
    {
        obj *o = loose(CORPSE);
        o->corpsenm = pm;
        o->age = age;
        return o;
    }

    // Takes the monster off the level and frees it with what it carries.
    static void discard(monst *mon)
    {
        relmon(mon);
        discard_minvent(mon);
        dealloc_monst(mon);
    }

    // Frees every monster of the level.
    void clear_monsters()
    {
        while (monst *mon = lev_->monlist)
            discard(mon);
    }

    // Frees every object lying on the level.
    void clear_floor()
    {
        while (obj *o = lev_->objlist) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
    }

    // Makes the pet hungry, starting now.
    static void make_hungry(monst *mon) { EDOG(mon)->hungrytime = moves - 1; }
};
