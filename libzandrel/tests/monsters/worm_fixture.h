#pragma once
// The monster-turn fixture for tests that grow long worms: every body left on the level is
// freed with it.

#include "monmove_fixture.h"
#include "save.h"
#include "worm.h"

class worm_fixture : public monmove_fixture {
protected:
    void TearDown() override
    {
        for (monst *m = lev_->monlist; m; m = m->nmon)
            if (m->wormno)
                wormgone(m);
        free_worm(lev_);
        monmove_fixture::TearDown();
    }
};
