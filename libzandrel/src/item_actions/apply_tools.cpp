// The simple tools the apply command handles itself: the towel, the tin opener, the can of
// grease, the horn of plenty, the eucalyptus leaf and the cream pie.

#include "apply.h"

#include "apply_whistle.h"
#include "body_part.h"
#include "do_drop.h"
#include "do_name.h"
#include "do_wear.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "getobj.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mondata.h"
#include "o_init.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "turnloop.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

namespace {

const char *hands() { return makeplural(body_part(PART_HAND)); }

int32_t blindness_left()
{
    return int32_t(u.uintrinsic[BLINDED] & intrinsic_timeout_mask);
}

// Adds 3 to 12 turns to whatever slipperiness is already there. The old state is read first,
// because the timer is non-zero after the addition and couldn't choose the message.
int towel_makes_hands_slimy()
{
    const bool was_slippery = u.uintrinsic[GLIB] != 0;
    u.uintrinsic[GLIB] += uint32_t(rn2(10) + 3);
    pline(msgc_statusbad, "Your %s %s!", hands(),
          was_slippery ? "are filthier than ever" : "get slimy");
    return 1;
}

// Eyewear takes the gunk in place of the face: a cursed piece is only knocked askew, any other
// comes off and is dropped.
int towel_gunks_face()
{
    obj *eyewear = which_armor(&youmonst, os_tool);
    if (eyewear) {
        const char *what = eyewear->otyp == LENSES ? "lenses" : "blindfold";
        if (eyewear->cursed) {
            pline(msgc_substitute, "You push your %s %s.", what,
                  rn2(2) ? "cock-eyed" : "crooked");
        } else {
            pline(msgc_substitute, "You push your %s off.", what);
            setequip(os_tool, nullptr, em_silent);
            dropx(eyewear);
        }
        return 1;
    }
    const bool was_clean = u.ucreamed == 0;
    const int gunk = rn2(10) + 3;
    // The same amount goes into ucreamed and into the blindness timer, which lets towel_wipes
    // later take off exactly the share caused by the gunk.
    u.ucreamed += uint32_t(gunk);
    pline(msgc_statusbad, "Yecch! Your %s %s gunk on it!", body_part(PART_FACE),
          was_clean ? "now has" : "has more");
    make_blinded(blindness_left() + gunk, true);
    return 1;
}

// Cleans one thing per use, hands before face. It costs no time when both are clean.
int towel_wipes()
{
    if (u.uintrinsic[GLIB]) {
        u.uintrinsic[GLIB] = 0;
        pline(msgc_statusheal, "You wipe off your %s.", hands());
        return 1;
    }
    if (!u.ucreamed) {
        pline(msgc_cancelled, "Your %s and %s are already clean.", body_part(PART_FACE),
              hands());
        return 0;
    }
    // Blindness from other causes must outlast the wipe: with 20 turns left and 8 of them from
    // gunk, 12 remain. Zero or less means the gunk was the whole cause.
    const int32_t left = blindness_left() - int32_t(u.ucreamed);
    u.ucreamed = 0;
    if (left <= 0) {
        pline(msgc_statusheal, "You've got the glop off.");
        // The mask replaces the timeout part and keeps the other bits. One turn is left on the
        // timer, and make_blinded is then asked to bring it to 0.
        u.uintrinsic[BLINDED] = (u.uintrinsic[BLINDED] & ~intrinsic_timeout_mask) | 1;
        make_blinded(0, true);
    } else {
        u.uintrinsic[BLINDED] = (u.uintrinsic[BLINDED] & ~intrinsic_timeout_mask) |
                                uint32_t(left);
        pline(msgc_statusheal, "Your %s feels clean now.", body_part(PART_FACE));
    }
    return 1;
}

int grease_slips(obj *can, msg_channel msgc)
{
    pline(msgc, "%s from your %s.", Tobjnam(can, "slip"), makeplural(body_part(PART_FINGER)));
    // The can must leave the hand before it is dropped.
    unwield_silently(can);
    dropx(can);
    return 1;
}

// What must come off before the target can be greased, or null.
const char *grease_cover(const obj *target)
{
    // Body armor is blocked by a cloak, and a shirt by a cloak, body armor or both. For any other
    // target, bare hands included, the answer is null and greasing may go on.
    const obj *cloak = which_armor(&youmonst, os_armc);
    const obj *armor = which_armor(&youmonst, os_arm);
    if (target == armor && cloak)
        return cloak_simple_name(cloak);
    if (target != which_armor(&youmonst, os_armu) || (!cloak && !armor))
        return nullptr;
    if (cloak && armor)
        return msgprintf("%s and %s", cloak_simple_name(cloak), xname(armor));
    return cloak ? cloak_simple_name(cloak) : xname(armor);
}

int apply_grease(obj *can, obj *target)
{
    // The charge is spent here, after the target has been chosen and found uncovered. zeroobj
    // stands for the hero's own fingers, which turn slippery for 1 to 15 turns.
    can->spe--;
    if (target == &zeroobj) {
        incr_itimeout(&u.uintrinsic[GLIB], rn2(15) + 1);
        pline(msgc_actionok, "You coat your %s with grease.",
              makeplural(body_part(PART_FINGER)));
    } else {
        pline(msgc_actionok, "You cover %s with a thick layer of grease.", yname(target));
        target->greased = 1;
        if (can->cursed && !(youmonst.data->mflags1 & FlNoHands)) {
            incr_itimeout(&u.uintrinsic[GLIB], rn2(15) + 1);
            pline(msgc_substitute, "Some of the grease gets all over your %s.", hands());
        }
    }
    update_inventory();
    return 1;
}

// Where a horn's gift that the hero cannot hold ends up.
const char *spill_format()
{
    if (u.uswallow)
        return "Oops!  %s out of your reach!";
    const int typ = level->locations[u.ux][u.uy].typ;
    // The wording depends on where the hero is: engulfed, on the air or water level, on terrain
    // outside the IRONBARS to MAGIC_CHEST range, or on ordinary floor. The range test relies on
    // the order of the terrain types.
    const bool plane = on_level(&u.uz, &gamestate.topology.d_air_level) ||
                       on_level(&u.uz, &gamestate.topology.d_water_level);
    if (plane || typ < IRONBARS || typ > MAGIC_CHEST)
        return "Oops!  %s away from you!";
    return "Oops!  %s to the floor!";
}

obj *horn_gift()
{
    // Food comes 12 times in 13, a potion otherwise. One food ration in seven turns into royal
    // jelly. These rolls draw on the horn's own random stream.
    if (rn2_on_rng(13, rng_horn_of_plenty)) {
        obj *food = mkobj(level, OCLASS_FOOD, false, rng_horn_of_plenty);
        if (food->otyp == FOOD_RATION && !rn2_on_rng(7, rng_horn_of_plenty))
            food->otyp = LUMP_OF_ROYAL_JELLY;
        pline(msgc_actionok, "%s spills out.", "Some food");
        return food;
    }
    obj *potion = mkobj(level, OCLASS_POTION, false, rng_horn_of_plenty);
    // A magical potion is rerolled between POT_BOOZE and POT_WATER, again and again until it isn't
    // sickness. A non-magical one is kept as it was made.
    if (objects[potion->otyp].oc_magic) {
        do {
            potion->otyp = int16_t(rnd_class(POT_BOOZE, POT_WATER, rng_horn_of_plenty));
        } while (potion->otyp == POT_SICKNESS);
    }
    pline(msgc_actionok, "%s spills out.", "A potion");
    return potion;
}

}  // namespace

