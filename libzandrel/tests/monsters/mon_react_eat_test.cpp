// Monsters eating what lies on their square, eggs of each species, and genocide's effect on
// the monsters of the level.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mon_cham.h"
#include "mon_eat.h"
#include "monmove_fixture.h"
#include "objclass.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Eaters and food share the one square (ex, ey), and the eating functions are called directly.
// They return 0 when nothing was eaten, 1 when the monster ate or spat something out, and 2 when
// it died.
class MonEat : public monmove_fixture {
protected:
    static constexpr int ex = 12, ey = 7;

    bool on_square(const obj *o) const
    {
        // Only the address of o is compared and o itself is not read, so the question can be asked
        // after the object has been eaten.
        for (const obj *f = lev_->objects[ex][ey]; f; f = f->nexthere)
            if (f == o)
                return true;
        return false;
    }

    // Goes by type and follows nobj, the link of an inventory, where on_square follows nexthere,
    // the link of a floor pile.
    static bool carries(const monst *mon, int otyp)
    {
        for (const obj *o = mon->minvent; o; o = o->nobj)
            if (o->otyp == otyp)
                return true;
        return false;
    }
};

TEST_F(MonEat, ARustMonsterEatsIronAndSpitsOutRustproofIron)
{
    monst *rusty = spawn(PM_RUST_MONSTER, ex, ey);
    // Set low so that the healing from the meal shows up later.
    rusty->mhp = 5;
    obj *silver = object_at(SILVER_SABER, ex, ey);
    obj *proof = object_at(LONG_SWORD, ex, ey);
    proof->oerodeproof = 1;
    // Each object resists being eaten with chance 1 in 20.
    for (int i = 0; i < 20 && !rusty->mstun; i++) {
        const int ate = meatmetal(rusty);
        // Stun marks the call that spat the sword out. A call in which the sword resisted leaves
        // the monster unstunned and must return 0.
        EXPECT_EQ(ate, rusty->mstun ? 1 : 0);
    }
    EXPECT_TRUE(on_square(proof));
    // Spitting it out strips the protection, which is what lets the second loop eat the same
    // sword.
    EXPECT_FALSE(proof->oerodeproof);
    EXPECT_TRUE(rusty->mstun);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("spits")));

    // Read beforehand, because the sword is gone once it has been eaten.
    const uint32_t weight = proof->owt;
    for (int i = 0; i < 20 && on_square(proof); i++) {
        const int ate = meatmetal(rusty);
        EXPECT_EQ(ate, on_square(proof) ? 0 : 1);
    }
    EXPECT_FALSE(on_square(proof));
    // The meal lasts half the weight, rounded down, plus one turn: a weight of 40 gives 21.
    EXPECT_EQ(rusty->meating, int32_t(weight / 2 + 1));
    EXPECT_GT(rusty->mhp, 5);
    EXPECT_LE(rusty->mhp, rusty->mhpmax);
    // Silver is no food for a rust monster.
    EXPECT_EQ(meatmetal(rusty), 0);
    EXPECT_TRUE(on_square(silver));
}

TEST_F(MonEat, PetsAndOtherSpeciesEatNoMetal)
{
    // The sword lies there for both monsters, so a 0 is due to the eater and not to a lack of
    // metal.
    object_at(LONG_SWORD, ex, ey);
    monst *pet = spawn(PM_RUST_MONSTER, ex, ey);
    pet->mtame = 10;
    EXPECT_EQ(meatmetal(pet), 0);
    // Empties only the map entry, so that the jackal can take the square above the same sword.
    lev_->monsters[ex][ey] = nullptr;
    monst *jackal = spawn(PM_JACKAL, ex, ey);
    EXPECT_EQ(meatmetal(jackal), 0);
}

TEST_F(MonEat, AGelatinousCubeEatsFoodEngulfsGearAndLeavesBoulders)
{
    monst *cube = spawn(PM_GELATINOUS_CUBE, ex, ey);
    obj *apple = object_at(APPLE, ex, ey);
    obj *dagger = object_at(DAGGER, ex, ey);
    obj *boulder = object_at(BOULDER, ex, ey);
    // One call works through the whole pile: the apple is eaten, the dagger taken along and the
    // boulder passed over.
    EXPECT_EQ(meatobj(cube), 1);
    EXPECT_FALSE(on_square(apple));
    // Tells eating from engulfing: an engulfed apple would be in the cube's inventory, as the
    // dagger is.
    EXPECT_FALSE(carries(cube, APPLE));
    EXPECT_FALSE(on_square(dagger));
    EXPECT_TRUE(carries(cube, DAGGER));
    EXPECT_TRUE(on_square(boulder));
    EXPECT_THAT(client.messages(), Contains(HasSubstr("eats")));
    EXPECT_THAT(client.messages(), Contains(HasSubstr("engulfs")));
    EXPECT_EQ(meatobj(cube), 0);  // only the boulder is left
}

