/*
 * Sets up a known room and hero for movement tests and runs one step command at a time. SetUp()
 * builds on the map fixture and replaces the global race, which it keeps in saved_race_.
 * TearDown() restores the race and empties the floor before the base class takes the level down.
 */
#pragma once
// A lit room (floor 10..20 by 5..10) with a human hero at (12, 7), and the step commands.

#include "invent.h"
#include "map_fixture.h"
#include "mkobj.h"
#include "move.h"
#include "o_init.h"
#include "objchain.h"
#include "role.h"
#include "turnloop.h"

class step_fixture : public map_fixture {
protected:
    void SetUp() override
    {
        map_fixture::SetUp();
        init_objects();  // boulders are named in the push messages
        room(10, 5, 20, 10, true);
        u.uhp = u.uhpmax = 20;
        u.acurr.a[A_DEX] = 14;
        u.acurr.a[A_STR] = u.acurr.a[A_CON] = 16;
        saved_race_ = urace;
        urace.malenum = PM_HUMAN;
        urace.femalenum = NON_PM;
        flags.interaction_mode = uim_standard;
        hero_at(12, 7);
        turnstate.continue_message = true;
    }

    void TearDown() override
    {
        urace = saved_race_;
        // Takes the head of each pile until none is left; unlinking an object before freeing it
        // keeps the chain valid.
        for (int x = 0; x < map_cols; x++)
            for (int y = 0; y < map_rows; y++)
                while (obj *o = lev_->objects[x][y]) {
                    obj_extract_self(o);
                    dealloc_obj(o);
                }
        map_fixture::TearDown();
    }

    int step(zd_direction dir, int (*cmd)(const zd_cmd_arg *) = domovecmd)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_DIR;
        arg.dir = dir;
        // Clears the direction left by an earlier step, so that the command depends on its
        // argument alone.
        turnstate.move.dx = turnstate.move.dy = 0;
        turnstate.intended_dx = turnstate.intended_dy = 0;
        return cmd(&arg);
    }

    obj *boulder_at(int x, int y)
    {
        return mksobj_at(BOULDER, lev_, x, y, false, false, rng_main);
    }

    Race saved_race_;
};

