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

namespace {

// The living monsters of the hero's level, each made peaceful unless tame.
int pacify_monsters()
{
    int held = 0;
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        if (mon->mhp > 0) {
            mon->mpeaceful = !mon->mtame;
            held++;
        }
    return held;
}

}  // namespace

int fill_with_peaceful_monsters(int total)
{
    // A random place may not suit the monster drawn, so only a run of failures means the
    // level is full; a monster may come with a group, so count them all again after each.
    constexpr int failures_meaning_full = 100;
    int held = pacify_monsters();
    for (int failures = 0; held < total && failures < failures_meaning_full;) {
        if (makemon(nullptr, level, map_cols, map_rows, MKMON_EMPTY_HANDED)) {
            held = pacify_monsters();
            failures = 0;
        } else {
            failures++;
        }
    }
    return held;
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