TEST_F(MonEat, ACubeResistsStoningSoACockatriceCorpseIsFoodToIt)
{
    monst *cube = spawn(PM_GELATINOUS_CUBE, ex, ey);
    obj *corpse = object_at(CORPSE, ex, ey);
    corpse->corpsenm = PM_COCKATRICE;
    // Eaten, or engulfed whole when it resists digestion.
    EXPECT_EQ(meatobj(cube), 1);
    EXPECT_FALSE(on_square(corpse));
    EXPECT_FALSE(cube->deadmonster);
}

TEST_F(MonEat, ACubeThatTriesToEngulfARiderDies)
{
    monst *cube = spawn(PM_GELATINOUS_CUBE, ex, ey);
    obj *corpse = object_at(CORPSE, ex, ey);
    corpse->corpsenm = PM_DEATH;
    // 2 tells the caller that the monster is dead and must not act further.
    EXPECT_EQ(meatobj(cube), 2);
    EXPECT_TRUE(cube->deadmonster);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("attempts to engulf")));
}

TEST_F(MonEat, EggsHatchAndAreLaidByTheRightSpecies)
{
    EXPECT_EQ(can_be_hatched(PM_KILLER_BEE), PM_KILLER_BEE);
    EXPECT_EQ(can_be_hatched(PM_GARGOYLE), PM_GARGOYLE);
    EXPECT_EQ(can_be_hatched(PM_JACKAL), NON_PM);
    EXPECT_EQ(can_be_hatched(NON_PM), NON_PM);
    EXPECT_EQ(can_be_hatched(PM_SCORPIUS), can_be_hatched(PM_SCORPION));

    // Young and ancient dragons both lead to the form between them and the queen bee to the killer
    // bee, while the jackal, which has no such relation, leads to itself.
    EXPECT_EQ(egg_type_from_parent(PM_YOUNG_RED_DRAGON, true), PM_RED_DRAGON);
    EXPECT_EQ(egg_type_from_parent(PM_ANCIENT_YELLOW_DRAGON, false), PM_YELLOW_DRAGON);
    EXPECT_EQ(egg_type_from_parent(PM_QUEEN_BEE, true), PM_KILLER_BEE);
    EXPECT_EQ(egg_type_from_parent(PM_WINGED_GARGOYLE, true), PM_GARGOYLE);
    EXPECT_EQ(egg_type_from_parent(PM_JACKAL, false), PM_JACKAL);

    mvitals[PM_BABY_RED_DRAGON].mvflags |= MV_GENOCIDED;
    // Only the baby form is genocided, so the answer changes with the second argument, which
    // decides whether that form counts.
    EXPECT_FALSE(dead_species(PM_RED_DRAGON, false));
    EXPECT_TRUE(dead_species(PM_RED_DRAGON, true));
    EXPECT_FALSE(dead_species(NON_PM, true));
    // mvitals is global, so the flag is taken back before another test can see it.
    mvitals[PM_BABY_RED_DRAGON].mvflags &= ~MV_GENOCIDED;
}

TEST_F(MonEat, GenocideKillsTheSpeciesAndChangesShapeChangersInItsForm)
{
    monst *jackal = spawn(PM_JACKAL, 12, 7);
    monst *cham = spawn(PM_CHAMELEON, 14, 7);
    cham->cham = unsigned(cham_chameleon);
    // The chameleon must really be in jackal form, or its survival below would say nothing about
    // shape-changers.
    ASSERT_EQ(newcham(cham, &mons[PM_JACKAL], false, false), 1);
    monst *newt = spawn(PM_NEWT, 16, 7);
    mvitals[PM_JACKAL].mvflags |= MV_GENOCIDED;
    // The sweep takes no species; it reads the flags, so the flag has to be set before the call.
    kill_genocided_monsters();
    mvitals[PM_JACKAL].mvflags &= ~MV_GENOCIDED;
    EXPECT_TRUE(jackal->deadmonster);
    EXPECT_FALSE(cham->deadmonster);
    // Survival alone is not enough: the chameleon must also have left the genocided form.
    EXPECT_NE(cham->data, &mons[PM_JACKAL]);
    EXPECT_FALSE(newt->deadmonster);

    // A shape-changer whose own kind is genocided dies in any form.
    mvitals[PM_CHAMELEON].mvflags |= MV_GENOCIDED;
    kill_genocided_monsters();
    mvitals[PM_CHAMELEON].mvflags &= ~MV_GENOCIDED;
    EXPECT_TRUE(cham->deadmonster);
}

}  // namespace
