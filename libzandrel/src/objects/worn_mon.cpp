// Monsters and their armour: invisibility and speed from worn items, choosing and putting
// on armour, losing it, and breaking out of what no longer fits after a change of form.

#include "worn.h"

#include <cstdio>
#include <cstring>

#include "display.h"
#include "do_drop.h"
#include "do_name.h"
#include "do_wear.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "mthrowu.h"
#include "o_init.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "ride.h"
#include "rng.h"
#include "steal_inv.h"
#include "trap.h"
#include "vision.h"
#include "weapon_mon.h"
#include "wield.h"
#include "worm.h"
#include "you.h"

namespace {

// True when at least one of the senses in seen_senses detects the monster. Callers take it before
// and after a change to tell whether the monster came into or went out of view.
bool perceives(const monst *mon) { return msensem(&youmonst, mon) & seen_senses; }

// The rate now, without using up the slowness and boost that mcalcmove spends.
int rate_of(monst *mon)
{
    // mcalcmove uses up both fields. adjust_speed measures the rate twice for one change, so each
    // measurement must leave them as it found them.
    auto slowed = mon->mslowed;
    auto nitro = mon->mnitro;
    int rate = mcalcmove(mon);
    mon->mslowed = slowed;
    mon->mnitro = nitro;
    return rate;
}

// An item counts only while its owornmask shares a bit with misc_worn_check, so clearing either
// mask is enough to stop it counting. With except, a caller can ask whether some other item still
// grants the property while the departing one is still marked as worn.
bool worn_grants(const monst *mon, int property, const obj *except)
{
    for (const obj *o = mon->minvent; o; o = o->nobj)
        if (o != except && (o->owornmask & mon->misc_worn_check) &&
            objects[o->otyp].oc_oprop == property)
            return true;
    return false;
}

void tell_speed_change(monst *mon, int adjust, unsigned oldspeed, obj *otmp)
{
    if (adjust == -3) {
        pline(mon->mtame ? msgc_petwarning : msgc_monneutral, "%s is slowing down.",
              Monnam(mon));
    } else {
        const char *much = oldspeed + mon->mspeed == 3 ? "much " : "";
        // A change caused by an item arrives with adjust 0, so the direction then comes from the
        // new speed: fast reads as faster, anything else as slower.
        if (adjust > 0 || mon->mspeed == mon_speed_fast)
            pline(msgc_monneutral, "%s is suddenly moving %sfaster.", Monnam(mon), much);
        else
            pline(msgc_monneutral, "%s seems to be moving %sslower.", Monnam(mon), much);
    }
    if (otmp && otmp->dknown && otmp->oclass != OCLASS_SPELLBOOK)
        discover_object(otmp->otyp, true, true, false);
}

// Steps permspeed according to adjust, then derives mspeed from it, with a worn FAST item
// overriding the result. An adjust of 0 leaves permspeed alone and only takes account of changed
// equipment. Example: a slow monster wearing speed boots has mspeed fast; adjust -1 keeps
// permspeed slow and mspeed fast, so nothing is announced.
void adjust_speed(monst *mon, int adjust, obj *otmp, bool silent)
{
    // Must be measured before any field below changes, because the last line needs the rates from
    // both sides of the change.
    int oldrate = rate_of(mon);
    unsigned oldspeed = mon->mspeed;
    switch (adjust) {
    case 2:
        mon->permspeed = mon_speed_fast;
        silent = true;
        break;
    case 1:
        mon->permspeed = mon->permspeed == mon_speed_slow ? mon_speed_normal : mon_speed_fast;
        break;
    case -1:
        mon->mnitro = 0;
        mon->permspeed = mon->permspeed == mon_speed_fast ? mon_speed_normal : mon_speed_slow;
        break;
    case -2:
        mon->mnitro = 0;
        mon->permspeed = mon_speed_slow;
        silent = true;
        break;
    case -3:
        mon->mnitro = 0;
        // This case only takes away lasting fastness; a monster already normal or slow keeps its
        // permspeed.
        if (mon->permspeed == mon_speed_fast)
            mon->permspeed = mon_speed_normal;
        break;
    default:
        break;
    }
    mon->mspeed = worn_grants(mon, FAST, nullptr) ? mon_speed_fast : mon->permspeed;
    // Adjust -3 counts as a change even when mspeed stays the same, so its message still appears.
    bool changed = mon->mspeed != oldspeed || adjust == -3;
    if (!silent && !in_mklev && changed && mon->data->mmove && mon->mcanmove &&
        !mon->msleeping && perceives(mon))
        tell_speed_change(mon, adjust, oldspeed, otmp);
    // Runs for silent changes too, since the rate can differ whether or not anything was
    // announced.
    adjust_move_offset(mon, oldrate, rate_of(mon));
}

// Maps the properties from FIRE_RES to STONE_RES onto consecutive bits: FIRE_RES gives bit 0,
// FIRE_RES + 2 gives 1 << 2 = 4. Callers check the range first, as a smaller property would give a
// negative shift.
constexpr unsigned resistance_bit(int property) { return 1u << (property - FIRE_RES); }

void intrinsic_on(monst *mon, obj *otmp, int which, bool silently)
{
    if (which >= FIRE_RES && which <= STONE_RES)
        mon->mintrinsics |= resistance_bit(which);
    else if (which == INVIS && !mon->invis_blkd)
        mon->minvis = 1;
    else if (which == FAST)
        adjust_speed(mon, 0, otmp, silently);
    // Comes after the property branches so that the wrapping has the last word on minvis. While
    // invis_blkd is set, putting on an INVIS item no longer sets minvis.
    if (otmp->otyp == MUMMY_WRAPPING) {
        mon->invis_blkd = 1;
        mon->minvis = 0;
    }
}

void intrinsic_off(monst *mon, obj *otmp, int which, bool silently)
{
    if (which >= FIRE_RES && which <= STONE_RES) {
        // The resistance stays if the form has it by nature or another worn item grants it. The
        // item coming off is excluded because its own worn mask may still be set at this point.
        bool innate = mon->data->mresists & resistance_bit(which);
        if (!innate && !worn_grants(mon, which, otmp))
            mon->mintrinsics &= ~resistance_bit(which);
    } else if (which == INVIS) {
        mon->minvis = mon->perminvis;
    } else if (which == FAST) {
        // The speed check inside excludes no item, so the caller must already have cleared the
        // item's bit in misc_worn_check or its owornmask. Otherwise the item coming off would
        // still count as a source of speed.
        adjust_speed(mon, 0, otmp, silently);
    }
    if (otmp->otyp == MUMMY_WRAPPING) {
        mon->invis_blkd = 0;
        mon->minvis = mon->perminvis;
    }
    if (otmp->otyp == SADDLE && mon == u.usteed)
        dismount_steed(1);
}

// ---- Breaking out of armour

const char *his(const monst *mon)
{
    // The order of the words must match the values of pronoun_gender, which index the table
    // directly; the table in him() follows the same order.
    static constexpr const char *words[] = {"his", "her", "its"};
    return words[pronoun_gender(mon)];
}

const char *him(const monst *mon)
{
    static constexpr const char *words[] = {"him", "her", "it"};
    return words[pronoun_gender(mon)];
}

// Context shared by the steps of one change of form. At most one of seen and heard is true, and
// both are false for a monster on another level, so each step can print its message and call
// hear() without checking further.
struct breakout {
    monst *mon;
    const permonst *form;
    bool seen, heard, polyspot;

