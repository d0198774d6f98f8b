// Dipping through the "dip" command: holy and unholy water, refusals, two potions mixing or
// exploding, poisoned missiles, oil on rusty weapons and lamps, and the mixing table itself.

#include <string>

#include "potion_fixture.h"
#include "rng.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Dips one carried object into another through the dip helper, then checks the returned value, the
// state of both objects and the messages the client recorded on each channel. The tests of the
// mixing table call mixtype directly instead, so that no explosion and no using up of potions gets
// in the way. Where a test dips several times, the later steps build on what the earlier ones did
// to the same object, and forget_calls() clears the record between steps whose messages are
// matched as a whole list.
class Dip : public potion_fixture {};

TEST_F(Dip, HolyWaterBlessesAPlainObjectAndIsUsedUp)
{
    obj *sword = carry(LONG_SWORD);
    // Cleared first, so that the check of bknown below shows that the dip itself revealed the
    // blessing.
    sword->bknown = 0;
    // A stack of two leaves one potion after the dip, so holy still points at an object whose
    // count can be read.
    obj *holy = carry(POT_WATER, blessed, 2);
    EXPECT_EQ(dip(sword, holy), 1);
    EXPECT_TRUE(sword->blessed);
    EXPECT_TRUE(sword->bknown);
    EXPECT_EQ(holy->quan, 1);
    EXPECT_TRUE(type_known(POT_WATER));
    const std::vector<std::string> said = client.messages_on(msgc_itemrepair);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_THAT(said[0], HasSubstr("softly glows with a light blue aura."));
}

TEST_F(Dip, DippingIntoWaterToMakeHolyWater)
{
    // Water dipped into holy water becomes holy water itself.
    obj *water = carry(POT_WATER, uncursed, 3);
    obj *holy = carry(POT_WATER, blessed);
    // Had the two carries ended up in one stack, this would be a dip of a stack into itself, which
    // is a different case.
    ASSERT_NE(water, holy);
    EXPECT_EQ(dip(water, holy), 1);
    // Four potions go in, three plain and one holy; the holy one is used up, and the three left
    // are blessed as one stack.
    EXPECT_EQ(carried_count(POT_WATER), 3);
    EXPECT_TRUE(water->blessed);
}

TEST_F(Dip, PlainWaterDilutesAPotionAndThenWashesItToWater)
{
    // Blessed at the start, so that the check after the second dip has a blessing to see removed.
    obj *booze = carry(POT_BOOZE, blessed);
    EXPECT_EQ(dip(booze, carry(POT_WATER)), 1);
    // On a potion oeroded stands for diluted. The first water only sets it and leaves the type
    // alone; the second finds it set and turns the potion into water.
    EXPECT_TRUE(booze->oeroded);
    EXPECT_EQ(booze->otyp, POT_BOOZE);
    EXPECT_EQ(dip(booze, carry(POT_WATER)), 1);
    EXPECT_EQ(booze->otyp, POT_WATER);
    EXPECT_FALSE(booze->blessed) << "plain water keeps no blessing";
    // Both waters that were dipped into are gone, so the one counted here is the former booze.
    EXPECT_EQ(carried_count(POT_WATER), 1);
}

TEST_F(Dip, UnholyWaterUnblessesThenCursesAndCursedStaysInteresting)
{
    obj *ring = carry(RIN_SEARCHING, blessed);
    // Each unholy water moves the ring one step: from blessed to uncursed here, and from uncursed
    // to cursed with the next.
    dip(ring, carry(POT_WATER, cursed));
    EXPECT_FALSE(ring->blessed);
    EXPECT_FALSE(ring->cursed);
    dip(ring, carry(POT_WATER, cursed));
    EXPECT_TRUE(ring->cursed);
    EXPECT_EQ(carried_count(POT_WATER), 0);

    client.forget_calls();
    obj *unholy = carry(POT_WATER, cursed);
    // The ring is already cursed, so there is no step left to take. The dip still returns 1,
    // although the water stays in the pack.
    EXPECT_EQ(dip(ring, unholy), 1);
    EXPECT_THAT(client.messages_on(msgc_cancelled1), ElementsAre("Interesting..."));
    EXPECT_EQ(carried_count(POT_WATER), 1) << "the water did nothing and is kept";
    // A potion that is kept must not stay marked as in use after the dip.
    EXPECT_FALSE(unholy->in_use);
}

