// Objects that are not food, for the forms that can eat them: metal, organic objects, coins,
// poisoned weapons, and rings and amulets whose magic may stay with the hero.

#include "eat.h"

#include "artifact.h"
#include "attrib.h"
#include "body_part.h"
#include "display.h"
#include "do_wear.h"
#include "dungeon.h"
#include "eat_internal.h"
#include "end.h"
#include "gamestate.h"
#include "hunger.h"
#include "invent.h"
#include "leash.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_cham.h"
#include "mon_death.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "read.h"
#include "rng.h"
#include "trap.h"
#include "turnloop.h"
#include "wield.h"
#include "wizard.h"
#include "worn.h"
#include "you.h"

namespace {

// Eating an item that is not food runs through eat_nonfood(): it checks that the hero can touch
// and eat the item, then settles nutrition, conducts and taste before any magic of the item's
// class takes hold. Coins leave by their own path straight after the nutrition; other items pass
// through class_effects() and then nonfood_gone(). Rings and amulets may change the hero's
// property words in u.uintrinsic, where this constant marks a property gained by eating. The item
// has to exist until the last step, because each earlier step still reads its fields.
constexpr unsigned outside = reason_bit(os_outside);

int32_t nonfood_nutrition(const obj *otmp)
{
    // Coins give one point per hundred, rounded down, with a ceiling of 2000: 99 coins give 0, 250
    // give 2, and 200000 or more give 2000.
    if (otmp->oclass == OCLASS_COIN)
        return otmp->quan > 200000 ? 2000 : otmp->quan / 100;
    // The ball and the chain feed by their own weight instead of the value in the type table.
    if (otmp->otyp == HEAVY_IRON_BALL || otmp->otyp == IRON_CHAIN)
        return int32_t(otmp->owt);
    return objects[otmp->otyp].oc_nutrition;
}

// Bone, dragonhide and leather break both the vegan and the vegetarian conduct, wax only the vegan
// one. The food conduct is broken whatever the material, so even metal or coins end a foodless
// game.
void nonfood_conducts(const obj *otmp)
{
    const int mat = objects[otmp->otyp].oc_material;
    if (mat == MAT_BONE || mat == MAT_DRAGONHIDE || mat == MAT_LEATHER) {
        break_conduct(conduct_vegan);
        break_conduct(conduct_vegetarian);
    } else if (mat == MAT_WAX) {
        break_conduct(conduct_vegan);
    }
    break_conduct(conduct_food);
}

void poisoned_weapon(obj *otmp)
{
    // A resistant hero loses nothing. Otherwise the cost is 1 to 4 points of strength and then 1
    // to 15 hit points, both with the same killer text, which is built while the weapon still
    // exists.
    if (eat_hero_has(POISON_RES)) {
        pline(msgc_playerimmune, "Was that thing poisoned?");
        return;
    }
    pline(msgc_intrloss, "Ecch - that must have been poisonous!");
    const char *killer = killer_msg_obj(DIED, otmp);
    losestr(rn2(4) + 1, DIED, killer, nullptr);
    xlosehp(rn2(15) + 1, killer, false);
}

void nonfood_taste(obj *otmp)
{
    // For a weapon, otrapped marks poison. A cursed poisoned weapon goes through both rottenfood()
    // and the poison, while a poisoned one that is not cursed skips the praise.
    const bool poisoned = otmp->oclass == OCLASS_WEAPON && otmp->otrapped;
    if (otmp->cursed)
        rottenfood(otmp);
    else if (!poisoned)
        pline(msgc_actionok, "This %s is delicious!",
              otmp->oclass == OCLASS_COIN ? foodword(otmp) : singular(otmp, xname));
    if (poisoned)
        poisoned_weapon(otmp);
}

// A silent change of an attribute by the ring's enchantment; the type becomes known when it
// showed.
void attribute_ring(obj *ring, int attribute)
{
    accessory_has_effect(ring);
    // The change is the ring's signed enchantment, so a -2 ring lowers the attribute by 2. The
    // type is discovered only when adjattrib() reports that something changed.
    if (adjattrib(attribute, ring->spe, -1))
        discover_object(ring->otyp, true, true, false);
}

// A ring or amulet of a type with a property: the hero keeps the property.
void property_accessory(obj *otmp, uint32_t old)
{
    const int prop = objects[otmp->otyp].oc_oprop;
    // Tested before the bit is set, so a second accessory of the same kind brings no message about
    // spreading magic.
    if (!(u.uintrinsic[prop] & outside))
        accessory_has_effect(otmp);
    u.uintrinsic[prop] |= outside;
    switch (otmp->otyp) {
    case RIN_LEVITATION:
        // Levitation is the exception to keeping the property: the old word is put back, which
        // drops the bit just set. A hero who is not levitating then floats up for a limited time,
        // and one who already does gets nothing more.
        u.uintrinsic[prop] = old;
        if (!eat_hero_has(LEVITATION)) {
            float_up();
            incr_itimeout(&u.uintrinsic[LEVITATION], dice(10, 20));
            discover_object(otmp->otyp, true, true, false);
        }
        break;
    case RIN_INVISIBILITY:
        // This runs with the new bit in place, so the hero now counts as invisible. The message
        // needs an empty old word, working eyes and no way to see invisible, since otherwise the
        // hero would notice no change.
        if (!old && eat_hero_has(INVIS) && !eat_hero_has(SEE_INVIS) && !eat_blind()) {
            newsym(u.ux, u.uy);
            pline(msgc_intrgain, "Your %s takes on a %s transparency...", body_part(PART_BODY),
                  eat_hallucinating() ? "normal" : "strange");
            discover_object(otmp->otyp, true, true, false);
        }
        break;
    case RIN_SEE_INVISIBLE:
        // These two run even without a message, because what the hero can see on the map may have
        // changed for other monsters too.
        set_mimic_blocking();
        see_monsters(false);
        if (eat_hero_has(INVIS) && !old && !(youmonst.data->mflags1 & FlSeeInvis) && !eat_blind()) {
            newsym(u.ux, u.uy);
            pline(msgc_intrgain, "Suddenly you can see yourself.");
            discover_object(otmp->otyp, true, true, false);
        }
        break;
    case RIN_PROTECTION_FROM_SHAPE_CHANGERS:
        resistcham();
        break;
    default:
        break;
    }
}

// The enchantment rings add their spe for good to a hero field and need no property word. Types
// not named here fall to property_accessory() if the type table gives them a property, and
// otherwise do nothing.
void ring_effect(obj *ring, uint32_t old)
{
    switch (ring->otyp) {
    case RIN_ADORNMENT: attribute_ring(ring, A_CHA); break;
    case RIN_GAIN_STRENGTH: attribute_ring(ring, A_STR); break;
    case RIN_GAIN_CONSTITUTION: attribute_ring(ring, A_CON); break;
    case RIN_INCREASE_ACCURACY:
        accessory_has_effect(ring);
        u.uhitinc = schar(u.uhitinc + ring->spe);
        break;
    case RIN_INCREASE_DAMAGE:
        accessory_has_effect(ring);
        u.udaminc = schar(u.udaminc + ring->spe);
        break;
    case RIN_PROTECTION:
        accessory_has_effect(ring);
        u.uintrinsic[PROTECTION] |= outside;
        // A lower armour class is better, so the enchantment is subtracted: a +3 ring takes 5 to
        // 2, and a -1 ring takes 5 to 6.
        u.uac = schar(u.uac - ring->spe);
        break;
    case RIN_FREE_ACTION:
        if (!(u.uintrinsic[SLEEP_RES] & outside))
            accessory_has_effect(ring);
        // Eating free action gives sleep resistance instead. Both tests must come before the bit
        // is set, or they would always find the resistance present.
        if (!eat_hero_has(SLEEP_RES))
            pline(msgc_intrgain, "You feel wide awake.");
        u.uintrinsic[SLEEP_RES] |= outside;
        break;
    case RIN_SUSTAIN_ABILITY: break;
    default:
        if (objects[ring->otyp].oc_oprop)
            property_accessory(ring, old);
        break;
    }
}

void amulet_effect(obj *amulet, uint32_t old)
{
    switch (amulet->otyp) {
    case AMULET_OF_LIFE_SAVING:
    case AMULET_OF_REFLECTION: break;
    case AMULET_OF_STRANGULATION:
        pline(msgc_cancelled1, "You have difficulty getting the amulet down.");
        break;
    case AMULET_OF_RESTFUL_SLEEP:
        if (!(u.uintrinsic[SLEEPING] & outside))
            accessory_has_effect(amulet);
        // The assignment replaces the whole word instead of adding to it, so a timeout already
        // running is swapped for a new one of 1 to 100.
        u.uintrinsic[SLEEPING] = outside | uint32_t(rn2_on_rng(100, rng_main) + 1);
        break;
    case AMULET_OF_CHANGE:
        accessory_has_effect(amulet);
        discover_object(amulet->otyp, true, true, false);
        // The sex changes first because the message reads u.ufemale to name the new one.
        change_sex();
        pline(msgc_intrloss, "You are suddenly very %s!", u.ufemale ? "feminine" : "masculine");
        break;
    case AMULET_OF_UNCHANGING:
        // The property itself is not kept. The amulet only returns a polymorphed hero to the
        // normal form, and only if nothing already prevents changing.
        if (hero_is_polymorphed() && !eat_hero_has(UNCHANGING)) {
            accessory_has_effect(amulet);
            discover_object(amulet->otyp, true, true, false);
            rehumanize(0, nullptr);
        }
        break;
    default:
        if (objects[amulet->otyp].oc_oprop)
            property_accessory(amulet, old);
        break;
    }
}

void accessory_effects(obj *otmp)
{
    // Read before the ring comes off and before any bit is set, so the effects can compare the
    // hero's earlier state with the new one.
    const uint32_t old = u.uintrinsic[objects[otmp->otyp].oc_oprop];
    if (otmp->owornmask & (reason_bit(os_ringl) | reason_bit(os_ringr))) {
        setunequip(otmp);
        // Taking the ring off can cost the hero's last hit points; the magic must not go on after
        // that.
        if (u.uhp < 1)
            return;
    }
    otmp->known = 1;
    otmp->dknown = 1;
    const bool ring = otmp->oclass == OCLASS_RING;
    // Only a roll of 0 lets the magic work: one chance in three for a ring, one in five for an
    // amulet. Each class draws from its own random stream.
    const int roll = ring ? rn2_on_rng(3, rng_intrinsic_ring) : rn2_on_rng(5, rng_intrinsic_amulet);
    if (roll)
        return;
    if (ring)
        ring_effect(otmp, old);
    else
        amulet_effect(otmp, old);
}

// Step 21: what the class or type does as it goes down.
void class_effects(obj *otmp)
{
    if (otmp->oclass == OCLASS_POTION) {
        // The extra one is drunk and the original eaten; a potion that does nothing is not
        // used up, so the extra goes again.
        otmp->quan++;
        if (!dopotion(otmp))
            otmp->quan--;
    } else if (otmp->otyp == LEASH && otmp->leashmon) {
        // The leash has to let go of its monster before the object is used up, or the monster
        // would stay tied to something that no longer exists.
        o_unleash(otmp);
    } else if (otmp->oclass == OCLASS_RING || otmp->oclass == OCLASS_AMULET) {
        accessory_effects(otmp);
    } else if (otmp->otyp == TRIDENT && !otmp->cursed) {
        pline(msgc_yafm, eat_hallucinating() ? "Four out of five dentists agree."
                                             : "That was pure chewing satisfaction!");
        exercise(A_WIS, true);
    } else if (otmp->otyp == FLINT && !otmp->cursed) {
        pline(msgc_yafm, "Yabba-dabba delicious!");
        exercise(A_CON, true);
    }
}

// Step 22: the item leaves play.
void nonfood_gone(obj *otmp)
{
    // The weapon, quiver and swap slots are emptied only when the last of the stack is eaten. With
    // five daggers wielded, one is eaten and the other four stay in hand.
    if (otmp->quan == 1) {
        if (otmp == which_armor(&youmonst, os_wep))
            uwepgone();
        if (otmp == which_armor(&youmonst, os_quiver))
            uqwepgone();
        if (otmp == which_armor(&youmonst, os_swapwep))
            uswapwepgone();
    }
    // Eating the ball or the chain ends the punishment. The ball is then used up like another
    // item, but for the chain unpunish() is the whole step.
    if (otmp == u.utracked[tos_ball]) {
        unpunish();
        use_up_one(otmp);
    } else if (otmp == u.utracked[tos_chain]) {
        unpunish();
    } else {
        use_up_one(otmp);
    }
}

}  // namespace

