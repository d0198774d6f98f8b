// Every grid entry is a live monster of the list standing on (or, for a long worm, lying
// across) that square; every live monster with a square is on the grid there; and column 0
// holds no creature, object, trap or engraving.

#include "grid_check.h"

#include <unordered_set>

#include "engrave.h"
#include "gamestate.h"
#include "level.h"
#include "permonst.h"
#include "worm.h"

namespace {

std::string square(int x, int y)
{
    return std::string("(").append(std::to_string(x)).append(",").append(std::to_string(y)) + ")";
}

std::string named(const monst *mon)
{
    return std::string(mon->data->mname) + " #" + std::to_string(mon->m_id);
}

bool lies_on(const monst *mon, int x, int y)
{
    bool found = mon->mx == x && mon->my == y;
    if (mon->wormno)
        walk_wsegs(mon, [&](xchar sx, xchar sy) { found = found || (sx == x && sy == y); });
    return found;
}

std::optional<std::string> list_fault(const struct level *lev,
                                      std::unordered_set<const monst *> &alive)
{
    for (const monst *mon = lev->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster)
            continue;
        alive.insert(mon);
        if (mon == u.usteed || !isok_position(mon->mx, mon->my))
            continue;
        if (!in_playing_area(mon->mx, mon->my))
            return "monster grid: " + named(mon) + " stands on column 0 " + square(mon->mx, mon->my);
        if (lev->monsters[mon->mx][mon->my] != mon)
            return "monster grid: " + named(mon) + " is missing from its square " +
                   square(mon->mx, mon->my);
    }
    return std::nullopt;
}

std::optional<std::string> column_zero_fault(const struct level *lev)
{
    if (u.ux == 0)
        return "column 0: the hero stands on " + square(u.ux, u.uy);
    for (int y = 0; y < map_rows; y++)
        if (lev->objects[0][y])
            return "column 0: an object lies on " + square(0, y);
    for (const trap *t = lev->lev_traps; t; t = t->ntrap)
        if (t->tx == 0)
            return "column 0: a trap lies on " + square(t->tx, t->ty);
    for (const engr *e = lev->lev_engr; e; e = e->nxt_engr)
        if (e->engr_x == 0)
            return "column 0: an engraving lies on " + square(e->engr_x, e->engr_y);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> level_grid_fault()
{
    const struct level *lev = level;
    if (!lev)
        return std::nullopt;
    std::unordered_set<const monst *> alive;
    if (std::optional<std::string> fault = list_fault(lev, alive))
        return fault;
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++) {
            const monst *mon = lev->monsters[x][y];
            // A record that is not alive on the list may be freed: only its address is safe.
            if (mon && !alive.count(mon))
                return "monster grid: " + square(x, y) + " holds a creature not alive on the list";
            if (mon && !lies_on(mon, x, y))
                return "monster grid: " + square(x, y) + " holds " + named(mon) + ", who is at " +
                       square(mon->mx, mon->my);
        }
    return column_zero_fault(lev);
}

bool level_keeps_memory() { return !level || level->flags.hero_memory; }
