// Drinking potions through the "drink" command: healing at low hit points, booze and its
// confusion on the status line until it ends, water for heroes of each alignment, sickness
// for a Healer, refusals, and the terrain and bottle creatures around the potion.

#include <string>

#include "potion_fixture.h"
#include "terrain.h"
#include "timeout_effects.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Sets up the hero's condition, has him drink, and reads the outcome from his hit points, his
// timeouts, the messages and what he has learnt. Most tests hand a carried potion to the drink
// helper; those about fountains and puddles call dodrink with an empty argument, so that the
// command has to ask what to drink and the scripted client answers. Such answers must be queued
// before the call. A return value of 1 goes with a drink that took place, 0 with one that was
// refused.
class Drink : public potion_fixture {};

TEST_F(Drink, HealingAtLowHitPointsHealsAndIdentifies)
{
    u.uhp = 3;
    obj *potion = carry(POT_HEALING);
    // Makes sure the type is unknown beforehand, so that the later check proves that the drinking
    // identified it.
    ASSERT_FALSE(type_known(POT_HEALING));
    EXPECT_EQ(drink(potion), 1);
    EXPECT_THAT(client.messages_on(msgc_statusheal), Contains("You feel better."));
    // Six dice of four give 6 to 24, so from 3 points the hero reaches at least 9. A high roll
    // would pass his maximum of 20, which is why the next check bounds the result from above.
    EXPECT_GE(u.uhp, 3 + 6) << "six dice of four at least";
    EXPECT_LE(u.uhp, u.uhpmax);
    EXPECT_EQ(u.uhpmax, 20) << "an uncursed potion gives no extra maximum";
    EXPECT_TRUE(type_known(POT_HEALING));
    EXPECT_EQ(carried_count(POT_HEALING), 0);
}

// Drunk at no energy at all, a cursed potion takes the maximum below zero before the
// energy it gives is drawn; the draw is bounded by the maximum as it ends up, 0.
TEST_F(Drink, CursedGainEnergyAtNoMaximumLeavesNoEnergy)
{
    u.uen = u.uenmax = 0;
    EXPECT_EQ(drink(carry(POT_GAIN_ENERGY, cursed)), 1);
    EXPECT_THAT(client.messages_on(msgc_substitute), Contains("You feel lackluster."));
    EXPECT_EQ(u.uenmax, 0);
    EXPECT_EQ(u.uen, 0);
    // The end values could come out right even after an internal error on the way, so the log is
    // read too.
    EXPECT_THAT(trouble_log(), Not(HasSubstr("impossible")));
}

TEST_F(Drink, FullHealingOverflowsToTheMaximumAndCuresBlindness)
{
    u.uhp = 1;
    make_blinded(100, false);
    EXPECT_EQ(drink(carry(POT_FULL_HEALING)), 1);
    // Compared with the maximum as it stands after the drink, not with a fixed number, so a change
    // in the maximum would not upset the check.
    EXPECT_EQ(u.uhp, u.uhpmax);
    EXPECT_EQ(timeout(BLINDED), 0u);
    EXPECT_THAT(client.messages(), Contains("You can see again."));
}

TEST_F(Drink, BoozeConfusesOnTheStatusLineUntilTheConfusionEnds)
{
    EXPECT_EQ(drink(carry(POT_BOOZE)), 1);
    EXPECT_THAT(client.messages_on(msgc_statusbad),
                ElementsAre("Ooph!  This tastes like liquid fire!"));
    // The length is random, so it is read once here and drives the loop below. The limits 3 and 24
    // are those of three dice of eight.
    const uint32_t turns = timeout(CONFUSION);
    EXPECT_GE(turns, 3u);
    EXPECT_LE(turns, 24u);
    EXPECT_THAT(status_words_now(), Contains("Conf"));
    EXPECT_FALSE(type_known(POT_BOOZE)) << "booze keeps its secret";

    client.forget_calls();
    // Each call takes one turn off the confusion, so exactly this many calls end it: drawn as 7,
    // it is 0 after the seventh. The message and the status line are checked only then.
    for (uint32_t t = 0; t < turns; t++)
        zd_timeout();
    EXPECT_EQ(timeout(CONFUSION), 0u);
    EXPECT_THAT(client.messages_on(msgc_statusheal), Contains("You feel less confused now."));
    EXPECT_THAT(status_words_now(), Not(Contains("Conf")));
}

