// The checks for putting equipment on and taking it off. Every check takes noisy, spoil and
// cblock: without noisy it only rates (the object prompt uses it so), with spoil it is the
// real attempt that may reveal curses, and with cblock only items known to be cursed block.

#include "do_wear.h"

#include <cstdarg>
#include <cstdio>

#include "body_part.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "engrave.h"
#include "flag.h"
#include "gamestate.h"
#include "messagechannel.h"
#include "messages.h"
#include "mondata.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "terrain.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

namespace {

// The names of slots 0..13 in messages.
constexpr const char *slot_names[] = {
    "suit", "cloak", "helmet", "shield", "gloves", "boots", "shirt", "amulet", "ring", "ring",
    "eyewear", "weapon", "quivered ammunition", "readied weapon"};
// Refusals and equip_slot_name index the table directly with a slot number, so a slot added up to
// os_last_equip needs its name at the matching position. The assert catches a wrong length, not a
// wrong order.
static_assert(std::size(slot_names) == os_last_equip + 1);

// The trap kinds of you::utraptype that hold the feet.
constexpr uint32_t trap_bear = 0, trap_lava = 3, trap_floor = 4, trap_ice = 5;

// The three switches of one check travel together with the ways of refusing. A helper below that
// turns an item down prints through refuse or refuse_on and returns false, and its caller passes
// that false on without printing again.
struct check {
    bool noisy, spoil, cblock;

    msg_channel channel() const { return check_channel(noisy, spoil); }

    // A refusal on the check's channel; a quiet one is not printed at all without noisy.
    __attribute__((format(printf, 3, 4))) void refuse(bool quiet, const char *fmt, ...) const
    {
        // Only quiet refusals are dropped here. The others go on even without noisy, and channel()
        // then gives msgc_mute, so it is the channel that decides what becomes of the text.
        if (quiet && !noisy)
            return;
        va_list args;
        va_start(args, fmt);
        pline_va(channel(), fmt, args);
        va_end(args);
    }

    // A quiet refusal on a fixed channel while noisy.
    __attribute__((format(printf, 3, 4))) void refuse_on(msg_channel msgc, const char *fmt,
                                                         ...) const
    {
        if (!noisy)
            return;
        va_list args;
        va_start(args, fmt);
        pline_va(msgc, fmt, args);
        va_end(args);
    }

    // With spoil this writes to the object: a cursed item gets bknown set before the test, so a
    // real attempt both learns of the curse and is stopped by it. For a cursed item with bknown 0
    // the result is true with spoil and false without, where bknown also stays 0.
    bool curse_visible(obj *o) const
    {
        if (spoil && o->cursed)
            o->bknown = 1;
        return o->cursed && o->bknown;
    }

