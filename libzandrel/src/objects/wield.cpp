// The hero's weapon slots: silent setters, the wielding and readying checks, the act of
// wielding with its messages, the loss handlers and welded weapons. The commands live in
// wield_cmd.cpp; the multi-turn equipment process that calls back here in do_wear_plan.cpp.

#include "wield.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "artifact.h"
#include "body_part.h"
#include "do_drop.h"
#include "do_wear.h"
#include "dothrow.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "invent_internal.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "shk.h"
#include "timer.h"
#include "trap.h"
#include "weapon.h"
#include "worn.h"

namespace {

// Looks the slot up on each call, so a result kept in a variable goes stale once the slot changes.
obj *uwep() { return which_armor(&youmonst, os_wep); }

bool hero_hallucinating() { return u_have_property(HALLUC, any_reason, false) != 0; }

// Bare hands reach this code either as null or as &zeroobj, and both must be caught before an
// object's fields are used.
bool is_nothing(const obj *otmp) { return !otmp || otmp == &zeroobj; }

bool curse_known(const obj *otmp) { return otmp->cursed && otmp->bknown; }

bool is_wooden(const obj *otmp) { return objects[otmp->otyp].oc_material == MAT_WOODEN; }

bool form_lacks_hands()
{
    const permonst *form = hero_form();
    return (form->mflags1 & FlNoHands) || form->msize == MzTiny;
}

bool petrifying_corpse(const obj *otmp)
{
    return otmp->otyp == CORPSE &&
           (otmp->corpsenm == PM_COCKATRICE || otmp->corpsenm == PM_CHICKATRICE);
}

// Whether melee with the object counts as bashing.
bool bashes_with(const obj *otmp)
{
    if (!otmp)
        return true;
    // The absolute value makes an object stored under a negated launcher skill count like the
    // launcher itself.
    int skill = std::abs(objects[otmp->otyp].oc_subtyp);
    if (otmp->oclass == OCLASS_WEAPON) {
        // A polearm bashes on foot and strikes properly only from a steed.
        if (skill == P_POLEARMS)
            return !u.usteed;
        return skill == P_BOW || skill == P_SLING || skill == P_CROSSBOW || skill == P_DART ||
               skill == P_SHURIKEN || skill == P_BOOMERANG;
    }
    if (otmp->oclass == OCLASS_TOOL)
        return !is_weptool(otmp);
    return true;
}

void light_stops(obj *old)
{
    // Only a lit artifact light is put out here; another lit object keeps burning when it leaves
    // the hand.
    if (!old || !artifact_light(old) || !old->lamplit)
        return;
    end_burn(old, true);
    if (!hero_blind())
        pline(msgc_consequence, "%s glowing.", Tobjnam(old, "stop"));
}

// A shield in the way of a two-handed weapon; 0 when it refuses, -1 when it does not.
int shield_refusal(obj *wep, bool noisy, bool spoil, bool cblock)
{
    obj *shield = which_armor(&youmonst, os_arms);
    if (!shield || !is_bimanual(wep) || !form_needs_both_hands())
        return -1;
    // With cblock set, a shield stands in the way only when it is cursed and that curse is known
    // or spoil allows using it. Without cblock, any worn shield does.
    if (cblock && !(shield->cursed && (shield->bknown || spoil)))
        return -1;
    // A silent check returns before bknown can change, so asking quietly never teaches the hero
    // about the curse.
    if (!noisy)
        return 0;
    if (curse_known(shield) || !cblock) {
        pline(msgc_cancelled, "You cannot wield a two-handed %s while wearing a shield.",
              weapon_word(wep, true));
    } else {
        // This branch is reached only with cblock and spoil set and a curse the hero did not know
        // of; the failed attempt reveals it.
        shield->bknown = 1;
        pline(msgc_failcurse, "You can't remove your shield to wield the weapon.");
    }
    return 0;
}

// "The " when the name does not begin with it but would gain it from an article.
const char *weld_prefix(const obj *otmp)
{
    const char *name = xname(otmp);
    if (!std::strncmp(name, "The ", 4))
        return "";
    return std::strncmp(The(name), "The ", 4) ? "" : "The ";
}

void announce_wield(obj *wep)
{
    const char *hand = body_part(PART_HAND);
    if (wep->cursed && is_weldable(wep)) {
        const char *prefix = weld_prefix(wep);
        const char *name = *prefix ? xname(wep) : The(xname(wep));
        char how[32];
        // The pieces join up with "to your" in the message: a single wooden weapon gives "itself
        // right in" and then "to your hand", read as "right into your hand". A metal one gives
        // "itself to your hand".
        std::snprintf(how, sizeof how, "%s%s", wep->quan == 1 ? "itself " : "themselves ",
                      is_wooden(wep) ? "right in" : "");
        pline(msgc_substitute, "%s%s %s %sto your %s!", prefix, name,
              otense(wep, is_wooden(wep) ? "grow" : "weld"), how,
              is_bimanual(wep) ? makeplural(hand) : hand);
        // Seeing the weapon weld itself to the hand tells the hero that it is cursed.
        wep->bknown = 1;
    } else if (is_bimanual(wep) && !form_needs_both_hands()) {
        pline(msgc_actionok, "You heft the mighty %s in your %s.  %s", xname(wep), hand,
              "Yes, that will do.");
    } else {
        pline(msgc_actionok, "You are now wielding %s.", yname(wep));
    }
}

void shopkeeper_warns(const obj *wep)
{
    // The first character of u.ushops is zero when the hero is in no shop.
    if (!wep->unpaid || !*u.ushops)
        return;
    if (monst *shk = shop_keeper(level, *u.ushops))
        pline(msgc_unpaid, "%s says \"You be careful with my %s!\"", shkname(shk), xname(wep));
}

// Steps 4..8 of wielding, once the checks passed.
int wield_checked(obj *wep)
{
    if (petrifying_corpse(wep) && !which_armor(&youmonst, os_armg)) {
        char killer[128];
        std::snprintf(killer, sizeof killer, "wielding %s corpse without gloves",
                      an(mons[wep->corpsenm].mname));
        pline(msgc_fatal_predone, "You wield the %s corpse in your bare %s.",
              mons[wep->corpsenm].mname, makeplural(body_part(PART_HAND)));
        instapetrify(killer);
        if (!hero_hallucinating())
            return 1;
    }
    // A refused touch still returns 1: the attempt takes time although the weapon does not change.
    if (!touch_artifact(wep, &youmonst))
        return 1;
    announce_wield(wep);
    // The new weapon goes into the slot before its light starts, and setuwep puts out the old
    // artifact light on the way, so the two messages come in that order.
    setuwep(wep);
    arti_speak(wep);
    if (artifact_light(wep) && !wep->lamplit) {
        begin_burn(wep, false);
        if (!hero_blind())
            pline(msgc_consequence, "%s to glow brilliantly!", Tobjnam(wep, "begin"));
    }
    shopkeeper_warns(wep);
    return 1;
}

}  // namespace

