// What drinking each potion does to the hero, and the spells that share a potion's effect;
// choosing and using up the potion is the drinking code's.

#include "potion_internal.h"

#include <iterator>

#include "attrib.h"
#include "body_part.h"
#include "detect.h"
#include "display.h"
#include "do_name.h"
#include "dungeon.h"
#include "eat.h"
#include "engrave.h"
#include "enlighten.h"
#include "exper.h"
#include "gamestate.h"
#include "golevel.h"
#include "hunger.h"
#include "invent.h"
#include "level_types.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_ability.h"
#include "mon_death.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "trap.h"
#include "turnloop.h"
#include "unihorn.h"
#include "were.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// The effect functions return this or, from the two detections, 1; potion_effect adds 0 for a type
// that has no effect.
constexpr int go_on = -1;  // peffects: identification follows
// These flags share a uintrinsic word with the property's remaining turns, so they are set and
// cleared with bit operations while incr_itimeout handles the time.
constexpr uint32_t special_bit = 1u << os_special;
constexpr uint32_t outside_bit = 1u << os_outside;

// The one argument handed to every effect. The member out refers to the caller's counters, so an
// effect reports by changing unkn and nothing in place. The object can be a spellbook as well as a
// potion, because the spells in spell_rows run the same functions.
struct drink {
    obj *potion;
    drink_outcome &out;
    // Lets one formula serve three cases: 25 - 12 * sign gives 13 for blessed, 25 for uncursed and
    // 37 for cursed.
    int sign;  // +1 blessed, -1 cursed, 0 otherwise
    bool blessed() const { return potion->blessed; }
    bool cursed() const { return potion->cursed; }
    bool diluted() const { return potion->oeroded != 0; }
};

bool hallucinating() { return hero_has(HALLUC); }

bool hero_is_healer() { return urole.malenum == PM_HEALER; }

// The hunger state follows from uhunger, so newuhs has to come after the change; called first, it
// would judge the old value.
void nourish(int amount)
{
    u.uhunger += amount;
    newuhs(false);
}

// The curse is tested before FIXED_ABIL, so a cursed potion tastes foul even to a hero whose
// attributes are fixed. A blessed one tries every attribute once. An uncursed one draws up to six
// times and stops at the first attribute that rises, so it raises one at most.
int gain_ability(drink &d)
{
    if (d.cursed()) {
        pline(msgc_failcurse, "Ulch!  That potion tasted foul!");
        d.out.unkn++;
    } else if (hero_has(FIXED_ABIL)) {
        d.out.nothing++;
    } else if (d.blessed()) {
        for (int i = 0; i < A_MAX; i++)
            adjattrib(i, 1, 0);
    } else {
        // Only the last try says that an attribute cannot go higher.
        for (int tries = 6; tries > 0; tries--)
            if (adjattrib(rn2(A_MAX), 1, tries == 1 ? 0 : -1))
                break;
    }
    return go_on;
}

int restore_ability(drink &d)
{
    d.out.unkn++;
    if (d.cursed()) {
        pline(msgc_statusbad, "Ulch!  This makes you feel mediocre!");
        return go_on;
    }
    pline(msgc_statusheal, "Wow!  This makes you feel %s!",
          !d.blessed() ? "good" : unfixable_trouble_count(false) ? "better" : "great");
    int i = rn2(A_MAX);
    // Starts at a random attribute and wraps round, visiting each once. With an A_MAX of 6 and a
    // start of 4 the order is 4, 5, 0, 1, 2, 3. An attribute already at its limit is passed over
    // without using up the potion, and an uncursed potion stops after the first one it mends.
    for (int n = 0; n < A_MAX; n++, i = (i + 1) % A_MAX) {
        int limit = u.amax.a[i];
        // A hero weak from hunger gets strength back only to one below the maximum. With a maximum
        // of 16, a strength of 14 becomes 15, while 15 counts as full and the walk moves on.
        if (i == A_STR && u.uhs >= hunger_weak)
            limit--;
        if (u.acurr.a[i] < limit) {
            u.acurr.a[i] = schar(limit);
            if (!d.blessed())
                break;
        }
    }
    return go_on;
}