TEST_F(Dip, ASinglePotionCannotBeDippedIntoItselfButAStackCan)
{
    obj *single = carry(POT_BOOZE);
    // The same pointer is given twice. With a count of one there is no second potion to dip into,
    // so the dip is refused and returns 0.
    EXPECT_EQ(dip(single, single), 0);
    EXPECT_THAT(client.messages_on(msgc_cancelled),
                ElementsAre("That is a potion bottle, not a Klein bottle!"));

    client.forget_calls();
    // Two potions get past that refusal, but nothing comes of the dip: it returns 1 and the stack
    // still counts two.
    obj *stack = carry(POT_POLYMORPH, uncursed, 2);
    EXPECT_EQ(dip(stack, stack), 1);
    EXPECT_THAT(client.messages_on(msgc_cancelled1), ElementsAre("Interesting..."));
    EXPECT_EQ(stack->quan, 2);
}

TEST_F(Dip, TwoPotionsMixIntoADilutedThird)
{
    // The blast stream of this seed does not go off on its first draw.
    reseed("MixingSeedAAAAAA");
    obj *healing = carry(POT_HEALING);
    obj *energy = carry(POT_GAIN_ENERGY);
    EXPECT_EQ(dip(healing, energy), 1);
    // An assertion that stops the test, because after an explosion healing would no longer be a
    // mixture whose fields can be checked.
    ASSERT_THAT(client.messages(), Not(Contains("BOOM!  They explode!")));
    EXPECT_THAT(client.messages(), Contains("The potions mix..."));
    // The dipped potion is the one that becomes the mixture, while the one it was dipped into is
    // used up.
    EXPECT_EQ(healing->otyp, POT_EXTRA_HEALING);
    EXPECT_TRUE(healing->oeroded) << "a mixture is diluted";
    EXPECT_EQ(carried_count(POT_GAIN_ENERGY), 0);
    const std::string looks = client.messages_on(msgc_actionok).back();
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix and leaves open which look the mixture has.
    EXPECT_EQ(looks.rfind("The mixture looks ", 0), 0u) << looks;
}

TEST_F(Dip, ACursedPotionAlwaysExplodes)
{
    u.uhp = u.uhpmax = 20;
    obj *cursed_one = carry(POT_BOOZE, cursed);
    obj *juice = carry(POT_FRUIT_JUICE);
    EXPECT_EQ(dip(cursed_one, juice), 1);
    EXPECT_THAT(client.messages(), Contains("BOOM!  They explode!"));
    EXPECT_LT(u.uhp, 20);
    // The sum is zero only if both potions were destroyed, the harmless juice as well as the
    // cursed booze.
    EXPECT_EQ(carried_count(POT_BOOZE) + carried_count(POT_FRUIT_JUICE), 0);
}

TEST_F(Dip, SicknessPoisonsMissilesOnceAndHealingWashesItOff)
{
    obj *darts = carry(DART, uncursed, 5);
    EXPECT_EQ(dip(darts, carry(POT_SICKNESS)), 1);
    // On missiles otrapped marks the poison. One potion coats the whole stack of five.
    EXPECT_TRUE(darts->otrapped);
    EXPECT_THAT(client.messages_on(msgc_itemrepair), ElementsAre(HasSubstr("forms a coating on")));

    client.forget_calls();
    obj *again = carry(POT_SICKNESS);
    // The darts are poisoned already, so this potion has nothing to add and is kept, as the count
    // of one below shows.
    EXPECT_EQ(dip(darts, again), 1);
    EXPECT_THAT(client.messages_on(msgc_cancelled1), ElementsAre("Interesting..."));
    EXPECT_EQ(carried_count(POT_SICKNESS), 1);

    // The poison from the first dip is still on the darts here, which is what gives the healing
    // potion something to remove.
    dip(darts, carry(POT_HEALING));
    EXPECT_FALSE(darts->otrapped);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("A coating wears off")));
}

TEST_F(Dip, OilMendsRustAndFillsALampButALitLampExplodes)
{
    obj *sword = carry(LONG_SWORD);
    sword->oeroded = 2;
    dip(sword, carry(POT_OIL));
    // One potion of oil takes off one level of rust, from 2 to 1, and not all of it.
    EXPECT_EQ(sword->oeroded, 1u);
    EXPECT_THAT(client.messages_on(msgc_itemrepair), ElementsAre(HasSubstr("less rusty.")));

    obj *lamp = carry(OIL_LAMP);
    lamp->age = 1200;
    obj *oil = carry(POT_OIL);
    oil->age = 400;
    lamp->age = 900;
    dip(lamp, oil);
    // Adding the plain ages would give 900 + 400 = 1300. Reaching 1500 therefore needs the oil to
    // count for more than its own age, with the cap stopping the rest.
    EXPECT_EQ(lamp->age, 1500) << "fuel is capped";
    EXPECT_EQ(carried_count(POT_OIL), 0);
    EXPECT_TRUE(type_known(POT_OIL));

    client.forget_calls();
    // The dip above left the lamp at the cap of 1500, so this second potion is refused; the step
    // depends on that order.
    obj *more = carry(POT_OIL);
    dip(lamp, more);
    EXPECT_THAT(client.messages_on(msgc_yafm), ElementsAre("Your lamp is full."));
    EXPECT_EQ(carried_count(POT_OIL), 1) << "a full lamp takes no oil";
}