int use_towel(obj *towel)
{
    if (!freehand()) {
        pline(msgc_cancelled, "You have no free %s!", body_part(PART_HAND));
        return 0;
    }
    if (towel->owornmask) {
        pline(msgc_cancelled, "You cannot use it while you're wearing it!");
        return 0;
    }
    if (towel->greased)
        return towel_makes_hands_slimy();
    if (towel->cursed) {
        // A cursed towel has three equal outcomes: 2 makes the hands slimy, 1 gunks the face, and
        // 0 falls through to a normal wipe.
        const int roll = rn2(3);
        if (roll == 2)
            return towel_makes_hands_slimy();
        if (roll == 1)
            return towel_gunks_face();
    }
    return towel_wipes();
}

// Gives advice and opens nothing, so the result is 0 on both paths. The search stops at the first
// tin in the pack.
int use_tin_opener(obj *opener)
{
    bool has_tin = false;
    for (const obj *o = invent; o && !has_tin; o = o->nobj)
        has_tin = o->otyp == TIN;
    if (has_tin) {
        pline(msgc_hint, "You cannot open a tin without eating or discarding its contents.");
        pline(msgc_controlhelp, "In order to eat, use the 'e' command.");
        if (opener != which_armor(&youmonst, os_wep))
            pline(msgc_hint,
                  "Opening the tin will be much easier if you wield the tin opener.");
    } else {
        pline(msgc_mispaste, "You have no tin to open.");
    }
    action_completed();
    return 0;
}