    // An item in the way blocks unless cblock is on and its curse is not known.
    bool blocks(const obj *o) const { return o && (!cblock || (o->cursed && o->bknown)); }
};

obj *worn(objslot slot) { return which_armor(&youmonst, slot); }

// One matching bit is enough here, so a flag made of several bits needs the full comparison that
// form_limbless makes.
bool form_has(uint32_t flag) { return hero_form()->mflags1 & flag; }

bool form_tiny_or_handless()
{
    return form_has(FlNoHands) || hero_form()->msize == MzTiny;
}

// All bits of FlNoLimbs have to be present. A form with only some of them still counts as having
// limbs.
bool form_limbless() { return (hero_form()->mflags1 & FlNoLimbs) == FlNoLimbs; }

// A welded weapon as a check sees it: only with spoil or a known curse.
obj *welded_weapon(const check &c)
{
    // Without spoil a weapon whose curse is not known gives null before welded() is even asked. A
    // mere rating therefore does not tell the player of a weld that has not been discovered yet.
    obj *wep = worn(os_wep);
    if (!wep || !(c.spoil || (wep->cursed && wep->bknown)))
        return nullptr;
    return welded(wep) ? wep : nullptr;
}

// A weld blocks both arms only if the form needs two hands for the weapon; a form that manages it
// with one hand gets null here.
obj *welded_two_hander(const check &c)
{
    obj *wep = welded_weapon(c);
    return wep && is_bimanual(wep) && form_needs_both_hands() ? wep : nullptr;
}

// This relies on the numeric order of the material constants: every material up to and including
// MAT_LEATHER counts as soft enough to go over horns.
bool is_flimsy(const obj *o) { return objects[o->otyp].oc_material <= MAT_LEATHER; }

// Any ring yields os_ringl, which here stands for "a ring" and not for the left hand; ring_hands
// works out the hands later. Objects without a place among the worn slots, weapons among them,
// give os_invalid.
objslot slot_of_kind(const obj *o)
{
    if (o->oclass == OCLASS_ARMOR) {
        // The array is indexed by oc_subtyp, so it follows the order of the armour categories and
        // not that of the slots: category 0 gives os_arm and category 1 gives os_arms. A category
        // outside the array gives os_invalid instead of reading past its end.
        constexpr objslot by_category[] = {os_arm,  os_arms, os_armh, os_armg,
                                           os_armf, os_armc, os_armu};
        int cat = objects[o->otyp].oc_subtyp;
        return cat >= 0 && cat < int(std::size(by_category)) ? by_category[cat] : os_invalid;
    }
    if (o->oclass == OCLASS_AMULET)
        return os_amul;
    // The meat ring is matched by type as well, so it is handled as a ring whatever class it
    // belongs to.
    if (o->oclass == OCLASS_RING || o->otyp == MEAT_RING)
        return os_ringl;
    if (o->otyp == LENSES || o->otyp == BLINDFOLD || o->otyp == TOWEL)
        return os_tool;
    return os_invalid;
}

const char *feet_stuck_in()
{
    // Only the ice trap has a fixed word; for the other kinds the name of the terrain under the
    // hero is used.
    return u.utraptype == trap_ice ? "ice" : surface(u.ux, u.uy);
}

// Steps 2..4: whether the form can take the object at all.
bool form_allows(const obj *o, objslot slot, const check &c)
{
    const permonst *form = hero_form();
    if (slot == os_arm || slot == os_armc || slot == os_armu) {
        // The fit is judged on the item already in the slot, so with an empty slot this refusal
        // cannot arise. Small forms are exempt for cloaks and hobbits for suits.
        obj *current = worn(slot);
        bool exempt = (slot == os_armc && form->msize == MzSmall) ||
                      (slot == os_arm && form == &mons[PM_HOBBIT]);
        if (current && !exempt &&
            (breakarm(form, &objects[current->otyp]) || sliparm(form, &objects[current->otyp]))) {
            c.refuse(true, "The %s will not fit on your %s.", slot_names[slot],
                     body_part(PART_BODY));
            return false;
        }
    }
    if ((slot == os_armh || slot == os_arms || slot == os_armg) && form_tiny_or_handless()) {
        // A body of the wrong shape is no matter of curses, so the channel is fixed; channel()
        // would give msgc_failcurse during a real attempt.
        c.refuse_on(msgc_cancelled, "You can't balance the %s on your %s.", slot_names[slot],
                    body_part(PART_HEAD));
        return false;
    }
    if (slot == os_armf && (form_tiny_or_handless() || form_has(FlSlithy) ||
                            form->mlet == McCentaur)) {
        c.refuse_on(msgc_cancelled, "You can't fit boots on your %s.",
                    makeplural(body_part(PART_FOOT)));
        return false;
    }
    // Helmets, shields, gloves and boots have already been refused for such a form, so this
    // catches suits, cloaks and shirts. Amulets, rings and eyewear are not of the armour class and
    // pass.
    if (o->oclass == OCLASS_ARMOR && form_tiny_or_handless()) {
        c.refuse(false, "You are in no state to equip armor!");
        return false;
    }
    return true;
}

bool size_fits(const obj *o, objslot slot, const check &c)
{
    const objclass &type = objects[o->otyp];
    // An upper limit of zero or less switches off both limits, and oc_wsdam is then not looked at
    // either.
    if (type.oc_wldam <= 0)
        return true;
    const permonst *form = hero_form();
    // Both limits are inclusive. With oc_wsdam 1 and oc_wldam 2, forms of size 1 and 2 fit, size 0
    // finds the item too large and size 3 finds it too small.
    if (form->msize < type.oc_wsdam) {
        c.refuse(true, "%s much too large for you and would fall off.", Tobjnam(o, "are"));
        return false;
    }
    if (form->msize > type.oc_wldam) {
        int part = slot == os_armh || slot == os_tool ? PART_HEAD
                   : slot == os_arms                  ? PART_ARM
                   : slot == os_armg                  ? PART_HAND
                   : slot == os_armf                  ? PART_FOOT
                                                      : PART_BODY;
        const char *word = body_part(part);
        // Gloves and boots come in pairs, so their body part is named in the plural, while a
        // shield concerns one arm.
        if (part == PART_HAND || part == PART_FOOT)
            word = makeplural(word);
        c.refuse(true, "%s much too small for your %s.", Tobjnam(o, "are"), word);
        return false;
    }
    return true;
}

bool helmet_fits(obj *o, const check &c)
{
    int horns = num_horns(hero_form());
    // Horns stop only hard helmets; anything is_flimsy accepts goes over them.
    if (horns > 0 && !is_flimsy(o)) {
        c.refuse(false, "The %s won't fit over your horn%s.", helmet_simple_name(o), horns == 1 ? "" : "s");
        return false;
    }
    // This applies only with spoil, so a rating still reports the helm as wearable inside the
    // quest and the refusal comes at the real attempt. The text depends on whether the hero still
    // has the alignment in ualignbase[0].
    if (o->otyp == HELM_OF_OPPOSITE_ALIGNMENT && c.spoil && In_quest(&u.uz)) {
        c.refuse(false, "%s", u.ualign.type == u.ualignbase[0]
                                  ? "You narrowly avoid losing all chance at your goal."
                                  : "You are suddenly overcome with shame and change your mind.");
        // This refusal has lasting effects although the helm never goes on: the hero loses the
        // protection in ublessed and the helm's type becomes known.
        u.ublessed = 0;
        discover_object(o->otyp, true, true, false);
        return false;
    }
    return true;
}

bool boots_fit(const check &c)
{
    if (!u.utrap)
        return true;
    // Only the bear trap, the floor and the ice keep boots from going on. Lava is not tested here,
    // although feet_free_for refuses to take boots off in it.
    if (u.utraptype == trap_bear) {
        c.refuse(true, "Your %s is trapped!", body_part(PART_FOOT));
        return false;
    }
    if (u.utraptype == trap_floor || u.utraptype == trap_ice) {
        c.refuse(true, "Your %s are stuck in the %s!", makeplural(body_part(PART_FOOT)),
                 feet_stuck_in());
        return false;
    }
    return true;
}

// Step 9's checks by slot, after the slot's own item.
bool slot_allows(obj *o, objslot slot, const check &c)
{
    obj *cloak = worn(os_armc);
    switch (slot) {
    case os_arm:
        // With cblock a cloak that is not known to be cursed does not count, because it can come
        // off first; without cblock any cloak is in the way.
        if (c.blocks(cloak)) {
            c.refuse(false, "You cannot wear armor over a %s.", cloak_simple_name(cloak));
            return false;
        }
        if (hero_form()->msize == MzSmall && !racial_exception(&youmonst, o)) {
            c.refuse(false, "The armor almost fits, but is slightly too large.");
            return false;
        }
        return true;
    case os_armh:
        return helmet_fits(o, c);
    case os_arms: {
        obj *wep = worn(os_wep);
        // Unlike the gloves below, a shield is stopped by an unwelded two-handed weapon too,
        // because the weapon occupies the shield arm. With cblock it has to be known as cursed to
        // count.
        if (wep && is_bimanual(wep) && form_needs_both_hands() && c.blocks(wep)) {
            c.refuse(false, "You cannot wear a shield while wielding a two-handed %s.",
                     weapon_word(wep, true));
            return false;
        }
        return true;
    }
    case os_armg:
        // An ordinary weapon does not hinder gloves, even without cblock; only a weld that this
        // check may see does.
        if (obj *wep = welded_weapon(c)) {
            c.refuse(false, "You cannot wear gloves over your %s.", weapon_word(wep, false));
            return false;
        }
        return true;
    case os_armf:
        return boots_fit(c);
    case os_armu:
        // Both outer layers are tested, and when both block the message names the cloak, the
        // outermost one.
        if (c.blocks(cloak) || c.blocks(worn(os_arm))) {
            c.refuse(false, "You can't wear that over your %s.",
                     c.blocks(cloak) ? cloak_simple_name(cloak) : "armor");
            return false;
        }
        return true;
    // Cloaks, amulets and eyewear arrive here: apart from the item in their own slot, which
    // canwearobj has already tested, nothing can be in their way.
    default:
        return true;
    }
}

bool ring_hands(int32_t *mask, const check &c)
{
    int32_t hands = 0;
    // Each hand whose ring does not block contributes its bit. With cblock an occupied hand can
    // count as well, since its ring may be taken off first, so a set bit does not promise an empty
    // finger.
    for (objslot hand : {os_ringl, os_ringr})
        if (!c.blocks(worn(hand)))
            hands |= slot_bit(hand);
    if (!hands) {
        c.refuse_on(msgc_cancelled, "You are already wearing two rings.");
        return false;
    }
    if (form_limbless()) {
        c.refuse(true, "You cannot make the ring stick to your %s.", body_part(PART_BODY));
        return false;
    }
    obj *gloves = worn(os_armg);
    // Gloves that can come off are no obstacle to a ring. Only a visible curse stops it, and
    // during a real attempt this call is what brings the curse to light.
    if (gloves && c.curse_visible(gloves)) {
        c.refuse(false, "You cannot remove your gloves to put on the ring.");
        return false;
    }
    // A weld takes away the right hand only. With both hands available the ring can still go on
    // the left; if only the right one was left, the mask becomes 0 and the ring is refused. Welds
    // that need both hands have been refused in canwearobj before.
    if (welded_weapon(c))
        hands &= ~slot_bit(os_ringr);
    if (!hands) {
        c.refuse(false, "You cannot free your weapon hand to wear the ring.");
        return false;
    }
    *mask = hands;
    return true;
}

// Steps 2..5 of taking off rings and gloves.
bool hands_free_for(const obj *o, objslot slot, const check &c)
{
    obj *gloves = worn(os_armg);
    if (slot == os_ringl || slot == os_ringr) {
        if (form_limbless()) {
            c.refuse(false, "The ring is stuck.");
            return false;
        }
        obj *wep = worn(os_wep);
        // The right ring sits on the weapon hand. The left one is affected only by a two-handed
        // weapon in a form that needs both hands for it, so with a welded dagger the left ring
        // still comes off.
        bool weapon_hand = slot == os_ringr ||
                           (wep && is_bimanual(wep) && form_needs_both_hands());
        if (weapon_hand && welded_weapon(c)) {
            char what[64];
            std::snprintf(what, sizeof what, "free a weapon %s", body_part(PART_HAND));
            c.refuse(false, "You cannot %s to remove the ring.", what);
            return false;
        }
        // The gloves are tested after the weapon, so an attempt that already fails on the weld
        // does not also reveal a curse on the gloves.
        if (gloves && c.curse_visible(gloves)) {
            c.refuse(false, "You cannot %s to remove the ring.", "take off your gloves");
            return false;
        }
    }
    // The caller has ruled out a null object, so this cannot match when no gloves are worn.
    if (o == gloves) {
        if (obj *wep = welded_weapon(c)) {
            c.refuse(false, "You are unable to take off your gloves while wielding that %s.",
                     weapon_word(wep, false));
            return false;
        }
        // Only the timer part of GLIB counts; other bits stored in the same word must not make the
        // fingers slippery.
        if (u.uintrinsic[GLIB] & intrinsic_timeout_mask) {
            c.refuse(false, "You can't take off the slippery gloves with your slippery %s.",
                     makeplural(body_part(PART_FINGER)));
            return false;
        }
    }
    return true;
}

bool feet_free_for(const obj *o, const check &c)
{
    // The trap matters only for the boots themselves; every other item passes whatever the feet
    // are caught in.
    if (o != worn(os_armf) || !u.utrap)
        return true;
    const char *feet = makeplural(body_part(PART_FOOT));
    if (u.utraptype == trap_bear) {
        c.refuse(true, "The bear trap prevents you from pulling your %s out.",
                 body_part(PART_FOOT));
        return false;
    }
    if (u.utraptype == trap_lava || u.utraptype == trap_floor || u.utraptype == trap_ice) {
        c.refuse(true, "You are stuck in the %s, and cannot pull your %s out.", feet_stuck_in(),
                 feet);
        return false;
    }
    return true;
}

// Step 5: an outer layer or a welded two-handed weapon in the way of body armour or shirt.
bool layers_allow(obj *o, objslot slot, const check &c)
{
    if (slot != os_arm && slot != os_armu)
        return true;
    obj *cloak = worn(os_armc);
    // The suit is looked up only when a shirt comes off. For the suit itself it stays null, which
    // blocks() takes as nothing in the way, so the suit does not obstruct its own removal.
    obj *suit = slot == os_armu ? worn(os_arm) : nullptr;
    obj *obstacle = nullptr;
    char action[96] = "";
    // The tests run from the outside in, so the message names the layer that has to go first. For
    // a shirt under a suit and a cloak that is the cloak, and the suit is named only once the
    // cloak no longer blocks.
    if (c.blocks(cloak)) {
        obstacle = cloak;
        std::snprintf(action, sizeof action, "remove your %s", cloak_simple_name(cloak));
    } else if (c.blocks(suit)) {
        obstacle = suit;
        std::snprintf(action, sizeof action, "remove your armor");
    } else if (obj *wep = welded_two_hander(c)) {
        obstacle = wep;
        std::snprintf(action, sizeof action, "release your %s", weapon_word(wep, true));
    }
    if (!obstacle)
        return true;
    // With cblock a cloak or suit got this far only through a known curse, so the text says that
    // it cannot be removed. Without cblock it may simply be worn on top, and the text only says
    // that it is in the way.
    if (c.cblock)
        c.refuse(false, "You cannot %s to take off %s.", action, the(xname(o)));
    else
        c.refuse(false, "You cannot take off %s with %s in the way.", the(xname(o)),
                 an(xname(obstacle)));
    return false;
}

}  // namespace

