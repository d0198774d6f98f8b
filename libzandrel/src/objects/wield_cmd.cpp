// The weapon commands "wield", "quiver", "swapweapon" and "twoweapon", wielding tools for
// actions, whether two weapons can be used at once, and enchanting the wielded weapon.

#include "wield.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

#include "artifact.h"
#include "ascii.h"
#include "attrib.h"
#include "body_part.h"
#include "cmd.h"
#include "do_name.h"
#include "do_wear.h"
#include "encumbrance.h"
#include "flag.h"
#include "gamestate.h"
#include "getobj.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "trap.h"
#include "turnloop.h"
#include "weapon.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

constexpr char wield_objs[] = {GETOBJ_ANYCLASS, GETOBJ_NONE, 0};

obj *worn(objslot slot) { return which_armor(&youmonst, slot); }

bool weapon_or_tool(const obj *o) { return o->oclass == OCLASS_WEAPON || is_weptool(o); }

// equip_in_slot is given null for an empty hand, while set_equip_wish below takes &zeroobj for
// that and null to clear a wish.
obj *nothing_as_null(obj *o) { return o == &zeroobj ? nullptr : o; }

// Refusals of a form whose second attack is a weapon attack, in order.
bool hands_hold_weapons(obj *wep, obj *off)
{
    const char *hand = body_part(PART_HAND);
    if (!wep || !off) {
        // Both slots empty gives "Your hands are empty."; otherwise the main weapon is the right
        // hand and the alternate the left, as in "Your left hand is empty."
        pline(msgc_cancelled, "Your %s%s%s empty.", !wep && !off ? "" : !off ? "left " : "right ",
              hand, !wep && !off ? "s are" : " is");
        return false;
    }
    for (obj *o : {wep, off}) {
        if (!weapon_or_tool(o)) {
            pline(msgc_cancelled, "%s %s.", Yname2(o),
                  o->quan > 1 ? "aren't weapons" : "isn't a weapon");
            return false;
        }
    }
    // Two-handed objects are refused even for a form that can hold one in a single hand; only the
    // wording differs.
    for (obj *o : {wep, off}) {
        if (!is_bimanual(o))
            continue;
        if (form_needs_both_hands())
            pline(msgc_cancelled, "%s isn't one-handed.", Yname2(o));
        else
            pline(msgc_cancelled, "%s %s adequate by itself.", Yname2(o),
                  o == wep ? "is" : "would be");
        return false;
    }
    return true;
}

// The alternate must not be null, since its fields are read without a test; can_twoweapon calls
// this only after hands_hold_weapons has passed.
bool offhand_allowed(obj *off)
{
    if (worn(os_arms)) {
        pline(msgc_cancelled, "You can't use two weapons while wearing a shield.");
        return false;
    }
    if (off->oartifact) {
        pline(msgc_cancelled, "%s %s being held second to another weapon!", Yname2(off),
              otense(off, "resist"));
        return false;
    }
    bool petrifies = off->otyp == CORPSE &&
                     (off->corpsenm == PM_COCKATRICE || off->corpsenm == PM_CHICKATRICE);
    if (petrifies && !worn(os_armg) && !hero_has(STONE_RES)) {
        pline(msgc_fatal_predone, "You wield the %s corpse with your bare %s.",
              mons[off->corpsenm].mname, body_part(PART_HAND));
        char killer[128];
        std::snprintf(killer, sizeof killer, "wielding %s corpse without gloves",
                      an(mons[off->corpsenm].mname));
        instapetrify(killer);
        if (hero_has(HALLUC))
            pline(msgc_cancelled, "One rubber chicken is all you can handle.");
        return false;
    }
    // Slippery fingers or a curse make the alternate fall, so a mere attempt at two-weapon combat
    // can cost the hero the weapon. The curse is marked known before the drop.
    if (hero_has(GLIB) || off->cursed) {
        if (off->cursed)
            off->bknown = 1;
        drop_uswapwep();
        return false;
    }
    return true;
}

bool expert_with(const obj *o)
{
    return !o || u.weapon_skills[weapon_type(o)].skill > P_SKILLED;
}

void refuse_not_expert()
{
    const char *title = u.ufemale && urole.name.f ? urole.name.f : urole.name.m;
    char plural[64];
    // The plural is copied into a local buffer so that its first letter can be capitalised.
    std::snprintf(plural, sizeof plural, "%s", makeplural(title));
    plural[0] = char(ascii_toupper(plural[0]));
    pline(msgc_cancelled, "%s can only use two weapons at once, if expert in both.", plural);
}

const char *glow_colour(int amount) { return hcolor(amount < 0 ? "black" : "blue"); }