// ---- Shared tests

bool is_weldable(const obj *otmp)
{
    // Ammunition and missiles are excluded, so a cursed stack of them can still be let go.
    if (otmp->oclass == OCLASS_WEAPON)
        return !is_ammo(otmp) && !is_missile(otmp);
    return is_weptool(otmp) || otmp->otyp == TIN_OPENER || otmp->otyp == HEAVY_IRON_BALL;
}

bool is_bimanual(const obj *otmp)
{
    // oc_big counts only for weapons and weapon-tools; an object of another class with it set is
    // not two-handed.
    return (otmp->oclass == OCLASS_WEAPON || is_weptool(otmp)) && objects[otmp->otyp].oc_big;
}

const char *weapon_word(const obj *otmp, bool axe_word)
{
    int skill = std::abs(objects[otmp->otyp].oc_subtyp);
    // The range test relies on the sword skills lying next to each other from P_SHORT_SWORD to
    // P_SABER.
    if (otmp->oclass == OCLASS_WEAPON && skill >= P_SHORT_SWORD && skill <= P_SABER)
        return "sword";
    return axe_word && otmp->otyp == BATTLE_AXE ? "axe" : "weapon";
}

// ---- Setters

void setuwep(obj *otmp)
{
    // The old weapon must be fetched before setworn, or its light could no longer be found and put
    // out. Setting the same object again does nothing, not even to bashmsg.
    obj *old = uwep();
    if (otmp == old)
        return;
    setworn(otmp, slot_bit(os_wep));
    light_stops(old);
    u.bashmsg = bashes_with(otmp);
}

void setuqwep(obj *otmp) { setworn(otmp, slot_bit(os_quiver)); }

void setuswapwep(obj *otmp) { setworn(otmp, slot_bit(os_swapwep)); }

// ---- Checks

int canreadyobj(obj *wep, bool noisy, bool spoil, bool cblock)
{
    (void)spoil;
    // Nothing gets all three bits, 1 + 2 + 4 = 7, since any of the slots may be emptied.
    if (is_nothing(wep))
        return ready_at_all | ready_quiver | ready_alternate;
    // Doubling a single bit and subtracting one sets that bit and all below it: 8 gives 15. The
    // mask therefore covers the slots up to the wielded weapon, with the saddle's bit added by
    // itself.
    constexpr int32_t held = (slot_bit(os_wep) * 2 - 1) | slot_bit(os_saddle);
    if ((wep->owornmask & held) && !(cblock && !curse_known(wep))) {
        if (noisy)
            pline(msgc_cancelled, "You are currently %s %s!",
                  wep == uwep() ? "wielding" : "wearing", yname(wep));
        return 0;
    }
    // Ammunition yields 3 and a plain weapon 5; a throwing weapon adds the quiver bit for 7. An
    // object of another kind gets 1, or 3 if it can be thrown.
    int thrown = throwing_weapon(wep) ? ready_quiver : 0;
    if ((wep->oclass == OCLASS_WEAPON || wep->oclass == OCLASS_GEM) && is_ammo(wep))
        return ready_at_all | ready_quiver;
    if (wep->oclass == OCLASS_WEAPON || is_weptool(wep) || wep->otyp == HEAVY_IRON_BALL)
        return ready_at_all | ready_alternate | thrown;
    return ready_at_all | thrown;
}

