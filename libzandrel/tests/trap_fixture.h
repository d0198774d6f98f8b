#pragma once
// A fixture for traps, regions and water: the monster fixture's lit room and monsters on a
// level of a small dungeon whose depth a test may set, and the traps, regions, container
// contents and inventory a test leaves freed afterwards.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "checkpoint.h"
#include "monmove_fixture.h"
#include "save.h"
#include "teleport_pos.h"
#include "trap.h"

class trap_fixture : public monmove_fixture {
protected:
    void SetUp() override
    {
        monmove_fixture::SetUp();
        gamestate.dungeons[0].depth_start = 1;
        gamestate.dungeons[0].num_dunlevs = 20;
        n_dgns = 1;
        // The fixture's dungeon 0 is not the quest's either.
        gamestate.topology.d_quest_dnum = 6;
        for (int otyp = 0; otyp < num_object_types; otyp++)
            objects[otyp].oc_name_idx = int16_t(otyp);
        u.uhp = u.uhpmax = 40;
        set_attributes(16);
        flags.interaction_mode = uim_standard;
        turnstate.continue_message = true;
    }

    void TearDown() override
    {
        free_regions(lev_);
        while (trap *t = lev_->lev_traps) {
            lev_->lev_traps = t->ntrap;
            delete t;
        }
        for (monst *mon = lev_->monlist; mon; mon = mon->nmon)
            free_objchn(mon->minvent);
        for (int x = 0; x < map_cols; x++)
            for (int y = 0; y < map_rows; y++)
                for (obj *o = lev_->objects[x][y]; o; o = o->nexthere)
                    free_objchn(o->cobj);
        free_objchn(invent);
        invent = nullptr;
        n_dgns = 0;
        monmove_fixture::TearDown();
    }

    // Runs body as a game call; whether it returned rather than ending the game.
    template <typename Body> static bool returns(Body body)
    {
        bool returned = false;
        run_checkpointed(
            [&] {
                body();
                returned = true;
                return 0;
            },
            [](int status) { return status; });
        program_state.panicking = 0;
        program_state.gameover = 0;
        return returned;
    }

    // The level's depth (its dungeon's first level counts as depth 1).
    void at_depth(int d)
    {
        u.uz.dlevel = xchar(d);
        lev_->z.dlevel = xchar(d);
    }

    // The first species whose flags match: all of want1 set and none of avoid1.
    static int species_with(uint32_t want1, uint32_t avoid1 = 0, uint32_t avoid2 = 0)
    {
        for (int pm = 0; pm < num_species; pm++) {
            const permonst &p = mons[pm];
            if ((p.mflags1 & want1) == want1 && !(p.mflags1 & avoid1) && !(p.mflags2 & avoid2) &&
                p.mlet != McGolem && p.mlet != McVortex)
                return pm;
        }
        return NON_PM;
    }

    int count_traps() const
    {
        int n = 0;
        for (trap *t = lev_->lev_traps; t; t = t->ntrap)
            n++;
        return n;
    }
};
