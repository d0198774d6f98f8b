// Eating: what each form can eat, the refusals, the first bite of corpses (tainted, fresh,
// cannibal), tins and their varieties, corpse effects and intrinsics, and objects that only
// metal eaters can eat.

#include "eat.h"

#include <algorithm>
#include <string>
#include <vector>

#include "eat_internal.h"
#include "end.h"
#include "hunger.h"
#include "invent.h"
#include "mkobj.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "terrain.h"
#include "trap_fixture.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs the eating code without a game loop: eat() goes through the whole command, while other
// tests call a single stage such as cprefx(), eat_one_turn() or cpostfx(). The carrying helpers
// fix curses, age and contents, so that chance in object creation does not decide the result. What
// happened is read from the messages, the hero's intrinsics and u.utracked, which holds the food
// or tin in progress.
class Eating : public trap_fixture {
protected:
    void SetUp() override
    {
        trap_fixture::SetUp();
        open_game_log();
        init_uhunger();
        // All object types count as identified, so the expected texts do not depend on
        // discoveries.
        for (int otyp = 0; otyp < num_object_types; otyp++)
            objects[otyp].oc_name_known = 1;
    }

    void TearDown() override
    {
        clear_delayed_killers();  // the food poisoning's cause
        trap_fixture::TearDown();
    }

    // The form is recorded in two places, which must agree.
    void take_form(int pm)
    {
        u.umonnum = pm;
        youmonst.data = &mons[pm];
    }

    obj *carried(int otyp)
    {
        obj *o = mksobj(lev_, otyp, false, false, rng_main);
        o->cursed = o->blessed = 0;
        // The pointer returned by addinv() is the one to keep, since adding to the pack may merge
        // stacks.
        return addinv(o);
    }

    obj *carried_corpse(int pm, int32_t age)
    {
        obj *o = mksobj(lev_, CORPSE, false, false, rng_main);
        o->corpsenm = pm;
        // This is the turn the corpse dates from, not how old it is: passing the current turn
        // makes it fresh, and 0 at turn 1500 makes it 1500 turns old.
        o->age = age;
        o->cursed = o->blessed = 0;
        // A corpse's weight depends on its species, which has just been changed.
        o->owt = uint32_t(weight(o));
        return addinv(o);
    }

    // With NON_PM for the species, a spe of 1 makes a tin of spinach and 0 an empty one.
    obj *carried_tin(int pm, int8_t spe)
    {
        obj *t = carried(TIN);
        t->corpsenm = pm;
        t->spe = spe;
        t->known = 0;
        return t;
    }

    // The eat command on an inventory letter; its result, or -1 when the game ended.
    int eat(const obj *otmp)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_OBJ;
        arg.invlet = otmp->invlet;
        int result = -1;
        returns([&] { result = doeat(&arg); });
        return result;
    }

    // Compares addresses and never reads through otmp, because tests ask about objects that have
    // been eaten and may already be freed.
    static bool in_inventory(const obj *otmp)
    {
        for (const obj *o = invent; o; o = o->nobj)
            if (o == otmp)
                return true;
        return false;
    }
};

// ---- Edibility

struct edible_case {
    int form, otyp;
    // With now set, the question is about the hero's present form; otherwise it is whether any
    // form could eat the object.
    bool now, expected;
};

// clang-format off
const edible_case edible_cases[] = {
    {PM_HUMAN,           APPLE,            true,  true},
    {PM_HUMAN,           DAGGER,           true,  false},
    {PM_HUMAN,           DAGGER,           false, true},   // some form could eat metal
    {PM_HUMAN,           LEATHER_ARMOR,    false, true},
    {PM_HUMAN,           DIAMOND,          false, false},
    {PM_HUMAN,           AMULET_OF_ZADUZI, false, false},
    {PM_RUST_MONSTER,    DAGGER,           true,  true},
    {PM_RUST_MONSTER,    SILVER_DAGGER,    true,  false},
    {PM_RUST_MONSTER,    APPLE,            true,  true},
    {PM_XORN,            SILVER_DAGGER,    true,  true},
    {PM_XORN,            GOLD_PIECE,       true,  true},
    {PM_GELATINOUS_CUBE, LEATHER_ARMOR,    true,  true},
    {PM_GELATINOUS_CUBE, DAGGER,           true,  false},
};
// clang-format on

