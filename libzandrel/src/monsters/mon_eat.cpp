// Monsters that eat what lies on their square: metallivores eat metal, the gelatinous cube
// eats organic things and engulfs the rest.

#include "mon_eat.h"

#include "artifact.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "makemon.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_cham.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react_internal.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "read.h"
#include "revive.h"
#include "steal_inv.h"
#include "zap.h"

namespace {

// Organic materials are those below bone.
constexpr unsigned first_inorganic = MAT_BONE;

// What a special corpse does to its eater once it is gone.
struct corpse_effect {
    // These flags are read from a corpse while it still exists and acted on after it is deleted.
    // At most one is acted on, even when several are set.
    bool poly = false, grow = false, heal = false;
};

bool is_corpse_of(const obj *o, int pm) { return o->otyp == CORPSE && o->corpsenm == pm; }

bool is_rider_corpse(const obj *o)
{
    return is_corpse_of(o, PM_DEATH) || is_corpse_of(o, PM_PESTILENCE) ||
           is_corpse_of(o, PM_FAMINE);
}

bool indigestible(const obj *o)
{
    // Both eaters ask this: a metallivore passes over such an item, and the cube neither eats nor
    // engulfs it.
    return o->otyp == RIN_SLOW_DIGESTION || o->otyp == AMULET_OF_STRANGULATION;
}

bool is_ball_or_chain(const obj *o)
{
    return o == u.utracked[tos_ball] || o == u.utracked[tos_chain];
}

corpse_effect effect_of(const obj *o)
{
    corpse_effect e;
    // Anything but a corpse gives no effect, nor does a corpse whose species index lies outside
    // 0..num_species-1. The range test also keeps such an index away from pm_to_cham().
    if (o->otyp != CORPSE || o->corpsenm < 0 || o->corpsenm >= num_species)
        return e;
    e.poly = pm_to_cham(o->corpsenm) != 0;
    e.grow = o->corpsenm == PM_WRAITH;
    e.heal = o->corpsenm == PM_NURSE;
    return e;
}

void merge_effect(corpse_effect &into, const corpse_effect &e)
{
    // Flags are only switched on here, so different corpses of one meal add up and two of the same
    // kind count once.
    into.poly |= e.poly;
    into.grow |= e.grow;
    into.heal |= e.heal;
}

// Applies the eaten corpses' effects; false when the eater died of them.
bool apply_effect(monst *mtmp, const corpse_effect &e)
{
    // The first flag set wins: a meal with both a shape-changer's and a wraith's corpse changes
    // the form and gives no growth. Death is reported only through grow_up() returning null.
    if (e.poly)
        newcham(mtmp, nullptr, false, false);
    else if (e.grow)
        return grow_up(mtmp, nullptr) != nullptr;
    else if (e.heal)
        mtmp->mhp = mtmp->mhpmax;
    return true;
}

void heal_by(monst *mtmp, const obj *o)
{
    // Only the object's own type counts, not what it holds. Nutrition 50 eaten at 30 of 60 hit
    // points gives 80, cut back to 60.
    mtmp->mhp += objects[o->otyp].oc_nutrition;
    if (mtmp->mhp > mtmp->mhpmax)
        mtmp->mhp = mtmp->mhpmax;
}

// The object is gone into the monster; a punishment ball or chain ends the punishment.
void consume(obj *o)
{
    // The chain must not reach delobj(), since unpunish() has already freed it. The ball outlives
    // unpunish() and still has to be deleted below.
    if (o == u.utracked[tos_chain]) {
        unpunish();  // frees the chain
        return;
    }
    if (o == u.utracked[tos_ball])
        unpunish();
    delobj(o);
}

bool metal_for(const monst *mtmp, const obj *o)
{
    const unsigned mat = objects[o->otyp].oc_material;
    if (mtmp->data == &mons[PM_RUST_MONSTER])
        return mat == MAT_IRON;
    // The range test relies on the order of the material constants: what lies from iron to mithril
    // counts as metal.
    return mat >= MAT_IRON && mat <= MAT_MITHRIL;
}

// The rust monster finds the object rustproof and spits it out.
void spit_out(monst *mtmp, obj *o)
{
    const bool seen = hero_sees_mon(mtmp);
    if (seen)
        pline(msgc_monneutral, "%s eats %s!", Monnam(mtmp), distant_name(o, full_name));
    // The object stays on the square. With its proofing gone it no longer takes the spit-out path
    // in meatmetal(), so a later call can eat it.
    o->oerodeproof = 0;
    mtmp->mstun = 1;
    if (seen)
        pline(msgc_monneutral, "%s spits %s out in disgust!", Monnam(mtmp),
              distant_name(o, full_name));
}

// A Rider's corpse is too much for the cube: it dies and the Rider rises.
int choke_on_rider(monst *mtmp, obj *o)
{
    if (hero_sees_mon(mtmp)) {
        pline(msgc_monneutral, "%s attempts to engulf %s.", Monnam(mtmp), distant_name(o, full_name));
        pline(msgc_monneutral, "%s dies!", Monnam(mtmp));
    } else {
        You_hear(msgc_monneutral, "a slurping sound abruptly stop.");
        if (mtmp->mtame)
            pline(msgc_petfatal, "You have a queasy feeling for a moment, then it passes.");
    }
    mondied(mtmp);
    // A cube saved from death returns 1 and the corpse stays a corpse; the Rider is revived only
    // once the cube is really dead.
    if (!mtmp->deadmonster)
        return 1;
    revive_corpse(o);
    return 2;
}

// The cube digests an organic object; its contents stay inside the cube.
void digest(monst *mtmp, obj *o)
{
    if (hero_sees_mon(mtmp))
        pline(msgc_itemloss, "%s eats %s!", Monnam(mtmp), distant_name(o, full_name));
    else
        You_hear(msgc_itemloss, "a slurping sound.");
    heal_by(mtmp, o);
    const bool from_ice_box = o->otyp == ICE_BOX;
    // The contents must be out before consume() deletes the container. Each pass takes the head of
    // the chain, and the loop ends because obj_extract_self() unlinks it. A corpse leaving an ice
    // box needs its timeout started here.
    while (obj *inside = o->cobj) {
        obj_extract_self(inside);
        if (from_ice_box && inside->otyp == CORPSE)
            start_corpse_timeout(inside);
        mpickobj(mtmp, inside);
    }
    consume(o);
}

struct engulfed {
    int count = 0;
    // A copy of the name, taken before the object goes into the cube, so the report does not
    // depend on the object afterwards.
    char first[128] = "";
};

void report_engulfed(const monst *mtmp, const engulfed &e)
{
    if (!e.count)
        return;
    if (hero_sees_mon(mtmp)) {
        if (e.count == 1)
            pline(msgc_itemloss, "%s engulfs %s.", Monnam(mtmp), e.first);
        else
            pline(msgc_itemloss, "%s engulfs several objects.", Monnam(mtmp));
    } else {
        You_hear(msgc_itemloss, "%s slurping sound%s.", e.count == 1 ? "a" : "several",
                 e.count == 1 ? "" : "s");
    }
}

// Petrifying corpses (without resistance) and the two harmful rings and amulets stay put.
bool cube_leaves(monst *mtmp, const obj *o)
{
    const bool petrifying = is_corpse_of(o, PM_COCKATRICE) || is_corpse_of(o, PM_CHICKATRICE);
    return indigestible(o) || (petrifying && !m_has_property(mtmp, STONE_RES, any_reason, false));
}

bool edible_for_cube(monst *mtmp, obj *o)
{
    // The last two checks are made only for organic objects. An object that fails here is not
    // simply left lying: meatobj() then tries to engulf it.
    return objects[o->otyp].oc_material < first_inorganic && !obj_resists(o, 5, 95) &&
           touch_artifact(o, mtmp);
}

}  // namespace

