// A monster standing in water, on a puddle or in lava: gremlins multiply, iron golems rust,
// long worms burn on water, the unprotected drown or burn up, and sea monsters out of water
// weaken.

#include "mon_liquid.h"

#include "erosion.h"
#include "fountain.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react_internal.h"
#include "monmove.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "teleport.h"
#include "terrain.h"
#include "terrain_query.h"
#include "vision.h"
#include "worn.h"

#include <algorithm>

namespace {

// The value go_on has two uses. From one of the first three steps it means that the step did not
// settle the matter and the next one is tried. From burn_in_lava() or drown() it means that the
// monster was saved and moved, so minliquid() looks at its new square.
enum liquid_result { still_here, died, go_on };

struct liquid_square {
    bool in_pool, in_lava, on_puddle, on_fountain;
};

bool is_long_worm_kind(const permonst *pm)
{
    return pm == &mons[PM_BABY_LONG_WORM] || pm == &mons[PM_LONG_WORM] ||
           pm == &mons[PM_LONG_WORM_TAIL];
}

bool hero_aloft()
{
    return u_have_property(FLYING, any_reason, false) ||
           u_have_property(LEVITATION, any_reason, false);
}

liquid_square liquids_under(const monst *mtmp)
{
    struct level *lev = mtmp->dlevel;
    const int x = mtmp->mx, y = mtmp->my;
    // The square is read once per look and handed to the steps. Only pool, lava and puddle are
    // cleared for an untouched monster; the fountain stays as read.
    liquid_square sq{is_pool(lev, x, y), is_lava(lev, x, y), is_puddle(lev, x, y),
                     lev->locations[x][y].typ == FOUNTAIN};
    // Flyers and floating eyes never touch the liquid; nor does the steed of a hero aloft.
    const bool untouched = (mtmp->data->mflags1 & FlFly) || mtmp->data->mlet == McEye ||
                           (mtmp == u.usteed && hero_aloft());
    if (untouched)
        sq.in_pool = sq.in_lava = sq.on_puddle = false;
    return sq;
}

liquid_result gremlin_in_water(monst *mtmp, const liquid_square &sq)
{
    // Peaceful gremlins are passed over unless they are pets.
    if (mtmp->data != &mons[PM_GREMLIN] || !(sq.in_pool || sq.on_puddle || sq.on_fountain) ||
        (mtmp->mpeaceful && !mtmp->mtame))
        return go_on;
    if (rn2(3)) {
        // The fountain may dry up only when a new gremlin really came of it.
        if (split_mon(mtmp, nullptr) && sq.on_fountain)
            dryup(mtmp->mx, mtmp->my, false);
        if (sq.in_pool)
            water_damage_chain(mtmp->minvent, false);
    }
    // Returned even when the gremlin did not multiply, so a gremlin in a pool never gets as far as
    // drown().
    return still_here;
}

liquid_result iron_golem_rusts(monst *mtmp, const liquid_square &sq)
{
    // A puddle rusts the golem at every look, a pool only in 1 case of 5.
    if (mtmp->data != &mons[PM_IRON_GOLEM] || !((sq.in_pool && !rn2(5)) || sq.on_puddle))
        return go_on;
    // Gives 2 to 12.
    const int dam = 2 + rn2(6) + rn2(6);
    if (cansee(mtmp->mx, mtmp->my))
        pline(msgc_monneutral, "%s rusts.", Monnam(mtmp));
    mtmp->mhp -= dam;
    // The maximum drops by the full damage, but only if something is left of it: 80 with damage 7
    // becomes 73, while 7 with damage 7 stays 7.
    if (mtmp->mhpmax > dam)
        mtmp->mhpmax -= dam;
    if (mtmp->mhp <= 0) {
        // Sight and tameness are read before mondead(), because the farewell message needs them as
        // they were before the death.
        const bool spotted = hero_spots_mon(mtmp);
        if (spotted)
            pline(msgc_monneutral, "%s falls to pieces.", Monnam(mtmp));
        const bool pet = mtmp->mtame;
        mondead(mtmp);
        if (mtmp->deadmonster) {
            if (pet && !spotted)
                pline(msgc_petfatal, "May %s rust in peace.", mon_nam(mtmp));
            return died;
        }
        return still_here;
    }
    // A puddle reaches only the boots, a pool everything the golem carries.
    if (sq.on_puddle)
        water_damage(which_armor(mtmp, os_armf), nullptr, true);
    else
        water_damage_chain(mtmp->minvent, false);
    return still_here;
}

liquid_result worm_on_puddle(monst *mtmp, const liquid_square &sq)
{
    if (!is_long_worm_kind(mtmp->data) || !sq.on_puddle)
        return go_on;
    const int dam = 3 + rn2(12) + rn2(12) + rn2(12);
    if (cansee(mtmp->mx, mtmp->my))
        pline(mtmp->mtame ? msgc_petcombatbad : msgc_monneutral, "The water burns %s flesh!",
              s_suffix(mon_nam(mtmp)));
    mtmp->mhp -= dam;
    // The damage is 3 to 36, and the maximum loses half of it, rounded up: damage 15 takes 8 off.
    if (mtmp->mhpmax > dam)
        mtmp->mhpmax -= (dam + 1) / 2;
    if (mtmp->mhp > 0)
        return still_here;
    if (hero_spots_mon(mtmp))
        pline(msgc_monneutral, "%s dies.", Monnam(mtmp));
    mondead(mtmp);
    return mtmp->deadmonster ? died : still_here;
}

bool lava_proof(const permonst *pm)
{
    return (pm->mflags1 & FlCling) || pm == &mons[PM_SALAMANDER] ||
           pm == &mons[PM_FIRE_ELEMENTAL];
}

liquid_result burn_in_lava(monst *mtmp)
{
    if (lava_proof(mtmp->data))
        return still_here;
    if (m_has_property(mtmp, FIRE_RES, any_reason, false)) {
        // Fire resistance only slows the end: each look in lava costs 1 hit point, and the
        // monster's belongings are exposed to the fire as well. At 0 it dies like the others.
        if (--mtmp->mhp > 0) {
            if (cansee(mtmp->mx, mtmp->my))
                pline(msgc_monneutral, "%s burns slightly.", Monnam(mtmp));
            fire_damage(mtmp->minvent, false, false, mtmp->mx, mtmp->my);
            return still_here;
        }
        if (cansee(mtmp->mx, mtmp->my))
            pline(msgc_monneutral, "%s surrenders to the fire.", Monnam(mtmp));
    } else if (cansee(mtmp->mx, mtmp->my)) {
        pline(msgc_monneutral, "%s %s.", Monnam(mtmp),
              mtmp->data == &mons[PM_WATER_ELEMENTAL] ? "boils away" : "burns to a crisp");
    }
    mondead(mtmp);
    if (mtmp->deadmonster)
        return died;
    // Saved from death: out of the lava, and looked at again where it lands.
    fire_damage(mtmp->minvent, false, false, mtmp->mx, mtmp->my);
    rloc(mtmp, false, mtmp->dlevel);
    return go_on;
}

liquid_result drown(monst *mtmp)
{
    const permonst *pm = mtmp->data;
    // Any one of these abilities is enough to stay in the water unharmed.
    if (pm->mflags1 & (FlSwim | FlCling | FlAmphibious | FlBreathless))
        return still_here;
    if (cansee(mtmp->mx, mtmp->my))
        pline(msgc_monneutral, "%s drowns.", Monnam(mtmp));
    if (u.uswallow && u.ustuck == mtmp)
        pline(msgc_consequence, "%s sinks as water rushes in and flushes you out.",
              Monnam(mtmp));
    mondead(mtmp);
    // A monster that was saved is moved away, and go_on has the new square checked, which may be
    // liquid again.
    if (mtmp->deadmonster)
        return died;
    rloc(mtmp, false, mtmp->dlevel);
    water_damage_chain(mtmp->minvent, false);
    return go_on;
}

void sea_monster_ashore(monst *mtmp, const liquid_square &sq)
{
    const bool water_plane = on_level(&mtmp->dlevel->z, &gamestate.topology.d_water_level);
    if (mtmp->data->mlet != McEel || sq.in_pool || water_plane || sq.on_puddle)
        return;
    // Being ashore weakens a sea monster down to 1 hit point but does not kill it.
    if (mtmp->mhp > 1)
        mtmp->mhp--;
    monflee(mtmp, 2, false, false);
}

// One look at the monster's square; go_on when it was moved and must be looked at again.
liquid_result check_square(monst *mtmp)
{
    const liquid_square sq = liquids_under(mtmp);
    // These steps come before lava and drowning, and the first that returns anything but go_on
    // ends the look.
    for (auto step : {gremlin_in_water, iron_golem_rusts, worm_on_puddle}) {
        const liquid_result r = step(mtmp, sq);
        if (r != go_on)
            return r;
    }
    if (sq.in_lava)
        return burn_in_lava(mtmp);
    if (sq.in_pool)
        return drown(mtmp);
    sea_monster_ashore(mtmp, sq);
    return still_here;
}

}  // namespace

int minliquid(monst *mtmp)
{
    liquid_result r;
    // Repeats only after a rescue that moved the monster, until a look ends in death or with the
    // monster staying put.
    do
        r = check_square(mtmp);
    while (r == go_on);
    return r == died ? 1 : 0;
}
