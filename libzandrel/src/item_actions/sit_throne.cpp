// Sitting on a throne: one of thirteen royal outcomes, or only a feeling, after which the
// throne may vanish.

#include "sit_internal.h"

#include "attrib.h"
#include "detect.h"
#include "display.h"
#include "display_effects.h"
#include "drawing.h"
#include "gamestate.h"
#include "invent.h"
#include "invent_identify.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkroom.h"
#include "mon_ability.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "read.h"
#include "rng.h"
#include "sit.h"
#include "teleport.h"
#include "terrain.h"
#include "terrain_change.h"
#include "you.h"
#include "zap.h"

namespace {

// Must equal the number of royal cases in throne_outcome(): the draw is 0 to 12, and a higher
// number would end in its impossible() branch.
constexpr int throne_outcomes = 13;

const char *royal_title() { return u.ufemale ? "Dame" : "Sire"; }

// The property word holds the remaining turns together with the reason bits; the mask keeps the
// turns only, so that a new duration can be added to them.
int32_t current_timeout(youprop p) { return int32_t(u.uintrinsic[p] & intrinsic_timeout_mask); }

// Takes 3 to 6 points from one random attribute and 1 to 10 hit points.
int cursed_throne()
{
    const int attribute = rn2_on_rng(A_MAX, rng_throne_result);
    adjattrib(attribute, -(rn2(4) + 3), 0);
    losehp(rn2(10) + 1, "a cursed throne");
    return 10;
}

int electric_chair()
{
    const bool resistant = hero_has(SHOCK_RES);
    pline(resistant ? msgc_notresisted : msgc_nonmonbad,
          "A%s electric shock shoots through your %s!", resistant ? "n" : " massive", "body");
    // Shock resistance does not prevent the damage, it only lowers the range from 1 to 30 down to
    // 1 to 6. Constitution is abused in both cases.
    losehp(resistant ? rn2(6) + 1 : rn2(30) + 1, "an electric chair");
    exercise(A_CON, false);
    return 10;
}

int full_healing()
{
    const bool polymorphed = u.mtimedone > 0;
    // References, so that raising the maximum below changes the pool of the form the hero is in at
    // the moment.
    int32_t &hp = polymorphed ? u.mh : u.uhp;
    int32_t &hpmax = polymorphed ? u.mhmax : u.uhpmax;
    // The maximum grows only for a hero who is nearly whole. With a maximum of 50, 44 hit points
    // are just refilled, while 45 or more raise it to 54.
    if (hp < hpmax - 5) {
        pline(msgc_statusheal, polymorphed ? "You feel better!" : "You feel much, much better!");
    } else {
        pline(msgc_intrgain,
              polymorphed ? "You feel much better now!" : "You feel ever so much better!");
        hpmax += 4;
    }
    // Refilling comes after the raise so that it reaches the new maximum. A polymorphed hero has
    // both pools refilled, the normal one without a raise.
    if (polymorphed)
        u.mh = u.mhmax;
    u.uhp = u.uhpmax;
    make_blinded(0, true);
    make_sick(0, nullptr, false, 3);
    heal_legs(BOTH_SIDES);
    return 3;
}

int throne_wish()
{
    // Only the base luck counts here. From 0 upwards the wish is certain; at -1 it fails for a
    // roll of 0, one time in five; at -5 or lower it never comes and luck rises by one instead.
    if (u.uluck + rn2(5) < 0) {
        pline(msgc_statusheal, "You feel your luck is changing.");
        change_luck(1);
    } else {
        makewish(true);
    }
    // Odds of 1 in 1: the throne is used up whether or not the wish was granted.
    return 1;
}

int summon_court()
{
    // 0 to 9 courtiers, so the audience may be summoned and nobody come.
    const int count = rn2_on_rng(10, rng_throne_result);
    pline(msgc_npcvoice, "A voice echoes:");
    verbalize(msgc_levelwarning, "Thy audience hath been summoned, %s!", royal_title());
    for (int i = 0; i < count; i++) {
        monst *courtier = makemon(courtmon(&u.uz, rng_main), level, u.ux, u.uy, 0);
        // No monster could be made this time; the remaining ones are still tried.
        if (!courtier)
            continue;
        const int pm = monsndx(courtier->data);
        const bool sleepless = (courtier->mintrinsics & MR_SLEEP) ||
                               (courtier->data->mflags1 & FlMindless) || pm == PM_SUCCUBUS ||
                               pm == PM_INCUBUS;
        // One courtier in three arrives asleep, unless it resists sleep, is mindless or is one of
        // the two demons named above.
        if (!rn2(3) && !sleepless)
            courtier->msleeping = 1;
    }
    return 7;
}

int throne_genocide()
{
    pline(msgc_npcvoice, "A voice echoes:");
    verbalize(msgc_intrgain, "By thy Imperious order, %s...", royal_title());
    do_genocide(5);
    return 3;
}

int throne_curse()
{
    // Total luck of 0 already counts as unlucky here, so an average hero has possessions cursed; 1
    // or more brings blindness instead.
    const bool unlucky = u.uluck + u.moreluck < 1;
    pline(msgc_npcvoice, "A voice echoes:");
    verbalize(unlucky ? msgc_itemloss : msgc_statusbad,
              "A curse upon thee for sitting upon this most holy throne!");
    if (unlucky)
        rndcurse();
    else
        make_blinded(current_timeout(BLINDED) + rn2(100) + 250, true);
    return 10;
}

int throne_vision()
{
    // Only the intrinsic reasons are tested. A hero who sees invisible merely through equipment
    // can still be given the intrinsic.
    const bool sees_invisible = u.uintrinsic[SEE_INVIS] & held_intrinsically;
    if (u.uluck + u.moreluck < 0 || sees_invisible) {
        // A level that forbids mapping turns the vision into 1 to 30 more turns of confusion, and
        // the throne is then less likely to vanish: 1 in 10 instead of 1 in 3.
        if (level->flags.nommap) {
            pline(msgc_statusbad, "A terrible drone fills your head!");
            make_confused(current_timeout(CONFUSION) + rn2(30) + 1, false);
            return 10;
        }
        pline(msgc_youdiscover, "An image forms in your mind.");
        do_mapping(false);
        return 3;
    }
    pline(msgc_intrgain, "Your vision becomes clear.");
    // This reason is part of held_intrinsically, so a second vision gives the map instead, and
    // attrcurse() can take the gift away.
    u.uintrinsic[SEE_INVIS] |= reason_bit(os_outside);
    // An invisible hero may now see himself, so his own square is drawn again.
    newsym(u.ux, u.uy);
    return 3;
}

int throne_threat()
{
    if (u.uluck + u.moreluck < 0) {
        pline(msgc_statusbad, "You feel threatened.");
        aggravate();
    } else {
        pline(msgc_nonmonbad, "You feel a wrenching sensation.");
        tele();
    }
    return 10;
}

int throne_insight()
{
    pline(msgc_youdiscover, "You are granted an insight!");
    // Drawn before the pack is looked at, so an empty pack uses the same draw.
    const int count = rn2_on_rng(5, rng_throne_result);
    if (invent)
        identify_pack(count);
    return 3;
}

int pretzel_mind()
{
    pline(msgc_statusbad, "Your mind turns into a pretzel!");
    // Adds 16 to 22 turns to any confusion already running.
    make_confused(current_timeout(CONFUSION) + rn2(7) + 16, false);
    return 10;
}

// The royal outcome c and the odds (1 in the result) that the throne vanishes afterwards.
int throne_outcome(int c)
{
    // A smaller result means a throne that is more likely to be used up: 1 after a wish, 3 after
    // most gifts, 10 after most harm.
    switch (c) {
    case 0: return cursed_throne();
    case 1: adjattrib(rn2_on_rng(A_MAX, rng_throne_result), 1, 0); return 3;
    case 2: return electric_chair();
    case 3: return full_healing();
    case 4: take_gold(); return 10;
    case 5: return throne_wish();
    case 6: return summon_court();
    case 7: return throne_genocide();
    case 8: return throne_curse();
    case 9: return throne_vision();
    case 10: return throne_threat();
    case 11: return throne_insight();
    case 12: return pretzel_mind();
    default: impossible("throne effect"); return 3;
    }
}

}  // namespace

int sit_on_throne()
{
    pline(msgc_actionok, "You sit on the %s.", defexplain[S_throne]);
    int vanish_odds = 20;
    // Two sittings in three bring only a feeling, and the throne then keeps the 1 in 20 odds set
    // above.
    if (rn2_on_rng(3, rng_throne_result)) {
        if (youmonst.data->mflags2 & FlPrince)
            pline(msgc_failrandom, "You feel very comfortable here.");
        else
            pline(msgc_failrandom, "You feel somehow out of place...");
    } else {
        vanish_odds = throne_outcome(rn2_on_rng(throne_outcomes, rng_throne_result));
    }
    const bool vanishes = !rn2_on_rng(vanish_odds, rng_throne_result) || flags.challenge;
    // The hero's square is read after the outcome. If tele() has moved him off the throne, the one
    // he left stays and no message is given.
    if (vanishes && level->locations[u.ux][u.uy].typ == THRONE) {
        change_terrain(level, u.ux, u.uy, ROOM);
        pline(msgc_consequence, "The throne vanishes in a puff of logic.");
    }
    return 1;
}
