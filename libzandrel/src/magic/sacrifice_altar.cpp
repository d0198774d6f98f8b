// What the altar's god does with an accepted offering: the own god is mollified, absolves, gives
// a gift, luck or a shorter prayer timeout; another god takes the hero's allegiance or its
// altar, or rejects the offering.

#include "sacrifice_internal.h"

#include <algorithm>

#include "artifact.h"
#include "attrib.h"
#include "body_part.h"
#include "display.h"
#include "do_drop.h"
#include "do_name.h"
#include "dungeon.h"
#include "gamestate.h"
#include "god_anger.h"
#include "god_names.h"
#include "history.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "minion.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "pray.h"
#include "priest.h"
#include "prop.h"
#include "rng.h"
#include "sacrifice.h"
#include "worn.h"
#include "you.h"

namespace {

// Conversion clears the shrine mark with the god; the high-altar mark above them stays.
constexpr unsigned altar_kind_bits = 15;

bool hallucinating() { return hero_has(HALLUC); }

bool chaotic() { return u.ualign.type == A_CHAOTIC; }

// Lowers u.ugangr, which the caller has found nonzero, by value * 3 / 24, or value * 2 / 24 for a
// chaotic hero, and not below 0. A value of 24 takes off 3, or 2 for a chaotic hero.
void mollify(int value)
{
    const int32_t before = u.ugangr;
    u.ugangr = std::max(int32_t{0}, u.ugangr - value * (chaotic() ? 2 : 3) / 24);
    // The division truncates, so a small offering changes nothing: a value of 7 gives 21 / 24 = 0,
    // while 8 takes off 1. A chaotic hero needs 12 for the same step.
    if (u.ugangr == before) {
        pline(msgc_yafm,
              hallucinating() ? "The gods seem tall." : "You have a feeling of inadequacy.");
    } else if (u.ugangr) {
        pline(msgc_aligngood, "%s seems %s.", u_gname(),
              hallucinating() ? "groovy" : "slightly mollified");
        if (u.uluck < 0)
            change_luck(1);
    } else {
        pline(msgc_statusheal, "%s seems %s.", u_gname(),
              hallucinating() ? "cosmic (not a new fact)" : "mollified");
        // Full appeasement wipes out bad luck at once; the partial case above repairs it by a
        // single change_luck(1). Luck that is already 0 or better is left alone in both.
        if (u.uluck < 0)
            u.uluck = 0;
    }
}

// The god's gift, when the level, luck and gift rolls allow one; whether one was given.
bool give_gift()
{
    // Counted before the gift is made, so a new artifact is not part of n in the roll or in the
    // prayer timeout below.
    const int n = nartifact_exist();
    if (u.ulevel <= 2 || u.uluck < 0)
        return false;
    // Nonzero means no gift, so the chance is 1 in 10 + 2 * u.ugifts * n: 1 in 10 for a first
    // gift, 1 in 22 with two gifts and n at 3.
    if (rn2_on_rng(10 + 2 * u.ugifts * n, rng_altar_gift)) {
        // The result is dropped; the draw serves to move rng_altar_gift on, so removing it would
        // shift what later sacrifices draw.
        rn2_on_rng(27720, rng_altar_gift);
        return false;
    }
    obj *gift = choose_sacrifice_gift(altar_alignment(level->locations[u.ux][u.uy].flags));
    // Returning here leaves u.ugifts and the timeout untouched, and the caller turns the offering
    // into luck instead.
    if (!gift)
        return false;
    dropy(gift);
    at_your_feet("An object");
    godvoice(msgc_aligngood, u.ualign.type, "Use my gift wisely!");
    historic_event(false, false, "received %s from %s.",
                   gift->oartifact ? artiname(gift->oartifact) : an(xname(gift)), u_gname());
    u.ugifts++;
    u.ublesscnt = rnz(300 + 50 * n);
    exercise(A_WIS, true);
    return true;
}

void luck_from_offering(int value, schar saved_luck)
{
    // Worth below 5 adds no luck: 4 * 10 / 48 is 0, 5 gives 1 and 24 gives 5.
    change_luck(schar(value * 10 / 48));
    if (u.uluck < 0)
        u.uluck = 0;
    // saved_luck dates from before the offering was burnt. Lifting negative luck to 0 counts as a
    // change too, so it is announced even when the worth added nothing.
    if (u.uluck == saved_luck)
        return;
    if (hero_blind())
        pline(msgc_aligngood, "You think something brushed your %s.", body_part(PART_FOOT));
    else if (hallucinating())
        pline(msgc_aligngood, "You see crabgrass at your %s.  A funny thing in a dungeon.",
              makeplural(body_part(PART_FOOT)));
    else
        pline(msgc_aligngood, "You glimpse a four-leaf clover at your %s.",
              makeplural(body_part(PART_FOOT)));
}

void shorten_timeout(int value)
{
    const int32_t before = u.ublesscnt;
    // A value of 24 takes off 300 turns, or 500 for a chaotic hero. Even a value of 1 takes off
    // 12, so an offering of positive worth shows an effect.
    u.ublesscnt -= value * (chaotic() ? 500 : 300) / 24;
    if (u.ublesscnt <= 0) {
        u.ublesscnt = 0;
        pline(msgc_statusheal, hallucinating() ? "Overall, there is a smell of fried onions."
                                               : "You have a feeling of reconciliation.");
        if (u.uluck < 0)
            u.uluck = 0;
    } else if (u.ublesscnt != before) {
        pline(msgc_aligngood, hallucinating() ? "You realize that the gods are not like you and I."
                                              : "You have a hopeful feeling.");
        if (u.uluck < 0)
            change_luck(1);
    }
}

void convert_hero(obj *otmp, aligntyp altaralign)
{
    pline(msgc_alignbad, "You have a strong feeling that %s is angry...", u_gname());
    consume_offering(otmp);
    pline(msgc_intrloss, "%s accepts your allegiance.", a_gname());
    u.ualignbase[0] = altaralign;
    // Under a helm of opposite alignment the base alignment alone changes; u.ualign.type stays as
    // it is while the helm is worn.
    const obj *helm = which_armor(&youmonst, os_armh);
    if (!helm || helm->otyp != HELM_OF_OPPOSITE_ALIGNMENT)
        u.ualign.type = altaralign;
    u.ublessed = 0;
    pline(msgc_intrgain, "You have a sudden sense of a new direction.");
    change_luck(-3);
    u.ublesscnt += 300;
    adjalign(u.ualignbase[1] * 50);
}

bool minion_appears(int threshold)
{
    // The test a > 0 must precede rn2(a), which needs a positive range. As rn2(a) is at most a -
    // 1, a threshold of 86 cannot be passed with a standing below 88.
    const int32_t a = alignment_standing();
    return rnl(u.ulevel) > 6 && a > 0 && rn2(a) > threshold;
}

void convert_altar(obj *otmp, aligntyp altaralign)
{
    consume_offering(otmp);
    pline(msgc_occstart, "You sense a conflict between %s and %s.", u_gname(), a_gname());
    // Failure takes 6 of u.ulevel + 8 results: 6 in 9 at level 1, 6 in 18 at level 10.
    if (rn2_on_rng(u.ulevel + 8, rng_altar_convert) < 6) {
        pline(msgc_failrandom, "Unluckily, you feel the power of %s decrease.", u_gname());
        change_luck(-1);
        exercise(A_WIS, false);
        if (minion_appears(86))
            summon_minion(altaralign, true);
        return;
    }
    pline(msgc_intrgain, "You feel the power of %s increase.", u_gname());
    exercise(A_WIS, true);
    change_luck(1);
    rm &loc = level->locations[u.ux][u.uy];
    // The low four bits are replaced by the hero's alignment and the higher ones survive.
    // altaralign is a copy, so the minion below still comes from the god who lost the altar.
    loc.flags = (loc.flags & ~altar_kind_bits) | altar_mask(u.ualign.type);
    newsym(u.ux, u.uy);
    if (!hero_blind())
        pline(msgc_info, "The altar glows %s.",
              hcolor(u.ualign.type == A_LAWFUL    ? "white"
                     : u.ualign.type == A_CHAOTIC ? "black"
                                                  : "gray"));
    if (minion_appears(74))
        summon_minion(altaralign, true);
    const monst *priest = findpriest(temple_occupied(u.urooms));
    if (priest && !p_coaligned(priest))
        angry_priest();
}

// Unlike the two conversions, this path does not call consume_offering.
void reject_offering(aligntyp altaralign)
{
    u.ugangr += 3;
    adjalign(-5);
    pline(msgc_alignbad, "%s rejects your sacrifice!", a_gname());
    godvoice(msgc_alignbad, altaralign, "Suffer, infidel!");
    change_luck(-5);
    adjattrib(A_WIS, -2, true);
    if (!In_hell(&u.uz))
        angrygods(u.ualign.type);
}

}  // namespace