// Steps 2 of enchanting: a worm tooth and a crysknife turn into each other.
bool tooth_and_knife(obj *wep, obj *source, int amount)
{
    // An amount of 0 is enough to sharpen a tooth, and it also lifts the curse, unlike the
    // ordinary path in chwepon.
    if (wep->otyp == WORM_TOOTH && amount >= 0) {
        wep->otyp = CRYSKNIFE;
        wep->oerodeproof = 0;
        wep->cursed = 0;
        pline(msgc_itemrepair, "Your weapon seems sharper now.");
        if (source && source->oclass == OCLASS_SCROLL)
            discover_object(source->otyp, true, true, false);
        // The bill is adjusted after the change, so that it reflects the crysknife and not the
        // tooth.
        if (wep->unpaid)
            adjust_bill_val(wep);
        return true;
    }
    if (wep->otyp == CRYSKNIFE && amount < 0) {
        // The damage is charged while the object is still a crysknife; after the type change it
        // would be judged as a worm tooth.
        if (wep->unpaid)
            costly_damage_obj(wep);
        wep->otyp = WORM_TOOTH;
        wep->oerodeproof = 0;
        pline(msgc_itemloss, "Your weapon seems duller now.");
        if (source && source->oclass == OCLASS_SCROLL && source->bknown)
            discover_object(source->otyp, true, true, false);
        return true;
    }
    return false;
}

bool is_elven_weapon(const obj *o)
{
    switch (o->otyp) {
    case ELVEN_ARROW:
    case ELVEN_SPEAR:
    case ELVEN_DAGGER:
    case ELVEN_SHORT_SWORD:
    case ELVEN_BROADSWORD:
    case ELVEN_BOW:
        return true;
    default:
        return false;
    }
}

msg_channel glow_channel(int amount)
{
    // Hallucination hides the true colour, so the channel must not give away whether the result
    // was good or bad.
    if (hero_has(HALLUC))
        return msgc_nospoil;
    return amount == 0 ? msgc_failrandom : amount > 0 ? msgc_itemrepair : msgc_itemloss;
}

void after_enchanting(obj *wep, int amount)
{
    bool magicbane = wep->oartifact && !std::strcmp(artiname(wep->oartifact), "Magicbane");
    // The word is built from two parts: an amount of 2 that leaves the enchantment at 3 gives
    // "flinches", an amount of 1 gives "itches".
    if (magicbane && wep->spe >= 0)
        pline(msgc_hint, "Your right %s %sches!", body_part(PART_HAND),
              amount > 1 && wep->spe > 1 ? "flin" : "it");
    // This hints at the danger in chwepon, where a weapon above +5 may evaporate at the next
    // enchantment. Elven weapons and artifacts always vibrate, others once in seven times. The
    // test needs the new enchantment, so it runs after the change.
    if (wep->spe > 5 && (is_elven_weapon(wep) || wep->oartifact || !rn2(7)))
        pline(msgc_hint, "Your %s unexpectedly.", aobjnam(wep, "suddenly vibrate"));
    if (wep->unpaid && amount >= 0)
        adjust_bill_val(wep);
}

}  // namespace

int dowield(const zd_cmd_arg *arg)
{
    obj *wep = getargobj(arg, wield_objs, "wield");
    if (!wep)
        return 0;
    obj *current = worn(os_wep);
    // The wish for the alternate slot is set before equipping starts, so the old weapon is pushed
    // there as part of the same change.
    if (flags.pushweapon && current && current != wep)
        set_equip_wish(os_swapwep, current);
    return equip_in_slot(nothing_as_null(wep), os_wep, true);
}

int dowieldquiver(const zd_cmd_arg *arg)
{
    obj *ammo = getargobj(arg, wield_objs, "quiver");
    if (!ammo)
        return 0;
    return equip_in_slot(nothing_as_null(ammo), os_quiver, false);
}

int doswapweapon(const zd_cmd_arg *)
{
    obj *wep = worn(os_wep), *off = worn(os_swapwep);
    // Wishes left over for other slots are cleared first; otherwise the heartbeat could act on
    // them during the swap.
    for (int s = 0; s <= os_last_equip; s++)
        set_equip_wish(objslot(s), nullptr);
    // An empty slot is passed on as &zeroobj, so swapping with nothing in one slot moves the
    // weapon across and leaves the other side empty.
    set_equip_wish(os_wep, off ? off : &zeroobj);
    set_equip_wish(os_swapwep, wep ? wep : &zeroobj);
    if (equip_heartbeat() != 0)
        impossible("Swapping weapons took time?");
    return 0;
}

int dotwoweapon(const zd_cmd_arg *)
{
    if (u.twoweap) {
        pline(msgc_actionok, "You switch to your primary weapon.");
        u.twoweap = false;
        update_inventory();
        return 0;
    }
    if (!can_twoweapon())
        return 0;
    pline(msgc_actionok, "You begin two-weapon combat.");
    u.twoweap = true;
    update_inventory();
    // Starting takes time with a chance that falls with dexterity: at 15 the rolls 15 to 19 count,
    // 5 in 20, and from 20 up it is free. Stopping is always free.
    return rn2(20) >= acurr(A_DEX);
}