    bool is_you() const { return mon == &youmonst; }
    const char *whose() const { return s_suffix(Monnam(mon)); }

    obj *worn(objslot slot) const { return which_armor(mon, slot); }

    void hear(const char *sound) const
    {
        if (heard)
            You_hear(msgc_levelsound, "%s", sound);
    }

    void take_out(obj *o, objslot slot) const
    {
        if (is_you()) {
            setequip(slot, nullptr, em_silent);
            return;
        }
        // The order matters: the bits to clear are read from owornmask, and the speed check in
        // update_mon_intrinsics must no longer find the item in misc_worn_check. Only then is
        // owornmask zeroed. The item stays in the monster's inventory.
        mon->misc_worn_check &= ~o->owornmask;
        update_mon_intrinsics(mon, o, false, false);
        o->owornmask = 0;
    }

    void destroy(obj *o, objslot slot) const
    {
        take_out(o, slot);
        if (is_you())
            useup(o);
        else
            m_useup(mon, o);
    }

    void drop(obj *o, objslot slot) const
    {
        // The mark is set before the item leaves its owner; it stays on the object until
        // clear_bypasses removes it.
        if (polyspot)
            bypass_obj(o);
        if (is_you()) {
            take_out(o, slot);
            dropx(o);
        } else {
            // m_lose_armor clears the masks and effects itself, so take_out is not called on this
            // path.
            m_lose_armor(mon, o);
        }
    }
};

bool form_is_whirly(const permonst *form)
{
    return form->mlet == McVortex || form == &mons[PM_AIR_ELEMENTAL];
}

// Tiny forms count as handless even when they have hands.
bool form_handless(const permonst *form)
{
    return (form->mflags1 & FlNoHands) || form->msize == MzTiny;
}

// Dragon scales or scale mail of the dragon form's own colour merge instead of breaking.
bool own_scales(const obj *o, const permonst *form)
{
    // Relies on nine dragon forms standing in a row from the gray one, with scale mail and scales
    // listed in the same order. Example: the form three places after PM_GRAY_DRAGON gives 3 and
    // matches GRAY_DRAGON_SCALE_MAIL + 3 and GRAY_DRAGON_SCALES + 3.
    int colour = form - &mons[PM_GRAY_DRAGON];
    if (colour < 0 || colour > 8)
        return false;
    return o->otyp == GRAY_DRAGON_SCALE_MAIL + colour || o->otyp == GRAY_DRAGON_SCALES + colour;
}

// Tests each body layer on its own, so a suit may burst while the shirt survives. Pieces removed
// here leave their slot empty, and slip_outer_layers, which runs next, passes over them.
void burst_outer_layers(const breakout &b)
{
    if (obj *suit = b.worn(os_arm); suit && breakarm(b.form, &objects[suit->otyp])) {
        // Scales of the form's own colour only skip the message; they are destroyed like any other
        // bursting suit.
        if (b.seen && !own_scales(suit, b.form))
            pline(msgc_monneutral, "%s breaks out of %s armor!", Monnam(b.mon), his(b.mon));
        b.hear("a cracking sound.");
        b.destroy(suit, os_arm);
    }
    if (obj *cloak = b.worn(os_armc); cloak && breakarm(b.form, &objects[cloak->otyp])) {
        // An artifact cloak is dropped whole, where an ordinary one is destroyed.
        if (cloak->oartifact) {
            if (b.seen)
                pline(msgc_monneutral, "%s %s falls off!", b.whose(), cloak_simple_name(cloak));
            b.drop(cloak, os_armc);
        } else {
            if (b.seen)
                pline(msgc_monneutral, "%s %s tears apart!", b.whose(),
                      cloak_simple_name(cloak));
            b.hear("a ripping sound.");
            b.destroy(cloak, os_armc);
        }
    }
    if (obj *shirt = b.worn(os_armu); shirt && breakarm(b.form, &objects[shirt->otyp])) {
        if (b.seen)
            pline(msgc_monneutral, "%s shirt rips to shreds!", b.whose());
        b.hear("a ripping sound.");
        b.destroy(shirt, os_armu);
    }
}

// Handles forms that the body layers slide off. Unlike bursting, this destroys nothing: each piece
// goes through drop() and remains in the game.
void slip_outer_layers(const breakout &b)
{
    if (obj *suit = b.worn(os_arm); suit && sliparm(b.form, &objects[suit->otyp])) {
        if (b.seen)
            pline(msgc_monneutral, "%s armor falls around %s!", b.whose(), him(b.mon));
        b.hear("a thud.");
        b.drop(suit, os_arm);
    }
    if (obj *cloak = b.worn(os_armc); cloak && sliparm(b.form, &objects[cloak->otyp])) {
        if (b.seen && form_is_whirly(b.form))
            pline(msgc_levelsound, "%s %s falls, unsupported!", b.whose(),
                  cloak_simple_name(cloak));
        else if (b.seen)
            pline(msgc_levelsound, "%s shrinks out of %s %s!", Monnam(b.mon), his(b.mon),
                  cloak_simple_name(cloak));
        b.drop(cloak, os_armc);
    }
    if (obj *shirt = b.worn(os_armu); shirt && sliparm(b.form, &objects[shirt->otyp])) {
        if (b.seen)
            pline(msgc_monneutral, "%s seeps right through %s shirt!", Monnam(b.mon),
                  his(b.mon));
        b.drop(shirt, os_armu);
    }
}

void drop_held_armor(const breakout &b)
{
    bool handless = form_handless(b.form);
    if (obj *gloves = b.worn(os_armg); gloves && handless) {
        // The hero's weapon is found through its slot, a monster's through mw. It is looked up
        // before the gloves go because the message names both.
        obj *weapon = b.is_you() ? b.worn(os_wep) : b.mon->mw;
        if (b.seen)
            pline(msgc_monneutral, "%s drops %s gloves%s!", Monnam(b.mon), his(b.mon),
                  weapon ? " and weapon" : "");
        b.drop(gloves, os_armg);
        if (weapon && !b.is_you()) {
            // The weapon is unwielded while still in the monster's inventory, then unlinked from
            // it, and only then dropped.
            setmnotwielded(b.mon, weapon);
            obj_extract_self(weapon);
            mdrop_obj(b.mon, weapon, false);
        }
    }
    if (obj *shield = b.worn(os_arms); shield && handless) {
        if (b.seen)
            pline(msgc_monneutral, "%s can no longer hold %s shield!", Monnam(b.mon),
                  his(b.mon));
        b.hear("a clank.");
        b.drop(shield, os_arms);
    }
}

void drop_head_and_feet(const breakout &b)
{
    bool handless = form_handless(b.form);
    obj *helmet = b.worn(os_armh);
    // Depends on the numeric order of materials: leather and everything below it counts as soft
    // enough to stay on over horns. candidate_for uses the same limit when a horned monster picks
    // a helmet.
    bool flimsy = helmet && objects[helmet->otyp].oc_material <= MAT_LEATHER;
    if (helmet && (handless || (num_horns(b.form) > 0 && !flimsy))) {
        int material = objects[helmet->otyp].oc_material;
        bool metal = material >= MAT_IRON && material <= MAT_MITHRIL;
        // Only the wording depends on this: a dwarvish iron helm is called a hat although it is
        // metal, and it still clanks.
        bool hat = !metal || helmet->otyp == DWARVISH_IRON_HELM;
        if (b.seen)
            pline(msgc_monneutral, "%s %s falls to the %s!", b.whose(), hat ? "hat" : "helmet",
                  surface(b.mon->mx, b.mon->my));
        if (metal)
            b.hear("a clank.");
        b.drop(helmet, os_armh);
    }
    obj *boots = b.worn(os_armf);
    if (boots && (handless || (b.form->mflags1 & FlSlithy) || b.form->mlet == McCentaur)) {
        if (b.seen && form_is_whirly(b.form))
            pline(msgc_monneutral, "%s boots fall away!", b.whose());
        else if (b.seen)
            pline(msgc_monneutral, "%s boots %s off %s feet!", b.whose(),
                  b.form->msize > MzTiny ? "are pushed" : "slide", his(b.mon));
        b.drop(boots, os_armf);
    }
}

void steed_falls(monst *steed, bool lost_saddle)
{
    // Does nothing unless this is the hero's steed and it either lost its saddle or can no longer
    // be ridden in its new form.
    if (steed != u.usteed || (!lost_saddle && can_ride(steed)))
        return;
    pline(msgc_statusend, "You can no longer ride %s.", mon_nam(steed));
    bool petrifies = steed->data == &mons[PM_COCKATRICE] || steed->data == &mons[PM_CHICKATRICE];
    // A hero with stone resistance never reaches the roll. Otherwise any nonzero result petrifies
    // and only a 0 lets the hero off.
    if (petrifies && !u_have_property(STONE_RES, any_reason, false) && rnl(3)) {
        pline(msgc_fatal_predone, "You touch %s.", mon_nam(steed));
        char killer[128];
        std::snprintf(killer, sizeof killer, "falling of %s", an(steed->data->mname));
        instapetrify(killer);
    }
    dismount_steed(1);
}

// Uses the worse of the two erosions and caps it at the base bonus, so erosion never eats into the
// enchantment. Example: bonus 3, spe +1, erosion 2 gives 3 + 1 - 2 = 2; bonus 1, spe +1, erosion 3
// gives 1 + 1 - 1 = 1. extra_pref is added on top.
int armor_score(const monst *mon, const obj *o)
{
    int bonus = objects[o->otyp].oc_oc1;
    int erosion = o->oeroded > o->oeroded2 ? o->oeroded : o->oeroded2;
    return bonus + o->spe - (erosion < bonus ? erosion : bonus) + extra_pref(mon, o);
}

bool candidate_for(const monst *mon, const obj *o, objslot slot, bool racialexception)
{
    if (o->oclass != OCLASS_ARMOR || o->owornmask)
        return false;
    // Indexed by slot, so the entries must follow the order of the objslot values from suit to
    // shirt. The amulet slot has no entry; best_armor deals with it before calling here.
    constexpr int8_t category_of[] = {arm_suit,   arm_cloak, arm_helm,  arm_shield,
                                      arm_gloves, arm_boots, arm_shirt};
    if (objects[o->otyp].oc_subtyp != category_of[slot])
        return false;
    if (slot == os_armh && num_horns(mon->data) > 0 &&
        objects[o->otyp].oc_material > MAT_LEATHER)
        return false;
    return !(slot == os_arm && racialexception && !racial_exception(mon, o));
}

// Starts from the piece already worn and replaces it only for a strictly higher score, so a tie
// never causes a pointless swap. With nothing worn, the first candidate is accepted whatever its
// score, even a negative one. For amulets there is no scoring: the first unworn one of the two
// wanted kinds is returned.
obj *best_armor(const monst *mon, objslot slot, bool racialexception, obj *current)
{
    obj *best = current;
    for (obj *o = mon->minvent; o; o = o->nobj) {
        if (slot == os_amul) {
            bool wanted = o->otyp == AMULET_OF_LIFE_SAVING || o->otyp == AMULET_OF_REFLECTION;
            if (wanted && !o->owornmask)
                return o;
            continue;
        }
        if (!candidate_for(mon, o, slot, racialexception))
            continue;
        if (!best || armor_score(mon, o) > armor_score(mon, best))
            best = o;
    }
    return best;
}

// Extra time for outer layers that are in the way; those pieces are not actually taken off.
// Example: a shirt under a suit of delay 5 and a cloak costs 2 * 5 + 2 = 12, and a suit under a
// cloak costs 2.
int wearing_delay(const monst *mon, objslot slot)
{
    const obj *cloak = which_armor(mon, os_armc);
    const obj *suit = which_armor(mon, os_arm);
    int for_cloak = cloak ? 2 : 0;
    if (slot == os_armu)
        return suit ? 2 * objects[suit->otyp].oc_delay + for_cloak : for_cloak;
    return slot == os_arm ? for_cloak : 0;
}

bool fits(const permonst *ptr, int otyp)
{
    return !breakarm(ptr, &objects[otyp]) && !sliparm(ptr, &objects[otyp]);
}

}  // namespace