void sacrifice_to_own_god(obj *otmp, int value)
{
    // Read before the burning, so that luck_from_offering compares against the luck the hero came
    // with.
    const schar saved_luck = u.uluck;
    consume_offering(otmp);
    // The tests form a ladder and an offering pays for one rung: anger, then negative alignment,
    // then prayer timeout, and last a gift or luck. Reordering them would let a hero gain gifts
    // while the god is still angry.
    if (u.ugangr) {
        mollify(value);
        return;
    }
    const int32_t a = alignment_standing();
    if (a < 0) {
        // The gain is capped at 24 and at the debt, so it cannot lift the standing above 0: a
        // standing of -10 with value 30 gains 10, one of -40 gains 24.
        adjalign(std::min({value, 24, int(-a)}));
        pline(msgc_aligngood, "You feel partially absolved.");
        return;
    }
    if (u.ublesscnt >= 1) {
        shorten_timeout(value);
        return;
    }
    if (!give_gift())
        luck_from_offering(value, saved_luck);
}

void sacrifice_to_other_god(obj *otmp, aligntyp altaralign)
{
    const int32_t a = alignment_standing();
    // A negative standing on a real god's altar converts the hero; a standing of 0 or more
    // contests the altar. What is left is an A_NONE altar with a negative standing, or with any
    // standing in hell, and there the offering is rejected.
    if (a < 0 && altaralign != A_NONE)
        convert_hero(otmp, altaralign);
    else if (a >= 0 && (altaralign != A_NONE || !In_hell(&u.uz)))
        convert_altar(otmp, altaralign);
    else
        reject_offering(altaralign);
}
