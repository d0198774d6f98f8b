// What the hero's new form can no longer wear or hold: armour that bursts,
// slips or falls, and wielded weapons let go of.

#include "polyself.h"

#include <cstring>

#include "attrib.h"
#include "do_drop.h"
#include "do_wear.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "messages.h"
#include "mondata.h"
#include "monst_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself_internal.h"
#include "shk.h"
#include "weapon.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

namespace {

// The form being fitted and whether to tell about it, passed through all the armour steps so that
// they judge the same body.
struct new_body {
    const permonst *form;
    bool noisy;

    bool slithers() const
    {
        // Such a form leaves its armour whole where others burst it. Humanoid snakes and huge ones
        // do not count.
        return (form->mflags1 & FlSlithy) && !(form->mflags1 & FlHumanoid) && form->msize < MzHuge;
    }
    bool whirly() const { return form->mlet == McVortex || form == &mons[PM_AIR_ELEMENTAL]; }
    // A tiny form counts as handless even if it has hands.
    bool handless() const { return (form->mflags1 & FlNoHands) || form->msize == MzTiny; }
    msg_channel on(msg_channel msgc) const { return polyself_detail::told(noisy, msgc); }
};

obj *worn(objslot slot) { return which_armor(&youmonst, slot); }

void shed(obj *o, objslot slot)
{
    // The slot is emptied first, so the item is no longer worn when it leaves the hero; destroy
    // keeps the same order.
    setequip(slot, nullptr, em_silent);
    dropx(o);
}

void destroy(obj *o, objslot slot)
{
    setequip(slot, nullptr, em_silent);
    useup(o);
}

// Both tests accept null, so callers can pass an empty slot straight in.
bool bursts(const new_body &b, const obj *o) { return o && breakarm(b.form, &objects[o->otyp]); }
bool slips(const new_body &b, const obj *o) { return o && sliparm(b.form, &objects[o->otyp]); }

void burst_out(const new_body &b)
{
    // Dragon armour that is now the hero's skin is left out, or merging with it would destroy it.
    if (obj *suit = worn(os_arm); suit != uskin() && bursts(b, suit)) {
        if (b.slithers()) {
            pline(b.on(msgc_statusbad), "You slither out of your armor!");
            shed(suit, os_arm);
        } else {
            pline(b.on(msgc_itemloss), "You break out of your armor!");
            exercise(A_STR, false);
            destroy(suit, os_arm);
        }
    }
    if (obj *cloak = worn(os_armc); bursts(b, cloak)) {
        // An artifact cloak is never torn: it falls off whole, though a slithering form still gets
        // the slithering message.
        if (cloak->oartifact || b.slithers()) {
            if (b.slithers())
                pline(b.on(msgc_statusbad), "You slither out of your %s!",
                      cloak_simple_name(cloak));
            else
                pline(b.on(msgc_statusbad), "Your %s falls off!", cloak_simple_name(cloak));
            shed(cloak, os_armc);
        } else {
            pline(b.on(msgc_itemloss), "Your %s tears apart!", cloak_simple_name(cloak));
            destroy(cloak, os_armc);
        }
    }
    if (obj *shirt = worn(os_armu); bursts(b, shirt)) {
        if (b.slithers()) {
            pline(b.on(msgc_statusbad), "You slither out of your shirt!");
            shed(shirt, os_armu);
        } else {
            pline(b.on(msgc_itemloss), "Your shirt rips to shreds!");
            destroy(shirt, os_armu);
        }
    }
}

void slip_out(const new_body &b)
{
    // A racial_exception result of 1 or more keeps the suit on despite its size. Cloak and shirt
    // have no such exception.
    if (obj *suit = worn(os_arm);
        suit != uskin() && slips(b, suit) && racial_exception(&youmonst, suit) < 1) {
        pline(b.on(msgc_statusbad), "Your armor falls around you!");
        shed(suit, os_arm);
    }
    if (obj *cloak = worn(os_armc); slips(b, cloak)) {
        if (b.whirly())
            pline(b.on(msgc_statusbad), "Your %s falls, unsupported!", cloak_simple_name(cloak));
        else
            pline(b.on(msgc_statusbad), "You shrink out of your %s!", cloak_simple_name(cloak));
        shed(cloak, os_armc);
    }
    if (obj *shirt = worn(os_armu); slips(b, shirt)) {
        if (b.whirly())
            pline(b.on(msgc_statusbad), "You seep right through your shirt!");
        else
            pline(b.on(msgc_statusbad), "You become much too small for your shirt!");
        shed(shirt, os_armu);
    }
}

void helmet_falls(const new_body &b, obj *helmet)
{
    const int material = objects[helmet->otyp].oc_material;
    const bool metal = material >= MAT_IRON && material <= MAT_MITHRIL;
    // Metal headgear is called a helmet and anything else a hat; the dwarvish iron helm counts as
    // a hat in spite of its metal.
    const char *word = metal && helmet->otyp != DWARVISH_IRON_HELM ? "helmet" : "hat";
    pline(b.on(msgc_statusbad), "Your %s falls to the %s!", word, surface(u.ux, u.uy));
    shed(helmet, os_armh);
}

void horns_and_hands(const new_body &b)
{
    if (obj *helmet = worn(os_armh); helmet && num_horns(b.form) > 0) {
        // Horns go through leather and softer materials, so that helmet stays on; a harder one
        // falls. A handless form loses the pierced helmet too, further down.
        if (objects[helmet->otyp].oc_material <= MAT_LEATHER) {
            const char *horns = num_horns(b.form) == 1 ? "horn" : "horns";
            pline(b.on(msgc_consequence), "Your %s %s through %s %s.", horns,
                  vtense(horns, "pierce"), shk_your(helmet), xname(helmet));
        } else {
            helmet_falls(b, helmet);
        }
    }
    if (!b.handless())
        return;
    if (obj *gloves = worn(os_armg)) {
        // Remembered before drop_weapon empties the slot, because the message still has to mention
        // the weapon. The weapon goes before the gloves.
        const bool wielding = worn(os_wep);
        if (wielding)
            drop_weapon(0, b.noisy);
        pline(b.on(msgc_statusbad), "You drop your gloves%s!", wielding ? " and weapon" : "");
        shed(gloves, os_armg);
    }
    if (obj *shield = worn(os_arms)) {
        pline(b.on(msgc_statusbad), "You can no longer hold your shield!");
        shed(shield, os_arms);
    }
    // The slot is read again, so a helmet already pushed off by horns is not dropped twice.
    if (obj *helmet = worn(os_armh))
        helmet_falls(b, helmet);
}

void boots_off(const new_body &b)
{
    obj *boots = worn(os_armf);
    // Any slithy form loses its boots, even the humanoid and huge ones that slithers() leaves out.
    if (!boots || !(b.handless() || (b.form->mflags1 & FlSlithy) || b.form->mlet == McCentaur))
        return;
    if (b.whirly())
        pline(b.on(msgc_statusbad), "Your boots fall away!");
    else
        pline(b.on(msgc_statusbad), "Your boots %s off your feet!",
              b.form->msize == MzTiny ? "slide" : "are pushed");
    shed(boots, os_armf);
}

const char *held_weapon_word(const obj *wep)
{
    const int skill = weapon_type(wep);
    // Skills 5 to 10 share the word "sword"; any other weapon gets its own description.
    return skill >= 5 && skill <= 10 ? "sword" : weapon_descr(wep);
}

// The name of the wielded weapons in the message of letting them go.
const char *weapon_name(const obj *wep, const obj *second)
{
    const char *name = held_weapon_word(wep);
    // Two weapons with different words are called "weapons", two with the same word by its plural,
    // such as "swords". A single wielded stack is plural as well.
    if (second && std::strcmp(name, held_weapon_word(second)))
        name = "weapon";
    return second || wep->quan != 1 ? makeplural(name) : name;
}

}  // namespace