int confusion(drink &d)
{
    if (hero_has(CONFUSION)) {
        d.out.nothing++;
    } else if (hallucinating()) {
        pline(msgc_statusbad, "What a trippy feeling!");
        d.out.unkn++;
    } else {
        pline(msgc_statusbad, "Huh, What?  Where am I?");
    }
    // Runs for a hero who is already confused too. The turns added are 8 to 14 blessed, 16 to 22
    // uncursed and 24 to 30 cursed.
    make_confused(extended_timeout(CONFUSION, rn2(7) + 16 - 8 * d.sign), false);
    return go_on;
}

int blindness(drink &d)
{
    // Read before make_blinded changes the answer; it decides both the count of nothing and
    // whether make_blinded is asked to speak. The turns drawn are 125 to 324 blessed, 250 to 449
    // uncursed and 375 to 574 cursed.
    const bool was_blind = hero_has(BLINDED);
    if (was_blind)
        d.out.nothing++;
    make_blinded(extended_timeout(BLINDED, rn2(200) + 250 - 125 * d.sign), !was_blind);
    return go_on;
}

int paralysis(drink &d)
{
    // Free action ends the matter here, before the helplessness and before dexterity suffers.
    if (hero_has(FREE_ACTION)) {
        pline(msgc_yafm, "You stiffen momentarily.");
        return go_on;
    }
    if (hero_has(LEVITATION) || on_air_level() || on_water_level())
        pline(msgc_statusbad, "You are motionlessly suspended.");
    else if (u.usteed)
        pline(msgc_statusbad, "You are frozen in place!");
    else
        pline(msgc_statusbad, "Your %s are frozen to the %s!", makeplural(body_part(PART_FOOT)),
              surface(u.ux, u.uy));
    // The hero is helpless for 13 to 22 turns blessed, 25 to 34 uncursed and 37 to 46 cursed.
    helpless(rn2(10) + 25 - 12 * d.sign, hr_paralyzed, "frozen by a potion", nullptr);
    exercise(A_DEX, false);
    return go_on;
}

// Shared by the potion, through speed, and by the spell, which calls it directly and so does not
// heal legs.
int haste_self(drink &d)
{
    // Separates speed that comes from form, role, race or the outside flag from speed that has
    // another reason. A hero with another reason is merely given new energy; one with just these
    // becomes faster, and one with neither becomes much faster.
    constexpr unsigned own_reasons =
        reason_bit(os_polyform) | reason_bit(os_role) | reason_bit(os_race) | outside_bit;
    if (u_have_property(FAST, ~own_reasons, false)) {
        pline(msgc_statusextend, "Your %s get new energy.", makeplural(body_part(PART_LEG)));
        d.out.unkn++;
    } else {
        pline(msgc_statusgood, "You are suddenly moving %sfaster.",
              u_have_property(FAST, own_reasons, false) ? "" : "much ");
    }
    exercise(A_DEX, true);
    // Added in all three cases, and after the tests above, which must see the speed the hero had
    // before drinking. The gain is 160 to 169 turns blessed, 100 to 109 uncursed and 40 to 49
    // cursed.
    incr_itimeout(&u.uintrinsic[FAST], rn2(10) + 100 + 60 * d.sign);
    return go_on;
}

int speed(drink &d)
{
    // Healing the legs uses up the drink: the hero gains no speed from it. A cursed potion, or a
    // hero who is riding, goes straight on to haste.
    if ((u.uintrinsic[LWOUNDED_LEGS] || u.uintrinsic[RWOUNDED_LEGS]) && !d.cursed() &&
        !u.usteed) {
        heal_legs(BOTH_SIDES);
        d.out.unkn++;
        return go_on;
    }
    return haste_self(d);
}

// The special staircase can lead either way, so it counts only when its up flag is set.
bool on_up_stairs()
{
    const auto at = [](const stairway &s) { return s.sx == u.ux && s.sy == u.uy; };
    return at(level->upstair) || at(level->upladder) || (at(level->sstairs) && level->sstairs.up);
}

