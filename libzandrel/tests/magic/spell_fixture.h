#pragma once
// A fixture for spells: the reading fixture's hero, fed, with every attribute at 14, a fixed seed,
// the spell schools trained to Unskilled, and helpers that study a book to its end and put a
// spell straight into a slot.

#include <string>

#include "read_fixture.h"

#include "spell.h"
#include "u_init_kits.h"

class spell_fixture : public read_fixture {
protected:
    void SetUp() override
    {
        read_fixture::SetUp();
        reseed("SpellSeedAAAAAAA");
        u.uhunger = 900;  // not hungry
        for (int i = 0; i < A_MAX; i++)
            u.acurr.a[i] = u.amax.a[i] = 14;
        for (int skill = P_ATTACK_SPELL; skill <= P_MATTER_SPELL; skill++)
            u.weapon_skills[skill] = {P_UNSKILLED, P_EXPERT, 0};
        clear_book();
    }

    void TearDown() override
    {
        clear_book();
        read_fixture::TearDown();
    }

    // The hero takes up the role, keeping race, gender and alignment.
    static void become(const char *role)
    {
        u.initrole = str2role(role);
        role_init();
    }

    static void clear_book()
    {
        for (spell &sp : spl_book)
            sp = {};
    }

    static void know(int slot, int otyp, int32_t memory = spell_fresh_memory)
    {
        spl_book[slot] = {int16_t(otyp), schar(objects[otyp].oc_oc2), memory};
    }

    static int slot_of(int otyp)
    {
        for (int i = 0; i < max_spells; i++)
            if (spl_book[i].sp_id == otyp)
                return i;
        return -1;
    }

    // Studies the carried book until the study ends; the turns it took.
    static int study(obj *book)
    {
        const zd_cmd_arg arg{};
        int turns = 0;
        do {
            study_book(book, &arg);
            turns++;
        } while (u.uoccupation_progress[tos_book] != 0 && turns < 1000);
        return turns;
    }

    bool said(const std::string &text) const
    {
        for (const std::string &m : client.messages())
            if (m == text)
                return true;
        return false;
    }

    static uint32_t helpless_for(helpless_reason why) { return turnstate.helpless_timers[why]; }
};