TEST_F(Eating, EachFormEatsWhatItCan)
{
    for (const edible_case &c : edible_cases) {
        SCOPED_TRACE(testing::Message() << mons[c.form].mname << " " << c.otyp << " " << c.now);
        take_form(c.form);
        obj *o = mksobj(lev_, c.otyp, false, false, rng_main);
        EXPECT_EQ(is_edible(o, c.now), c.expected);
        // The object was never put on a list, so it is freed here.
        obfree(o, nullptr);
    }
}

// ---- Refusals

TEST_F(Eating, StrangledHeroesEatNothing)
{
    obj *apple = carried(APPLE);
    u.uintrinsic[STRANGLED] = 5;
    EXPECT_EQ(eat(apple), 0);
    EXPECT_THAT(client.messages(),
                ElementsAre("If you can't breathe air, how can you consume solids?"));
    EXPECT_TRUE(in_inventory(apple));
}

TEST_F(Eating, WornArmourIsNotEaten)
{
    // This form can eat leather, as the table above shows, so the refusal can only come from the
    // armour being worn.
    take_form(PM_GELATINOUS_CUBE);
    obj *armour = carried(LEATHER_ARMOR);
    setworn(armour, slot_bit(os_arm));
    EXPECT_EQ(eat(armour), 0);
    EXPECT_THAT(client.messages(), Contains("You can't eat something you're wearing."));
    setworn(nullptr, slot_bit(os_arm));
}

TEST_F(Eating, ARingOfSlowDigestionStaysUneaten)
{
    take_form(PM_XORN);
    obj *ring = carried(RIN_SLOW_DIGESTION);
    // Returns 1 although the ring stays, unlike the refusals above, which return 0.
    EXPECT_EQ(eat(ring), 1);
    EXPECT_THAT(client.messages(), Contains("This ring is indigestible!"));
    EXPECT_TRUE(in_inventory(ring));
}

// ---- Corpses

TEST_F(Eating, AnOldCorpseIsTaintedAndUsedUp)
{
    moves = 1500;
    obj *corpse = carried_corpse(PM_JACKAL, 0);
    client.yes_no('y');  // "too old to be certain"
    EXPECT_EQ(eat(corpse), 1);
    EXPECT_THAT(client.messages(), Contains("Ulch!  That meat was so old, it was tainted!"));
    // The field holds a countdown together with bits for other sources, so the mask is needed
    // before the number can be compared.
    const uint32_t sick = u.uintrinsic[SICK] & intrinsic_timeout_mask;
    EXPECT_GE(sick, 9u);
    EXPECT_LE(sick, 18u);
    EXPECT_FALSE(in_inventory(corpse));
    // A tainted corpse is used up at once and never becomes a meal in progress.
    EXPECT_EQ(u.utracked[tos_food], nullptr);
}

TEST_F(Eating, SicknessResistanceShrugsOffTaint)
{
    moves = 1500;
    u.uintrinsic[SICK_RES] = reason_bit(os_outside);
    obj *corpse = carried_corpse(PM_JACKAL, 0);
    EXPECT_EQ(eat(corpse), 1);
    EXPECT_THAT(client.messages(), Contains("It doesn't seem at all sickening, though..."));
    EXPECT_EQ(u.uintrinsic[SICK] & intrinsic_timeout_mask, 0u);
}

TEST_F(Eating, AFreshBlessedCorpseIsNotStale)
{
    obj *corpse = carried_corpse(PM_JACKAL, int32_t(moves));
    corpse->blessed = 1;
    // The corpse is 0 turns old and blessed, which brings the result below zero. Read as an
    // unsigned 32-bit number, -2 would be over four billion and the corpse would seem hopelessly
    // rotten.
    EXPECT_EQ(corpse_rotted(corpse, 10, true), -2) << "signed: no wrap to a huge age";
    EXPECT_EQ(eat(corpse), 1);
    EXPECT_THAT(client.messages(), Contains("This jackal corpse tastes terrible!"));
    // One call takes just the first bite, so the corpse is still tracked and some of it is left.
    EXPECT_EQ(u.utracked[tos_food], corpse);
    EXPECT_GT(corpse->oeaten, 0u);
    EXPECT_TRUE(flags.incomplete) << "the meal goes on";
}