int canwieldobj(obj *wep, bool noisy, bool spoil, bool cblock)
{
    // The present weapon has to be removable first, even when the wish is for bare hands.
    obj *current = uwep();
    if (current && current != wep && !canunwearobj(current, noisy, spoil, cblock))
        return 0;
    if (is_nothing(wep))
        return 2;
    if (form_lacks_hands()) {
        if (noisy)
            pline(msgc_cancelled, "You are physically incapable of holding %s.", yname(wep));
        return 0;
    }
    if (shield_refusal(wep, noisy, spoil, cblock) == 0)
        return 0;
    // The weapon already in hand skips this test, because canreadyobj would refuse it as being
    // wielded.
    if (wep != current && !canreadyobj(wep, noisy, spoil, cblock))
        return 0;
    bool proper = (wep->oclass == OCLASS_WEAPON && !is_ammo(wep)) || is_weptool(wep) ||
                  wep->otyp == HEAVY_IRON_BALL;
    return proper ? 2 : 1;
}

// ---- Wielding

int ready_weapon(obj *wep)
{
    // The checks run twice. With spoil off, a refusal returns 0 and costs no time; with spoil on,
    // it returns 1, so an attempt that fails only then uses up the move.
    obj *current = uwep();
    if (current && current != wep && !canunwearobj(current, true, false, false))
        return 0;
    if (is_nothing(wep)) {
        if (!current) {
            pline(msgc_cancelled, "You are already empty %s.", body_part(PART_HANDED));
            return 0;
        }
        if (canunwearobj(current, true, true, false)) {
            pline(msgc_actionok, "You are empty %s.", body_part(PART_HANDED));
            setuwep(nullptr);
        }
        return 1;
    }
    if (!canwieldobj(wep, true, false, false))
        return 0;
    // The object may sit in the alternate or quiver slot; it leaves that slot before it can enter
    // the hand.
    if (wep != current)
        unwield_silently(wep);
    if (current && current != wep && !canunwearobj(current, true, true, false))
        return 1;
    if (!canwieldobj(wep, true, true, false))
        return 1;
    return wield_checked(wep);
}

// ---- Losing weapons

void uwepgone()
{
    obj *old = uwep();
    if (!old)
        return;
    light_stops(old);
    setworn(nullptr, slot_bit(os_wep));
    // Losing the weapon clears the bashing flag, whereas setuwep(nullptr) sets it, because
    // bashes_with counts empty hands as bashing.
    u.bashmsg = false;
}

void uswapwepgone()
{
    if (which_armor(&youmonst, os_swapwep))
        setworn(nullptr, slot_bit(os_swapwep));
}

void uqwepgone()
{
    if (which_armor(&youmonst, os_quiver))
        setworn(nullptr, slot_bit(os_quiver));
}

// The tests are independent, so an object is cleared from each slot it fills. It must not be null,
// as its worn mask is read.
void unwield_silently(obj *otmp)
{
    if (otmp == uwep())
        setuwep(nullptr);
    if (otmp->owornmask & slot_bit(os_swapwep))
        setuswapwep(nullptr);
    if (otmp->owornmask & slot_bit(os_quiver))
        setuqwep(nullptr);
}

void unwield_weapons_silently()
{
    setuwep(nullptr);
    setuswapwep(nullptr);
    setuqwep(nullptr);
    u.twoweap = false;
}

void drop_uswapwep()
{
    obj *wep = which_armor(&youmonst, os_swapwep);
    if (!wep)
        return;
    pline(msgc_itemloss, "Your %s from your %s!", aobjnam(wep, "slip"),
          makeplural(body_part(PART_HAND)));
    // The object leaves its slots before dropx gets it, so it is not dropped while still marked as
    // held.
    unwield_silently(wep);
    dropx(wep);
}

void untwoweapon()
{
    if (!u.twoweap)
        return;
    pline(msgc_consequence, "You can no longer use two weapons at once.");
    u.twoweap = false;
    update_inventory();
}

// ---- Welding

bool welded(obj *otmp)
{
    // The curse becomes known only once all the tests have passed; a false result leaves the
    // object unchanged.
    if (!otmp || otmp != uwep() || !otmp->cursed || !is_weldable(otmp))
        return false;
    otmp->bknown = 1;
    return true;
}

bool mwelded(const monst *mon, const obj *otmp)
{
    return otmp && otmp == mon->mw && otmp->cursed && is_weldable(otmp);
}

// Nothing here tests for a curse, so the caller must already know that the object is stuck. The
// hand turns plural only for a two-handed object in a form that needs both hands for it.
void weldmsg(msg_channel msgc, obj *otmp)
{
    const char *hand = body_part(PART_HAND);
    bool both = is_bimanual(otmp) && form_needs_both_hands();
    pline(msgc, "Your %s %s %s your %s!", xname(otmp), otense(otmp, "are"),
          is_wooden(otmp) ? "grown right into" : "welded to", both ? makeplural(hand) : hand);
}
