// Corpses rising where they lie, the Riders' square cleared for them, resting on a bench,
// wiping cream off the face, and the hero's wounded legs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "do_name.h"
#include "invent.h"
#include "mkobj_init.h"
#include "mon_death.h"
#include "monmove_fixture.h"
#include "move.h"
#include "objclass.h"
#include "revive.h"
#include "timer.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

// Brings corpses back to life from the floor, a container and the pack, and checks who rises,
// where, and what the player is told. Most tests make a corpse with corpse_of, put it somewhere
// and then call revive_corpse, revive or revive_mon, the last being the one that also deals with
// riders and with corpses that stay dead. Results are read from the level's monster grid, its
// object chains and its timers. The remaining tests use the same fixture for resting on a bench,
// wiping the face and wounded legs.
class Revive : public monmove_fixture {
protected:
    void SetUp() override
    {
        // The base setup runs first, and the object names are then adjusted on top of it.
        monmove_fixture::SetUp();
        // Every type named by its own name, as the messages name containers.
        for (int otyp = 0; otyp < num_object_types; otyp++)
            objects[otyp].oc_name_idx = int16_t(otyp);
    }

    // The corpse is returned unplaced: the caller has to put it on the floor, in a container or in
    // the pack. Its species is assigned after creation.
    obj *corpse_of(int pm)
    {
        obj *c = mksobj(lev_, CORPSE, false, false, rng_main);
        c->corpsenm = pm;
        return c;
    }

    int corpses_at(int x, int y) const
    {
        int n = 0;
        // Follows nexthere, which links the objects of one square, and adds 1 for each corpse met.
        for (obj *o = lev_->objects[x][y]; o; o = o->nexthere)
            n += o->otyp == CORPSE;
        return n;
    }
};

TEST_F(Revive, CorpseOnTheFloorRisesInSight)
{
    obj *c = corpse_of(PM_JACKAL);
    place_object(c, lev_, 17, 7);
    // Success uses the corpse up, so from here on the test looks at the square and not at c.
    ASSERT_TRUE(revive_corpse(c));
    ASSERT_NE(lev_->monsters[17][7], nullptr);
    EXPECT_EQ(lev_->monsters[17][7]->data, &mons[PM_JACKAL]);
    EXPECT_EQ(corpses_at(17, 7), 0) << "the corpse is used up";
    EXPECT_THAT(client.messages(), Contains("The jackal rises from the dead!"));
}

TEST_F(Revive, CorpseInAContainerOrThePackSaysWhereItCameFrom)
{
    obj *box = object_at(LARGE_BOX, 17, 7);
    obj *boxed = corpse_of(PM_JACKAL);
    add_to_container(box, boxed);
    ASSERT_TRUE(revive_corpse(boxed));
    EXPECT_THAT(client.messages(), Contains("A jackal escapes from a large box!"));

    // The pointer that addinv returns is the one used afterwards, not the one handed to it.
    obj *carried = addinv(corpse_of(PM_NEWT));
    ASSERT_TRUE(revive_corpse(carried));
    EXPECT_THAT(client.messages(), Contains("You feel squirming in your backpack!"));
}

TEST_F(Revive, ARevivedCorpseKeepsItsTraits)
{
    monst *mon = spawn(PM_JACKAL, 12, 6, true);
    mon->m_lev = 5;
    mon->mhpmax = 33;
    mon->mcan = 1;  // a jackal cannot stay cancelled
    // The returned pointer replaces the old one, since naming may hand back a different monster
    // record.
    mon = christen_monst(mon, "Rex");
    // Noted now because mon is deallocated before the comparison is made.
    const uint32_t id = mon->m_id;
    // The copy has to be attached while the monster still exists. After that the original is taken
    // off the level and freed, so whatever comes back can only stem from the corpse's copy.
    obj *c = attach_monster_copy(corpse_of(PM_JACKAL), mon);
    relmon(mon);
    dealloc_monst(mon);
    place_object(c, lev_, 17, 7);

    monst *back = revive(c);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(lev_->monsters[17][7], back);
    EXPECT_EQ(back->m_id, id);
    EXPECT_TRUE(back->mpeaceful);
    EXPECT_EQ(back->m_lev, 5);
    // The 33 is the saved maximum, to which the risen monster is healed.
    EXPECT_EQ(back->mhp, 33) << "full hit points";
    EXPECT_FALSE(back->mcan);
    EXPECT_TRUE(back->mrevived);
    ASSERT_NE(monst_name(back), nullptr);
    EXPECT_STREQ(monst_name(back), "Rex");
    EXPECT_EQ(corpses_at(17, 7), 0);
}

