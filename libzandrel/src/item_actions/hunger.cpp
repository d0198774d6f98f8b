// The hero's nutrition counter and hunger state. Eating itself lives in the eat family; the
// status builder shows the state's word.

#include "hunger.h"

#include "attrib.h"
#include "botl.h"
#include "encumbrance.h"
#include "end.h"
#include "gamestate.h"
#include "invent.h"
#include "messages.h"
#include "objclass.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "turnloop.h"
#include "worn.h"

namespace {

// Keeps the nutrition counter u.uhunger and derives the hunger state u.uhs from it. gethungry,
// morehungry and lesshungry change the counter and then call newuhs, which compares the new state
// with the stored one and applies messages, interruption and the strength change. At 0 or less,
// newuhs asks no_nutrition_state, which may make the hero faint or starve. A change to the counter
// without a call to newuhs leaves u.uhs out of step.
constexpr int32_t starting_nutrition = 900;
// Lies below the int32_t limit of 2147483647, which leaves room for the extra 10 points lesshungry
// may add.
constexpr int32_t nutrition_ceiling = 2147000000;
constexpr int32_t hard_to_get_down = 1500;
constexpr int food_poisoning = 1;  // the sickness kind that vomiting cures
// One past the last state, so it cannot be confused with a real one.
constexpr uint32_t no_change = hunger_starved + 1;

// Regeneration and conflict cost food unless they come from a wielded weapon, a carried item
// or an invoked artifact.
constexpr unsigned costly_reasons =
    any_reason & ~(reason_bit(os_wep) | reason_bit(os_carried) | reason_bit(os_invoked));

bool hallucinating() { return u_have_property(HALLUC, any_reason, false) != 0; }

// One point for a ring whose enchantment shows, or of a type that carries no charge.
int ring_cost(objslot hand)
{
    const obj *ring = which_armor(&youmonst, hand);
    if (!ring)
        return 0;
    // A charged ring at +0 is free, while the same ring at +1 or -1 costs a point.
    return ring->spe != 0 || !objects[ring->otyp].oc_charged ? 1 : 0;
}

// What worn accessories and the Amulet cost on even turns, by the turn's place in 20.
int accessory_cost()
{
    // Each case comes up once in 20 turns. property_costs calls this on even turns only, so an odd
    // case would never be reached.
    switch (moves % 20) {
    case 4:
        return ring_cost(os_ringl);
    case 8:
        return which_armor(&youmonst, os_amul) ? 1 : 0;
    case 12:
        return ring_cost(os_ringr);
    case 16:
        return carrying(AMULET_OF_ZADUZI) ? 1 : 0;
    default:
        return 0;
    }
}

int base_cost()
{
    // A sleeping hero pays the base cost on about one turn in ten. property_costs is still charged
    // in full.
    if (u_helpless(hm_asleep) && rn2_on_rng(10, rng_main) != 0)
        return 0;
    const bool eats = (youmonst.data->mflags1 & (FlCarnivore | FlHerbivore)) != 0;
    return eats && !u_have_property(SLOW_DIGESTION, any_reason, false) ? 1 : 0;
}

int property_costs()
{
    int cost = 0;
    // Each cost is tested every other turn, so it averages half a point a turn. Regeneration on
    // top of the base cost takes 3 points in two turns.
    if (moves % 2) {
        cost += u_have_property(REGENERATION, costly_reasons, false) ? 1 : 0;
        cost += near_capacity() > enc_burdened ? 1 : 0;
    } else {
        cost += u_have_property(HUNGER, any_reason, false) ? 1 : 0;
        cost += u_have_property(CONFLICT, costly_reasons, false) ? 1 : 0;
        cost += accessory_cost();
    }
    return cost;
}

bool eating_now() { return flags.occupation == occ_food; }

void hungry_message(bool incr, int32_t h)
{
    const msg_channel msgc = incr ? msgc_statusbad : msgc_statusheal;
    if (hallucinating())
        pline(msgc, incr ? "You are getting the munchies." : "Your munchies are not as bad now.");
    else if (!incr)
        pline(msgc, "You don't feel so weak now.");
    else
        pline(msgc, h < 145 ? "You feel hungry." : "You are beginning to feel hungry.");
}

void weak_message(bool incr, int32_t h)
{
    if (!incr) {
        pline(msgc_statusheal, hallucinating() ? "You still have the munchies." : "You feel less faint.");
        return;
    }
    if (hallucinating()) {
        pline(msgc_statusbad, "The munchies are interfering with your motor capabilities.");
        return;
    }
    const bool wizard = urole.malenum == PM_WIZARD, valkyrie = urole.malenum == PM_VALKYRIE;
    if (wizard || valkyrie)
        pline(msgc_fatal, "%s needs food, badly!", urole.name.m);
    else if (urace.malenum == PM_ELF)
        pline(msgc_fatal, "%s needs food, badly!", "Elf");
    else
        pline(msgc_fatal, h < 45 ? "You feel weak." : "You are beginning to feel weak.");
}

// The state at 0 nutrition or less: starving, fainting or staying faint. Returns the new
// state, or no_change when nothing more is to change.
uint32_t no_nutrition_state(uint32_t old, int32_t h)
{
    if (old >= hunger_fainting) {
        // h is 0 or less here, so the bound is at least 20 and grows with hunger. A roll of 19 or
        // more means a faint: 1 chance in 20 at h = 0, 11 in 30 at h = -100.
        const int r = rn2_on_rng(20 - h / 10, rng_main);
        // With a constitution of 10, death becomes possible below -400.
        if (r < 19 && h < -(200 + 20 * acurr(A_CON))) {
            u.uhs = hunger_starved;
            bot();
            pline(msgc_fatal_predone, "You die from starvation.");
            done(STARVING, killer_msg(STARVING, "starvation"));
            // Should done return, no_change keeps newuhs from overwriting u.uhs.
            return no_change;
        }
        if (r < 19)
            return old == hunger_fainting ? no_change : uint32_t(hunger_fainting);
        // A hero who has just fainted drops back to fainting first, so two faints do not follow
        // directly on each other.
        if (old == hunger_fainted)
            return hunger_fainting;
    }
    // A hero who is already helpless does not faint again. Others reach this point on a high roll,
    // or without any roll when nutrition first runs out.
    if (u_helpless(hm_all))
        return old == hunger_fainting ? no_change : uint32_t(hunger_fainting);
    action_interrupted();
    pline(msgc_fatal, "You faint from lack of food.");
    u.uhs = hunger_fainted;
    // The faint lasts 10 turns at h = 0 and 15 at h = -50.
    helpless(10 - h / 10, hr_fainted, "fainted from lack of food", nullptr);
    // The strength step still runs, so the point lost on entering weakness always comes back.
    return hunger_fainted;
}

}  // namespace

