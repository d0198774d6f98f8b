// Drinking from a fountain and dipping objects into one: the fates of each use, the magic of a
// blessed fountain and the Lady's gift of Excalibur.

#include "fountain.h"

#include <algorithm>

#include "artifact.h"
#include "attrib.h"
#include "body_part.h"
#include "detect.h"
#include "display.h"
#include "do_name.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "enlighten.h"
#include "erosion.h"
#include "fountain_internal.h"
#include "gamestate.h"
#include "hunger.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_react.h"
#include "monmove.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "steal.h"
#include "terrain.h"
#include "terrain_change.h"
#include "turnloop.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// Resolves a drink from, or a dip into, the fountain on the hero's square. Both entry points turn
// away a levitating hero and record the conduct; a number from 0 to 29 then picks the outcome, and
// for the higher ones a switch calls a helper. A dip first tries for Excalibur and then for water
// damage, and either can end it before a fate is drawn. The square carries the lasting state:
// horizontal marks a blessed fountain, and fountain_looted tells whether its treasure has been
// given out.
rm &hero_square() { return level->locations[u.ux][u.uy]; }

// A blessed fountain restores every attribute and raises some; lucky heroes get all six.
void magic_fountain()
{
    pline(msgc_intrgain, "Wow!  This makes you feel great!");
    break_conduct(conduct_potions);
    // Lost points come back first, so the raises below start from each attribute's maximum.
    for (int i = 0; i < A_MAX; i++)
        if (u.acurr.a[i] < u.amax.a[i])
            u.acurr.a[i] = u.amax.a[i];
    // The random starting point keeps the single raise from favouring the low-numbered attributes.
    // With six attributes and start 4, the order tried is 4, 5, 0, 1, 2, 3.
    const int start = rn2(A_MAX);
    for (int k = 0; k < A_MAX; k++) {
        const int i = (start + k) % A_MAX;
        // With luck above 3 the loop never breaks and each attribute gets its try. Otherwise it
        // stops at the first adjattrib call that reports success, so attributes that cannot rise
        // are passed over.
        if (u.uluck > 3)
            adjattrib(i, 1, 0);
        else if (adjattrib(i, 1, -1))
            break;
    }
    windowprocs.win_pause(P_MESSAGE);
    pline(msgc_consequence, "A wisp of vapor escapes the fountain...");
    // Clearing the blessing makes this a one-time gift: drinkfountain reads this field as its
    // magic flag, so the next drink here meets the ordinary fates.
    hero_square().horizontal = 0;
}

void see_invisible_vision()
{
    break_conduct(conduct_potions);
    // Only the blind branch uses this. It must be worked out before the intrinsic is granted
    // below, or SEE_INVIS would already count and the transparent message could not appear.
    const bool invisible = hero_has(INVIS) && !hero_has(SEE_INVIS);
    if (!hero_blind()) {
        pline(msgc_intrgain, "You see an image of someone stalking you.");
        pline(msgc_intrgain, "But it disappears.");
    } else if (invisible) {
        pline(msgc_intrgain, "You feel transparent.");
    } else {
        pline(msgc_intrgain, "You feel very self-conscious.");
        pline(msgc_intrgain, "Then it passes.");
    }
    u.uintrinsic[SEE_INVIS] |= reason_bit(os_outside);
    // The hero's own square is redrawn because an invisible hero may now be able to see himself.
    newsym(u.ux, u.uy);
}

void bad_water()
{
    pline(msgc_itemloss, "This water's no good!");
    // Costs 11 to 30 points of nutrition.
    morehungry(rn2(20) + 11);
    exercise(A_CON, false);
    // Each stack in the pack has its own one in five chance of being cursed, so a single sip may
    // curse several or none.
    for (obj *o = invent; o; o = o->nobj)
        if (!rn2(5))
            curse(o);
}

void contaminated_water()
{
    // Poison resistance reduces the harm to 1 to 4 hit points. Without it the hero loses 3 to 6
    // strength and then 1 to 10 hit points, and either loss can be fatal.
    if (hero_has(POISON_RES)) {
        pline(msgc_nonmonbad, "Is this water runoff from the nearby %s farm?", fruitname(false));
        losehp(rn2(4) + 1, "an unrefrigerated sip of juice");
        return;
    }
    pline(msgc_intrloss, "The water is contaminated!");
    losestr(rn2(4) + 3, DIED, "contaminated water", nullptr);
    losehp(rn2(10) + 1, "contaminated water");
    exercise(A_CON, false);
}

// Shared by drinking and dipping, both at fate 24. The drinking flag is only passed on to
// dogushforth. The looted mark also covers coins, so a fountain that has shown its coins gushes
// here instead of yielding a gem.
void gem_or_gush(bool drinking)
{
    if (hero_square().flags & fountain_looted)
        dogushforth(drinking);
    else
        dofindgem();
}