TEST_F(Revive, ALockedBoxOrAnOccupiedSquareHoldsTheCorpseBack)
{
    obj *box = object_at(LARGE_BOX, 17, 7);
    box->olocked = 1;
    obj *boxed = corpse_of(PM_JACKAL);
    add_to_container(box, boxed);
    EXPECT_EQ(revive(boxed), nullptr);
    EXPECT_EQ(boxed->where, OBJ_CONTAINED);
    // The failed revival left the corpse inside the box, so it is taken out before it is freed.
    obj_extract_self(boxed);
    dealloc_obj(boxed);

    // A monster on the corpse's square: the corpse rises beside it.
    monst *sitter = spawn(PM_NEWT, 13, 7);
    obj *c = corpse_of(PM_JACKAL);
    place_object(c, lev_, 13, 7);
    monst *back = revive(c);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(lev_->monsters[13][7], sitter);
    // The sum of both distances is at most 2, which admits a diagonal neighbour, 1 + 1, as well as
    // the straight ones.
    EXPECT_LE(std::abs(back->mx - 13) + std::abs(back->my - 7), 2);
}

TEST_F(Revive, StatueTraitsWithABrokenSpeciesAreRefused)
{
    monst *mon = spawn(PM_JACKAL, 12, 6);
    obj *statue = attach_monster_copy(mksobj(lev_, STATUE, false, false, rng_main), mon);
    relmon(mon);
    dealloc_monst(mon);
    place_object(statue, lev_, 17, 7);
    // Overwrites the species inside the statue's saved copy, leaving the statue itself intact, so
    // the refusal must come from checking that copy.
    reinterpret_cast<monst *>(obj_extra(statue))->orig_mnum = 9999;
    coord cc{17, 7};
    EXPECT_EQ(montraits(statue, &cc), nullptr);
    EXPECT_EQ(lev_->monsters[17][7], nullptr);
}

TEST_F(Revive, TheRiderRisesOnItsOwnSquareAndTheOccupantIsSentAway)
{
    // The jackal is there first. An ordinary corpse would rise beside it, but here the occupant
    // has to give way.
    monst *jackal = spawn(PM_JACKAL, 17, 7);
    obj *c = corpse_of(PM_DEATH);
    place_object(c, lev_, 17, 7);
    c->age = moves;
    revive_mon(c, moves);
    ASSERT_NE(lev_->monsters[17][7], nullptr);
    EXPECT_EQ(lev_->monsters[17][7]->data, &mons[PM_DEATH]);
    EXPECT_FALSE(jackal->mx == 17 && jackal->my == 7);
}

TEST_F(Revive, ACorpseThatStaysDeadGoesBackToRotting)
{
    // Genocide is what keeps the corpse from rising, so revive_mon has to fall back on rotting.
    mvitals[PM_JACKAL].mvflags |= MV_GENOCIDED;
    obj *c = corpse_of(PM_JACKAL);
    place_object(c, lev_, 17, 7);
    c->age = moves - 100;
    revive_mon(c, moves);
    EXPECT_EQ(lev_->monsters[17][7], nullptr);
    // The corpse is already 100 turns old and rots at an age of 250, so 150 turns remain.
    EXPECT_EQ(report_timer(lev_, ROT_CORPSE, c), moves + 150);
    // The timer just started refers to this corpse and is stopped before the test ends.
    obj_stop_timers(c);
    // Undone here so that the genocide does not outlast this test.
    mvitals[PM_JACKAL].mvflags &= ~MV_GENOCIDED;
}

