// Corpses and statues of a species: the monster copy a corpse carries, the rot and revive
// timers (all drawn on the main stream) and their slowing on ice.

#include "mkobj_init.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "do_name.h"
#include "gamestate.h"
#include "level_types.h"
#include "mkobj.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "terrain.h"
#include "timer.h"

namespace {

// Keeps a corpse's species, age and timer in step with each other. start_corpse_timeout chooses
// between a rot and a revive timer, and set_corpse_species runs it again when a change of species
// affects that choice. ice_check rescales both the age and the turns left when a corpse comes onto
// or off ice, and peek_at_iced_corpse_age undoes the age scaling for readers. Corpses reuse the
// recharged and oeroded2 fields as marks, so writing either one elsewhere alters this timing.
constexpr int32_t rot_age = 250;
constexpr int max_rider_delay = 500;
constexpr int max_troll_revive_delay = 50;

// An object made off any level keeps its timers on the hero's.
struct level *timer_level(const obj *o) { return o->olev ? o->olev : level; }

bool is_rider(int mndx) { return mndx == PM_DEATH || mndx == PM_FAMINE || mndx == PM_PESTILENCE; }

bool never_rots(int mndx) { return mndx == PM_LIZARD || mndx == PM_LICHEN; }

// A change between two species that both fail this test leaves the running timer alone. The range
// check comes first because mons is indexed by mndx.
bool timers_depend_on(int mndx)
{
    return mndx >= 0 && mndx < num_species &&
           (never_rots(mndx) || is_rider(mndx) || mons[mndx].mlet == McTroll);
}

// Stops the corpse's rot or revive timer; the turns it had left (0: it had none).
int64_t stop_corpse_timer(obj *corpse, int *func)
{
    for (int f : {ROT_CORPSE, REVIVE_MON}) {
        *func = f;
        // Overdue timers report 1 turn, since 0 is reserved for having no timer.
        if (int32_t due = stop_timer(timer_level(corpse), f, corpse))
            return std::max<int64_t>(int64_t(due) - moves, 1);
    }
    return 0;
}

void restart_corpse_timer(obj *corpse, int func, int64_t when)
{
    int32_t turns = int32_t(std::clamp<int64_t>(when, 0, INT32_MAX));
    start_timer(timer_level(corpse), turns, TIMER_OBJECT, func, corpse);
}

void ice_check(struct level *lev, obj *o, int x, int y)
{
    if (o->otyp != CORPSE || !o->timed)
        return;
    bool on_ice = lev->locations[x][y].typ == ICE &&
                  (o->where == OBJ_FLOOR || o->where == OBJ_BURIED);
    bool marked = o->recharged != 0;  // a corpse's recharged bit is its on-ice mark
    // The mark makes repeated calls harmless: a corpse is rescaled only when it crosses between
    // ice and other ground.
    if (on_ice == marked)
        return;
    int func;
    int64_t left = stop_corpse_timer(o, &func);
    if (!left)
        return;
    // Time on ice counts half. A corpse 40 turns old with 100 left becomes 80 old with 200 left;
    // after 60 turns on ice it stands at 140 and 140, and leaving halves both to 70, a cost of 30
    // turns.
    int64_t elapsed = int64_t(moves) - o->age;
    if (on_ice) {
        o->age = int32_t(std::clamp<int64_t>(int64_t(moves) - 2 * elapsed, INT32_MIN, INT32_MAX));
        o->recharged = 1;
        restart_corpse_timer(o, func, left * 2);
    } else {
        o->age = int32_t(o->age + elapsed / 2);
        o->recharged = 0;
        restart_corpse_timer(o, func, left / 2);
    }
}

}  // namespace

obj *attach_monster_copy(obj *o, struct monst *mtmp)
{
    // The monster's extra data and name lie directly behind the struct, so they are copied along
    // with it.
    size_t bytes = sizeof(struct monst) + size_t(mtmp->mxlth) + mtmp->mnamelth;
    std::vector<unsigned char> copy(bytes);
    std::memcpy(copy.data(), mtmp, bytes);
    auto *stored = reinterpret_cast<struct monst *>(copy.data());
    // These pointers belong to the live monster and must not survive in the copy; orig_mnum keeps
    // the species as a number in place of data.
    stored->nmon = nullptr;
    stored->minvent = nullptr;
    stored->mw = nullptr;
    stored->orig_mnum = int16_t(mtmp->data ? monsndx(mtmp->data) : int(NON_PM));
    stored->data = nullptr;
    stored->deadmonster = 0;
    o = realloc_obj(o, int(bytes), copy.data(), o->onamelth, obj_name(o));
    o->oattached = ATTACHED_MONSTER;
    return o;
}

void set_corpse_species(obj *o, int mndx)
{
    int old = o->corpsenm;
    o->corpsenm = mndx;
    o->owt = uint32_t(weight(o));
    if (o->otyp != CORPSE || !(timers_depend_on(old) || timers_depend_on(mndx)))
        return;
    obj_stop_timers(o);
    if (!never_rots(mndx))
        start_corpse_timeout(o);
}

void start_corpse_timeout(obj *body)
{
    if (never_rots(body->corpsenm))
        return;
    const int32_t a = in_mklev ? 25 : 10;
    int64_t age = int64_t(moves) - body->age;
    // For a fresh corpse with a = 10 and m = 2000, e is 20 or 5, so the corpse rots after 260 or
    // 245 turns. Near age 250 the result can be negative, which restart_corpse_timer raises to 0.
    int64_t base = age > rot_age ? a : rot_age - age;
    int64_t r = rn2(1000) + 1000;
    int64_t m = rat_rne(1, 4, rng_main) * r;
    int64_t e = rn2(2) ? m * a / 1000 : a * 1000 / m;

    int func = ROT_CORPSE;
    int64_t when = base + e - a;
    if (is_rider(body->corpsenm)) {
        func = REVIVE_MON;
        // Each further turn is added with chance 2 in 3, up to the cap.
        when = 12;
        while (when < max_rider_delay && rn2(3))
            when++;
    } else if (body->corpsenm >= 0 && mons[body->corpsenm].mlet == McTroll && !body->oeroded2) {
        // Each turn from 2 to 50 has a 1 in 37 chance of being the revival; if all 49 fail, about
        // 26 percent of the time, the rot timer stands.
        for (int t = 2; t <= max_troll_revive_delay; t++)
            if (rn2(37) == 0) {
                func = REVIVE_MON;
                when = t;
                break;
            }
    }
    // The mark lasts for one call, so a later restart rolls for revival again.
    body->oeroded2 = 0;  // a corpse's oeroded2 is its no-revive mark
    restart_corpse_timer(body, func, when);
}

void obj_ice_effects(struct level *lev, int x, int y, bool do_buried)
{
    for (obj *o = lev->objects[x][y]; o; o = o->nexthere)
        ice_check(lev, o, x, y);
    if (!do_buried)
        return;
    // Buried objects share one list for the whole level, hence the coordinate test.
    for (obj *o = lev->buriedobjlist; o; o = o->nobj)
        if (o->ox == x && o->oy == y)
            ice_check(lev, o, x, y);
}

int32_t peek_at_iced_corpse_age(const obj *corpse)
{
    if (corpse->otyp != CORPSE || !corpse->recharged)
        return corpse->age;
    return int32_t(corpse->age + (int64_t(moves) - corpse->age) / 2);
}
