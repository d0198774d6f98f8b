// Losing worn and wielded items: slippery fingers, armour destroyed by magic, the random
// piece of armour an attack hits, and what keeps a ring on the hand.

#include "do_wear.h"

#include <cstdio>
#include <cstring>

#include "body_part.h"
#include "do_drop.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "rng.h"
#include "trap.h"
#include "turnloop.h"
#include "weapon.h"
#include "wield.h"
#include "worn.h"

namespace {

// Takes worn and wielded things away from the hero, and answers which armour is hit or what holds
// a ring. The slippery-finger sequence in glibr runs in a fixed order, rings, off hand, then main
// weapon, and passes on what has already slipped so that later messages can say "also" or "other".
// Armour destruction removes at most one piece per call, while some_armor only chooses a piece and
// stuck_ring only names the object in the way. Slots are read through which_armor.
obj *worn(objslot slot) { return which_armor(&youmonst, slot); }

bool form_limbless() { return (youmonst.data->mflags1 & FlNoLimbs) == FlNoLimbs; }

// "sword" for the sword skills, else the kind of weapon; plural for a stack.
const char *slip_kind(const obj *o, bool food_as_one)
{
    const char *kind = weapon_word(o, false);
    if (std::strcmp(kind, "sword"))
        kind = weapon_descr(o);
    bool plural = o->quan > 1 && !(food_as_one && o->oclass == OCLASS_FOOD);
    return plural ? makeplural(kind) : kind;
}

// A cursed ring stays put. A welded weapon holds the right ring, and the left one as well when it
// needs both hands; gloves or a limbless form keep both on. Returns true only if at least one ring
// was dropped.
bool rings_slip()
{
    obj *wep = worn(os_wep);
    bool weapon_welded = wep && wep->cursed && is_weldable(wep);
    bool both_held = weapon_welded && is_bimanual(wep) && form_needs_both_hands();
    obj *left = worn(os_ringl), *right = worn(os_ringr);
    bool left_slips = left && !left->cursed && !both_held;
    bool right_slips = right && !right->cursed && !weapon_welded;
    if (worn(os_armg) || form_limbless() || (!left_slips && !right_slips))
        return false;
    bool two = left_slips && right_slips;
    pline(msgc_statusbad, "Your %s off your %s.", two ? "rings slip" : "ring slips",
          two ? makeplural(body_part(PART_FINGER)) : body_part(PART_FINGER));
    for (obj *ring : {left_slips ? left : nullptr, right_slips ? right : nullptr}) {
        if (!ring)
            continue;
        // The ring must leave its slot before it is dropped, or the slot would still point at an
        // object on the floor.
        setunequip(ring);
        dropx(ring);
    }
    return true;
}

bool offhand_slips(bool ring_slipped)
{
    obj *off = worn(os_swapwep);
    if (!u.twoweap || !off)
        return false;
    pline(msgc_statusbad, "Your %s %s%s from your %s%s.", slip_kind(off, false),
          ring_slipped ? "also " : "", otense(off, "slip"), "left ", body_part(PART_HAND));
    setuswapwep(nullptr);
    // Even if canletgo refuses, the weapon has already left the off-hand slot and the function
    // still returns true, so the main weapon's message says "also".
    if (canletgo(off, "slippery fingers"))
        dropx(off);
    return true;
}

void weapon_slips(bool something_slipped, bool offhand_slipped, const char *offhand_kind)
{
    obj *wep = worn(os_wep);
    // A welded weapon cannot slip, so the sequence ends here without a message.
    if (!wep || (wep->cursed && is_weldable(wep)))
        return;
    const char *kind = slip_kind(wep, true);
    // With "dagger" as the kind in both hands, the line reads "Your other dagger also slips from
    // your right hand."
    bool same_kind = offhand_kind && !std::strcmp(kind, offhand_kind);
    const char *hand = body_part(PART_HAND);
    bool both = is_bimanual(wep) && form_needs_both_hands();
    pline(msgc_statusbad, "%s %s%s %s%s from your %s%s.", wep->otyp == CORPSE ? "The" : "Your",
          same_kind ? "other " : "", kind, something_slipped ? "also " : "", otense(wep, "slip"),
          offhand_slipped ? "right " : "", both ? makeplural(hand) : hand);
    setuwep(nullptr);
    if (canletgo(wep, "slippery fingers"))
        dropx(wep);
}

// Finds the first of the slots that is worn, is not merged skin and (with atmp) is atmp.
obj *destructible(obj *atmp, objslot slot)
{
    obj *o = worn(slot);
    if (!o || o == uskin() || (atmp && o != atmp))
        return nullptr;
    return o;
}

void armor_destroyed_message(objslot slot, const obj *o)
{
    switch (slot) {
    case os_armc:
        pline(msgc_itemloss, "Your %s crumbles and turns to dust!", cloak_simple_name(o));
        break;
    case os_arm:
        pline(msgc_itemloss, "Your armor turns to dust and falls to the %s!",
              surface(u.ux, u.uy));
        break;
    case os_armu:
        pline(msgc_itemloss, "Your shirt crumbles into tiny threads and falls apart!");
        break;
    case os_armh:
        pline(msgc_itemloss, "Your helmet turns to dust and is blown away!");
        break;
    case os_armg:
        pline(msgc_itemloss, "Your gloves vanish!");
        break;
    case os_armf:
        pline(msgc_itemloss, "Your boots disintegrate!");
        break;
    // Only os_arms reaches this case, because destroy_arm passes no other slot without its own
    // case; a slot added to its loop would be reported as a shield.
    default:
        pline(msgc_itemloss, "Your shield crumbles away!");
        break;
    }
}

}  // namespace

