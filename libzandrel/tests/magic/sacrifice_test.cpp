// Sacrifice: what an offering is worth, the own god's answers (anger, absolution, timeout, luck,
// gifts), another god's answers (conversion of the altar or the hero), the own-race offence, and
// the Amulet.

#include "sacrifice.h"

#include <algorithm>

#include "prayer_fixture.h"

#include "mkobj.h"
#include "objchain.h"
#include "terrain.h"

namespace {

// Offers corpses and the Amulet on altars and checks the gods' answers in the hero's luck, anger,
// alignment record and prayer timeout, and in the altar itself. A test lays an altar with
// altar_of, puts an offering on the hero's square and calls offer, which scripts the client's
// answers and runs dosacrifice. Where the outcome hangs on chance, the altar's own random streams
// are seeded first. Expected numbers are worked out from value_of, the worth of a fresh corpse.
// Two tests call the helpers for burning an offering and announcing a gift directly.
class Sacrifice : public prayer_fixture {
protected:
    // The corpse is as old as the current turn, so it counts as fresh unless a test sets its age
    // back.
    static obj *corpse_here(int pm)
    {
        obj *c = mksobj_at(CORPSE, level, u.ux, u.uy, false, false, rng_main);
        c->corpsenm = pm;
        c->age = int32_t(moves);
        return c;
    }

    // Offers the first object on the hero's square.
    int offer()
    {
        // The answers are queued ahead of the call: the comma chooses from the floor, and the menu
        // reply then picks entry 1.
        client.key(',').objects({{1, -1}});
        return dosacrifice(nullptr);
    }