TEST_F(Dip, UnicornHornClearsABlindnessPotion)
{
    obj *horn = carry(UNICORN_HORN);
    // With two potions in the stack, the counts below show that a single dip clears just one: one
    // stays blindness and one becomes water.
    obj *potions = carry(POT_BLINDNESS, uncursed, 2);
    EXPECT_EQ(dip(horn, potions), 1);
    EXPECT_EQ(carried_count(POT_BLINDNESS), 1);
    EXPECT_EQ(carried_count(POT_WATER), 1);
    EXPECT_THAT(client.messages_on(msgc_actionok),
                Contains(HasSubstr("potion that you dipped into clears.")));
}

// The mixing table, both ways round where the swap applies.
struct mix_case {
    // The first type is the one dipped and the second the one it is dipped into. A result of 0
    // means that mixtype names no product for the pair, as for acid with oil.
    int first, second, result;
};
// clang-format off
constexpr mix_case mix_cases[] = {
//   mixed in               potion                 result
    {POT_HEALING,           POT_SPEED,             POT_FULL_HEALING},
    {POT_SPEED,             POT_HEALING,           POT_FULL_HEALING},   // swapped
    {POT_EXTRA_HEALING,     POT_GAIN_ENERGY,       POT_FULL_HEALING},
    {POT_FULL_HEALING,      POT_GAIN_ENERGY,       POT_GAIN_ABILITY},
    {POT_GAIN_ENERGY,       POT_FULL_HEALING,      POT_GAIN_ABILITY},   // swapped
    {POT_HALLUCINATION,     POT_FULL_HEALING,      POT_WATER},
    {POT_SICKNESS,          POT_EXTRA_HEALING,     POT_FRUIT_JUICE},
    {POT_ENLIGHTENMENT,     POT_BOOZE,             POT_CONFUSION},
    {POT_BOOZE,             POT_GAIN_LEVEL,        POT_HALLUCINATION},
    {POT_SICKNESS,          POT_FRUIT_JUICE,       POT_SICKNESS},
    {POT_SPEED,             POT_FRUIT_JUICE,       POT_BOOZE},
    {UNICORN_HORN,          POT_HALLUCINATION,     POT_WATER},
    {UNICORN_HORN,          POT_SICKNESS,          POT_FRUIT_JUICE},
    {UNICORN_HORN,          POT_HEALING,           0},
    {POT_ACID,              POT_OIL,               0},
    {POT_BOOZE,             POT_BOOZE,             0},
};
// clang-format on

TEST_F(Dip, MixingTableGivesItsResults)
{
    for (const mix_case &c : mix_cases) {
        SCOPED_TRACE(testing::Message() << c.first << " into " << c.second);
        obj *a = carry(c.first), *b = carry(c.second);
        // Asking mixtype alone keeps chance explosions out, which a real dip of two potions could
        // bring.
        EXPECT_EQ(mixtype(a, b), c.result);
    }
}

TEST_F(Dip, AmethystTurnsBoozeToJuiceAndNamesAllThree)
{
    obj *gem = carry(AMETHYST);
    EXPECT_EQ(mixtype(gem, carry(POT_BOOZE)), POT_FRUIT_JUICE);
    // No dip is made here, so a single call of mixtype has to leave the gem, the booze and the
    // juice all known.
    for (int otyp : {AMETHYST, POT_BOOZE, POT_FRUIT_JUICE})
        EXPECT_TRUE(type_known(otyp)) << otyp;
}

TEST_F(Dip, ChancyMixesGiveEitherResult)
{
    int gain_level = 0, booze = 0;
    for (int i = 0; i < 60; i++) {
        // The comparison counts as 1 or 0, so each sum is the number of rounds that gave the named
        // result.
        gain_level += mixtype(carry(POT_ENLIGHTENMENT), carry(POT_LEVITATION)) == POT_GAIN_LEVEL;
        booze += mixtype(carry(POT_CONFUSION), carry(POT_GAIN_LEVEL)) == POT_BOOZE;
    }
    EXPECT_GT(gain_level, 20);
    // Between 21 and 59 of the 60 rounds must give the named potion: often enough to be the usual
    // result, yet with at least one round that gives something else.
    EXPECT_LT(gain_level, 60);
    EXPECT_GT(booze, 20);
    EXPECT_LT(booze, 60);
}

}  // namespace