void mon_set_minvis(monst *mon)
{
    if (mon->invis_blkd)
        return;
    mon->minvis = 1;
    mon->perminvis = 1;
    if (mon->dlevel == level) {
        // An unseen mimic disguised as a boulder or a closed door no longer hides what is past it.
        recheck_sight_block(mon->mx, mon->my);
        newsym(mon->mx, mon->my);
        // A long worm also occupies the squares of its segments, so redrawing its head alone is
        // not enough.
        if (mon->data == &mons[PM_LONG_WORM])
            see_wsegs(mon);
    }
}

// Entry point for changes that may be announced; adjustments of 2 and -2 silence themselves.
void mon_adjust_speed(monst *mon, int adjust, obj *otmp) { adjust_speed(mon, adjust, otmp, false); }

void update_mon_intrinsics(monst *mon, obj *otmp, bool on, bool silently)
{
    // Only a monster on the level being shown needs its square redrawn; while a level is
    // made there is no shown level to look at.
    const bool shown = !silently && level && mon->dlevel == level;
    const bool seen_before = shown && perceives(mon);
    int which = objects[otmp->otyp].oc_oprop;
    if (on)
        intrinsic_on(mon, otmp, which, silently);
    else
        intrinsic_off(mon, otmp, which, silently);
    if (shown && perceives(mon) != seen_before)
        newsym(mon->mx, mon->my);
}