int eat_nonfood(obj *otmp)
{
    // Such an item is eaten in one go, so no half-eaten meal may stay tracked for later.
    u.utracked[tos_food] = nullptr;
    if (!touch_artifact(otmp, &youmonst))
        return 1;
    // Tested after the touch and before anything is spent, so a hero whose form cannot eat the
    // item loses neither conduct nor item. The result is 1 here too.
    if (!is_edible(otmp, true)) {
        pline(msgc_interrupted, "You can no longer eat %s.", doname(otmp));
        return 1;
    }
    const int32_t nutrition = nonfood_nutrition(otmp);
    nonfood_conducts(otmp);
    nonfood_taste(otmp);
    lesshungry(nutrition);
    if (otmp->oclass == OCLASS_COIN) {
        // The whole stack goes, matching the nutrition, which counted all of quan. The way it is
        // removed depends on where the coins lie.
        if (otmp->where == OBJ_INVENT)
            useupall(otmp);
        else if (otmp->where == OBJ_FLOOR)
            useupf(otmp, otmp->quan);
        else
            delobj(otmp);
        return 1;
    }
    class_effects(otmp);
    nonfood_gone(otmp);
    return 1;
}

// Only prints, and calls whatever is not a ring an amulet. Callers decide first whether the effect
// is new.
void accessory_has_effect(obj *otmp)
{
    pline(msgc_intrgain, "Magic spreads through your %s as you digest the %s.",
          body_part(PART_BODY), otmp->oclass == OCLASS_RING ? "ring" : "amulet");
}
