// A migrating monster arrives on the hero's level: with the hero, or where its arrival kind
// says after wandering for the turns it was away; and any monster catches up on the turns
// that passed without it.

#include "migrate.h"

#include <algorithm>

#include "checkpoint.h"
#include "do_drop.h"
#include "dungeon.h"
#include "gamestate.h"
#include "leash.h"
#include "level.h"
#include "level_types.h"
#include "messages.h"
#include "mkobj.h"
#include "mkroom.h"
#include "mon_death.h"
#include "mon_goal.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "shk.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "trap.h"
#include "weapon_mon.h"
#include "worm.h"

namespace {

// mstrategy: the monster has just arrived on the level.
constexpr int32_t mstrat_arrived = 0x40000000;
constexpr int32_t max_catchup = 32766;

bool stair_square(const stairway &s, xchar *x, xchar *y)
{
    if (!stairway_exists(s))
        return false;
    *x = s.sx;
    *y = s.sy;
    return true;
}

bool portal_square(xchar *x, xchar *y)
{
    if (In_endgame(&u.uz)) {
        const dest_area &a = level->updest;
        *x = xchar(a.lx + rn2(a.hx - a.lx + 1));
        *y = xchar(a.ly + rn2(a.hy - a.ly + 1));
        return true;
    }
    for (const trap *t = level->lev_traps; t; t = t->ntrap)
        if (t->ttyp == MAGIC_PORTAL) {
            *x = t->tx;
            *y = t->ty;
            return true;
        }
    impossible("mon_arrive: no corresponding portal?");
    return false;
}

// The square the arrival kind names; false for the random rule.
bool arrival_square(const monst *mtmp, xchar *x, xchar *y)
{
    switch (mtmp->xyloc) {
    case ARRIVE_APPROX_XY:
    case ARRIVE_EXACT_XY:
        *x = xchar(mtmp->xlocale);
        *y = xchar(mtmp->ylocale);
        return isok_position(*x, *y);
    case ARRIVE_UPSTAIR: return stair_square(level->upstair, x, y);
    case ARRIVE_DNSTAIR: return stair_square(level->dnstair, x, y);
    case ARRIVE_UPLADDER: return stair_square(level->upladder, x, y);
    case ARRIVE_DNLADDER: return stair_square(level->dnladder, x, y);
    case ARRIVE_SSTAIRS: return stair_square(level->sstairs, x, y);
    case ARRIVE_PORTAL: return portal_square(x, y);
    case ARRIVE_NEAR_HERO:
        *x = u.ux;
        *y = u.uy;
        return true;
    default: return false;
    }
}

// One coordinate wanders up to w squares, never onto the upper bound itself.
xchar wander(int v, int w, int top)
{
    const int lo = std::max(v - w, 0), hi = std::min(v + w, top);
    return xchar(hi > lo ? lo + rn2(hi - lo) : lo);
}

// The monster wandered while away; false when it ends up placed at random.
bool wandered_square(xchar *x, xchar *y, int w)
{
    if (const char rno = *in_rooms(level, *x, *y, 0)) {
        coord c;
        if (!somexy(level, &level->rooms[rno - 3], &c, rng_main))
            return false;
        *x = c.x;
        *y = c.y;
        return true;
    }
    *x = wander(*x, w, map_cols - 1);
    *y = wander(*y, w, map_rows - 1);
    return true;
}

// No square anywhere: the monster is gone, its goods and corpse left behind.
void vanish_on_arrival(monst *mtmp, xchar x, xchar y)
{
    while (obj *o = mtmp->minvent) {
        obj_extract_self(o);
        obj_no_longer_held(o);
        if (o == mtmp->mw)
            setmnotwielded(mtmp, o);
        o->owornmask = 0;
        if (x != mu_unknown_x && y != mu_unknown_y) {
            place_object(o, level, x, y);
        } else {
            rloco(o);
            x = o->ox;
            y = o->oy;
        }
    }
    mkcorpstat(CORPSE, nullptr, mtmp->data, level, x, y, true, rng_main);
    mongone(mtmp);
}

// Time away makes a pet wilder; a hungry one may go wild altogether.
void grow_wilder(monst *mtmp, int32_t n)
{
    const int k = (n + 75) / 150;
    if (k >= mtmp->mtame) {
        if (rn2_on_rng(k, rng_dog_untame) >= mtmp->mtame)
            mtmp->mpeaceful = 0;
        mtmp->mtame = 0;
        return;
    }
    mtmp->mtame = schar(mtmp->mtame - k);
    const edog *e = EDOG(mtmp);
    if (!mtmp->isminion && e && (mtmp->data->mflags1 & FlOmnivore) &&
        (moves > e->hungrytime + 750 || (moves > e->hungrytime + 500 && mtmp->mhp <= 2))) {
        mtmp->mtame = 0;
        mtmp->mpeaceful = 0;
    }
}

void arrive_with_hero(monst *mtmp)
{
    const monst *there = level->monsters[u.ux][u.uy];
    const int odds = mtmp->mtame ? 10 : mtmp->mpeaceful ? 5 : 2;
    if ((!there || there->mburied) && !rn2(odds))
        rloc_to(mtmp, u.ux, u.uy, level);
    else
        mnexto(mtmp);
}

void link_onto_level(monst *mtmp)
{
    mtmp->nmon = level->monlist;
    level->monlist = mtmp;
    mtmp->dlevel = level;
    if (mtmp->isshk)
        set_residency(mtmp, false);
    const int segments = mtmp->wormno;
    mtmp->wormno = 0;
    if (mtmp->data == &mons[PM_LONG_WORM]) {
        mtmp->wormno = uint8_t(get_wormno(level));
        if (mtmp->wormno)
            initworm(mtmp, segments);
    }
    mtmp->mstrategy |= mstrat_arrived;
    // What it carries is now of this level, timers and lights with it.
    for (obj *o = mtmp->minvent; o; o = o->nobj)
        set_obj_level(level, o);
}

}  // namespace

