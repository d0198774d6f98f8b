// Explosions: damage and resistances of the hero and of monsters, what a blast of no damage
// still does, items destroyed in the blast, monster explosions and burning oil, the block
// at the map's edge, and objects scattered from a square.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "explode.h"
#include "invent.h"
#include "mkobj.h"
#include "mon_death.h"
#include "monmove_fixture.h"
#include "objclass.h"
#include "prop.h"
#include "terrain.h"
#include "vision.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Blasts are set off directly on a prepared level, and their effect is read from hit points,
// messages and sleep flags. The hero starts each test with 100 hit points, so a loss is simply 100
// - u.uhp.
class Explosion : public monmove_fixture {
protected:
    void SetUp() override
    {
        monmove_fixture::SetUp();
        u.uhp = u.uhpmax = 100;
        // No turn is played here to do it, so the hero's view is worked out by hand.
        vision_recalc(0);
    }

    // Replaces the intrinsics and hit points that spawn gave, so that the resistance bits are
    // exactly those passed in and losses count from 60.
    monst *spawn_with(int pm, uint16_t intrinsics, int x, int y)
    {
        monst *mon = spawn(pm, x, y);
        mon->mintrinsics = intrinsics;
        mon->mhp = mon->mhpmax = 60;
        return mon;
    }

    // Adds up the quantities of all matching stacks, so a split stack still counts in full. An
    // empty inventory gives 0.
    int32_t carried_count(int otyp) const
    {
        int32_t n = 0;
        for (const obj *o = invent; o; o = o->nobj)
            n += o->otyp == otyp ? o->quan : 0;
        return n;
    }
};

TEST_F(Explosion, FireHurtsByResistance)
{
    // A fireball centred east of the hero: the hero, a plain, a fire-resistant and a
    // cold-resistant monster are all in the block.
    monst *plain = spawn_with(PM_JACKAL, 0, 17, 7);
    monst *fireproof = spawn_with(PM_JACKAL, MR_FIRE, 16, 6);
    monst *chilly = spawn_with(PM_JACKAL, MR_COLD, 16, 8);
    // The centre is (16, 7), so the block runs over columns 15 to 17 and rows 6 to 8 and takes in
    // the hero at (15, 7). The damage is 10 before resistances.
    explode(16, 7, 11, 10, 0, expl_fiery, nullptr, 0);

    EXPECT_EQ(u.uhp, 90);
    EXPECT_THAT(client.messages(), Contains("You are caught in the fireball!"));
    EXPECT_THAT(client.messages(), Contains("The jackal is caught in the fireball!"));
    const int plain_loss = 60 - plain->mhp;
    EXPECT_TRUE(plain_loss == 10 || plain_loss == 5) << plain_loss;  // 5 when it resisted
    EXPECT_EQ(fireproof->mhp, 60);
    // Resisting cold doubles fire damage: 10 becomes 20, or 10 again when the jackal also resisted
    // for half.
    const int chilly_loss = 60 - chilly->mhp;
    EXPECT_TRUE(chilly_loss == 20 || chilly_loss == 10) << chilly_loss;
}

TEST_F(Explosion, AResistantHeroTakesNothingButRisksTheirItems)
{
    u.uintrinsic[COLD_RES] |= reason_bit(os_outside);
    explode(u.ux, u.uy, 12, 20, 0, expl_frosty, nullptr, 0);
    EXPECT_EQ(u.uhp, 100);

    obj *potions = addinv(mksobj(lev_, POT_WATER, false, false, rng_main));
    // A big stack, so that the result does not hang on the luck of a single potion.
    potions->quan = 30;
    explode(u.ux, u.uy, 12, 20, 0, expl_frosty, nullptr, 0);
    EXPECT_LT(carried_count(POT_WATER), 30) << "cold shatters carried potions";
    // Each object is taken off the inventory before it is freed. That moves invent on to the next
    // one; freeing first would leave the chain pointing at released memory.
    while (obj *o = invent) {
        obj_extract_self(o);
        dealloc_obj(o);
    }
}