// The fates of an ordinary fountain (or a blessed one for an unlucky hero), 10..29.
void drink_fate(int fate)
{
    // Values 10 to 15, 27 and 29 have no case of their own and fall to the tasteless default.
    // Conduct for potions is broken only by the fates that act like one.
    switch (fate) {
    case 16: bad_water(); break;
    case 17: see_invisible_vision(); break;
    case 18:
        break_conduct(conduct_potions);
        monster_detect(nullptr, 0);
        break;
    case 19:
        break_conduct(conduct_potions);
        pline(msgc_youdiscover, "You feel self-knowledgeable...");
        windowprocs.win_pause(P_MESSAGE);
        enlightenment(0);
        pline(msgc_info, "The feeling subsides.");
        break;
    case 20:
        pline(msgc_statusgood, "This water gives you bad breath!");
        break_conduct(conduct_potions);
        // Dead monsters can still be linked in the level's list, so they are skipped.
        for (monst *mon = level->monlist; mon; mon = mon->nmon)
            if (!mon->deadmonster)
                monflee(mon, 0, false, false);
        break;
    case 21: dowaterdemon(); break;
    case 22: dowaternymph(); break;
    case 23: dowatersnakes(); break;
    case 24: gem_or_gush(true); break;
    case 25: dogushforth(true); break;
    case 26: contaminated_water(); break;
    case 28:
        pline(msgc_statusbad, "The water is foul!  You gag and vomit.");
        morehungry(rn2(20) + 11);
        vomit();
        break;
    default: pline(msgc_failrandom, "This tepid water is tasteless."); break;
    }
}

// How hard it is for the hero's role and level to draw the Lady's attention (1 is certain).
int excalibur_difficulty()
{
    // The result is the bound of a random draw that must come out 0. A level 3 knight gets 6 - 3 =
    // 3, a one in three chance per dip, while most other roles at level 3 get 12. The floor of 1
    // keeps the bound valid at high levels.
    if (urole.malenum == PM_KNIGHT)
        return u.ulevel < 5 ? 6 - u.ulevel : 1;
    if (urole.malenum == PM_BARBARIAN)
        return u.ulevel < 10 ? 10 - u.ulevel : 1;
    return u.ulevel < 15 ? 15 - u.ulevel : 1;
}

void take_excalibur(obj *sword)
{
    if (u.ualign.type == A_LAWFUL) {
        pline(msgc_intrgain, "From the murky depths, a hand reaches up to bless the sword.");
        pline(msgc_consequence, "As the hand retreats, the fountain disappears!");
        // The pointer is taken back from oname, and the steps below must work on the returned
        // object.
        sword = oname(sword, artiname(ART_EXCALIBUR));
        discover_artifact(ART_EXCALIBUR);
        bless(sword);
        sword->oeroded = sword->oeroded2 = 0;
        sword->oerodeproof = 1;
        exercise(A_WIS, true);
    } else {
        pline(msgc_itemloss, "A freezing mist rises from the water and envelopes the sword.");
        pline(msgc_consequence, "The fountain disappears!");
        curse(sword);
        // One time in three the enchantment drops by a point, but this curse never takes it below
        // -6.
        if (sword->spe > -6 && !rn2(3))
            sword->spe--;
        sword->oerodeproof = 0;
        exercise(A_WIS, false);
    }
    update_inventory();
    // The terrain is replaced directly instead of through dryup, because the fountain vanishes
    // whichever way the sword fared.
    change_terrain(level, u.ux, u.uy, ROOM, 0);
    if (in_town(u.ux, u.uy))
        angry_guards(false);
}

// The fountain takes a tenth of what a thief would, stack by stack.
void lose_money_in_fountain()
{
    const int32_t money = money_cnt(invent);
    if (money <= 10)
        return;
    int32_t loss = somegold(money) / 10;
    // The successor is read before delobj may free the stack. The loop ends once the loss is
    // covered, and loss can finish below zero because of the rounding.
    for (obj *o = invent, *next; o && loss > 0; o = next) {
        next = o->nobj;
        if (o->oclass != OCLASS_COIN)
            continue;
        const int32_t denomination = std::max<int32_t>(objects[o->otyp].oc_cost, 1);
        // Rounds up to whole coins and never takes more than the stack holds. A loss of 25 in
        // coins worth 10 takes (25 + 9) / 10 = 3 coins, leaving loss at -5.
        const int32_t coins = std::min((loss + denomination - 1) / denomination, o->quan);
        o->quan -= coins;
        loss -= coins * denomination;
        if (!o->quan)
            delobj(o);
        else
            o->owt = weight(o);
    }
    pline(msgc_itemloss, "You lost some of your money in the fountain!");
    // The lost money counts as new treasure, so fates 24 and 29 can pay out here again.
    hero_square().flags &= ~fountain_looted;
}