TEST_F(Drink, BlessedBoozeDoesNotConfuseAndCursedKnocksOut)
{
    // The blessed potion comes first because the cursed one leaves the hero in a state that would
    // spoil the check for no confusion.
    drink(carry(POT_BOOZE, blessed));
    EXPECT_EQ(timeout(CONFUSION), 0u);

    drink(carry(POT_BOOZE, cursed));
    EXPECT_THAT(client.messages(), Contains("You pass out."));
    EXPECT_TRUE(u_helpless(hm_fainted));
}

TEST_F(Drink, WaterDependsOnTheHeroAndTheBlessing)
{
    struct water_case {
        aligntyp alignment;
        buc state;
        const char *said;
        bool hurts;
    };
    // Water burns where its blessing opposes the hero: blessed for the chaotic, cursed for the
    // lawful. The neutral hero only feels awe or dread, and plain water has no such effect.
    const water_case cases[] = {
        {A_NEUTRAL, uncursed, "This tastes like water.", false},
        {A_NEUTRAL, blessed, "You feel full of awe.", false},
        {A_CHAOTIC, blessed, "This burns like acid!", true},
        {A_CHAOTIC, cursed, "You feel quite proud of yourself.", false},
        {A_LAWFUL, cursed, "This burns like acid!", true},
        {A_NEUTRAL, cursed, "You feel full of dread.", false},
    };
    for (const water_case &c : cases) {
        SCOPED_TRACE(c.said);
        client.forget_calls();
        u.ualign.type = c.alignment;
        // The same hero drinks all the cases, so his points are refilled each time; otherwise the
        // loss from one burning case would show up as harm in the next.
        u.uhp = u.uhpmax = 20;
        EXPECT_EQ(drink(carry(POT_WATER, c.state)), 1);
        EXPECT_THAT(client.messages(), Contains(c.said));
        // Comparing the two truth values checks both directions: a burning case must cost points
        // and a harmless one must not.
        EXPECT_EQ(u.uhp < 20, c.hurts);
    }
}

TEST_F(Drink, HealerIsImmuneToSicknessButStillTastesPoison)
{
    become("Healer");
    // Set after the change of role, so that the check for exactly 20 does not depend on what
    // points the role brings.
    u.uhp = u.uhpmax = 20;
    drink(carry(POT_SICKNESS));
    EXPECT_THAT(client.messages(),
                ElementsAre("Yecch!  This stuff tastes like poison.",
                            "Fortunately, you have been immunized."));
    EXPECT_EQ(u.uhp, 20);
}

TEST_F(Drink, SicknessHurtsAndShocksAHallucinatingHeroBackToSenses)
{
    // Hallucination has to be running before the drink, since the shock back to the senses is only
    // seen when there is something to end.
    make_hallucinated(100, false);
    drink(carry(POT_SICKNESS, cursed));
    EXPECT_LT(u.uhp, 20);
    EXPECT_THAT(client.messages(), Contains("You are shocked back to your senses!"));
    EXPECT_EQ(timeout(HALLUC), 0u);
}

TEST_F(Drink, ConfusionOnAConfusedHeroFeelsPeculiarAndStaysUnknown)
{
    make_confused(10, false);
    drink(carry(POT_CONFUSION));
    EXPECT_THAT(client.messages_on(msgc_nospoil),
                ElementsAre("You have a peculiar feeling for a moment, then it passes."));
    EXPECT_FALSE(type_known(POT_CONFUSION));
    // More than the 10 turns set above shows that the new confusion is added to the old, even
    // though the message sounds as if nothing had happened.
    EXPECT_GT(timeout(CONFUSION), 10u) << "the confusion still lengthens";
}