TEST_F(Explosion, AnInvulnerableHeroIsUnharmed)
{
    u.uinvulnerable = 1;
    explode(u.ux, u.uy, 11, 30, 0, expl_fiery, nullptr, 0);
    EXPECT_EQ(u.uhp, 100);
    EXPECT_THAT(client.messages(), Contains("You are unharmed!"));
}

TEST_F(Explosion, NoDamageStillWakesTheNeighbourhood)
{
    monst *near = spawn(PM_JACKAL, 19, 7);  // squared distance 49 from (12, 7)
    monst *far = spawn(PM_JACKAL, 20, 7);   // 64
    near->msleeping = far->msleeping = 1;
    // The block covers columns 11 to 13, so neither the hero at column 15 nor the jackals stand in
    // it. The jackals can only be woken by distance, and the limit lies above 49 and no higher
    // than 64.
    explode(12, 7, 11, 0, 0, expl_fiery, nullptr, 0);
    EXPECT_EQ(u.uhp, 100);
    EXPECT_FALSE(near->msleeping);
    EXPECT_TRUE(far->msleeping);
    EXPECT_THAT(client.messages(), Not(Contains(HasSubstr("caught"))));
}

TEST_F(Explosion, AMonsterBlastIsPhysicalAndNamedByItsSource)
{
    u.uintrinsic[FIRE_RES] = 1u << 24;  // no help against a physical blast
    // The name in the message comes from the string passed in, and the 12 points arrive in full:
    // 100 - 12 = 88.
    explode(u.ux + 1, u.uy, -1, 12, monster_explosion_source, expl_noxious, "gas spore's explosion",
            0);
    EXPECT_EQ(u.uhp, 88);
    EXPECT_THAT(client.messages(), Contains("You are caught in the gas spore's explosion!"));
}

TEST_F(Explosion, ADyingGasSporeBlastsItsNeighbours)
{
    // The spore stands between its two victims: a block centred on u.ux + 1 reaches from the
    // hero's square to the jackal's at u.ux + 2.
    monst *spore = spawn(PM_GAS_SPORE, u.ux + 1, u.uy);
    monst *jackal = spawn_with(PM_JACKAL, MR_FIRE, u.ux + 2, u.uy);  // fire is no help
    spore->mhp = 0;
    spore->deadmonster = 1;  // as its death marks it before the blast
    // This one call sets off the blast as well as answering about the corpse. The damage is
    // rolled, so the checks below only ask for some loss.
    EXPECT_FALSE(corpse_chance(spore, nullptr, false)) << "it leaves no corpse";
    EXPECT_LT(u.uhp, 100);
    EXPECT_LT(jackal->mhp, 60);
    EXPECT_THAT(client.messages(), Contains("You are caught in the gas spore's explosion!"));
}

TEST_F(Explosion, BurningOilSplashesForFourToSixteen)
{
    for (int i = 0; i < 20; i++) {
        // Refilled every round: twenty splashes of up to 16 could add up to 320, far more than the
        // hero has.
        u.uhp = 100;
        splatter_burning_oil(u.ux, u.uy);
        EXPECT_GE(100 - u.uhp, 4);
        EXPECT_LE(100 - u.uhp, 16);
    }
    EXPECT_THAT(client.messages(), Contains("You are caught in the burning oil!"));
}

TEST_F(Explosion, TheBlockStopsAtTheMapEdgeAndBadKindsAreRefused)
{
    hero_at(1, 1);
    // The hero was moved by hand, so the view from the old square is out of date.
    vision_recalc(0);
    explode(0, 0, 11, 5, 0, expl_fiery, nullptr, 0);  // squares off the map are left out
    EXPECT_EQ(u.uhp, 95);

    monst *sleeper = spawn(PM_JACKAL, 2, 1);
    sleeper->msleeping = 1;
    // Hero and sleeper both stand inside this block, so an unchanged 95 and a jackal still asleep
    // show that the call was refused before it did anything.
    explode(1, 1, 8, 5, 0, expl_fiery, nullptr, 0);
    EXPECT_EQ(u.uhp, 95);
    EXPECT_TRUE(sleeper->msleeping) << "an invalid explosion wakes nobody";
    EXPECT_THAT(trouble_log(), HasSubstr("explosion base type 8?"));
}

