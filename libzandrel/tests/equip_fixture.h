#pragma once
// A fixture for the equipment units: the object fixture's small game with a human hero,
// verbose messages, and helpers that put objects into the pack, already worn or not, and run
// the equipment plan turn by turn.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "do_wear.h"
#include "gamestate.h"
#include "invent.h"
#include "object_fixture.h"
#include "objchain.h"
#include "permonst.h"
#include "role.h"
#include "wield.h"
#include "worn.h"

class equip_fixture : public object_fixture {
protected:
    void SetUp() override
    {
        object_fixture::SetUp();
        flags.verbose = true;
        flags.polyinit_mnum = -1;
        u.umonnum = u.umonster = PM_HUMAN;
        youmonst.data = &mons[PM_HUMAN];
        urace.malenum = urace.femalenum = PM_HUMAN;
    }

    // A known, uncursed object of type otyp in the pack under letter, worn in slot unless
    // slot is os_invalid.
    static obj *carry(int otyp, char letter, objslot slot = os_invalid)
    {
        obj *o = save_roundtrip::new_object(otyp);
        o->invlet = letter;
        o->known = o->dknown = o->bknown = 1;
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        if (slot != os_invalid)
            setworn(o, slot_bit(slot));
        return o;
    }

    // Runs the plan's heartbeat until it finishes; the number of turns it took (the calls
    // that returned 2, plus a last one that spent time).
    static int turns_until_done(int limit = 40)
    {
        int turns = 0;
        for (int result = 2; result == 2 && turns < limit;) {
            result = equip_heartbeat();
            turns += result != 0;
        }
        return turns;
    }

    static obj *worn(objslot slot) { return which_armor(&youmonst, slot); }
};