int wield_tool(obj *otmp, const char *occ_txt, int occupation)
{
    if (otmp == worn(os_wep))
        return 1;
    obj *current = worn(os_wep);
    if (flags.pushweapon && current)
        set_equip_wish(os_swapwep, current);
    bool took_time = equip_in_slot(otmp, os_wep, true);
    // The slot is looked at again after equipping, because the time taken alone does not tell
    // whether the tool reached the hand.
    bool wielded = worn(os_wep) == otmp;
    if (!took_time)
        return wielded ? 1 : 0;
    // Equipping is still going on over several turns, so the action is recorded as incomplete, to
    // be taken up again later.
    if (flags.occupation == occ_equip) {
        action_incomplete(occ_txt, ::occupation(occupation));
        return 7;
    }
    if (wielded) {
        action_incomplete(occ_txt, ::occupation(occupation));
        return 3;
    }
    // No wish left and no tool in hand means that the attempt was refused after time had passed.
    if (!equip_wish(os_wep))
        return 2;
    impossible("desire to equip a tool, but no occupation");
    return 0;
}

bool can_twoweapon()
{
    obj *wep = worn(os_wep), *off = worn(os_swapwep);
    const permonst *form = youmonst.data;
    // A form whose second attack is a weapon attack is judged by what the two slots hold; other
    // forms go through the tests on hands, polymorph and skill below.
    if (form->mattk[1].aatyp == AtWeapon)
        return hands_hold_weapons(wep, off) && offhand_allowed(off);
    if ((form->mflags1 & FlNoHands) || form->msize == MzTiny) {
        pline(msgc_cancelled, "Don't be ridiculous!");
        return false;
    }
    if (hero_is_polymorphed()) {
        pline(msgc_cancelled, "You can't use two weapons in your current form.");
        return false;
    }
    if (expert_with(wep) && expert_with(off))
        return true;
    refuse_not_expert();
    return false;
}

int chwepon(obj *otmp, int amount)
{
    obj *wep = worn(os_wep);
    const bool blind = hero_has(BLINDED);
    if (!wep || !weapon_or_tool(wep)) {
        char text[64];
        // The doubled percent sign leaves a %s in the text for the second call, which fills in the
        // hands: "Your hands twitch."
        std::snprintf(text, sizeof text, "Your %%s %s.", amount < 0 ? "itch" : "twitch");
        char told[96];
        std::snprintf(told, sizeof told, text, makeplural(body_part(PART_HAND)));
        strange_feeling(otmp, told);
        exercise(A_DEX, amount >= 0);
        return 0;
    }
    if (tooth_and_knife(wep, otmp, amount))
        return 1;
    // A negative amount does not harm an artifact whose name is restricted; the scroll is spent
    // with at most a faint glow.
    if (amount < 0 && wep->oartifact && restrict_name(wep, xname(wep))) {
        if (!blind)
            pline(msgc_failcurse, "Your %s %s.", aobjnam(wep, "faintly glow"), glow_colour(amount));
        return 1;
    }
    // The charge comes before the enchantment drops or the weapon evaporates, while its value is
    // still intact.
    if (amount < 0 && wep->unpaid)
        costly_damage_obj(wep);
    // Beyond +5 going up or -5 going down, the weapon is destroyed two times in three. A +5 weapon
    // is still certain to survive.
    if (((amount >= 0 && wep->spe > 5) || (amount < 0 && wep->spe < -5)) && rn2(3)) {
        if (blind)
            pline(msgc_itemloss, "Your %s.", aobjnam(wep, "evaporate"));
        else
            pline(msgc_itemloss, "Your %s %s for a while and then %s.",
                  aobjnam(wep, "violently glow"), glow_colour(amount), otense(wep, "evaporate"));
        useupall(wep);
        return 1;
    }
    if (!blind) {
        pline(glow_channel(amount), "Your %s %s for a %s.",
              aobjnam(wep, amount == 0 ? "violently glow" : "glow"), glow_colour(amount),
              amount == 1 || amount == -1 ? "moment" : "while");
        // Learning the scroll needs sight. A gain is recognised when the weapon's enchantment is
        // known, and a gain or a loss when the scroll's curse status is known.
        bool learnt = otmp && otmp->oclass == OCLASS_SCROLL &&
                      ((wep->known && amount > 0) || (amount != 0 && otmp->bknown));
        if (learnt)
            discover_object(otmp->otyp, true, true, false);
    }
    // The sum is formed as an int and limited before it is narrowed, so it cannot wrap: 126 + 3
    // becomes 127.
    wep->spe = int8_t(std::clamp(wep->spe + amount, -127, 127));
    // Only a positive amount lifts the curse; 0 glows but leaves it in place.
    if (amount > 0)
        wep->cursed = 0;
    after_enchanting(wep, amount);
    return 1;
}