// On a way up the hero changes level instead of being hurt. Elsewhere the blow costs 1 hit point
// under a helmet and 1 to 10 without one.
void bump_ceiling()
{
    if (on_up_stairs()) {
        doup();
        return;
    }
    pline(msgc_substitute, "You hit your %s on the %s.", body_part(PART_HEAD),
          ceiling(u.ux, u.uy));
    losehp(which_armor(&youmonst, os_armh) ? 1 : rnd(10), "colliding with the ceiling");
}

int levitation(drink &d)
{
    uint32_t &word = u.uintrinsic[LEVITATION];
    // Done before the test below, so that hero_has judges a word from which the curse has already
    // taken this flag.
    if (d.cursed())
        word &= ~special_bit;
    if (hero_has(LEVITATION)) {
        d.out.nothing++;
    } else {
        // float_up tells of the start only while the hero levitates.
        word = 1;
        float_up();
        // Takes the temporary turn off again, so that the hero does not levitate during the bump
        // and the time added below starts from zero.
        word = 0;
        if (d.cursed() && !on_water_level())
            bump_ceiling();
    }
    // A blessed potion gives 250 to 299 turns and the flag; the others give 10 to 149. The time is
    // added even to a hero who was already levitating and was counted under nothing.
    if (d.blessed()) {
        incr_itimeout(&word, rn2(50) + 250);
        word |= special_bit;
    } else {
        incr_itimeout(&word, rn2(140) + 10);
    }
    // Comes last so that the square acts on the hero with the new levitation in force.
    spoteffects(false);
    return go_on;
}

int hallucination(drink &d)
{
    // Affects the report alone: the timeout below is set even for a resistant hero. It draws 300
    // to 499 turns blessed, 600 to 799 uncursed and 900 to 1099 cursed.
    if (hallucinating() || hero_has(HALLUC_RES))
        d.out.nothing++;
    make_hallucinated(extended_timeout(HALLUC, rn2(200) + 600 - 300 * d.sign), true);
    return go_on;
}

int invisibility(drink &d)
{
    const bool blocked = mworn_blocked(&youmonst, INVIS);
    const obj *cloak = which_armor(&youmonst, os_armc);
    // Only the spell is stopped by a mummy wrapping. A potion drunk under the same cloak goes on,
    // counts as nothing seen, and still gives its invisibility.
    if (d.potion->oclass == OCLASS_SPELLBOOK && blocked && cloak &&
        cloak->otyp == MUMMY_WRAPPING) {
        pline(msgc_failcurse, "You feel rather itchy under your %s.", xname(cloak));
        return go_on;
    }
    // Must precede the change to INVIS below; afterwards the hero would look invisible already and
    // the message would be lost.
    if (hero_has(INVIS) || hero_has(BLINDED) || blocked)
        d.out.nothing++;
    else
        self_invis_message();
    // Blessed sets a flag with no time limit; otherwise 31 to 45 turns are added. A cursed potion
    // gives those turns as well as the aggravation.
    if (d.blessed())
        u.uintrinsic[INVIS] |= outside_bit;
    else
        incr_itimeout(&u.uintrinsic[INVIS], rn2(15) + 31);
    newsym(u.ux, u.uy);
    if (d.cursed()) {
        pline(msgc_levelwarning, "For some reason, you feel your presence is known.");
        aggravate();
    }
    return go_on;
}