int meatmetal(monst *mtmp)
{
    if (mtmp->mtame || !(mtmp->data->mflags1 & FlMetallivore))
        return 0;
    // One call deals with at most one object: each path that deletes or changes one returns, so
    // o->nexthere is read only from an object that was passed over.
    for (obj *o = mtmp->dlevel->objects[mtmp->mx][mtmp->my]; o; o = o->nexthere) {
        if (!metal_for(mtmp, o) || obj_resists(o, 5, 95) || !touch_artifact(o, mtmp) ||
            indigestible(o))
            continue;
        if (mtmp->data == &mons[PM_RUST_MONSTER] && o->oerodeproof) {
            spit_out(mtmp, o);
            return 1;
        }
        if (hero_sees_mon(mtmp))
            pline(msgc_monneutral, "%s eats %s!", Monnam(mtmp), distant_name(o, full_name));
        else
            You_hear(msgc_monneutral, "a crunching sound.");
        // A weight of 30 gives 30 / 2 + 1 = 16; the 1 keeps the value above zero for the lightest
        // objects.
        mtmp->meating = int32_t(o->owt / 2 + 1);
        heal_by(mtmp, o);
        // The effect is read before consume() deletes the object, and applied afterwards because
        // it can change or kill the eater.
        const corpse_effect e = effect_of(o);
        consume(o);
        return apply_effect(mtmp, e) ? 1 : 2;
    }
    return 0;
}

int meatobj(monst *mtmp)
{
    if (mtmp->mtame || mtmp->data != &mons[PM_GELATINOUS_CUBE])
        return 0;
    int eaten = 0;
    engulfed swallowed;
    corpse_effect effects;
    obj *next = nullptr;
    for (obj *o = mtmp->dlevel->objects[mtmp->mx][mtmp->my]; o; o = next) {
        // The successor is saved first, because digesting deletes the object and engulfing moves
        // it to another chain.
        next = o->nexthere;
        if (is_rider_corpse(o))
            return choke_on_rider(mtmp, o);
        if (cube_leaves(mtmp, o))
            continue;
        if (edible_for_cube(mtmp, o)) {
            // Effects are gathered and applied after the loop, so a change of form cannot come in
            // the middle of the pile.
            merge_effect(effects, effect_of(o));
            digest(mtmp, o);
            eaten++;
        } else if (o->oclass != OCLASS_LARGE_STONE && !is_ball_or_chain(o)) {
            if (!swallowed.count++)
                snprintf(swallowed.first, sizeof swallowed.first, "%s", distant_name(o, full_name));
            obj_extract_self(o);
            mpickobj(mtmp, o);
        }
    }
    // Reported before the effects, while the eater still has the form in which it swallowed the
    // objects.
    report_engulfed(mtmp, swallowed);
    if (!apply_effect(mtmp, effects))
        return 2;
    return eaten || swallowed.count ? 1 : 0;
}
