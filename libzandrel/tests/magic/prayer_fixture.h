#pragma once
// A fixture for prayer and sacrifice: the furniture fixture's hero in good standing with a
// lapsed prayer timeout and no trouble, with helpers for altars of a chosen god.

#include "fountain_fixture.h"
#include "god_names.h"
#include "pray.h"
#include "prayer_trouble.h"

class prayer_fixture : public fountain_fixture {
protected:
    void SetUp() override
    {
        fountain_fixture::SetUp();
        u.ualign.record = 10;
        u.ublesscnt = 0;
        u.ugangr = 0;
        u.uluck = u.moreluck = 0;
        u.ulycn = -1;
        u.ualignbase[0] = u.ualignbase[1] = u.ualign.type;
    }

    // The hero stands on an altar of the god (with the shrine or high-altar bits).
    void altar_of(aligntyp god, unsigned extra_bits = 0)
    {
        stand_on(ALTAR);
        underfoot().flags = altar_mask(god) | extra_bits;
    }

    // Intrinsics that let the hero live through a god's bolt and beam.
    static void survives_the_bolt()
    {
        u.uintrinsic[SHOCK_RES] |= reason_bit(os_outside);
        u.uintrinsic[DISINT_RES] |= reason_bit(os_outside);
    }

    static constexpr unsigned shrine = 8, high_altar = 16;
};