// Takes an item from the monster and puts it on the floor of the monster's own level, which need
// not be the one on display. An item that is not worn has a zero mask, so it skips the effects and
// simply falls.
void m_lose_armor(monst *mon, obj *otmp)
{
    mon->misc_worn_check &= ~otmp->owornmask;
    if (otmp->owornmask)
        update_mon_intrinsics(mon, otmp, false, false);
    otmp->owornmask = 0;
    obj_extract_self(otmp);
    place_object(otmp, mon->dlevel, mon->mx, mon->my);
    if (mon->dlevel == level)
        newsym(mon->mx, mon->my);
}

// Removes whatever the monster's current form cannot wear, so mon->data must already be the new
// form. Bursting comes before slipping, and the ride is checked last, once it is known whether the
// saddle fell.
void mon_break_armor(monst *mon, bool polyspot)
{
    bool you = mon == &youmonst;
    bool here = you || mon->dlevel == level;
    bool in_sight = you || (here && cansee(mon->mx, mon->my));
    breakout b{.mon = mon,
               .form = mon->data,
               .seen = here && in_sight,
               .heard = here && !in_sight,
               .polyspot = polyspot};
    burst_outer_layers(b);
    slip_outer_layers(b);
    drop_held_armor(b);
    drop_head_and_feet(b);
    bool lost_saddle = false;
    if (obj *saddle = b.worn(os_saddle); saddle && !can_saddle(mon)) {
        if (b.seen)
            pline(mon->mtame ? msgc_petneutral : msgc_monneutral, "%s saddle falls off.",
                  b.whose());
        b.drop(saddle, os_saddle);
        lost_saddle = true;
    }
    // Called even when the saddle stayed on, because the new form may be unrideable for other
    // reasons.
    steed_falls(mon, lost_saddle);
}

