// Erosion and elemental damage: grease, erodeproofing, blessings, shop billing of fully
// eroded goods, and what water and fire do to objects and chains.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "erosion.h"
#include "invent.h"
#include "mkobj.h"
#include "objclass.h"
#include "trap_fixture.h"

using ::testing::Contains;

namespace {

// Runs objects through erode_obj, water_damage, water_damage_chain and fire_damage, then checks
// the returned code, the object's own fields and the messages the client got. The helpers strip
// the random state from new objects, so a test sets just the blessing, curse, grease or erosion it
// is about. Where the outcome is left to chance, a test repeats the attempt on fresh objects and
// checks that the count falls within wide bounds.
class Erosion : public trap_fixture {
protected:
    // A plain (uncursed, unblessed, not erodeproof) object of the type in the hero's pack.
    obj *carried(int otyp)
    {
        obj *o = plain(otyp);
        // The pointer to keep is the one addinv returns, since an object that joins a stack in the
        // pack is no longer an object of its own.
        return addinv(o);
    }

    // The object is not put in the pack, so the test has to discard it, or hand it to a container,
    // the floor or the call that destroys it.
    obj *plain(int otyp)
    {
        obj *o = mksobj(lev_, otyp, false, false, rng_main);
        o->blessed = o->cursed = o->oerodeproof = o->greased = 0;
        o->oeroded = o->oeroded2 = 0;
        return o;
    }