TEST_F(Eating, BitesTakeTheRestLastAndRotHalvesWhatTheyGive)
{
    obj *corpse = carried_corpse(PM_JACKAL, int32_t(moves));
    unsigned total, bite;
    nutrition_calculations(corpse, &total, nullptr, &bite);
    ASSERT_NE(total % bite, 0u) << "the fixture needs a short last bite";
    // The field counts the nutrition still to be eaten, so the full amount means an untouched
    // corpse.
    corpse->oeaten = total;
    corpse->oeroded = 1;
    // Puts the meal in progress directly, so eat_one_turn() is measured from the first bite
    // without the checks of the eat command.
    u.utracked[tos_food] = corpse;
    std::vector<int32_t> gains;
    int going_on = 1;
    // The limit of 20 ends the loop even if the meal never reports that it is finished.
    while (going_on && gains.size() < 20) {
        const int32_t before = u.uhunger;
        going_on = eat_one_turn();
        gains.push_back(u.uhunger - before);
    }
    // The full bites come first and the short one last, each halved by the rot. With a total of
    // 250 and a bite of 35, for example, there are seven gains of 17 and a last one of 5 / 2 = 2.
    const std::vector<int32_t> expected(total / bite, int32_t(bite / 2));
    ASSERT_EQ(gains.size(), expected.size() + 1);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), gains.begin()));
    EXPECT_EQ(gains.back(), int32_t(total % bite / 2));
    EXPECT_THAT(client.messages(), Contains("You finish eating the jackal corpse."));
    EXPECT_FALSE(in_inventory(corpse));
    EXPECT_EQ(u.utracked[tos_food], nullptr);
}

struct cannibal_case {
    const char *role, *race;
    int pm;
    bool cannibal;
    const char *message;
};

// clang-format off
const cannibal_case cannibal_cases[] = {
    {"Valkyrie",  "human", PM_HUMAN,  true,  "You cannibal!  You will regret this!"},
    {"Caveman",   "human", PM_HUMAN,  false, "You honor the dead."},
    {"Barbarian", "orc",   PM_ORC,    false, ""},
    {"Valkyrie",  "human", PM_JACKAL, false, ""},
};
// clang-format on

TEST_F(Eating, CannibalismDependsOnRaceAndRole)
{
    for (const cannibal_case &c : cannibal_cases) {
        SCOPED_TRACE(testing::Message() << c.role << " eating " << mons[c.pm].mname);
        become(c.role, c.race);
        client.forget_calls();
        // Luck and the aggravating intrinsic are what a cannibal case changes, so they are reset
        // before each one.
        u.uluck = 0;
        u.uintrinsic[AGGRAVATE_MONSTER] = 0;
        EXPECT_EQ(maybe_cannibal(c.pm, true), c.cannibal);
        if (*c.message)
            EXPECT_THAT(client.messages(), ElementsAre(c.message));
        else
            EXPECT_THAT(client.messages(), IsEmpty());
        // Cannibalism must cost at least 2 points of luck from the 0 set above.
        EXPECT_EQ(u.uluck < -1, c.cannibal);
        EXPECT_EQ((u.uintrinsic[AGGRAVATE_MONSTER] & reason_bit(os_outside)) != 0, c.cannibal);
    }
}

TEST_F(Eating, ResumingACannibalMealCostsNoMoreLuck)
{
    // The flag marks a resumed meal; the penalty belongs to the first bite, where it is false.
    cprefx(PM_HUMAN, true);
    EXPECT_EQ(u.uluck, 0);
    EXPECT_THAT(client.messages(), IsEmpty());
}

TEST_F(Eating, EatingAPetSpeciesIsABadIdeaExceptForCavemen)
{
    cprefx(PM_DOG, false);
    EXPECT_THAT(client.messages(), ElementsAre("You feel that eating the dog was a bad idea."));
    become("Caveman", "human");
    client.forget_calls();
    cprefx(PM_DOG, false);
    EXPECT_THAT(client.messages(), IsEmpty());
}

TEST_F(Eating, ALizardCuresStoningAndSteadiesTheHero)
{
    u.uintrinsic[STONED] = 4;
    cprefx(PM_LIZARD, false);
    EXPECT_EQ(u.uintrinsic[STONED], 0u);
    EXPECT_THAT(client.messages(), ElementsAre("You feel limber!"));
    // Long stunning is cut to 2 turns, while a confusion of 1 is already shorter and must not be
    // raised to 2.
    u.uintrinsic[STUNNED] = 30;
    u.uintrinsic[CONFUSION] = 1;
    cpostfx(PM_LIZARD);
    EXPECT_EQ(u.uintrinsic[STUNNED] & intrinsic_timeout_mask, 2u);
    EXPECT_EQ(u.uintrinsic[CONFUSION] & intrinsic_timeout_mask, 1u);
}

