// Cutting a long worm: a hit on its body may cut the tail off or split it into two worms.

#include "worm.h"

#include "gamestate.h"
#include "level.h"
#include "makemon.h"
#include "messages.h"
#include "mon_names.h"
#include "obj_types.h"
#include "objclass.h"
#include "rng.h"

#include <algorithm>

namespace {

// A cut needs a draw above this.
constexpr int cut_threshold = 16;

// Hit points of a worm of level lev: lev dice of 8.
int32_t worm_hit_points(int lev) { return lev > 0 ? dice(lev, 8) : 0; }

// The worm loses the cut-off piece, and half its hit points.
void cutoff(monst *worm, wseg *piece)
{
    if (flags.mon_moving)
        pline(msgc_monneutral, "Part of the tail of %s is cut off.", mon_nam(worm));
    else
        pline(msgc_combatgood, "You cut part of the tail off of %s.", mon_nam(worm));
    toss_wsegs(worm->dlevel, piece, true);
    if (worm->mhp > 1)
        worm->mhp /= 2;
}

// The piece from the tail through cut becomes a worm of its own; false when no clone came.
bool split_worm(monst *worm, wseg *piece, wseg *cut, int new_wnum)
{
    struct level *lev = worm->dlevel;
    const xchar x = cut->wx, y = cut->wy;
    lev->monsters[x][y] = nullptr;  // the new head goes here
    monst *new_worm = clone_mon(worm, x, y);
    if (!new_worm)
        return false;
    if (worm->m_lev >= 4) {
        worm->m_lev = uint8_t(std::max(3, worm->m_lev - 2));
        new_worm->m_lev = worm->m_lev;
    }
    new_worm->mhpmax = new_worm->mhp = std::max<int32_t>(1, worm_hit_points(new_worm->m_lev));
    if (worm->m_lev > 3) {
        worm->mhpmax = std::max<int32_t>(1, worm_hit_points(worm->m_lev));
        worm->mhp = std::min(worm->mhp, worm->mhpmax);
    }
    new_worm->wormno = uint8_t(new_wnum);
    lev->wtails[new_wnum] = piece;
    lev->wheads[new_wnum] = cut;
    lev->wgrowtime[new_wnum] = 0;
    place_wsegs(new_worm);
    if (flags.mon_moving)
        pline(msgc_monneutral, "%s is cut in half.", Monnam(worm));
    else
        pline(msgc_combatgood, "You cut %s in half.", mon_nam(worm));
    return true;
}

}  // namespace

void cutworm(monst *worm, xchar x, xchar y, obj *weapon)
{
    const int wnum = worm->wormno;
    struct level *lev = worm->dlevel;
    if (wnum <= 0 || wnum >= max_worms || !lev || !lev->wtails[wnum])
        return;
    wseg *tail = lev->wtails[wnum];
    if (tail == lev->wheads[wnum] || (x == worm->mx && y == worm->my))
        return;
    int cut_chance = 1 + rn2(20);
    if (weapon && (objects[weapon->otyp].oc_dir & dmg_slash))
        cut_chance += 10;
    if (cut_chance <= cut_threshold)
        return;

    wseg *cut = tail;
    while (cut && (cut->wx != x || cut->wy != y))
        cut = cut->nseg;
    if (!cut || cut == lev->wheads[wnum]) {
        impossible("cutworm: no segment at (%d,%d)", x, y);
        return;
    }
    if (cut == tail) {
        shrink_worm(wnum);
        return;
    }
    lev->wtails[wnum] = cut->nseg;
    cut->nseg = nullptr;
    if (!rn2(3)) {
        const int new_wnum = get_wormno(lev);
        if (new_wnum && worm->m_lev > 0 && split_worm(worm, tail, cut, new_wnum))
            return;
    }
    cutoff(worm, tail);
}