// From MzHuge upwards a form handles a two-handed weapon with one hand, which leaves the other
// free for a shield or a ring.
bool form_needs_both_hands() { return hero_form()->msize < MzHuge; }

void pline_va(msg_channel msgc, const char *fmt, va_list args)
{
    // Longer messages are cut to 255 characters plus the terminating zero.
    char text[256];
    std::vsnprintf(text, sizeof text, fmt, args);
    // The finished text is passed as an argument and not as the format, so a percent sign in an
    // object's name is printed as it stands.
    pline(msgc, "%s", text);
}

// There is no range test: the slot must lie between 0 and os_last_equip, so os_invalid may not be
// passed.
const char *equip_slot_name(objslot slot) { return slot_names[slot]; }

// Silence wins over spoil: a real attempt without noisy still gets msgc_mute, and spoil only picks
// between the two audible channels.
msg_channel check_channel(bool noisy, bool spoil)
{
    return !noisy ? msgc_mute : spoil ? msgc_failcurse : msgc_cancelled;
}

// On success mask holds the bit of the one possible slot, or for a ring the bits of one or both
// hands. On failure it is left as it was, so callers must not read it then.
bool canwearobj(obj *otmp, int32_t *mask, bool noisy, bool spoil, bool cblock)
{
    const check c{noisy, spoil, cblock};
    objslot slot = slot_of_kind(otmp);
    if (slot != os_invalid && !form_allows(otmp, slot, c))
        return false;
    // With cblock a worn item is let through, so that a plan can name the item that already fills
    // the slot.
    if ((otmp->owornmask & worn_item_mask) && !cblock) {
        c.refuse_on(msgc_mispaste, "You are already wearing %s%c", "that", '!');
        return false;
    }
    if (slot == os_invalid) {
        c.refuse(true, "That is a silly thing to %s.", "equip");
        return false;
    }
    // os_ringl covers rings for either hand here. Suits, shirts and rings cannot get past arms
    // that are both bound to a weapon, whereas a cloak is not held up by it.
    if (slot == os_arm || slot == os_armu || slot == os_ringl) {
        obj *wep = welded_two_hander(c);
        if (wep) {
            c.refuse(true, "You cannot do that while your %s %s your %s.",
                     makeplural(body_part(PART_HAND)),
                     objects[wep->otyp].oc_material == MAT_WOODEN ? "are ingrown with"
                                                                  : "are welded to",
                     weapon_word(wep, false));
            return false;
        }
    }
    if (!size_fits(otmp, slot, c))
        return false;
    // Rings branch off before the test of the slot's own item, because they have two slots and one
    // full hand need not stop them.
    if (slot == os_ringl)
        return ring_hands(mask, c);
    obj *current = worn(slot);
    // An item never blocks itself. This matters with cblock, where an item already worn passes the
    // earlier test and is found again as current.
    if (current && current != otmp && c.blocks(current)) {
        c.refuse_on(msgc_cancelled, "You are already wearing %s%c", an(slot_names[slot]), '.');
        return false;
    }
    if (!slot_allows(otmp, slot, c))
        return false;
    *mask = slot_bit(slot);
    return true;
}