TEST_F(Eating, ANewtGivesEnergy)
{
    // The gain is 1 to 3 points, so 2 becomes 3 to 5, and the maximum of 10 does not come into
    // play.
    u.uen = 2;
    u.uenmax = 10;
    cpostfx(PM_NEWT);
    EXPECT_GT(u.uen, 2);
    EXPECT_LE(u.uen, 5);
    EXPECT_THAT(client.messages(), ElementsAre("You feel a mild buzz."));
}

// The first species of the level range whose corpse can give one intrinsic, and that one.
struct single_gift {
    // The default values mean that no suitable species was found.
    int pm = NON_PM, type = 0;
};

// Newts and lizards are passed over because they have effects of their own, tested above. Having
// exactly one possible gift means there is no random choice between several, so the test knows
// which intrinsic to look for.
single_gift species_giving_one(int lowest, int highest)
{
    for (int pm = 0; pm < num_species; pm++) {
        if (mons[pm].mlevel < lowest || mons[pm].mlevel > highest || pm == PM_NEWT ||
            pm == PM_LIZARD)
            continue;
        single_gift found;
        int gifts = 0;
        for (int type = 1; type <= LAST_PROP; type++)
            if (intrinsic_possible(type, &mons[pm])) {
                gifts++;
                found = {pm, type};
            }
        if (gifts == 1 && found.type != TELEPAT && found.type != DISINT_RES)
            return found;
    }
    return {};
}

TEST_F(Eating, WeakAndStrongSpeciesAlwaysGiveTheirIntrinsics)
{
    cpostfx(PM_LICHEN);  // level 0: each of its two resistances
    EXPECT_TRUE(u.uintrinsic[SLEEP_RES] & reason_bit(os_outside));
    EXPECT_TRUE(u.uintrinsic[POISON_RES] & reason_bit(os_outside));
    EXPECT_THAT(client.messages(), ElementsAre("You feel wide awake.", "You feel healthy."));

    const single_gift strong = species_giving_one(15, 127);
    // Must stop here if the search found nothing, since the value is used as an index on the next
    // line.
    ASSERT_NE(strong.pm, NON_PM);
    SCOPED_TRACE(mons[strong.pm].mname);
    cpostfx(strong.pm);
    EXPECT_TRUE(u.uintrinsic[strong.type] & reason_bit(os_outside));
}

TEST_F(Eating, AFloatingEyeAlwaysGivesTelepathy)
{
    cpostfx(PM_FLOATING_EYE);
    EXPECT_TRUE(u.uintrinsic[TELEPAT] & reason_bit(os_outside));
    EXPECT_THAT(client.messages(), ElementsAre("You feel a strange mental acuity."));
    client.forget_calls();
    cpostfx(PM_FLOATING_EYE);
    EXPECT_THAT(client.messages(), IsEmpty()) << "no message for what the hero already has";
}

// ---- Tins

TEST_F(Eating, ABlessedSpinachTinOpensAtOnce)
{
    obj *tin = carried_tin(NON_PM, 1);
    // The blessing alone opens the tin in the first turn; no tool is wielded.
    tin->blessed = 1;
    u.uhunger = 300;
    client.yes_no('y');
    EXPECT_EQ(eat(tin), 1);
    EXPECT_THAT(client.messages(),
                ElementsAre("The tin opens like magic!", "It contains spinach.",
                            "<Eat it? [yn]: y>", "This makes you feel like Popeye!"));
    // Spinach adds 600 to the 300 set above.
    EXPECT_EQ(u.uhunger, 900);
    EXPECT_FALSE(in_inventory(tin));
    EXPECT_EQ(u.utracked[tos_tin], nullptr);
}

