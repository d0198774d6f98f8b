#pragma once
// A fixture for the hero's condition: a seeded game with a chosen role and race in its own
// form at experience level 1, standing in a lit room, and the scripted client collecting the
// messages.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "map_fixture.h"
#include "permonst.h"
#include "rng.h"
#include "role.h"

class hero_fixture : public map_fixture {
protected:
    void SetUp() override
    {
        map_fixture::SetUp();
        ASSERT_TRUE(seed_rng_from_base64("AttribTestSeed00"));
        flags.verbose = true;
        flags.polyinit_mnum = -1;
        moves = 1000;
        u.uhunger = 900;  // a new hero's nutrition: not hungry
        u.uhs = 1;
        become("Valkyrie", "human");
        room(10, 5, 20, 10, true);
        hero_at(15, 7);
    }

    // The hero takes the role and race, in its own form at level 1.
    void become(const char *role, const char *race)
    {
        u.initrole = str2role(role);
        u.initrace = str2race(race);
        u.initgend = 1;
        u.initalign = str2align("neutral");
        role_init();
        u.umonnum = u.umonster = urace.malenum;
        youmonst.data = &mons[u.umonnum];
        u.ulevel = u.ulevelmax = 1;
        u.ualign.type = A_NEUTRAL;
    }

    void set_attributes(int value)
    {
        for (int i = 0; i < A_MAX; i++)
            u.acurr.a[i] = u.amax.a[i] = schar(value);
    }
};