TEST_F(Revive, WaitingOnABenchRestoresEverythingAtOnce)
{
    put(15, 7, BENCH);
    zd_cmd_arg arg{};
    // Hit points and energy are both full, so the first wait finds nothing to restore and must
    // stay silent.
    u.uhp = u.uhpmax;
    u.uen = u.uenmax = 10;
    EXPECT_EQ(donull(&arg), 1);
    EXPECT_THAT(client.messages(), IsEmpty()) << "nothing to restore, nothing said";

    u.uhp = 3;
    EXPECT_EQ(donull(&arg), 1);
    EXPECT_EQ(u.uhp, u.uhpmax);
    EXPECT_THAT(client.messages(), Contains("You rest on the bench."));

    // The bench is turned back into floor under the same hero, so terrain is the only thing that
    // can explain why energy stays at 2.
    put(15, 7, ROOM);
    u.uen = 2;
    donull(&arg);
    EXPECT_EQ(u.uen, 2) << "only a bench restores";
}

TEST_F(Revive, WipingCreamTakesTurnsUntilTheGlopIsOff)
{
    EXPECT_EQ(dowipe(nullptr), 0);
    EXPECT_THAT(client.messages(), Contains("Your face is already clean."));

    // Each wipe takes off 4, so 9 goes to 5 and then to 1, and the third wipe clears the last of
    // it. Blindness starts at the same 9 and therefore ends together with the cream.
    u.ucreamed = 9;
    u.uintrinsic[BLINDED] = 9;
    for (int turn = 0; turn < 2; turn++) {
        // Cleared before each wipe so that the wipe itself must set the occupation again.
        flags.occupation = occ_none;
        EXPECT_EQ(dowipe(nullptr), 1);
        EXPECT_EQ(flags.occupation, occ_wipe) << turn;
    }
    EXPECT_EQ(u.ucreamed, 1u);
    EXPECT_EQ(dowipe(nullptr), 1);
    EXPECT_EQ(u.ucreamed, 0u);
    EXPECT_EQ(u.uintrinsic[BLINDED], 0u);
    EXPECT_THAT(client.messages(), Contains("You've got the glop off."));
}

TEST_F(Revive, WoundedLegsLowerDexterityOnceAndHealOneByOne)
{
    const schar dex = u.atemp.a[A_DEX];
    set_wounded_legs(LEFT_SIDE, 20);
    set_wounded_legs(RIGHT_SIDE, 30);
    // Two wounded legs cost one point of dexterity, not two, and the point returns only when the
    // second leg has healed.
    EXPECT_EQ(u.atemp.a[A_DEX], dex - 1);
    EXPECT_EQ(u.uintrinsic[LWOUNDED_LEGS], 20u);
    EXPECT_EQ(u.uintrinsic[RWOUNDED_LEGS], 30u);

    heal_legs(LEFT_SIDE);
    EXPECT_THAT(client.messages(), Contains("One of your legs feels somewhat better."));
    EXPECT_EQ(u.uintrinsic[LWOUNDED_LEGS], 0u);
    EXPECT_EQ(u.atemp.a[A_DEX], dex - 1) << "one leg still hurts";

    heal_legs(RIGHT_SIDE);
    EXPECT_THAT(client.messages(), Contains("Your leg feels somewhat better."));
    EXPECT_EQ(u.uintrinsic[RWOUNDED_LEGS], 0u);
    EXPECT_EQ(u.atemp.a[A_DEX], dex);
}

TEST_F(Revive, APermanentlyWoundedLegKeepsItsSource)
{
    // A source bit in place of a countdown makes the wound permanent.
    const uint32_t permanent = reason_bit(os_outside);
    u.uintrinsic[LWOUNDED_LEGS] = permanent;
    set_wounded_legs(BOTH_SIDES, 12);
    // The 12 turns are not added to the permanent leg, whose value stays exactly as it was, while
    // the other leg takes them.
    EXPECT_EQ(u.uintrinsic[LWOUNDED_LEGS], permanent);
    EXPECT_EQ(u.uintrinsic[RWOUNDED_LEGS], 12u);
    heal_legs(BOTH_SIDES);
    EXPECT_THAT(client.messages(), Contains("Your legs feel somewhat better."));
}

}  // namespace
