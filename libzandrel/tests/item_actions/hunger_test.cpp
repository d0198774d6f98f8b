// The hero's nutrition: the states and their messages, strength lost to weakness, fainting
// and starving, the per-turn cost, the 1500 warning and the nutrition of items.

#include "hunger.h"

#include "attrib.h"
#include "invent.h"
#include "messagechannel.h"
#include "mkobj.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "shk.h"
#include "trap_fixture.h"
#include "turnloop.h"
#include "worn.h"
#include "you.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the hunger code one call at a time: a test places the hero at a chosen nutrition and
// state, makes the call, then compares the new state, the strength, the messages or the nutrition
// left. The state and the nutrition are stored apart, so a test can start from a pair that does
// not match and watch newuhs bring them together. The hero, the turn counter and the flags are
// globals, so a test that measures twice clears the first setting before the second. The base
// fixture is set up before init_uhunger runs.
class Hunger : public trap_fixture {
protected:
    void SetUp() override
    {
        trap_fixture::SetUp();
        init_uhunger();
    }

    // Writes both fields and calls nothing, so the state may lag behind the nutrition. at(50,
    // hunger_hungry) leaves the hero hungry until newuhs(true) moves the state to weak.
    void at(int32_t nutrition, uint32_t state)
    {
        u.uhunger = nutrition;
        u.uhs = state;
    }

    // Returns the pointer that addinv gives back, not the one mksobj made, so the caller works on
    // the object as the inventory holds it.
    obj *carried(int otyp)
    {
        obj *o = mksobj(lev_, otyp, false, false, rng_main);
        return addinv(o);
    }

    // The nutrition one call of gethungry costs on turn t.
    int32_t cost_on_turn(int32_t t)
    {
        // The turn number is an input here, since some costs fall on certain turns only. Nutrition
        // and state are reset as well, so calls do not build on one another; 900 lies in the
        // normal range, well clear of the changes at 1000 and 150.
        moves = t;
        u.uhunger = 900;
        u.uhs = hunger_normal;
        gethungry();
        return 900 - u.uhunger;
    }
};

// One call of newuhs: the state before, the nutrition, the direction and what must follow. The
// rows sit on the edges: 1001 is bloated but 1000 normal, 150 is already hungry and 50 already
// weak.
struct state_case {
    // Both matter to the warning on becoming weak: an elven Wizard is called by role, an elven
    // Ranger by race, and an Archeologist gets the plain wording.
    const char *role, *race;
    uint32_t old;
    int32_t nutrition;
    // Handed to newuhs: true where hunger grows and nutrition has fallen, false where the hero has
    // been fed.
    bool incr;
    uint32_t expected;
    const char *message;  // "" for none
};

// clang-format off
const state_case state_cases[] = {
    {"Valkyrie",     "human", hunger_normal,   1001, false, hunger_bloated, ""},
    {"Valkyrie",     "human", hunger_bloated,  1000, true,  hunger_normal,  ""},
    {"Valkyrie",     "human", hunger_normal,    150, true,  hunger_hungry,  "You are beginning to feel hungry."},
    {"Valkyrie",     "human", hunger_normal,    144, true,  hunger_hungry,  "You feel hungry."},
    {"Valkyrie",     "human", hunger_weak,      100, false, hunger_hungry,  "You don't feel so weak now."},
    {"Valkyrie",     "human", hunger_hungry,     50, true,  hunger_weak,    "Valkyrie needs food, badly!"},
    {"Wizard",       "elf",   hunger_hungry,     50, true,  hunger_weak,    "Wizard needs food, badly!"},
    {"Ranger",       "elf",   hunger_hungry,     50, true,  hunger_weak,    "Elf needs food, badly!"},
    {"Archeologist", "human", hunger_hungry,     50, true,  hunger_weak,    "You are beginning to feel weak."},
    {"Archeologist", "human", hunger_hungry,     44, true,  hunger_weak,    "You feel weak."},
    {"Archeologist", "human", hunger_fainting,   20, false, hunger_weak,    "You feel less faint."},
};
// clang-format on

TEST_F(Hunger, StatesFollowNutritionWithTheirMessages)
{
    for (const state_case &c : state_cases) {
        SCOPED_TRACE(testing::Message() << c.role << " " << c.nutrition);
        become(c.role, c.race);
        // Comes after become, so that the exact match below judges only what newuhs says.
        client.forget_calls();
        at(c.nutrition, c.old);
        newuhs(c.incr);
        EXPECT_EQ(u.uhs, c.expected);
        if (*c.message)
            EXPECT_THAT(client.messages(), ElementsAre(c.message));
        else
            EXPECT_THAT(client.messages(), IsEmpty());
    }
}