void coins_in_fountain()
{
    if (hero_square().flags & fountain_looted)
        return;
    hero_square().flags |= fountain_looted;
    // Counts this level too, so it is 1 at the bottom. On level 4 of a 10-level dungeon it is 7,
    // and mkgold below receives 6 to 19.
    const int depth_left = dunlevs_in_dungeon(&u.uz) - dunlev(&u.uz) + 1;
    mkgold(rn2(2 * depth_left) + 6, level, u.ux, u.uy, rng_main);
    if (!hero_blind())
        pline(msgc_youdiscover, "Far below you, you see coins glistening in the water.");
    newsym(u.ux, u.uy);
}

// Only called with fates 16 to 29. Fates 17 to 20 lift a curse, and an uncursed object is left as
// it was.
void dip_fate(obj *otmp, int fate)
{
    switch (fate) {
    case 16: curse(otmp); break;
    case 17:
    case 18:
    case 19:
    case 20:
        if (!otmp->cursed) {
            pline(msgc_noconsequence, "A feeling of loss comes over you.");
            break;
        }
        if (!hero_blind())
            pline(msgc_itemrepair, "The water glows for a moment.");
        uncurse(otmp);
        break;
    case 21: dowaterdemon(); break;
    case 22: dowaternymph(); break;
    case 23: dowatersnakes(); break;
    case 24: gem_or_gush(false); break;
    case 25: dogushforth(false); break;
    case 26:
        pline(msgc_failrandom, "A strange tingling runs up your %s.", body_part(PART_ARM));
        break;
    case 27: pline(msgc_failrandom, "You feel a sudden chill."); break;
    case 28:
        pline(msgc_nonmonbad, "An urge to take a bath overwhelms you.");
        lose_money_in_fountain();
        break;
    case 29: coins_in_fountain(); break;
    default: break;
    }
}

// Whether the dip ends with the wetting: the object was used up, or water damage stopped it.
bool dip_ends_in_water(obj *otmp)
{
    // A damaged object ends the dip half the time. A destroyed one always does, and the early
    // return keeps otmp from being read again.
    const int result = water_damage(otmp, nullptr, true);
    if (result == ER_DAMAGED || result == ER_DESTROYED) {
        if (!rn2(2) || result == ER_DESTROYED)
            return true;
    }
    if (otmp->otyp == POT_ACID) {
        useup(otmp);
        return true;
    }
    return false;
}

}  // namespace

void drinkfountain()
{
    // A blessed fountain keeps its magic only for a hero whose luck is not negative; the unlucky
    // one draws from the ordinary stream and meets the ordinary fates.
    const bool magic = hero_square().horizontal;
    const rng stream = magic && u.uluck >= 0 ? rng_fountain_magic : rng_fountain_result;
    const int fate = rn2_on_rng(30, stream);
    if (hero_has(LEVITATION)) {
        floating_above("fountain");
        return;
    }
    break_conduct(conduct_fountains);
    // One drink in three just refreshes, adding 1 to 10 nutrition. A blessed fountain cannot dry
    // up from this, whereas an ordinary one may.
    if (fate < 10) {
        pline(msgc_statusheal, "The cool draught refreshes you.");
        u.uhunger += rn2(10) + 1;
        newuhs(false);
        if (!magic)
            dryup(u.ux, u.uy, true);
        return;
    }
    if (magic && u.uluck >= 0) {
        magic_fountain();
        return;
    }
    drink_fate(fate);
    dryup(u.ux, u.uy, true);
}

void dipfountain(obj *otmp)
{
    const int difficulty = excalibur_difficulty();
    if (hero_has(LEVITATION)) {
        floating_above("fountain");
        return;
    }
    break_conduct(conduct_fountains);
    // Only a single long sword that is not yet an artifact qualifies. The chance is drawn before
    // the search for an existing Excalibur, so the stream advances even when the sword is already
    // in the game.
    if (otmp->otyp == LONG_SWORD && otmp->quan == 1 && !otmp->oartifact &&
        !rn2_on_rng(difficulty, rng_excalibur) &&
        !exist_artifact(LONG_SWORD, artiname(ART_EXCALIBUR))) {
        take_excalibur(otmp);
        return;
    }
    // Returning here skips both the fate and the chance of drying up.
    if (dip_ends_in_water(otmp))
        return;
    const int fate = rn2_on_rng(30, rng_fountain_result);
    // Fates 0 to 15 do nothing to the object, but the fountain may still dry up.
    if (fate >= 16)
        dip_fate(otmp, fate);
    update_inventory();
    dryup(u.ux, u.uy, true);
}