// See invisible and fruit juice taste alike.
int fruity(drink &d)
{
    // Taken before the potion grants SEE_INVIS, since that would make the test false. It picks out
    // a hero who is invisible, not blind, and unable to see themselves until now.
    const bool see_self = hero_has(INVIS) && !hero_has(SEE_INVIS) && !hero_has(BLINDED);
    d.out.unkn++;
    if (d.cursed())
        pline(msgc_failcurse, "Yecch!  This tastes %s.", hallucinating() ? "overripe" : "rotten");
    else
        pline(msgc_actionok,
              hallucinating() ? "This tastes like 10%% real %s%s all-natural beverage."
                              : "This tastes like %s%s.",
              d.diluted() ? "reconstituted " : "", fruitname(true));
    if (d.potion->otyp == POT_FRUIT_JUICE) {
        // Uncursed juice gives 20, blessed 30 and cursed 10; diluted juice gives half of each,
        // down to 5.
        nourish((d.diluted() ? 5 : 10) * (2 + d.sign));
        return go_on;
    }
    if (!d.cursed())
        make_blinded(0, true);
    if (d.blessed())
        u.uintrinsic[SEE_INVIS] |= outside_bit;
    else
        incr_itimeout(&u.uintrinsic[SEE_INVIS], rn2(100) + 750);
    // The sight properties have changed by now, so mimics, monsters and the hero's own square are
    // worked out again.
    set_mimic_blocking();
    see_monsters(false);
    newsym(u.ux, u.uy);
    if (see_self && !hero_has(BLINDED)) {
        pline(msgc_intrgain, "You can see through yourself, but you are visible!");
        // Cancels the count made at the start of this function: the hero has seen an effect that
        // juice does not have.
        d.out.unkn--;
    }
    return go_on;
}

// A blessed healing potion eases cramps: the new value from the old.
void ease_cramps(const drink &d, uint32_t (*eased)(uint32_t))
{
    // The limit of more than 1 keeps the unsigned formulas from wrapping. For 2 each of the three
    // gives 0, but for 1 each would compute 0 - 1. From 100 they give 74 for healing, 65 for extra
    // healing and 49 for full healing.
    if (d.blessed() && u.ucramps > 1)
        u.ucramps = eased(u.ucramps);
}

int healing(drink &d)
{
    ease_cramps(d, [](uint32_t c) { return c * 3 / 4 - 1; });
    pline(msgc_statusheal, "You feel better.");
    // Rolls 8d4 blessed, 6d4 uncursed and 4d4 cursed.
    healup(dice(6 + 2 * d.sign, 4), 0, d.blessed(), !d.cursed());
    exercise(A_CON, true);
    return go_on;
}

int extra_healing(drink &d)
{
    ease_cramps(d, [](uint32_t c) { return c * 2 / 3 - 1; });
    pline(msgc_statusheal, "You feel much better.");
    // The bonus shrinks as the maximum nears 250. From 246 up, room is 0 or less (4 / 5 is 0), and
    // the guards then skip both ilog2 and rn2, which would otherwise be given a range of nothing.
    const int64_t room = (250 - u.uhpmax) / 5;
    const int64_t log = room > 0 ? ilog2(room) : 0;
    const int nxtra = log > 0 ? (rn2(int(log)) + 1) / 1000 : 0;
    healup(dice(6 + 2 * d.sign, 8), nxtra, !d.cursed(), true);
    make_hallucinated(0, true);
    exercise(A_CON, true);
    exercise(A_STR, true);
    return go_on;
}

int full_healing(drink &d)
{
    ease_cramps(d, [](uint32_t c) { return c / 2 - 1; });
    pline(msgc_statusheal, "You feel completely healed.");
    healup(250, 0, !d.cursed(), true);
    if (d.blessed() && u.ulevel < u.ulevelmax) {
        // In challenge mode the recorded peak drops by one for each level won back, so both ends
        // close in. A hero at level 8 with a peak of 12 goes to 9 of 11, then 10 of 10, after
        // which this branch no longer applies.
        if (flags.challenge)
            u.ulevelmax--;
        pluslvl(false);
    }
    make_hallucinated(0, true);
    exercise(A_STR, true);
    exercise(A_CON, true);
    return go_on;
}

// Expects the caller to have checked that rising is allowed. From ledger number 1 there is no
// ordinary level above, so the way leads to the earth level.
void rise_up()
{
    if (ledger_no(&u.uz) == 1) {
        pline(msgc_substitute, "You rise up, through the %s!", ceiling(u.ux, u.uy));
        goto_level(&gamestate.topology.d_earth_level, false, false, false);
        return;
    }
    d_level above{};
    get_level(&above, schar(depth(&u.uz) - 1));
    // get_level can hand back the level the hero is on; going there would be no move at all, so
    // the potion merely tastes bad.
    if (on_level(&above, &u.uz)) {
        pline(msgc_noconsequence, "It tasted bad.");
        return;
    }
    pline(msgc_actionok, "You rise up, through the %s!", ceiling(u.ux, u.uy));
    goto_level(&above, false, false, false);
}