void glibr()
{
    bool ring_slipped = rings_slip();
    obj *off = u.twoweap ? worn(os_swapwep) : nullptr;
    char offhand_kind[64] = "";
    // The name is copied before offhand_slips can drop the object, since weapon_slips needs it
    // afterwards for its comparison.
    if (off)
        std::snprintf(offhand_kind, sizeof offhand_kind, "%s", slip_kind(off, false));
    bool offhand_slipped = offhand_slips(ring_slipped);
    weapon_slips(ring_slipped || offhand_slipped, offhand_slipped,
                 offhand_slipped ? offhand_kind : nullptr);
}

int destroy_arm(obj *atmp)
{
    // The first match in this order is the one destroyed. With a null atmp a cloak goes before the
    // armour under it; with a given atmp, pieces in other slots are passed over, so covered armour
    // can be hit directly.
    for (objslot slot : {os_armc, os_arm, os_armu, os_armh, os_armg, os_armf, os_arms}) {
        obj *o = destructible(atmp, slot);
        if (!o)
            continue;
        armor_destroyed_message(slot, o);
        // The slot is emptied after the message, which may name the object, and before useup, so
        // it never points at an object that has been used up.
        setequip(slot, nullptr, em_silent);
        useup(o);
        action_interrupted();
        if (slot == os_armg) {
            char killer[64];
            std::snprintf(killer, sizeof killer, "losing %s gloves while wielding",
                          u.ufemale ? "her" : "his");
            selftouch("You", killer);
        }
        return 1;
    }
    return 0;
}

obj *some_armor(monst *victim)
{
    obj *pick = which_armor(victim, os_armc);
    if (!pick && !(victim == &youmonst && uskin()))
        pick = which_armor(victim, os_arm);
    if (!pick)
        pick = which_armor(victim, os_armu);
    for (objslot slot : {os_armh, os_armg, os_armf, os_arms}) {
        obj *other = which_armor(victim, slot);
        // Each further piece replaces the pick with a chance of 1 in 4, or is taken outright if
        // there is none yet. With all four worn, the body piece survives with (3/4)^4, about 32%,
        // and the shield, tried last, wins 25%.
        if (other && (!pick || !rn2(4)))
            pick = other;
    }
    return pick;
}

obj *stuck_ring(obj *ring, int otyp)
{
    if (!ring)
        return nullptr;
    if (!(ring->owornmask & (slot_bit(os_ringl) | slot_bit(os_ringr)))) {
        impossible("stuck_ring: not worn as a ring?");
        return nullptr;
    }
    if (ring->otyp != otyp)
        return nullptr;
    obj *amulet = unchanger();
    if (amulet && amulet->cursed && form_limbless())
        return amulet;
    obj *wep = worn(os_wep);
    // The right ring is blocked by any welded weapon, the left one only by a welded weapon that
    // needs both hands.
    bool weapon_hand = (ring->owornmask & slot_bit(os_ringr)) ||
                       (wep && is_bimanual(wep) && form_needs_both_hands());
    if (weapon_hand && welded(wep))
        return wep;
    obj *gloves = worn(os_armg);
    if (gloves && gloves->cursed)
        return gloves;
    return ring->cursed ? ring : nullptr;
}

obj *unchanger()
{
    obj *amulet = worn(os_amul);
    return amulet && amulet->otyp == AMULET_OF_UNCHANGING ? amulet : nullptr;
}