bool canwearobjon(obj *otmp, objslot slot, bool noisy, bool spoil, bool cblock)
{
    // The weapon slots have checks of their own, which answer with a number; anything but 0 counts
    // as a yes.
    if (slot == os_wep)
        return canwieldobj(otmp, noisy, spoil, cblock) != 0;
    if (slot == os_quiver || slot == os_swapwep)
        return canreadyobj(otmp, noisy, spoil, cblock) != 0;
    int32_t mask = 0;
    if (!canwearobj(otmp, &mask, noisy, spoil, cblock))
        return false;
    // A ring's mask may hold two bits, so the wanted slot is tested as a bit and not for equality.
    if (mask & slot_bit(slot))
        return true;
    msg_channel msgc = spoil ? msgc_failcurse : msgc_cancelled;
    if (mask & (slot_bit(os_ringl) | slot_bit(os_ringr)))
        pline(msgc, "%s will only fit on your other hand.", Yname2(otmp));
    else
        pline(msgc, "%s won't fit on that part of your %s.", Yname2(otmp), body_part(PART_BODY));
    return false;
}

bool canunwearobj(obj *otmp, bool noisy, bool spoil, bool cblock)
{
    const check c{noisy, spoil, cblock};
    if (!otmp || otmp == &zeroobj)
        return false;
    // Doubling the highest slot bit and subtracting one sets that bit and all below it: with slots
    // 0 to 13 that is 16384 - 1, or 0x3FFF.
    constexpr int32_t equip_slots = slot_bit(os_last_equip) * 2 - 1;
    if (!(otmp->owornmask & equip_slots)) {
        c.refuse_on(msgc_mispaste, "You are not wearing %s.", yname(otmp));
        return false;
    }
    objslot slot = os_invalid;
    // The lowest set bit decides the slot. The test above guarantees that one is found, so slot is
    // valid for the helpers that follow.
    for (int s = 0; s <= os_last_equip && slot == os_invalid; s++)
        if (otmp->owornmask & slot_bit(objslot(s)))
            slot = objslot(s);
    // The first refusal ends the chain. The order matters with spoil: an obstacle that already
    // stops the attempt keeps later tests from revealing more curses.
    if (!hands_free_for(otmp, slot, c) || !feet_free_for(otmp, c) || !layers_allow(otmp, slot, c))
        return false;
    if (slot == os_arm && otmp == uskin()) {
        // The wording relies on the order of the object types: those up to
        // YELLOW_DRAGON_SCALE_MAIL are called mail, later ones scales.
        c.refuse(true, "The %s merged with your skin!",
                 otmp->otyp <= YELLOW_DRAGON_SCALE_MAIL ? "dragon scale mail is"
                                                        : "dragon scales are");
        return false;
    }
    if (otmp->owornmask & worn_item_mask) {
        // The item's own curse is tested after everything that lies over it, so a real attempt
        // reveals it only when nothing else was in the way.
        if (c.curse_visible(otmp)) {
            c.refuse(false, "You can't remove %s.  It is cursed.", the(xname(otmp)));
            return false;
        }
    }
    if (otmp == worn(os_wep) && welded_weapon(c)) {
        // weldmsg prints by itself and not through check, so the silence has to be kept here.
        if (noisy)
            weldmsg(c.channel(), otmp);
        return false;
    }
    return true;
}