TEST_F(Drink, StrangledHeroCannotDrink)
{
    obj *potion = carry(POT_WATER);
    u.uintrinsic[STRANGLED] = 5;
    // The refusal comes before the potion is touched: the return value is 0 and the water is still
    // in the pack.
    EXPECT_EQ(drink(potion), 0);
    EXPECT_THAT(client.messages(),
                ElementsAre("If you can't breathe air, how can you drink liquid?"));
    EXPECT_EQ(carried_count(POT_WATER), 1);
}

TEST_F(Drink, FountainIsOfferedOnlyWhenNotLevitating)
{
    level->locations[u.ux][u.uy].typ = FOUNTAIN;
    // The potion gives the command something to offer besides the fountain, so that a prompt is
    // still raised when the fountain is left out.
    carry(POT_WATER);
    // The key '-' is the answer that picks the fountain in place of an object from the pack.
    client.key('-');
    zd_cmd_arg none{};
    EXPECT_EQ(dodrink(&none), 1) << "the fountain was drunk from";

    u.uintrinsic[LEVITATION] = 100;
    client.forget_calls();
    // The same key is given again, but a levitating hero cannot reach the fountain, so it no
    // longer counts as a choice and nothing is drunk.
    client.key('-');
    EXPECT_EQ(dodrink(&none), 0);
    const std::vector<std::string> prompts = client.texts_of(slot::query_key);
    // Must hold before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(prompts.empty());
    EXPECT_THAT(prompts.back(), Not(HasSubstr("-")));
}

TEST_F(Drink, WaterUnderfootIsOfferedInAPuddle)
{
    level->locations[u.ux][u.uy].typ = PUDDLE;
    client.yes_no('y');
    zd_cmd_arg none{};
    EXPECT_EQ(dodrink(&none), 1);
    EXPECT_THAT(client.texts_of(slot::yn_function), ElementsAre("Drink the water at your feet?"));
    EXPECT_THAT(client.messages_on(msgc_cancelled1),
                ElementsAre("Do you know what lives in that water?"));
}

TEST_F(Drink, MilkyBottleHoldsAGhostOneTimeInThirteenUntilTheHundredAndTwentieth)
{
    // This game's potion of water looks milky; its drink is harmless when no ghost comes.
    size_t milky = 0;
    // The test for a null oc_descr comes before the string is built from it. If no entry matches,
    // the search ends at the size of the table, which the assertion below catches before the index
    // is used.
    while (milky < obj_descr.size() &&
           !(obj_descr[milky].oc_descr && std::string(obj_descr[milky].oc_descr) == "milky"))
        milky++;
    ASSERT_LT(milky, obj_descr.size());
    objects[POT_WATER].oc_descr_idx = int16_t(milky);

    auto ghosts_in = [&](int tries, int32_t count_before) {
        int ghosts = 0;
        for (int i = 0; i < tries; i++) {
            client.forget_calls();
            // Set again before every drink, so that ghosts appearing in the loop do not change the
            // odds of later tries.
            flags.ghost_count = count_before;
            drink(carry(POT_WATER));
            for (const std::string &m : client.messages())
                ghosts += m.rfind("As you open the bottle", 0) == 0 ||
                          m == "This bottle turns out to be empty.";
        }
        return ghosts;
    };
    // One in thirteen of 390 is 30 ghosts. The limits are a third and three times that, so 11 to
    // 89 pass, wide enough for chance.
    constexpr int tries = 390;
    const int first = ghosts_in(tries, 0);
    EXPECT_GT(first, tries / 13 / 3);
    EXPECT_LT(first, tries / 13 * 3);
    // With the count already at 120, not one of 60 bottles may hold a ghost.
    EXPECT_EQ(ghosts_in(60, 120), 0);
}

}  // namespace