    static int value_of(int pm) { return mons[pm].difficulty + 1; }
};

TEST_F(Sacrifice, NothingIsOfferedAwayFromAnAltar)
{
    corpse_here(PM_JACKAL);
    EXPECT_EQ(dosacrifice(nullptr), 0);
    EXPECT_TRUE(said("You are not standing on an altar."));
}

TEST_F(Sacrifice, AStaleCorpseIsWorthNothingButTakesATurn)
{
    altar_of(u.ualign.type);
    moves = 1000;
    obj *c = corpse_here(PM_JACKAL);
    // Turn 1000 less 900 makes the corpse 100 turns old, which is too old to be worth anything.
    c->age = 900;
    EXPECT_EQ(offer(), 1);
    EXPECT_TRUE(said("Nothing happens."));
    EXPECT_EQ(level->objects[u.ux][u.uy], c) << "the corpse stays";
    // Even a worthless offering counts as religious conduct.
    EXPECT_NE(u.uconduct[conduct_gnostic], 0);
}

TEST_F(Sacrifice, AFreshCorpseShortensThePrayerTimeout)
{
    altar_of(u.ualign.type);
    u.ublesscnt = 100;
    corpse_here(PM_JACKAL);
    EXPECT_EQ(offer(), 1);
    EXPECT_TRUE(said("Your sacrifice is consumed in a burst of flame!"));
    EXPECT_TRUE(said("You have a hopeful feeling."));
    // The product is formed before the division, and fractions are dropped. A worth of 4, for
    // instance, would take 4 * 300 / 24 = 50 off the timeout and leave 50.
    EXPECT_EQ(u.ublesscnt, 100 - value_of(PM_JACKAL) * 300 / 24);
    EXPECT_EQ(level->objects[u.ux][u.uy], nullptr);
}

TEST_F(Sacrifice, AWorthyCorpseEndsTheTimeoutWithReconciliation)
{
    altar_of(u.ualign.type);
    u.ublesscnt = 10;
    // Negative luck is part of the setup because reconciliation must raise it to 0 as well as end
    // the timeout.
    u.uluck = -2;
    corpse_here(PM_PURPLE_WORM);
    offer();
    EXPECT_TRUE(said("You have a feeling of reconciliation."));
    EXPECT_EQ(u.ublesscnt, 0);
    EXPECT_EQ(u.uluck, 0);
}

TEST_F(Sacrifice, TooSmallAnOfferingLeavesTheAngerAsItWas)
{
    altar_of(u.ualign.type);
    u.ugangr = 1;
    // Guards the premise: if the jackal's difficulty rose to 7 or more, the offering would no
    // longer be too small for this case.
    ASSERT_LT(value_of(PM_JACKAL), 8);
    corpse_here(PM_JACKAL);
    offer();
    EXPECT_TRUE(said("You have a feeling of inadequacy."));
    EXPECT_EQ(u.ugangr, 1);
}

TEST_F(Sacrifice, AbsolutionIsCappedByTheMissingStanding)
{
    struct absolution_case {
        int32_t record;
        int32_t expected;
    };
    const int value = value_of(PM_PURPLE_WORM);
    ASSERT_GT(value, 2);
    // From -30 the whole worth is added. From -2 only 2 points are missing, so the record stops at
    // 0 although the worth, asserted above to be over 2, would carry it further.
    for (const absolution_case c : {absolution_case{-30, -30 + value}, absolution_case{-2, 0}}) {
        SCOPED_TRACE(c.record);
        altar_of(u.ualign.type);
        u.ualign.record = c.record;
        corpse_here(PM_PURPLE_WORM);
        client.forget_calls();
        offer();
        EXPECT_TRUE(said("You feel partially absolved."));
        EXPECT_EQ(u.ualign.record, c.expected);
    }
}

TEST_F(Sacrifice, ALowLevelHeroGetsLuckWithoutAGiftDraw)
{
    altar_of(u.ualign.type);
    corpse_here(PM_PURPLE_WORM);
    // Looks ahead at the first number the gift stream will give. The draw after the offering can
    // match it only if the offering left that stream alone.
    const std::vector<int> next =
        peek_draws("GiftSeedAAAAAAAA", rng_altar_gift, 1000, 1);
    offer();
    // Integer arithmetic again: a worth of 24 would give 24 * 10 / 48 = 5 points of luck.
    EXPECT_EQ(u.uluck, value_of(PM_PURPLE_WORM) * 10 / 48);
    EXPECT_TRUE(said("You glimpse a four-leaf clover at your feet."));
    EXPECT_EQ(rn2_on_rng(1000, rng_altar_gift), next[0]) << "no draw on the gift stream";
}

TEST_F(Sacrifice, AMissedGiftRollDrawsTwiceOnTheGiftStream)
{
    altar_of(u.ualign.type);
    u.ulevel = 5;
    corpse_here(PM_PURPLE_WORM);
    // The stream is seeded so that its first draw out of 10 is 4, and anything but 0 misses the
    // gift.
    seed_draws(rng_altar_gift, {{10, 4}});  // no artifact exists yet: a chance of 1 in 10
    // These two draws stand in for the ones the offering should make, and the third is kept for
    // comparison. After the same seeding and a real offering, the next draw agrees only if exactly
    // as much of the stream was used.
    rn2_on_rng(10, rng_altar_gift);
    rn2_on_rng(27720, rng_altar_gift);
    const int after_two = rn2_on_rng(1000, rng_altar_gift);
    seed_draws(rng_altar_gift, {{10, 4}});
    offer();
    EXPECT_EQ(rn2_on_rng(1000, rng_altar_gift), after_two);
    EXPECT_GT(u.uluck, 0) << "the worth went to luck";
}

TEST_F(Sacrifice, AUnicornOfTheAltarsAlignmentIsAnInsult)
{
    altar_of(A_NEUTRAL);
    corpse_here(PM_GRAY_UNICORN);
    offer();
    EXPECT_TRUE(said("Such an action is an insult to balance!"));
    EXPECT_EQ(u.ugangr, 1) << "the offence upsets the hero's own god";
}

TEST_F(Sacrifice, AnotherGodsAltarIsConvertedByAWinningConflict)
{
    altar_of(A_LAWFUL, shrine);
    corpse_here(PM_JACKAL);
    // The draw ranges over the hero's level plus 8. A 7 wins the conflict here, while the 2 in the
    // losing test does not.
    seed_draws(rng_altar_convert, {{u.ulevel + 8, 7}});
    offer();
    EXPECT_TRUE(said("You sense a conflict between"));
    EXPECT_TRUE(said("increase."));
    EXPECT_EQ(altar_alignment(underfoot().flags), u.ualign.type);
    EXPECT_EQ(underfoot().flags & shrine, 0u) << "the shrine mark is cleared";
    EXPECT_EQ(u.uluck, 1);
}

TEST_F(Sacrifice, ALosingConflictCostsLuck)
{
    altar_of(A_LAWFUL);
    corpse_here(PM_JACKAL);
    seed_draws(rng_altar_convert, {{u.ulevel + 8, 2}});
    offer();
    EXPECT_TRUE(said("Unluckily, you feel the power of"));
    EXPECT_EQ(altar_alignment(underfoot().flags), A_LAWFUL);
    // Luck falls by one and the altar keeps its god, the mirror image of the winning case, where
    // luck rises by one.
    EXPECT_EQ(u.uluck, -1);
}

TEST_F(Sacrifice, AStrayedHeroJoinsTheAltarsGod)
{
    altar_of(A_CHAOTIC);
    // A negative record is what marks the hero as strayed, so the altar's god takes the hero in
    // instead of contesting the altar.
    u.ualign.record = -5;
    u.ublesscnt = 0;
    corpse_here(PM_JACKAL);
    offer();
    EXPECT_TRUE(said("You have a strong feeling that"));
    EXPECT_TRUE(said("accepts your allegiance."));
    EXPECT_EQ(u.ualign.type, A_CHAOTIC);
    // The base alignment changes along with the current one, so the conversion is not a passing
    // effect.
    EXPECT_EQ(u.ualignbase[0], A_CHAOTIC);
    EXPECT_EQ(u.ublesscnt, 300);
}

TEST_F(Sacrifice, OwnRaceOnAChaoticAltarDestroysIt)
{
    // Arranged before the offering because the angered god strikes back, and the checks below need
    // a living hero.
    survives_the_bolt();
    altar_of(A_CHAOTIC);
    corpse_here(PM_HUMAN);
    offer();
    EXPECT_TRUE(said("You'll regret this infamous offense!"));
    EXPECT_TRUE(said("The blood floods the altar, which vanishes in a black cloud!"));
    // Only the start of the line is compared, as the rest of it names the demon.
    EXPECT_TRUE(std::ranges::any_of(client.messages(), [](const std::string &line) {
        return line.rfind("You have summoned ", 0) == 0;
    })) << "the blood calls up a demon";
    EXPECT_EQ(underfoot().typ, ROOM);
    EXPECT_EQ(u.ugangr, 3);
    EXPECT_EQ(level->objects[u.ux][u.uy], nullptr);
}

TEST_F(Sacrifice, AChaoticHeroStainsALawfulAltarWithoutAnger)
{
    // Set before the offering because the same blood that destroys a chaotic altar in the test
    // above merely converts a lawful one for a chaotic hero.
    u.ualign.type = A_CHAOTIC;
    altar_of(A_LAWFUL, shrine);
    const int32_t record = u.ualign.record;
    corpse_here(PM_HUMAN);
    offer();
    EXPECT_TRUE(said("The altar is stained with human blood."));
    EXPECT_EQ(altar_alignment(underfoot().flags), A_CHAOTIC);
    // Unlike the conversion won by conflict, which clears the mark, staining with blood leaves the
    // shrine in place.
    EXPECT_NE(underfoot().flags & shrine, 0u) << "the shrine mark stays";
    EXPECT_EQ(u.ugangr, 0);
    EXPECT_EQ(u.ualign.record, record + 5);
}

TEST_F(Sacrifice, AnotherGodsHighAltarIsDesecrated)
{
    survives_the_bolt();
    altar_of(A_LAWFUL, high_altar);
    obj *c = carry(CORPSE);
    c->corpsenm = PM_JACKAL;
    c->age = int32_t(moves);
    // This offering comes from the pack, so the scripted key is its inventory letter and the floor
    // menu of offer is not used.
    client.key(c->invlet);
    const zd_cmd_arg none{};
    EXPECT_EQ(dosacrifice(&none), 1);
    EXPECT_TRUE(said("You feel the air around you grow charged..."));
    EXPECT_TRUE(said("You dare desecrate my High Temple!"));
    EXPECT_TRUE(said("A wide-angle disintegration beam hits you!"));
}

TEST_F(Sacrifice, TheAmuletOnlyCountsOnAHighAltar)
{
    altar_of(u.ualign.type);
    mksobj_at(AMULET_OF_ZADUZI, level, u.ux, u.uy, false, false, rng_main);
    // The refused Amulet still costs a turn.
    EXPECT_EQ(offer(), 1);
    EXPECT_TRUE(said("You feel an urge to return to the surface."));
    EXPECT_NE(level->objects[u.ux][u.uy], nullptr) << "the Amulet stays";
}

TEST_F(Sacrifice, TheBurningMessageFollowsTheHerosGod)
{
    // The wording depends on the hero's alignment and not on an altar, so none is laid and the
    // offering is burnt by a direct call.
    u.ualign.type = A_LAWFUL;
    obj *c = corpse_here(PM_JACKAL);
    consume_offering(c);
    EXPECT_TRUE(said("Your sacrifice is consumed in a flash of light!"));
    EXPECT_EQ(level->objects[u.ux][u.uy], nullptr);
}

TEST_F(Sacrifice, GiftsAppearAtTheHerosFeet)
{
    at_your_feet("An object");
    EXPECT_TRUE(said("An object appears at your feet!"));
    // While the hero levitates the gift is no longer at the feet, so the message changes to
    // "beneath".
    u.uintrinsic[LEVITATION] = 10;
    at_your_feet("A sword");
    EXPECT_TRUE(said("A sword appears beneath your feet!"));
}

}  // namespace