    void discard(obj *o)
    {
        // The contents go first, as they can be reached only through the container.
        free_objchn(o->cobj);
        dealloc_obj(o);
    }
};

TEST_F(Erosion, IronRustsStepByStepWithItsMessages)
{
    obj *helm = carried(DWARVISH_IRON_HELM);
    // The fourth argument is true in the grease tests, where grease is to be heeded; the last asks
    // for a message when nothing erodes. The three rusting messages below come although it is
    // false, and only the fourth attempt, on a helm already at 3, needs it.
    EXPECT_EQ(erode_obj(helm, "helm", ERODE_RUST, false, false), 1);
    EXPECT_EQ(erode_obj(helm, "helm", ERODE_RUST, false, false), 1);
    EXPECT_EQ(erode_obj(helm, "helm", ERODE_RUST, false, false), 1);
    EXPECT_EQ(helm->oeroded, 3u);
    EXPECT_EQ(erode_obj(helm, "helm", ERODE_RUST, false, true), 0);
    const auto said = client.messages();
    EXPECT_THAT(said, Contains("Your helm rusts!"));
    EXPECT_THAT(said, Contains("Your helm rusts further!"));
    EXPECT_THAT(said, Contains("Your helm rusts completely!"));
    EXPECT_THAT(said, Contains("Your helm looks completely rusted."));
}

TEST_F(Erosion, WrongMaterialIsNotAffectedAndTheMessageWaitsForPrint)
{
    obj *cloak = carried(ELVEN_CLOAK);
    EXPECT_EQ(erode_obj(cloak, "cloak", ERODE_RUST, false, false), 0);
    EXPECT_TRUE(client.messages().empty());
    EXPECT_EQ(erode_obj(cloak, "cloak", ERODE_RUST, false, true), 0);
    EXPECT_THAT(client.messages(), Contains("Your cloak is not affected."));
}

TEST_F(Erosion, GreaseTakesTheRustAndSurvivesAboutHalfTheTime)
{
    int survived = 0;
    for (int i = 0; i < 200; i++) {
        obj *helm = carried(DWARVISH_IRON_HELM);
        helm->greased = 1;
        // The grease takes the hit, yet the result is 1 as for real rust, so callers can't read 1
        // as a change in oeroded.
        EXPECT_EQ(erode_obj(helm, "helm", ERODE_RUST, true, false), 1);
        EXPECT_EQ(helm->oeroded, 0u);
        // The flag is 0 or 1, so adding it counts the helms still greased.
        survived += helm->greased;
        useup(helm);
    }
    // An even chance gives about 100 of 200 with a standard deviation near 7, so a bound 30 away
    // should hardly ever fail by luck.
    EXPECT_GT(survived, 70);
    EXPECT_LT(survived, 130);
    EXPECT_THAT(client.messages(), Contains("Your helm is protected by the layer of grease!"));
    EXPECT_THAT(client.messages(), Contains("The grease dissolves."));
}

TEST_F(Erosion, GreasedWoodStillBurns)
{
    obj *club = carried(CLUB);
    club->greased = 1;
    // Grease is asked for here too, but it does not stop burning: the club erodes to 1 and keeps
    // its grease.
    EXPECT_EQ(erode_obj(club, "club", ERODE_BURN, true, false), 1);
    EXPECT_EQ(club->oeroded, 1u);
    EXPECT_TRUE(club->greased);
}

TEST_F(Erosion, UnknownErodeproofingBecomesKnownEvenWithoutMessages)
{
    obj *helm = plain(DWARVISH_IRON_HELM);
    helm->oerodeproof = 1;
    EXPECT_EQ(erode_obj(helm, "helm", ERODE_RUST, false, false), 0);
    EXPECT_TRUE(helm->rknown);
    EXPECT_EQ(helm->oeroded, 0u);
    discard(helm);
}

TEST_F(Erosion, FullyErodedShopGoodsAreBilledAndOwnGoodsAreNot)
{
    obj *helm = carried(DWARVISH_IRON_HELM);
    helm->oeroded = 3;
    EXPECT_EQ(erode_obj(helm, "helm", ERODE_RUST, false, false), 0);
    helm->unpaid = 1;
    // Erosion is at its limit of 3 and can go no further, so the unpaid flag alone turns the
    // result from 0 into 1.
    EXPECT_EQ(erode_obj(helm, "helm", ERODE_RUST, false, false), 1);
    helm->unpaid = 0;
}

TEST_F(Erosion, BlessedObjectsSometimesResistAndSaySoOnlyWhenAsked)
{
    int resisted_silently = 0;
    for (int i = 0; i < 100; i++) {
        obj *helm = carried(DWARVISH_IRON_HELM);
        helm->blessed = 1;
        // Forgetting earlier calls ties the check for silence to this helm, not to those that
        // rusted in earlier rounds.
        client.forget_calls();
        if (!erode_obj(helm, "helm", ERODE_RUST, false, false)) {
            resisted_silently++;
            EXPECT_TRUE(client.messages().empty());
        }
        useup(helm);
    }
    EXPECT_GT(resisted_silently, 5);
    EXPECT_LT(resisted_silently, 60);
    int told = 0;
    for (int i = 0; i < 100; i++) {
        obj *helm = carried(DWARVISH_IRON_HELM);
        helm->blessed = 1;
        client.forget_calls();
        if (!erode_obj(helm, "helm", ERODE_RUST, false, true))
            told += !client.messages().empty();
        useup(helm);
    }
    EXPECT_GT(told, 5);
}

TEST_F(Erosion, WaterBlanksScrollsAndABlankScrollStillCountsAsChanged)
{
    obj *scroll = plain(SCR_BLANK_PAPER);
    // The type stays the same, so ER_DAMAGED does not prove that the scroll was altered.
    EXPECT_EQ(water_damage(scroll, nullptr, true), ER_DAMAGED);
    EXPECT_EQ(scroll->otyp, SCR_BLANK_PAPER);
    discard(scroll);
    obj *fire = plain(SCR_FIRE);
    EXPECT_EQ(water_damage(fire, nullptr, true), ER_DAMAGED);
    EXPECT_EQ(fire->otyp, SCR_BLANK_PAPER);
    discard(fire);
}

TEST_F(Erosion, WaterDilutesPotionsThenMakesThemWater)
{
    obj *potion = plain(POT_SICKNESS);
    EXPECT_EQ(water_damage(potion, nullptr, true), ER_DAMAGED);
    // For a potion oeroded marks dilution: the first soaking sets it to 1, the second turns the
    // potion into water and the third finds nothing left to do.
    EXPECT_EQ(potion->oeroded, 1u);
    // Blessed just before it turns to water, the potion must lose the blessing, or soaking would
    // yield holy water.
    potion->blessed = 1;
    EXPECT_EQ(water_damage(potion, nullptr, true), ER_DAMAGED);
    EXPECT_EQ(potion->otyp, POT_WATER);
    EXPECT_FALSE(potion->blessed);
    EXPECT_EQ(water_damage(potion, nullptr, true), ER_NOTHING);
    discard(potion);
}

TEST_F(Erosion, OilskinKeepsContentsDryUnlessCursedTwoTimesInThree)
{
    int wet = 0, trials = 150;
    for (int i = 0; i < trials; i++) {
        obj *sack = plain(OILSKIN_SACK);
        // Odd rounds are cursed, 75 of the 150. The other sacks must never leak, so they are
        // checked one by one and not by count.
        sack->cursed = i % 2;
        obj *scroll = plain(SCR_FIRE);
        add_to_container(sack, scroll);
        water_damage(sack, nullptr, true);
        // The scroll is the only thing in the sack and is blanked in place, so cobj still points
        // to it.
        const bool soaked = sack->cobj->otyp == SCR_BLANK_PAPER;
        if (!sack->cursed) {
            EXPECT_FALSE(soaked);
        }
        wet += soaked;
        discard(sack);
    }
    EXPECT_GT(wet, 10);  // of the 75 cursed sacks about a third let the water in
    EXPECT_LT(wet, 45);
}

TEST_F(Erosion, ChainReportsAnExplodedPotionAsDamaged)
{
    obj *acid = plain(POT_ACID);
    // A null nobj ends the chain after this one potion. The potion is not discarded afterwards,
    // since the explosion uses it up.
    acid->nobj = nullptr;
    EXPECT_EQ(water_damage_chain(acid, false), ER_DAMAGED);
    EXPECT_THAT(client.messages(), Contains("A potion explodes!"));
}

TEST_F(Erosion, FireBurnsScrollsOnTheFloorAndSmellsOfSmokeOutOfSight)
{
    obj *scroll = plain(SCR_IDENTIFY);
    place_object(scroll, lev_, 50, 15);  // out of the lit room's sight
    EXPECT_EQ(fire_damage(lev_->objects[50][15], true, true, 50, 15), 1);
    // The burnt scroll must also be off the square's object chain, so there is nothing left to
    // free.
    EXPECT_EQ(lev_->objects[50][15], nullptr);
    EXPECT_THAT(client.messages(), Contains("You smell smoke."));
}

}  // namespace
