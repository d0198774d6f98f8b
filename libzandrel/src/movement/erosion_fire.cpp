// Fire on objects: the blow of a flame on worn armour, and fire over a chain or a pile,
// which burns containers, scrolls and books, boils potions and scorches the rest.

#include "erosion.h"

#include "do_drop.h"
#include "gamestate.h"
#include "invent.h"
#include "light_tool.h"
#include "messagechannel.h"
#include "messages.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "prop.h"
#include "rng.h"
#include "vision.h"
#include "worn.h"

namespace {

// Applies fire in two separate ways. burnarmor picks one of six places on a victim at random and
// burns what is worn or wielded there, drawing again when nothing takes damage. fire_damage walks
// a chain or a floor pile, rolls for each object through catches, and either destroys it, scorches
// it with erode_obj or leaves it alone, returning how many objects were destroyed. Visibility is
// worked out once per call: destruction the hero sees is reported object by object, and unseen
// destruction gives one smell of smoke at the end.
obj *worn_in(monst *victim, objslot slot) { return which_armor(victim, slot); }

// The body blow: cloak, else body armour, else shirt, burnt whether or not anything is there.
void burn_body(monst *victim)
{
    if (obj *cloak = worn_in(victim, os_armc))
        erode_obj(cloak, xname(cloak), ERODE_BURN, true, false);
    else if (obj *armour = worn_in(victim, os_arm))
        erode_obj(armour, xname(armour), ERODE_BURN, true, false);
    else if (obj *shirt = worn_in(victim, os_armu))
        erode_obj(shirt, "shirt", ERODE_BURN, true, false);
}

// Zero means that the object is not handled as a burnable container; an ice box also gets zero,
// and fire_damage tests for it by type.
int container_burn_chance(int otyp)
{
    switch (otyp) {
    case CHEST: return 40;
    case LARGE_BOX: return 30;
    case SACK: case OILSKIN_SACK: case BAG_OF_HOLDING: case BAG_OF_TRICKS: return 20;
    default: return 0;
    }
}

// The larger the chance argument, the likelier the object burns. With luck 0 and chance 20, rolls
// 5 to 19 burn, 15 in 20; a chest at 40 burns on 35 in 40. Good luck raises the threshold: at luck
// 10 only 15 to 19 burn. The argument must be above zero unless force is set.
bool catches(bool force, int chance)
{
    return force || rn2(chance) > 4 + u.uluck + u.moreluck;
}

// A burning container spills its contents at (x, y); they stay unless the floor takes them.
void burn_container(obj *box, bool in_sight, int x, int y)
{
    if (in_sight)
        pline(msgc_itemloss, "%s catches fire and burns.", Yname2(box));
    if (box->cobj)
        pline_implied(msgc_consequence, "Its contents fall out.");
    // Taking the first item out moves the box's list on, so the loop ends when the box is empty.
    // This must come before delobj, which would otherwise be handed a box that still owns its
    // contents.
    while (obj *content = box->cobj) {
        obj_extract_self(content);
        // A true result means that the floor effect has dealt with the item, so it must not be
        // placed as well.
        if (!flooreffects(content, x, y, ""))
            place_object(content, level, x, y);
    }
    delobj(box);
}

// What fire does to one object that is not a container; whether it was destroyed.
bool burn_one(obj *o, bool force, bool in_sight)
{
    if (!catches(force, 20))
        return false;
    // These two resist even when force is set, because force skips only the roll above.
    if (o->otyp == SCR_FIRE || o->otyp == SPE_FIREBALL)
        return false;
    if (o->otyp == SPE_BOOK_OF_THE_DEAD) {
        if (in_sight)
            pline(msgc_noconsequence, "Smoke rises from %s.", the(xname(o)));
        return false;
    }
    // Only the wording depends on this. A stack burns as a whole and fire_damage counts it as one.
    const bool several = o->quan > 1;
    if (o->oclass == OCLASS_SCROLL || o->oclass == OCLASS_SPELLBOOK) {
        if (in_sight)
            pline(msgc_itemloss, "%s %s.", Yname2(o),
                  several ? "catch fire and burn" : "catches fire and burns");
        delobj(o);
        return true;
    }
    if (o->oclass == OCLASS_POTION) {
        if (in_sight)
            pline(msgc_itemloss, "%s %s.", Yname2(o),
                  several ? "boil and explode" : "boils and explodes");
        delobj(o);
        return true;
    }
    // Scorching is not destruction, so the caller's count leaves it out whatever erode_obj
    // reports.
    erode_obj(o, nullptr, ERODE_BURN, false, true);
    return false;
}

}  // namespace

bool burnarmor(monst *victim)
{
    // The result tells the caller where the blow went, not whether anything burned: true is a hit
    // on the body, false any other ending, including no victim.
    if (!victim)
        return false;
    // Each pass draws a fresh place. The loop ends on the body, on an empty shield or weapon hand,
    // or once erode_obj reports an effect.
    for (;;) {
        obj *item = nullptr;
        const char *name = nullptr;
        switch (rn2(6)) {
        case 0:
            item = worn_in(victim, os_armh);
            name = item ? msgcat_many(materialnm[objects[item->otyp].oc_material], " ",
                                      helmet_simple_name(item), nullptr)
                        : "helmet";
            break;
        case 1: burn_body(victim); return true;
        case 2:
            item = worn_in(victim, os_arms);
            name = "wooden shield";
            // A hero fighting with two weapons has no shield, so the second weapon takes the blow
            // in its place.
            if (!item && victim == &youmonst && u.twoweap) {
                item = worn_in(victim, os_swapwep);
                name = item ? xname(item) : nullptr;
            }
            if (!item)
                return false;
            break;
        case 3:
            item = worn_in(victim, os_armg);
            name = "gloves";
            break;
        case 4:
            item = worn_in(victim, os_armf);
            name = "boots";
            break;
        case 5:
            // The hero's weapon is looked up by slot, a monster's through its own weapon pointer.
            item = victim == &youmonst ? worn_in(victim, os_wep) : victim->mw;
            if (!item)
                return false;
            name = xname(item);
            break;
        }
        if (erode_obj(item, name, ERODE_BURN, true, false))
            return false;
    }
}

int fire_damage(obj *chain, bool force, bool here, int x, int y)
{
    // The bounds are tested before couldsee, so a caller with no map position can pass coordinates
    // off the map and simply counts as unseen.
    const bool in_sight = !u_have_property(BLINDED, any_reason, false) &&
                          x >= 0 && x < map_cols && y >= 0 && y < map_rows && couldsee(x, y);
    int destroyed = 0, destroyed_unseen = 0;
    for (obj *o = chain, *next = nullptr; o; o = next) {
        // The successor is read first because o may be deleted below. The flag here selects the
        // links of a pile on one square instead of the general chain.
        next = here ? o->nexthere : o->nobj;
        // Proofing protects containers too, and with them what they hold.
        if (o->oerodeproof || catch_lit(o))
            continue;
        bool gone = false;
        // An ice box takes this branch only to keep it out of burn_one; the type test then stops
        // catches from being called with a chance of zero.
        if (const int chance = container_burn_chance(o->otyp); chance || o->otyp == ICE_BOX) {
            if (o->otyp != ICE_BOX && catches(force, chance)) {
                burn_container(o, in_sight, x, y);
                gone = true;
            }
        } else {
            gone = burn_one(o, force, in_sight);
        }
        if (gone) {
            destroyed++;
            if (!in_sight)
                destroyed_unseen++;
        }
    }
    if (destroyed_unseen)
        pline(msgc_itemloss, "You smell smoke.");
    return destroyed;
}
