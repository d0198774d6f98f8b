// Burying objects under a square, unearthing them, and rotting them away.

#include "bury.h"

#include "display.h"
#include "engrave.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "leash.h"
#include "level.h"
#include "messages.h"
#include "monst_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "encumbrance.h"
#include "read.h"
#include "shk.h"
#include "terrain_query.h"
#include "timer.h"
#include "turnloop.h"
#include "weapon_mon.h"
#include "wield.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

namespace {

// Organic: any material up to wood.
bool organic(const obj *otmp) { return objects[otmp->otyp].oc_material <= MAT_WOODEN; }

// Whether a buried object rots, and when.
int32_t rot_delay(const obj *otmp, bool under_ice)
{
    // Organic things in the ground last 251 to 500 turns and potions under ice 1 to 250. Zero
    // means that no timer is started.
    if (!under_ice && organic(otmp))
        return rn2_on_rng(250, rng_main) + 251;
    if (under_ice && otmp->oclass == OCLASS_POTION)
        return rn2_on_rng(250, rng_main) + 1;
    return 0;
}

void redraw_if_here(struct level *lev, int x, int y)
{
    // Only the hero's current level is on the screen.
    if (lev == level)
        newsym(x, y);
}

void rot_in_inventory(obj *corpse)
{
    const bool wielded = corpse->owornmask & slot_bit(os_wep);
    if (flags.verbose)
        pline(msgc_statusend, "Your %s%s %s away%c", wielded ? "wielded " : "",
              corpse_xname(corpse, false), otense(corpse, "rot"), wielded ? '!' : '.');
    // This is read before the slots are emptied, as that clears the bits it tests. Losing
    // something from these slots interrupts the hero's action.
    const bool in_hand = corpse->owornmask & (slot_bit(os_wep) | slot_bit(os_swapwep) |
                                               slot_bit(os_quiver));
    if (corpse->owornmask & slot_bit(os_wep))
        uwepgone();
    if (corpse->owornmask & slot_bit(os_swapwep))
        uswapwepgone();
    if (corpse->owornmask & slot_bit(os_quiver))
        uqwepgone();
    if (in_hand)
        action_interrupted();
    rot_organic(corpse, 0);
    update_inventory();
}

void rot_on_floor(obj *corpse)
{
    // Position and level are copied because rot_organic frees the corpse before the redraw needs
    // them.
    const xchar x = corpse->ox, y = corpse->oy;
    struct level *lev = corpse->olev;
    monst *hider = lev->monsters[x][y];
    // A monster or hero hiding under objects comes out of hiding when the corpse goes.
    if (hider && !hider->mburied && hider->mundetected && (hider->data->mflags1 & FlConceal))
        hider->mundetected = 0;
    else if (lev == level && u.ux == x && u.uy == y && u.uundetected &&
             (hero_form()->mflags1 & FlConceal))
        u.uundetected = 0;
    rot_organic(corpse, 0);
    redraw_if_here(lev, x, y);
}

}  // namespace

obj *bury_an_obj(obj *otmp)
{
    if (otmp == u.utracked[tos_ball])
        unpunish();
    // The successor is read before the object leaves the square, and returned so that bury_objs
    // can go on walking the pile.
    obj *next = otmp->nexthere;
    // The chain and objects that resist stay where they are.
    if (otmp == u.utracked[tos_chain] || obj_resists(otmp, 0, 0))
        return next;
    if (otmp->otyp == LEASH && otmp->leashmon)
        o_unleash(otmp);
    if (otmp->lamplit && otmp->otyp != POT_OIL)
        end_burn(otmp, true);
    // The ice is looked up while the object still has its place on the square.
    const bool under_ice = is_ice(otmp->olev, otmp->ox, otmp->oy);
    obj_extract_self(otmp);
    // A rock simply becomes part of the ground and is freed, except under ice.
    if (otmp->otyp == ROCK && !under_ice) {
        obfree(otmp, nullptr);
        return next;
    }
    // Corpses get no timer here. Other objects that pass the resistance roll are buried without
    // one and do not rot.
    if (otmp->otyp != CORPSE) {
        const int32_t delay = rot_delay(otmp, under_ice);
        if (delay && !obj_resists(otmp, 5, 95))
            start_timer(otmp->olev, delay, TIMER_OBJECT, ROT_ORGANIC, otmp);
    }
    add_to_buried(otmp);
    return next;
}

void bury_objs(struct level *lev, int x, int y)
{
    for (obj *o = lev->objects[x][y]; o;)
        o = bury_an_obj(o);
    del_engr_at(lev, x, y);
    redraw_if_here(lev, x, y);
}

void unearth_objs(struct level *lev, int x, int y)
{
    for (obj *o = lev->buriedobjlist, *next; o; o = next) {
        next = o->nobj;
        // The buried list covers the whole level, so other squares are skipped.
        if (o->ox != x || o->oy != y)
            continue;
        obj_extract_self(o);
        // Without this the object would go on rotting after it is back on the surface.
        if (o->timed)
            stop_timer(lev, ROT_ORGANIC, o);
        place_object(o, lev, x, y);
        stackobj(o);
    }
    del_engr_at(lev, x, y);
    redraw_if_here(lev, x, y);
}

void rot_organic(void *arg, int32_t)
{
    auto *otmp = static_cast<obj *>(arg);
    // Contents are buried before the container is freed. They take over its coordinates first,
    // since bury_an_obj uses them to look for ice.
    for (obj *content = otmp->cobj, *next; content; content = next) {
        next = content->nobj;
        content->ox = otmp->ox;
        content->oy = otmp->oy;
        bury_an_obj(content);
        // What will not go underground stays on the square rather than rotting with its box.
        if (content->where == OBJ_CONTAINED && otmp->olev) {
            obj_extract_self(content);
            place_object(content, otmp->olev, otmp->ox, otmp->oy);
        }
    }
    obj_extract_self(otmp);
    obfree(otmp, nullptr);
}

void rot_corpse(void *arg, int32_t)
{
    auto *corpse = static_cast<obj *>(arg);
    // Only corpses on the floor or carried by the hero need messages or a redraw. A monster's
    // wielded corpse is unwielded first, so that the monster does not keep a freed weapon.
    switch (corpse->where) {
    case OBJ_FLOOR:
        rot_on_floor(corpse);
        break;
    case OBJ_INVENT:
        rot_in_inventory(corpse);
        break;
    case OBJ_MINVENT:
        if (corpse->owornmask & slot_bit(os_wep))
            setmnotwielded(corpse->ocarry, corpse);
        rot_organic(corpse, 0);
        break;
    default:
        rot_organic(corpse, 0);
        break;
    }
}