class Scatter : public monmove_fixture {
protected:
    // Follows nexthere, the chain of one square's pile, and counts single items rather than
    // stacks, so ten arrows remain ten however they are split.
    int32_t quantity_at(int x, int y) const
    {
        int32_t n = 0;
        for (const obj *o = lev_->objects[x][y]; o; o = o->nexthere)
            n += o->quan;
        return n;
    }

    obj *pile_of_arrows(int x, int y)
    {
        obj *arrows = mksobj(lev_, ARROW, false, false, rng_main);
        arrows->quan = 10;
        // The weight is a stored value. Without this the pile would keep the weight of the count
        // it was made with.
        arrows->owt = weight(arrows);
        place_object(arrows, lev_, x, y);
        return arrows;
    }
};

TEST_F(Scatter, APileFliesApartWithinItsRange)
{
    pile_of_arrows(13, 7);
    const int32_t moved = scatter(13, 7, 4, 0, nullptr);
    int32_t total = 0, away = 0;
    // The whole map is searched, not just the allowed range, so that an arrow landing too far away
    // is found.
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++) {
            const int32_t n = quantity_at(x, y);
            total += n;
            if (n && (x != 13 || y != 7)) {
                away += n;
                // Distance is the larger of the two axis distances: (17, 9) gives 4 and passes,
                // (18, 7) gives 5 and fails.
                EXPECT_LE(std::max(std::abs(x - 13), std::abs(y - 7)), 4);
                EXPECT_GT(level->locations[x][y].typ, SCORR) << "never in rock or wall";
            }
        }
    // No arrow may be lost or doubled on the way, and the return value counts arrows that left the
    // square, not stacks.
    EXPECT_EQ(total, 10);
    EXPECT_EQ(moved, away);
    EXPECT_GT(moved, 0);
}

TEST_F(Scatter, WeakForceMovesOneSquareAndWallsHoldObjectsBack)
{
    pile_of_arrows(13, 7);
    scatter(13, 7, 1, 0, nullptr);
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            if (quantity_at(x, y)) {
                EXPECT_LE(std::abs(x - 13), 1);
                EXPECT_LE(std::abs(y - 7), 1);
            }

    // A closet with walls all round: nothing can leave it.
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (dx || dy)
                lev_->locations[18 + dx][8 + dy].typ = VWALL;
    pile_of_arrows(18, 8);
    // With all eight neighbours turned into wall, each direction is blocked at the first step.
    EXPECT_EQ(scatter(18, 8, 4, 0, nullptr), 0);
    EXPECT_EQ(quantity_at(18, 8), 10);
}

TEST_F(Scatter, ABlastShattersABoulder)
{
    int rocks = 0;
    // With nine in ten breaking, the chance that five boulders all stay whole is 0.1 to the fifth
    // power, one in 100,000.
    for (int i = 0; i < 5; i++) {
        obj *boulder = mksobj(lev_, BOULDER, false, false, rng_main);
        place_object(boulder, lev_, 13, 7);
        scatter(13, 7, 4, scatter_may_shatter, boulder);
        // Counts the rocks and clears the map in one pass, so the next round starts empty and no
        // rock is counted twice.
        for (int x = 0; x < map_cols; x++)
            for (int y = 0; y < map_rows; y++)
                for (obj *o = lev_->objects[x][y], *next; o; o = next) {
                    // Read before the object is extracted and freed, as its own link cannot be
                    // used after that.
                    next = o->nexthere;
                    rocks += o->otyp == ROCK;
                    obj_extract_self(o);
                    dealloc_obj(o);
                }
    }
    EXPECT_GT(rocks, 0) << "nine boulders in ten break into rocks";
}

}  // namespace
