#pragma once
// A fixture for the Wizard, nasty monsters and player-monsters: the monster-creation fixture,
// and a way to empty the level between rounds of creation so that the room has space again.

#include "makemon_fixture.h"

class wizard_fixture : public makemon_fixture {
protected:
    // Every monster leaves the level; the count of living Wizards goes with them.
    static void clear_monsters()
    {
        for (monst *m = level->monlist; m; m = m->nmon)
            if (!m->deadmonster)
                mongone(m);
        flags.no_of_wizards = 0;
    }
};