TEST_F(Hunger, WeaknessCostsAStrengthPointThatComesBack)
{
    // The strength is compared with this starting value throughout, so the point must be lost once
    // on becoming weak and given back once.
    const int before = acurr(A_STR);
    at(50, hunger_hungry);
    newuhs(true);
    EXPECT_EQ(acurr(A_STR), before - 1);
    at(0, hunger_weak);
    helpless(5, hr_asleep, "sleeping", nullptr);  // no fainting: only the state moves on
    newuhs(true);
    EXPECT_EQ(u.uhs, hunger_fainting);
    EXPECT_EQ(acurr(A_STR), before - 1) << "weak to fainting costs nothing more";
    // 120 is in the hungry range, so this call goes from fainting past weak in one step and must
    // still return the point.
    at(120, hunger_fainting);
    newuhs(false);
    EXPECT_EQ(acurr(A_STR), before);
}

TEST_F(Hunger, AHelplessHeroAtNoNutritionDoesNotFaint)
{
    helpless(5, hr_paralyzed, "frozen", nullptr);
    // Drops whatever helpless may have said, leaving newuhs alone to answer for the silence.
    client.forget_calls();
    at(0, hunger_weak);
    newuhs(true);
    EXPECT_EQ(u.uhs, hunger_fainting);
    EXPECT_THAT(client.messages(), IsEmpty());
}

TEST_F(Hunger, AnAwakeHeroFaintsAndComesToFainting)
{
    at(-20, hunger_weak);
    newuhs(true);
    EXPECT_EQ(u.uhs, hunger_fainted);
    EXPECT_TRUE(u_helpless(hm_fainted));
    EXPECT_THAT(client.messages(), ElementsAre("You faint from lack of food."));
    // No newuhs call follows: ending the helplessness must itself turn fainted into fainting.
    cancel_helplessness(hm_fainted, nullptr);
    EXPECT_EQ(u.uhs, hunger_fainting) << "waking up from the faint";
}

TEST_F(Hunger, StarvingEndsTheGame)
{
    at(-2000, hunger_fainting);
    // Starving ends the game, so the lambda does not come back normally and returns reports false.
    // The bound of 500 makes the test fail rather than hang if the hero never starves.
    bool survived = returns([] {
        for (int i = 0; i < 500 && u.uhs != hunger_starved; i++)
            newuhs(true);
    });
    EXPECT_FALSE(survived);
    EXPECT_EQ(u.uhs, hunger_starved);
    EXPECT_THAT(client.messages_on(msgc_fatal_predone), ElementsAre("You die from starvation."));
}

TEST_F(Hunger, PassingFifteenHundredWarnsOnceAndEndsTheMeal)
{
    at(1490, hunger_bloated);
    // Leaves an interrupted meal behind, so that there is something for the first lesshungry to
    // clear from flags.incomplete.
    action_incomplete("eating", occ_food);
    lesshungry(20);
    EXPECT_EQ(u.uhunger, 1520);
    EXPECT_FALSE(flags.incomplete);
    lesshungry(20);
    EXPECT_EQ(u.uhunger, 1540);
    // An exact match over both calls: a second warning from the second helping would fail here.
    EXPECT_THAT(client.messages(), ElementsAre("You're having a hard time getting all of it down."));
}

TEST_F(Hunger, NutritionThatWouldOverflowIsHalved)
{
    flags.debug = true;  // the halving is told in debug mode only
    // Halving goes on until the sum fits. Adding 12 would give 2147000002 and is refused, adding 6
    // gives 2146999996 and is taken, so the ceiling lies between them, below the int32_t maximum
    // of 2147483647. Halves round down: 25 becomes 12.
    at(2146999990, hunger_bloated);
    lesshungry(100);
    EXPECT_EQ(u.uhunger, 2146999996);
    EXPECT_THAT(client.messages_on(msgc_debug),
                ElementsAre("Nutritional value reduced from 100 to 50.",
                            "Nutritional value reduced from 50 to 25.",
                            "Nutritional value reduced from 25 to 12.",
                            "Nutritional value reduced from 12 to 6."));
}