void init_uhunger()
{
    u.uhunger = starting_nutrition;
    u.uhs = hunger_normal;
}

void gethungry()
{
    if (u.uinvulnerable)
        return;
    u.uhunger -= base_cost();
    u.uhunger -= property_costs();
    newuhs(true);
}

void morehungry(int num)
{
    u.uhunger -= num;
    newuhs(true);
}

void lesshungry(int num)
{
    // Comparing against the ceiling minus num avoids an addition that could overflow. With the
    // counter at 2146999000, a num of 4000 is halved to 2000, 1000 and then 500, which fits.
    while (num > 0 && u.uhunger >= nutrition_ceiling - num) {
        const int halved = num >> 1;
        pline(msgc_debug, "Nutritional value reduced from %d to %d.", num, halved);
        num = halved;
    }
    const int32_t before = u.uhunger;
    u.uhunger += num;
    // Only the step across 1500 counts, so later bites above it do not repeat the warning. Going
    // from 1490 by 20 gives 1510, then 1520 with the extra 10.
    if (before < hard_to_get_down && u.uhunger >= hard_to_get_down) {
        pline(msgc_fatal, "You're having a hard time getting all of it down.");
        u.uhunger += 10;
        action_completed();
    }
    newuhs(false);
}

void newuhs(bool incr)
{
    const int32_t h = u.uhunger;
    const uint32_t old = u.uhs;
    uint32_t next;
    if (h > 1000)
        next = hunger_bloated;
    else if (h > 150)
        next = hunger_normal;
    else if (h > 50)
        next = hunger_hungry;
    else if (h > 0)
        next = hunger_weak;
    else
        next = no_nutrition_state(old, h);
    if (next == no_change || next == old)
        return;
    if (next == hunger_hungry)
        hungry_message(incr, h);
    else if (next == hunger_weak)
        weak_message(incr, h);
    if ((next == hunger_hungry || next == hunger_weak) && incr && !eating_now())
        action_interrupted();

    const char *exhaustion = killer_msg(STARVING, "exhaustion");
    // Strength changes only when the line between hungry and weak is crossed, however many states
    // are skipped. Going from weak to fainting costs nothing more. The tests rely on the numeric
    // order of the states.
    if (next >= hunger_weak && old <= hunger_hungry)
        losestr(1, STARVING, exhaustion, nullptr);
    else if (next <= hunger_hungry && old >= hunger_weak)
        losestr(-1, STARVING, exhaustion, nullptr);
    u.uhs = next;
    bot();
}

void nutrition_calculations(const obj *otmp, unsigned *total, int *timetaken, unsigned *perturn)
{
    unsigned full;
    int time;
    if (otmp->otyp == CORPSE) {
        const permonst &pm = mons[otmp->corpsenm];
        full = pm.cnutrit;
        time = pm.cwt / 64 + 3;
    } else {
        full = objects[otmp->otyp].oc_nutrition;
        time = objects[otmp->otyp].oc_delay;
    }
    if (full == 0)
        full = 1;
    if (time <= 0)
        time = 1;
    if (total)
        *total = full;
    if (timetaken)
        *timetaken = time;
    // Integer division can give 0, as with 5 nutrition over 10 turns, so a bite is raised to 1.
    if (perturn)
        *perturn = full / unsigned(time) ? full / unsigned(time) : 1;
}

int32_t eaten_stat(int32_t base, const obj *otmp)
{
    const int64_t full = otmp->otyp == CORPSE ? mons[otmp->corpsenm].cnutrit
                                              : objects[otmp->otyp].oc_nutrition;
    if (full == 0)
        return 1;
    // Capping what is left at the full value keeps the result from exceeding a positive base.
    const int64_t left = otmp->oeaten < full ? int64_t(otmp->oeaten) : full;
    // The product is formed in 64 bits before dividing. A base of 30 with 200 of 800 left gives 7.
    const int64_t scaled = int64_t(base) * left / full;
    return scaled > 0 ? int32_t(scaled) : 1;
}

void vomit()
{
    make_sick(0, nullptr, true, food_poisoning);
    helpless(2, hr_busy, "vomiting", "You're done throwing up.");
}