void mon_arrive(monst *mtmp, bool with_you)
{
    link_onto_level(mtmp);
    if (mtmp == u.usteed)
        return;
    if (with_you) {
        arrive_with_hero(mtmp);
        return;
    }
    int w = 0;
    if (mtmp->mlstmv < moves - 1) {
        const int32_t n = int32_t(moves - 1 - mtmp->mlstmv);
        mon_catchup_elapsed_time(mtmp, n);
        mtmp->mlstmv = moves - 1;
        w = std::min(n, int32_t(8));
    }
    xchar x = mu_unknown_x, y = mu_unknown_y;
    bool at_square = arrival_square(mtmp, &x, &y);
    if (at_square && w > 0 && mtmp->xyloc != ARRIVE_EXACT_XY && mtmp->xyloc != ARRIVE_RANDOM)
        at_square = wandered_square(&x, &y, w);
    mtmp->mx = mu_unknown_x;
    mtmp->my = xchar(mtmp->xyflags);
    // The arrival square, or the nearest one that takes the monster; without one, the random
    // rule.
    bool placed = at_square;
    if (at_square)
        mnearto(mtmp, x, y, false);
    else
        placed = rloc(mtmp, true, level);
    mtmp->mux = mu_unknown_x;
    mtmp->muy = mu_unknown_y;
    if (!placed)
        vanish_on_arrival(mtmp, at_square ? x : mu_unknown_x, at_square ? y : mu_unknown_y);
}

void mon_catchup_elapsed_time(monst *mtmp, int32_t nmv)
{
    if (mtmp->deadmonster || nmv <= 0)
        return;
    const int32_t n = std::min(nmv, max_catchup);
    auto count_down = [n](uint8_t &timer) {
        if (timer)
            timer = n >= timer ? 1 : uint8_t(timer - n);
    };
    count_down(mtmp->mblinded);
    count_down(mtmp->mfrozen);
    count_down(mtmp->mfleetim);
    if (mtmp->mtrapped && rn2(n + 1) > 20)
        mtmp->mtrapped = 0;
    if (mtmp->mconf && rn2(n + 1) > 25)
        mtmp->mconf = 0;
    if (mtmp->mstun && rn2(n + 1) > 5)
        mtmp->mstun = 0;
    mtmp->meating = std::max(mtmp->meating - n, int32_t(0));
    mtmp->mspec_used = std::max(mtmp->mspec_used - n, int32_t(0));

    if (mtmp->mtame)
        grow_wilder(mtmp, n);
    if (mtmp->mleashed) {
        impossible("catching up for leashed monster?");
        m_unleash(mtmp, false);
    }
    const int32_t heal = (mtmp->data->mflags1 & FlRegen) ? n : n / 20;
    mtmp->mhp = std::min(mtmp->mhp + heal, mtmp->mhpmax);
}