namespace polyself_detail {

// Bursting is tried before slipping, and each step reads the slots afresh, so a piece lost in one
// step is not handled again in a later one.
void break_armor(const permonst *form, bool noisy)
{
    const new_body b{form, noisy};
    burst_out(b);
    slip_out(b);
    horns_and_hands(b);
    boots_off(b);
}

}  // namespace polyself_detail

void drop_weapon(int alone, bool noisy)
{
    obj *wep = worn(os_wep);
    if (!wep)
        return;
    const new_body b{youmonst.data, noisy};
    // With alone set, a form with hands keeps its weapon. It only stops fighting with two weapons
    // when its second attack is not a weapon attack.
    if (alone && !b.handless()) {
        if (u.twoweap && youmonst.data->mattk[1].aatyp != AtWeapon)
            untwoweapon();
        return;
    }
    // Second weapon and permissions are settled before anything is unwielded, since the message
    // depends on them. An item that canletgo refuses leaves the hand but is not dropped.
    obj *second = u.twoweap ? worn(os_swapwep) : nullptr;
    const bool drop_first = canletgo(wep, ""), drop_second = second && canletgo(second, "");
    // With alone zero the caller announces the loss itself, as the glove step does.
    if (alone && noisy) {
        const char *name = weapon_name(wep, second);
        // "Drop" is said only if everything wielded can be dropped, otherwise "release". Comparing
        // six letters also catches "corpses", which take "the" instead of "your".
        pline(msgc_statusbad, "You find you must %s %s %s!",
              drop_first && (!second || drop_second) ? "drop" : "release",
              std::strncmp(name, "corpse", 6) ? "your" : "the", name);
    }
    // Unwielding comes before the drop for each weapon, so nothing that leaves the hero is still
    // wielded.
    uwepgone();
    if (drop_first)
        dropx(wep);
    if (second) {
        uswapwepgone();
        if (drop_second)
            dropx(second);
    }
    u.twoweap = false;
}