TEST_F(Eating, OpeningTimeDependsOnTheTool)
{
    struct tool_case {
        int otyp;
        // Zero means that the tin is already open after the first turn.
        int32_t left_after_first_turn;
    } cases[] = {{TIN_OPENER, 0}, {DAGGER, 2}, {AXE, 5}};
    for (const tool_case &c : cases) {
        SCOPED_TRACE(c.otyp);
        obj *tool = carried(c.otyp);
        setworn(tool, slot_bit(os_wep));
        obj *tin = carried_tin(NON_PM, 0);
        client.forget_calls();
        EXPECT_EQ(eat(tin), 1);
        EXPECT_THAT(client.messages().front(), HasSubstr("you try to open the tin."));
        if (c.left_after_first_turn) {
            EXPECT_EQ(u.uoccupation_progress[tos_tin], c.left_after_first_turn);
            EXPECT_EQ(u.utracked[tos_tin], tin);
            // The half-opened tin is given up by hand; otherwise the next case might carry on with
            // it instead of starting its own.
            u.utracked[tos_tin] = nullptr;
            u.uoccupation_progress[tos_tin] = 0;
        } else {
            EXPECT_THAT(client.messages(), Contains("It turns out to be empty."));
            EXPECT_FALSE(in_inventory(tin)) << "an empty tin is still used up";
        }
        setworn(nullptr, slot_bit(os_wep));
    }
}

TEST_F(Eating, ARottenTinMakesTheHeroVomit)
{
    obj *tin = carried_tin(PM_JACKAL, 0);
    // The curse is what makes the contents rotten here.
    tin->cursed = 1;
    tin->blessed = 0;
    obj *opener = carried(TIN_OPENER);
    // The opener gets the tin open within the one call, as the test above shows, so the contents
    // are reached at once.
    setworn(opener, slot_bit(os_wep));
    client.yes_no('y');
    const int32_t before = u.uhunger;
    EXPECT_EQ(eat(tin), 1);
    EXPECT_THAT(client.messages(), Contains("It smells like jackals."));
    EXPECT_THAT(client.messages(), Contains("You consume rotten jackal."));
    EXPECT_GT(u.uintrinsic[VOMITING] & intrinsic_timeout_mask, 0u);
    EXPECT_EQ(u.uhunger, before) << "a rotten tin feeds nothing";
    setworn(nullptr, slot_bit(os_wep));
}

TEST_F(Eating, SlipperyFingersDropTheTin)
{
    u.uintrinsic[GLIB] = 10;
    obj *tin = carried_tin(NON_PM, 0);
    EXPECT_EQ(eat(tin), 1);
    EXPECT_THAT(client.messages(), Contains("The tin slips from your fingers."));
    EXPECT_FALSE(in_inventory(tin));
    // The tin can still be read because it was dropped, not used up.
    EXPECT_EQ(tin->where, OBJ_FLOOR);
}

// ---- Objects that are not food

TEST_F(Eating, AMetalEaterEatsADaggerAndGold)
{
    take_form(PM_XORN);
    obj *dagger = carried(DAGGER);
    EXPECT_EQ(eat(dagger), 1);
    EXPECT_THAT(client.messages(), Contains("This dagger is delicious!"));
    EXPECT_FALSE(in_inventory(dagger));
    EXPECT_EQ(u.uconduct[conduct_food], 1);

    obj *gold = carried(GOLD_PIECE);
    gold->quan = 450;
    const int32_t before = u.uhunger;
    EXPECT_EQ(eat(gold), 1);
    // The gain fits one point for each full hundred pieces: 450 / 100 gives 4.
    EXPECT_EQ(u.uhunger, before + 4);
    EXPECT_FALSE(in_inventory(gold)) << "the whole pile goes";
}

TEST_F(Eating, AnEatenRingMayLeaveItsProperty)
{
    take_form(PM_XORN);
    bool gained = false;
    // Gaining the property is a matter of chance, so up to 30 rings are eaten, stopping at the
    // first success.
    for (int i = 0; i < 30 && !gained; i++) {
        obj *ring = carried(RIN_FIRE_RESISTANCE);
        // The ring is worn while it is eaten, which, unlike worn armour, is allowed.
        setworn(ring, slot_bit(os_ringl));
        EXPECT_EQ(eat(ring), 1);
        EXPECT_FALSE(in_inventory(ring));
        gained = u.uintrinsic[FIRE_RES] & reason_bit(os_outside);
    }
    EXPECT_TRUE(gained);
    EXPECT_THAT(client.messages(),
                Contains("Magic spreads through your body as you digest the ring."));
    EXPECT_EQ(which_armor(&youmonst, os_ringl), nullptr) << "the worn ring came off first";
}

}  // namespace