int use_grease(obj *can)
{
    // Fingers that are already slippery drop the can before its charges are looked at, so no
    // charge is lost. The later slip from a curse or fumbling does cost one.
    if (u.uintrinsic[GLIB])
        return grease_slips(can, msgc_badidea);
    if (can->spe <= 0) {
        if (can->known)
            pline(msgc_cancelled, "%s empty.", Tobjnam(can, "are"));
        else
            pline(msgc_cancelled, "%s to be empty.", Tobjnam(can, "seem"));
        update_inventory();
        return 0;
    }
    if ((can->cursed || hero_has(FUMBLING)) && !rn2(2)) {
        can->spe--;
        return grease_slips(can, msgc_substitute);
    }
    // GETOBJ_NONE lets the player pick nothing, which arrives as zeroobj and means the hands; a
    // null result means the prompt was cancelled.
    static constexpr char greasable[] = {GETOBJ_ANYCLASS, GETOBJ_NONE, 0};
    obj *target = getobj(greasable, "grease", false);
    if (!target)
        return 0;
    if (const char *cover = grease_cover(target)) {
        pline(msgc_cancelled, "You need to remove your %s to grease your %s.", cover,
              xname(target));
        return 0;
    }
    return apply_grease(can, target);
}

int use_horn_of_plenty(obj *horn)
{
    // An empty horn still takes the turn, and trying it teaches the hero its charge count.
    if (horn->spe <= 0) {
        pline(horn->known ? msgc_cancelled1 : msgc_failcurse,
              "You feel an absence of magical power.");
        horn->known = 1;
        return 1;
    }
    horn->spe--;
    obj *gift = horn_gift();
    gift->blessed = horn->blessed;
    gift->cursed = horn->cursed;
    // horn_gift may have changed the object's type after mkobj made it, so the weight is worked
    // out again before the gift is handed over.
    gift->owt = weight(gift);
    const char *fmt = spill_format();
    hold_another_object(gift, fmt, The(aobjnam(gift, "slip")), nullptr);
    discover_object(HORN_OF_PLENTY, true, true, false);
    return 1;
}

int use_eucalyptus(obj *leaf)
{
    // Saved before the whistle is blown, and the saved value also decides whether the blessing can
    // wear off.
    const bool blessed = leaf->blessed;
    if (blessed)
        use_magic_whistle(leaf);
    else
        use_whistle(leaf);
    if (blessed && !rn2_on_rng(49, rng_eucalyptus)) {
        if (leaf->quan > 1)
            splitobj(leaf, leaf->quan - 1);
        unbless(leaf);
        if (!hero_has(BLINDED)) {
            pline(msgc_itemloss, "%s %s %s.", Shk_Your(leaf), aobjnam(leaf, "glow"),
                  hcolor("brown"));
            leaf->bknown = 1;
        }
    }
    return 1;
}

int use_cream_pie(obj *pie)
{
    const bool split = pie->quan > 1;
    // From here on pie is the single one split off, so the billing and useupall below leave the
    // rest of the stack alone.
    if (split)
        pie = splitobj(pie, 1);
    if (hero_has(HALLUC))
        pline(msgc_actionok, "You give yourself a facial.");
    else
        pline(msgc_actionok, "You immerse your %s in %s%s.", body_part(PART_FACE),
              split ? "one of " : "", the(split ? makeplural(xname(pie)) : xname(pie)));
    if (can_blnd(nullptr, &youmonst, AtWeapon, pie)) {
        // Both states are read before they change. Goop that newly blinds the hero gets its own
        // message; a hero who was blind already, or can still see, gets the plain one.
        const bool was_blind = hero_has(BLINDED);
        const bool was_creamed = u.ucreamed != 0;
        // As with the towel, the same 1 to 25 turns are added to ucreamed and to the blindness
        // timer, so wiping the face can take them off again.
        const int n = rn2(25) + 1;
        u.ucreamed += uint32_t(n);
        make_blinded(blindness_left() + n, false);
        if (!hero_has(BLINDED) || was_blind)
            pline(msgc_statusbad, "There's %ssticky goop all over your %s.",
                  was_creamed ? "more " : "", body_part(PART_FACE));
        else
            pline(msgc_statusbad, "You can't see through all the sticky goop on your %s.",
                  body_part(PART_FACE));
        pline(msgc_controlhelp, "Use the command #wipe to clean your %s.",
              body_part(PART_FACE));
    }
    if (pie->unpaid) {
        verbalize(msgc_unpaid, "You used it, you bought it!");
        // Billed while the pie still exists, since the next step destroys it.
        bill_dummy_object(pie);
    }
    useupall(pie);  // a wielded pie leaves the hand first
    return 1;
}
