#include "bench_game.h"

#include "gamestate.h"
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