void m_dowear(monst *mon, bool creation)
{
    // Monsters made during level creation count as newly created whatever the caller passed, so
    // they dress without messages or delay.
    creation = creation || in_mklev;
    const permonst *ptr = mon->data;
    if (ptr->msize == MzTiny || (ptr->mflags1 & (FlNoHands | FlAnimal)))
        return;
    // Mindless monsters put nothing on, except that mummies and skeletons may start out dressed
    // when created.
    bool wearing_mindless = ptr->mlet == McMummy || ptr == &mons[PM_SKELETON];
    if ((ptr->mflags1 & FlMindless) && (!creation || !wearing_mindless))
        return;
    m_dowear_type(mon, os_amul, creation, false);
    // Placed after the amulet step, so these two can wear an amulet but no armour.
    if (ptr == &mons[PM_COUATL] || ptr == &mons[PM_KI_RIN])
        return;
    if (fits(ptr, HAWAIIAN_SHIRT) || which_armor(mon, os_arm))
        m_dowear_type(mon, os_armu, creation, false);
    if (fits(ptr, MUMMY_WRAPPING) || ptr->msize == MzSmall)
        m_dowear_type(mon, os_armc, creation, false);
    m_dowear_type(mon, os_armh, creation, false);
    bool two_handed = mon->mw && is_bimanual(mon->mw) && ptr->msize < MzHuge;
    if (!two_handed)
        m_dowear_type(mon, os_arms, creation, false);
    m_dowear_type(mon, os_armg, creation, false);
    if (!(ptr->mflags1 & FlSlithy) && ptr->mlet != McCentaur)
        m_dowear_type(mon, os_armf, creation, false);
    // When ring mail does not fit the body, the last argument limits the choice to suits that
    // racial_exception allows.
    m_dowear_type(mon, os_arm, creation, !fits(ptr, RING_MAIL));
}

