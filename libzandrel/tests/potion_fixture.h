#pragma once
// A fixture for potions: the fight fixture's hero in a lit room of a small game, with helpers
// that put potions of a chosen curse state into the pack, drink and dip them through the
// command handlers (the scripted client answering the prompts), and read the status words.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "botl.h"
#include "combat_fixture.h"
#include "mkobj.h"
#include "objclass.h"
#include "potion.h"

class potion_fixture : public combat_fixture {
protected:
    void SetUp() override
    {
        combat_fixture::SetUp();
        open_game_log();
        u.uhunger = 900;
        u.uhs = 1;
    }

    enum buc { uncursed, blessed, cursed };

    // A potion (or any object) of the type in the pack, seen and of known curse state.
    static obj *carry(int otyp, buc state = uncursed, int quantity = 1)
    {
        obj *o = save_roundtrip::new_object(otyp);
        o->blessed = state == blessed;
        o->cursed = state == cursed;
        o->dknown = o->bknown = 1;
        o->quan = quantity;
        return addinv(o);
    }

    static zd_cmd_arg letter_arg(const obj *o)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_OBJ;
        arg.invlet = o->invlet;
        return arg;
    }

    static int drink(const obj *potion)
    {
        const zd_cmd_arg arg = letter_arg(potion);
        return dodrink(&arg);
    }

    // Dips what into the potion, whose letter answers the second prompt.
    int dip(const obj *what, const obj *into)
    {
        client.key(into->invlet);
        const zd_cmd_arg arg = letter_arg(what);
        return dodip(&arg);
    }

    static std::vector<std::string> status_words_now()
    {
        zd_player_info info{};
        make_player_info(&info);
        return {info.statusitems, info.statusitems + info.nr_items};
    }

    static uint32_t timeout(youprop p) { return u.uintrinsic[p] & intrinsic_timeout_mask; }

    static bool type_known(int otyp) { return objects[otyp].oc_name_known; }

    // How many objects the pack holds of the type.
    static int32_t carried_count(int otyp)
    {
        int32_t n = 0;
        for (const obj *o = invent; o; o = o->nobj)
            if (o->otyp == otyp)
                n += o->quan;
        return n;
    }
};