int gain_level(drink &d)
{
    if (d.cursed()) {
        d.out.unkn++;
        // The Amulet opens the way up from the first level, where Can_rise_up alone need not allow
        // it.
        if ((ledger_no(&u.uz) == 1 && carrying(AMULET_OF_ZADUZI)) ||
            Can_rise_up(u.ux, u.uy, &u.uz))
            rise_up();
        else
            pline(msgc_yafm, "You have an uneasy feeling.");
        return go_on;
    }
    pluslvl(false);
    // Drawn after pluslvl, so that rndexp works from the level just gained.
    if (d.blessed())
        u.uexp = rndexp(true);
    return go_on;
}

int enlightening(drink &d)
{
    if (d.cursed()) {
        d.out.unkn++;
        pline(msgc_failcurse, "You have an uneasy feeling...");
        exercise(A_WIS, false);
        return go_on;
    }
    // The attributes rise before the self-knowledge is shown, so the hero reads the new values.
    // The pause after the message lets it be read before enlightenment takes over the screen.
    if (d.blessed()) {
        adjattrib(A_INT, 1, 0);
        adjattrib(A_WIS, 1, 0);
    }
    pline(msgc_info, "You feel self-knowledgeable...");
    windowprocs.win_pause(P_MESSAGE);
    enlightenment(0);
    pline_implied(msgc_info, "The feeling subsides.");
    if (d.blessed())
        exercise(A_WIS, true);
    return go_on;
}