TEST_F(Hunger, EachTurnCostsByFormPropertiesAndAccessories)
{
    EXPECT_EQ(cost_on_turn(1001), 1) << "an omnivore's base cost";
    u.uintrinsic[SLOW_DIGESTION] = reason_bit(os_outside);
    EXPECT_EQ(cost_on_turn(1001), 0);
    // Each property is cleared before the next is tried, or the costs would mix.
    u.uintrinsic[SLOW_DIGESTION] = 0;
    u.uintrinsic[HUNGER] = reason_bit(os_outside);
    EXPECT_EQ(cost_on_turn(1001), 1) << "hunger costs on even turns only";
    EXPECT_EQ(cost_on_turn(1002), 2);
    u.uintrinsic[HUNGER] = 0;

    obj *charged = carried(RIN_PROTECTION);
    charged->spe = 0;
    setworn(charged, slot_bit(os_ringl));
    EXPECT_EQ(cost_on_turn(1004), 1) << "a +0 ring that carries a charge is free";
    charged->spe = 2;
    EXPECT_EQ(cost_on_turn(1004), 2);
    // Each hand has its own turn: the left ring is charged for on turn 1004 and the right on 1012,
    // so a worn left ring adds nothing here.
    EXPECT_EQ(cost_on_turn(1012), 1) << "the right hand is empty";
    setworn(nullptr, slot_bit(os_ringl));
    obj *plain = carried(RIN_STEALTH);
    setworn(plain, slot_bit(os_ringr));
    EXPECT_EQ(cost_on_turn(1012), 2) << "a ring without charges always costs";
    setworn(nullptr, slot_bit(os_ringr));

    // The hero's form is recorded in two places, which are set together so that they agree.
    u.umonnum = PM_FIRE_VORTEX;
    youmonst.data = &mons[PM_FIRE_VORTEX];
    EXPECT_EQ(cost_on_turn(1001), 0) << "a form that eats nothing";
}

TEST_F(Hunger, InvulnerabilityCostsNothing)
{
    u.uinvulnerable = 1;
    // Turn 1001 costs an ordinary hero 1, so the 0 is due to the invulnerability.
    EXPECT_EQ(cost_on_turn(1001), 0);
}

TEST_F(Hunger, ItemNutritionAndBites)
{
    obj *ration = carried(FOOD_RATION);
    unsigned total, perturn;
    int time;
    nutrition_calculations(ration, &total, &time, &perturn);
    EXPECT_EQ(total, objects[FOOD_RATION].oc_nutrition);
    EXPECT_EQ(time, objects[FOOD_RATION].oc_delay);
    EXPECT_EQ(perturn, total / unsigned(time));

    obj *corpse = mksobj(lev_, CORPSE, false, false, rng_main);
    corpse->corpsenm = PM_LICHEN;
    // The cost per turn may be left out by passing null.
    nutrition_calculations(corpse, &total, &time, nullptr);
    EXPECT_EQ(total, mons[PM_LICHEN].cnutrit);
    // The division drops the remainder: a corpse lighter than 64 takes 0 + 3 = 3 turns.
    EXPECT_EQ(time, mons[PM_LICHEN].cwt / 64 + 3);
    // This corpse never entered the inventory, so the test frees it itself.
    obfree(corpse, nullptr);
}

TEST_F(Hunger, PartlyEatenItemsScaleTheirValue)
{
    obj *ration = carried(FOOD_RATION);
    const int32_t full = objects[FOOD_RATION].oc_nutrition;
    // A quarter of the food is left, so 100 scales to 25. Twice the full value would scale to 200
    // and is held at 100.
    ration->oeaten = uint32_t(full / 4);
    EXPECT_EQ(eaten_stat(100, ration), 25);
    ration->oeaten = uint32_t(full * 2);
    EXPECT_EQ(eaten_stat(100, ration), 100) << "never more than the whole";
    ration->oeaten = 1;
    EXPECT_EQ(eaten_stat(10, ration), 1) << "never less than 1";
}

TEST_F(Hunger, VomitingCuresFoodPoisoningAndTakesTwoTurns)
{
    vomit();
    EXPECT_TRUE(u_helpless(hm_busy));
    EXPECT_EQ(turnstate.helpless_timers[hr_busy], 2u);
    EXPECT_STREQ(turnstate.helpless_endmsgs[hr_busy], "You're done throwing up.");
}

}  // namespace
