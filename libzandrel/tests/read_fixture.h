#pragma once
// A fixture for reading: the pickup fixture's lit room with a game log, the hero's own
// species and role set, and helpers that read a scroll from the pack through the command.

#include "pickup_fixture.h"

#include "o_init.h"
#include "read.h"
#include "role.h"
#include "worn.h"

class read_fixture : public pickup_fixture {
protected:
    void SetUp() override
    {
        pickup_fixture::SetUp();
        u.initrole = str2role("Valkyrie");
        u.initrace = str2race("human");
        u.initgend = 1;
        u.initalign = str2align("neutral");
        role_init();
        u.ufemale = 1;
        u.umonnum = u.umonster = PM_HUMAN;
        youmonst.data = &mons[PM_HUMAN];
        u.uhp = u.uhpmax = 40;
        u.ulevel = 1;
    }

    // A scroll (or other object) in the pack, seen, of the given curse state.
    static obj *carry_known(int otyp, char letter, int bcs = 0)
    {
        obj *o = carry(otyp, letter);
        o->dknown = 1;
        o->cursed = bcs < 0;
        o->blessed = bcs > 0;
        return o;
    }

    static obj *wear(int otyp, char letter, objslot slot, int spe = 0)
    {
        obj *o = carry_known(otyp, letter);
        o->spe = int8_t(spe);
        o->known = 1;
        setworn(o, slot_bit(slot));
        return o;
    }

    static int read_letter(char letter)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_OBJ;
        arg.invlet = letter;
        return doread(&arg);
    }

    static bool in_pack(const obj *o)
    {
        for (const obj *p = invent; p; p = p->nobj)
            if (p == o)
                return true;
        return false;
    }

    static void set_timeout(int property, uint32_t turns)
    {
        u.uintrinsic[property] = (u.uintrinsic[property] & ~intrinsic_timeout_mask) | turns;
    }
};
