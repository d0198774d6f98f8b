// Monster records and the monster schedule: allocation, the action-step rule, the walk over
// the current level's monsters, the once-per-turn upkeep and the freeing of dead records.
// What a monster does with its step is the monster turn's (dochugw).

#include "mon.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "checkpoint.h"
#include "dungeon.h"
#include "gamestate.h"
#include "golevel.h"
#include "level_types.h"
#include "light.h"
#include "makemon.h"
#include "messages.h"
#include "mhitm.h"
#include "mon_cham.h"
#include "mon_liquid.h"
#include "monmove.h"
#include "monst_types.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "save.h"
#include "terrain.h"
#include "vault.h"
#include "vision.h"
#include "were.h"

namespace {

constexpr int steps_per_cycle = 12;

bool on_map(int x, int y) { return x >= 0 && x < map_cols && y >= 0 && y < map_rows; }

int dist2(int x1, int y1, int x2, int y2)
{
    int dx = x1 - x2, dy = y1 - y2;
    return dx * dx + dy * dy;
}

// Mathematical remainder in 0 .. 11 of a 64-bit value.
int64_t mod12(int64_t v) { return ((v % steps_per_cycle) + steps_per_cycle) % steps_per_cycle; }

void recalc_vision_if_pending()
{
    if (turnstate.vision_full_recalc)
        vision_recalc(0);
}

// The senses by which the hero would notice a hider going back into hiding.
constexpr unsigned hider_noticing_senses = 0x3e8;

// A hostile hider out of the hero's sight may hide again (1 in 3); true when that used its
// action.
bool rehide(monst *mon)
{
    if (mon->mpeaceful || mon->mcan || mon->m_ap_type)
        return false;
    if (on_map(mon->mx, mon->my) && cansee(mon->mx, mon->my))
        return false;
    if (rn2_on_rng(3, rng_main) != 0 || mon == u.ustuck)
        return false;
    if ((msensem(&youmonst, mon) & hider_noticing_senses) &&
        dist2(mon->mx, mon->my, u.ux, u.uy) <= 2)
        return false;
    if (mon->data->mlet == McMimic) {
        set_mimic_sym(mon, level, rng_main);
        return true;
    }
    if (on_map(mon->mx, mon->my) && level->locations[mon->mx][mon->my].typ == ROOM) {
        mon->mundetected = 1;
        return true;
    }
    return false;
}

// The hider rules of a step; true when the hider spent the step on them.
bool hider_step(monst *mon)
{
    if (!(mon->data->mflags1 & FlHide))
        return false;
    if (mon->mpeaceful && !mon->m_ap_type)
        mon->mundetected = 0;
    if (rehide(mon))
        return true;
    return mon->m_ap_type == 1 || mon->m_ap_type == 2 || mon->mundetected;
}

// Under the hero's conflict a monster in view may fight a neighbour instead.
bool conflict_step(monst *mon)
{
    if (!u_have_property(CONFLICT, any_reason, false) ||
        u_have_property(STORMPRONE, any_reason, false))
        return false;
    if (!mon->mcansee || mon->iswiz || !on_map(mon->mx, mon->my) || !couldsee(mon->mx, mon->my))
        return false;
    return dist2(mon->mx, mon->my, u.ux, u.uy) <= 144 && fightm(mon) != 0;
}

// One creature's step; true when it acted (or died trying).
bool monster_step(monst *mon)
{
    // A creature parked off the map (a vault guard between visits) touches no square:
    // only a guard's own movement runs, and its "off-level" answer means it stays.
    if (!on_map(mon->mx, mon->my)) {
        if (!mon->isgd)
            return false;
        gd_move(mon);
        return true;
    }
    recalc_vision_if_pending();
    if (minliquid(mon))
        return true;
    if (hider_step(mon))
        return true;
    if (conflict_step(mon))
        return true;
    dochugw(mon);
    return true;
}

// The depth that decides a shape-changer's odds: the elemental planes count as the sanctum.
int shapechange_depth()
{
    if (In_endgame(&level->z))
        return depth(&gamestate.topology.d_sanctum_level);
    return depth(&level->z);
}

void maybe_change_shape(monst *mon)
{
    int k;
    if (mon->data->mflags2 & FlWere) {
        k = flags.moonphase == 4 ? 4 : 10;
    } else {
        int gap = shapechange_depth() / 2 - mon->data->difficulty;
        k = 15 - (gap < 0 ? -gap : gap);
        if (k < 1)
            k = 1;
    }
    if (rn2_on_rng(k, rng_main) == 0)
        newcham(mon, nullptr, false, false);
}

// Counts down the creature's blindness, paralysis and fleeing; each ends at 0.
void count_down_timers(monst *mon)
{
    if (mon->mblinded && !--mon->mblinded)
        mon->mcansee = 1;
    if (mon->mfrozen && !--mon->mfrozen)
        mon->mcanmove = 1;
    if (mon->mfleetim && !--mon->mfleetim)
        mon->mflee = 0;
}

}  // namespace