// Picks the best item for one slot and swaps it in. Outside creation the monster pays for this
// with time: the delays of both items plus that of covering layers. Example: changing a suit of
// delay 5 for one of delay 1 under a cloak sets mfrozen to 2 + 5 + 1 = 8.
void m_dowear_type(monst *mon, objslot slot, bool creation, bool racialexception)
{
    // Once one slot has cost time, the remaining calls from m_dowear stop here, and those slots
    // wait for a later call.
    if (mon->mfrozen)
        return;
    bool seen = !creation && perceives(mon);
    char name[128] = "";
    // The name is taken now because the new item may make the monster invisible, and the message
    // at the end still has to name it.
    if (!creation)
        std::snprintf(name, sizeof name, "%s", mon_nam(mon));
    obj *old = which_armor(mon, slot);
    // A cursed piece cannot be swapped out, and a worn amulet is never exchanged for another.
    if (old && (old->cursed || slot == os_amul))
        return;
    obj *best = best_armor(mon, slot, racialexception, old);
    if (!best || best == old)
        return;
    int delay = wearing_delay(mon, slot);
    if (old) {
        delay += objects[old->otyp].oc_delay;
        // Cleared before the effects are updated below, so the old item no longer counts as a
        // source of speed.
        old->owornmask = 0;
    }
    if (!creation) {
        if (seen) {
            char removes[160] = "";
            if (old)
                std::snprintf(removes, sizeof removes, " removes %s and",
                              distant_name(old, full_name));
            pline(mon->mtame ? msgc_petneutral : msgc_monneutral, "%s%s puts on %s.",
                  Monnam(mon), removes, distant_name(best, full_name));
        }
        delay += objects[best->otyp].oc_delay;
        mon->mfrozen = uint8_t(delay);
        if (delay)
            mon->mcanmove = 0;
    }
    if ((best->otyp == DUNCE_CAP || best->otyp == HELM_OF_OPPOSITE_ALIGNMENT) && !best->cursed) {
        curse(best);
        if (seen)
            pline(msgc_consequence, "%s %s for a moment.", Tobjnam(best, "glow"),
                  hcolor("black"));
    }
    // The old effects end before the new ones begin. If both items grant the same property, the
    // reverse order could strip what the new item had just given.
    if (old)
        update_mon_intrinsics(mon, old, false, creation);
    // Both masks must be set before the update, since worn_grants ignores an item without them and
    // new speed boots would have no effect.
    mon->misc_worn_check |= slot_bit(slot);
    best->owornmask |= slot_bit(slot);
    update_mon_intrinsics(mon, best, true, creation);
    bool sees_invisible = u_have_property(SEE_INVIS, any_reason, false);
    // Applies only when the hero perceived the monster before and lost it through invisibility,
    // which also reveals what the item is.
    if (seen && !perceives(mon) && mon->minvis && !sees_invisible) {
        pline(msgc_consequence, "Suddenly you cannot see %s.", name);
        discover_object(best->otyp, true, true, false);
    }
}

// Tests permspeed rather than mspeed: boots already worn make mspeed fast, and testing that would
// cost them their own bonus and invite a swap.
int extra_pref(const monst *mon, const obj *otmp)
{
    return otmp->otyp == SPEED_BOOTS && mon->permspeed != mon_speed_fast ? 20 : 0;
}

// Nonzero only for hobbits and the listed elven items. candidate_for asks only about suits, so of
// these the mithril coat is the one that matters there.
int racial_exception(const monst *mon, const obj *otmp)
{
    if (raceptr(mon) != &mons[PM_HOBBIT])
        return 0;
    switch (otmp->otyp) {
    case ELVEN_MITHRIL_COAT:
    case ELVEN_CLOAK:
    case ELVEN_LEATHER_HELM:
    case ELVEN_SHIELD:
    case ELVEN_BOOTS:
        return 1;
    default:
        return 0;
    }
}
