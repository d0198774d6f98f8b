#pragma once
// A fixture for level changes: the small test dungeon, a human hero with plain attributes
// standing on the down stairs of a generated first level.

#include <gtest/gtest.h>

#include <cstdlib>

#include "level.h"
#include "mklev.h"
#include "mklev_fixture.h"
#include "permonst.h"
#include "role.h"
#include "vision.h"

class golevel_fixture : public mklev_fixture {
protected:
    void SetUp() override
    {
        mklev_fixture::SetUp();
        urace = races[0];
        u.umonster = u.umonnum = urace.malenum;
        youmonst.data = &mons[u.umonnum];
        u.uhp = u.uhpmax = 20;
        for (schar &a : u.acurr.a)
            a = 10;
        vision_init();
        u.uz = {0, 1};
        level = mklev(&u.uz);
        stand_on(level->dnstair);
    }

    void TearDown() override
    {
        level = nullptr;
        mklev_fixture::TearDown();
    }

    static void stand_on(const stairway &stairs)
    {
        ASSERT_TRUE(stairway_exists(stairs));
        u.ux = stairs.sx;
        u.uy = stairs.sy;
    }

    static bool hero_on(const stairway &stairs) { return u.ux == stairs.sx && u.uy == stairs.sy; }
    // Next to the stairs with a monster on them.
    static bool hero_beside(const stairway &stairs)
    {
        return std::abs(u.ux - stairs.sx) <= 1 && std::abs(u.uy - stairs.sy) <= 1 &&
               level->monsters[stairs.sx][stairs.sy];
    }
};