monst *nmtmp;

monst *newmonst(int extyp, int namelen)
{
    const int16_t extension = mon_extension_size(extyp);
    auto *mon = static_cast<monst *>(
        std::calloc(1, sizeof(monst) + size_t(extension) + size_t(namelen)));
    if (!mon)
        throw std::bad_alloc();
    mon->mxtyp = uint8_t(extyp);
    mon->mxlth = extension;
    mon->mnamelth = uint8_t(namelen);
    mon->m_id = 1;
    mon->mux = mu_unknown_x;
    mon->muy = mu_unknown_y;
    return mon;
}

void dealloc_monst(monst *mon) { std::free(mon); }

bool monster_gone(const monst *mon) { return mon->deadmonster || mon->mhp <= 0; }

int mcalcmove(monst *mon)
{
    if (mon == &youmonst)
        return u.moveamt;
    int m = mon->data->mmove;
    if (mon->mslowed > 0) {
        mon->mslowed--;
        m = (2 * m + 1) / 3;
    }
    if (mon->mspeed == 1)
        m = (2 * m + 1) / 3;
    else if (mon->mspeed == 2)
        m = (4 * m + 2) / 3;
    if (mon->mnitro) {
        mon->mnitro = 0;
        m += mon->mspeed == 1 ? 12 : 24;
    }
    if (mon == u.usteed && u.ugallop)
        m = 3 * m / 2;
    return m;
}

bool can_act_this_turn(monst *mon)
{
    if (youmonst.moveoffset >= steps_per_cycle)
        return mon == &youmonst && flags.actions == 0;
    const int64_t s = mcalcmove(mon);
    const int64_t r = mod12(int64_t(moves) * s + mon->moveoffset);
    const int64_t n = (s + mod12(r - s % steps_per_cycle)) / steps_per_cycle;
    return n > flags.actions;
}

void adjust_move_offset(monst *mon, int oldspeed, int newspeed)
{
    if (mon->moveoffset >= steps_per_cycle)
        return;
    const int d = newspeed - oldspeed;
    const int inc = d >= 0 ? d % steps_per_cycle : steps_per_cycle - (-d) % steps_per_cycle;
    mon->moveoffset = int16_t(mod12(mon->moveoffset - mod12(int64_t(moves) * inc)));
}

bool movemon()
{
    bool somebody_acted = false;
    const struct level *start = level;
    for (monst *mon = level->monlist; mon; mon = nmtmp) {
        nmtmp = mon->nmon;
        if (mon->deadmonster || !can_act_this_turn(mon))
            continue;
        if (monster_step(mon))
            somebody_acted = true;
    }
    nmtmp = nullptr;
    if (any_light_source())
        turnstate.vision_full_recalc = true;
    dmonsfree(level);
    deferred_goto();
    return level == start && somebody_acted;
}

void mcalcdistress()
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster)
            continue;
        if (mon->data->mmove == 0 && on_map(mon->mx, mon->my)) {
            recalc_vision_if_pending();
            if (minliquid(mon))
                continue;
        }
        mon_regen(mon, false);
        if (mon->cham)
            maybe_change_shape(mon);
        were_change(mon);
        count_down_timers(mon);
    }
}

void dmonsfree(struct level *lev)
{
    int removed = 0;
    for (monst **link = &lev->monlist; *link;) {
        monst *mon = *link;
        if (!mon->deadmonster) {
            link = &mon->nmon;
            continue;
        }
        *link = mon->nmon;
        free_objchn(mon->minvent);
        dealloc_monst(mon);
        removed++;
    }
    if (removed != lev->flags.purge_monsters)
        impossible("dmonsfree: %d removed doesn't match %d pending", removed,
                   int(lev->flags.purge_monsters));
    lev->flags.purge_monsters = 0;
}

bool monnear(const monst *mon, int x, int y)
{
    const int distance = dist2(mon->mx, mon->my, x, y);
    if (distance == 2 && mon->data == &mons[PM_GRID_BUG])
        return false;
    return distance < 3;
}

bool get_mon_location(const monst *mon, xchar *x, xchar *y)
{
    if (mon == &youmonst) {
        *x = u.ux;
        *y = u.uy;
        return true;
    }
    if (mon->mx >= map_cols || mon->mburied)
        return false;
    *x = mon->mx;
    *y = mon->my;
    return true;
}
