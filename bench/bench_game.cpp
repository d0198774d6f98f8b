#include "bench_game.h"

#include <algorithm>
#include <iterator>

#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "mklev.h"
#include "makemon.h"
#include "you.h"

void keep_hero_alive()
{
    u.uhp = u.uhpmax = 5000;
    u.uhunger = 900;
}

int add_peaceful_monsters(int count)
{
    int made = 0;
    for (int i = 0; i < count; i++)
        if (monst *mon = makemon(nullptr, level, map_cols, map_rows, MKMON_EMPTY_HANDED)) {
            mon->mpeaceful = 1;
            made++;
        }
    return made;
}

int make_levels_up_to(int count)
{
    int held = int(std::count_if(std::begin(levels), std::end(levels),
                                 [](const struct level *lev) { return lev != nullptr; }));
    for (int dnum = 0; dnum < n_dgns && held < count; dnum++)
        for (int dlevel = 1; dlevel <= gamestate.dungeons[dnum].num_dunlevs && held < count;
             dlevel++) {
            const d_level z = {xchar(dnum), xchar(dlevel)};
            if (!levels[ledger_no(&z)]) {
                mklev(&z);
                held++;
            }
        }
    return held;
}