// A blessed potion extends the monster sense and forgets the unseen monsters remembered.
int sense_monsters(drink &d)
{
    if (hero_has(DETECT_MONSTERS))
        d.out.nothing++;
    // Assumes that nobody will be sensed; the walk over the monster list sets it back to 0 at the
    // first living monster that is not buried. Because it assigns instead of adding, it must come
    // before anything else that counts.
    d.out.unkn = 1;
    uint32_t &word = u.uintrinsic[DETECT_MONSTERS];
    // Adds 21 to 60 turns, but a single turn once the word holds 300 or more, which keeps repeated
    // use from piling up.
    incr_itimeout(&word, word >= 300 ? 1 : rn2(40) + 21);
    for (int x = 1; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            if (level->locations[x][y].mem_invis) {
                level->locations[x][y].mem_invis = 0;
                newsym(x, y);
            }
    for (const monst *mon = level->monlist; mon; mon = mon->nmon)
        if (!mon->deadmonster && !mon->mburied)
            d.out.unkn = 0;
    see_monsters(false);
    if (d.out.unkn)
        pline(msgc_youdiscover, "You feel lonely.");
    return go_on;
}

int monster_detection(drink &d)
{
    if (d.blessed())
        return sense_monsters(d);
    // A nonzero result from the detection becomes 1, which is not go_on, so the identification
    // step does not follow.
    return monster_detect(d.potion, 0) ? 1 : go_on;
}

int object_detection(drink &d) { return object_detect(d.potion, 0) ? 1 : go_on; }

int gain_energy(drink &d)
{
    pline(d.cursed() ? msgc_substitute : msgc_statusheal,
          d.cursed() ? "You feel lackluster." : "Magical energies course through your body.");
    // The change to the maximum is 2 to 4, or 5 to 7 when blessed.
    const int num = rn2(3) + 2 + (d.blessed() ? 3 : 0);
    u.uenmax += d.cursed() ? -num : num;
    // A cursed potion can take the maximum below zero: it becomes 0 before it bounds the
    // draw, which only a maximum of -2 or less would otherwise leave without a range.
    if (u.uenmax < 1)
        u.uenmax = 0;
    // With a maximum of 50 the draw is 1 to 6, multiplied by num; with 12 it is 1 to 9 and num
    // plays no part.
    const int e = u.uenmax > 20 ? (rn2(u.uenmax / 10 + 1) + 1) * num
                                : rn2(u.uenmax * 2 / 3 + 1) + 1;
    u.uen += d.cursed() ? e / 2 + 1 : e;
    if (u.uen < 1)
        u.uen = 0;
    // Needed after a fall in the maximum as well as after a gain, since either can leave the
    // energy above it.
    if (u.uen > u.uenmax)
        u.uen = u.uenmax;
    return go_on;
}

int sleeping(drink &d)
{
    // Either property is enough to turn sleep into a yawn. Otherwise the turns match those of
    // paralysis.
    if (hero_has(SLEEP_RES) || hero_has(FREE_ACTION)) {
        pline(msgc_yafm, "You yawn.");
        return go_on;
    }
    pline(msgc_statusbad, "You suddenly fall asleep!");
    helpless(rn2(10) + 25 - 12 * d.sign, hr_asleep, "sleeping", nullptr);
    return go_on;
}

int polymorph(drink &)
{
    // The hero reads the same words either way; just the channel differs, and the change of form
    // is skipped.
    const bool unchanging = hero_has(UNCHANGING);
    pline(unchanging ? msgc_failcurse : msgc_actionok, "You feel a little %s.",
          hallucinating() ? "normal" : "strange");
    if (!unchanging)
        polyself(false);
    return go_on;
}

int booze(drink &d)
{
    d.out.unkn++;
    pline(msgc_statusbad, "Ooph!  This tastes like %s%s!", d.diluted() ? "watered down " : "",
          hallucinating() ? "dandelion wine" : "liquid fire");
    // Confusion of 3 to 24 turns spares the blessed drinker. The hit point below depends on
    // dilution alone, and the nourishment is 30 blessed, 20 uncursed and 10 cursed.
    if (!d.blessed())
        make_confused(extended_timeout(CONFUSION, dice(3, 8)), false);
    if (!d.diluted())
        healup(1, 0, false, false);
    nourish(10 * d.sign + 20);
    if (d.cursed()) {
        pline(msgc_statusbad, "You pass out.");
        helpless(rnd(15), hr_fainted, "drunk", "You awake with a headache.");
        // Redraws what the hero sees once the 1 to 15 helpless turns have been set.
        see_monsters(false);
        see_objects(false);
        turnstate.vision_full_recalc = true;
    }
    return go_on;
}

// Reached for uncursed and cursed potions. A healer leaves before any loss. Poison resistance cuts
// the attribute loss from between 3 and 6 down to 1 and prevents the damage; fixed attributes
// prevent the attribute loss but not the damage.
void contaminated(drink &d)
{
    const bool resistant = hero_has(POISON_RES);
    if (resistant)
        pline(msgc_notresisted, "(But in fact it was biologically contaminated %s.)",
              fruitname(true));
    if (hero_is_healer()) {
        pline(msgc_playerimmune, "Fortunately, you have been immunized.");
        return;
    }
    const int attribute = rn2(A_MAX);
    if (!hero_has(FIXED_ABIL)) {
        poisontell(attribute);
        adjattrib(attribute, resistant ? -1 : -(rn2(4) + 3), 1);
    }
    if (!resistant)
        losehp(rnd(10) + (d.cursed() ? 5 : 0),
               d.potion->fromsink ? "contaminated tap water" : "a contaminated potion");
    exercise(A_CON, false);
}

int sickness(drink &d)
{
    pline(msgc_badidea, "Yecch!  This stuff tastes like poison.");
    if (d.blessed()) {
        pline(msgc_failcurse, "(But in fact it was mildly stale %s.)", fruitname(true));
        if (!hero_has(POISON_RES) && !hero_is_healer())
            losehp(1, "a mildly contaminated potion");
    } else {
        contaminated(d);
    }
    // Follows both branches, so blessed and contaminated potions alike end hallucination.
    if (hallucinating()) {
        pline(msgc_statusheal, "You are shocked back to your senses!");
        make_hallucinated(0, false);
    }
    return go_on;
}

// "" blessed, " a lot" cursed: the words and dice of an acid burn.
const char *acid_burn_words(const obj *potion)
{
    // The null for an uncursed potion lets each caller choose its own words: acid says " like
    // acid", while acid_burn_suffix adds nothing.
    return potion->blessed ? " a little" : potion->cursed ? " a lot" : nullptr;
}

int acid(drink &d)
{
    if (hero_has(ACID_RES)) {
        pline(msgc_playerimmune, "This tastes %s.", hallucinating() ? "tangy" : "sour");
    } else {
        const char *words = acid_burn_words(d.potion);
        pline(msgc_badidea, "This burns%s!", words ? words : " like acid");
        losehp(acid_damage(d.potion), "drinking acid");
        exercise(A_CON, false);
    }
    // Outside the resistance test, so a hero whom acid cannot hurt is still cured of turning to
    // stone.
    if (hero_has(STONED))
        fix_petrification();
    d.out.unkn++;
    return go_on;
}

bool fiery_form()
{
    for (int pm : {PM_FLAMING_SPHERE, PM_FIRE_VORTEX, PM_FIRE_ELEMENTAL, PM_SALAMANDER})
        if (youmonst.data == &mons[pm])
            return true;
    return false;
}

// Unlit oil does no harm. Lit oil costs 3 to 12 hit points, or 1 to 4 with fire resistance, and
// nothing in a fiery form.
int oil(drink &d)
{
    if (!d.potion->lamplit) {
        pline(msgc_yafm, d.cursed() ? "This tastes like castor oil." : "That was smooth!");
        exercise(A_WIS, false);
    } else if (fiery_form()) {
        pline(msgc_yafm, "Ahh, a refreshing drink.");
        exercise(A_WIS, true);
    } else {
        pline(msgc_badidea, "You burn your %s.", body_part(PART_FACE));
        losehp(hero_has(FIRE_RES) ? rnd(4) : dice(3, 4), "a burning potion of oil");
        exercise(A_WIS, false);
    }
    return go_on;
}

// Needs ulycn to be a valid index into mons, which the caller checks. It is cleared last because
// the name and the test of the present form both read it.
void lose_lycanthropy()
{
    pline(msgc_statusheal, "Your affinity to %s disappears!",
          makeplural(mons[u.ulycn].mname));
    if (youmonst.data == &mons[u.ulycn])
        you_unwere(false);
    u.ulycn = -1;
}

// A hero who is already in another form stays in it.
void lycanthrope_turns()
{
    if (u.ulycn >= 0 && !hero_is_polymorphed())
        you_were();
}

// Called for blessed or cursed water only, so what is not blessed here is cursed. The roles are
// reversed: holy water costs 2 to 12 hit points and unholy water restores as many.
void unholy_hero_drinks(drink &d)
{
    if (d.blessed()) {
        pline(msgc_badidea, "This burns like acid!");
        exercise(A_CON, false);
        if (u.ulycn >= 0)
            lose_lycanthropy();
        losehp(dice(2, 6), "a potion of holy water");
        return;
    }
    pline(msgc_statusheal, "You feel quite proud of yourself.");
    healup(dice(2, 6), 0, false, false);
    lycanthrope_turns();
    exercise(A_CON, true);
}

int water(drink &d)
{
    if (!d.blessed() && !d.cursed()) {
        pline(msgc_actionok, "This tastes like water.");
        nourish(rnd(10));
        return go_on;
    }
    d.out.unkn++;
    // Looks at the present form, so a hero polymorphed into a demon counts whatever their
    // alignment. Chaotic heroes leave here too, which is why the unholy branch below tells only
    // lawful ones from the rest.
    if ((youmonst.data->mflags2 & (FlUndead | FlDemon)) || u.ualign.type == A_CHAOTIC) {
        unholy_hero_drinks(d);
    } else if (d.blessed()) {
        pline(msgc_statusheal, "You feel full of awe.");
        make_sick(0, nullptr, true, 3);
        exercise(A_WIS, true);
        exercise(A_CON, true);
        if (u.ulycn >= 0)
            you_unwere(true);
    } else {
        if (u.ualign.type == A_LAWFUL) {
            pline(msgc_badidea, "This burns like acid!");
            losehp(dice(2, 6), "a potion of unholy water");
        } else {
            pline(msgc_actionok, "You feel full of dread.");
        }
        lycanthrope_turns();
        exercise(A_CON, false);
    }
    return go_on;
}

// One row ties an object type to its function. The potion table is read by position and the spell
// table by search.
struct effect_row {
    int otyp;
    int (*effect)(drink &);
};

// clang-format off
constexpr effect_row potion_rows[] = {
//   type                    effect
    {POT_GAIN_ABILITY,       gain_ability},
    {POT_RESTORE_ABILITY,    restore_ability},
    {POT_CONFUSION,          confusion},
    {POT_BLINDNESS,          blindness},
    {POT_PARALYSIS,          paralysis},
    {POT_SPEED,              speed},
    {POT_LEVITATION,         levitation},
    {POT_HALLUCINATION,      hallucination},
    {POT_INVISIBILITY,       invisibility},
    {POT_SEE_INVISIBLE,      fruity},
    {POT_HEALING,            healing},
    {POT_EXTRA_HEALING,      extra_healing},
    {POT_GAIN_LEVEL,         gain_level},
    {POT_ENLIGHTENMENT,      enlightening},
    {POT_MONSTER_DETECTION,  monster_detection},
    {POT_OBJECT_DETECTION,   object_detection},
    {POT_GAIN_ENERGY,        gain_energy},
    {POT_SLEEPING,           sleeping},
    {POT_FULL_HEALING,       full_healing},
    {POT_POLYMORPH,          polymorph},
    {POT_BOOZE,              booze},
    {POT_SICKNESS,           sickness},
    {POT_FRUIT_JUICE,        fruity},
    {POT_ACID,               acid},
    {POT_OIL,                oil},
    {POT_WATER,              water},
};
// The spells that work as a potion does.
constexpr effect_row spell_rows[] = {
//   spell                   effect
    {SPE_HASTE_SELF,         haste_self},
    {SPE_LEVITATION,         levitation},
    {SPE_RESTORE_ABILITY,    restore_ability},
    {SPE_DETECT_MONSTERS,    monster_detection},
    {SPE_DETECT_TREASURE,    object_detection},
    {SPE_INVISIBILITY,       invisibility},
};
// clang-format on
static_assert(std::size(potion_rows) == 26);
static_assert(std::size(spell_rows) == 6);

// effect_of takes a potion's row by subtraction, so a row out of type order would give one potion
// the effect of another; this stops the build instead.
static_assert(rows_follow_potion_types(potion_rows));

// Gives null for a type in neither table, which potion_effect has to test before calling.
int (*effect_of(int otyp))(drink &)
{
    if (otyp >= POT_GAIN_ABILITY && otyp <= POT_WATER)
        return potion_rows[otyp - POT_GAIN_ABILITY].effect;
    for (const effect_row &row : spell_rows)
        if (row.otyp == otyp)
            return row.effect;
    return nullptr;
}

}  // namespace

// Gives 1 to 4 blessed, 1 to 8 uncursed and 2 to 16 cursed, the last as two dice so that middling
// values are likelier. Drinking and splashing both use it, and each call rolls anew.
int acid_damage(const obj *potion)
{
    if (potion->blessed)
        return rnd(4);
    if (potion->cursed)
        return 2 + rn2(8) + rn2(8);
    return rnd(8);
}

const char *acid_burn_suffix(const obj *potion)
{
    const char *words = acid_burn_words(potion);
    return words ? words : "";
}

// Adds to the counters in out without resetting them. An unknown type is reported and leaves them
// untouched.
int potion_effect(obj *otmp, drink_outcome &out)
{
    const auto effect = effect_of(otmp->otyp);
    if (!effect) {
        impossible("What a funny potion! (%u)", unsigned(otmp->otyp));
        return 0;
    }
    drink d{otmp, out, bcsign(otmp)};
    return effect(d);
}

// For callers that need the result but not the counters, which are dropped on return.
int peffects(obj *otmp)
{
    drink_outcome out;
    return potion_effect(otmp, out);
}
