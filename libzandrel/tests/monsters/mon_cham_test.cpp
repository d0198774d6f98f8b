// Monsters changing form: shape-changers' random forms, forced reversion under protection
// from shape changers, and what a change carries over.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "mon_cham.h"
#include "worm_fixture.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Follows two fields of a monster through its changes: data, the species it is now, and cham, the
// kind of shape-changer it really is. newcham changes data to a given species, or to one of its
// own choosing when given none, and returns 1 only if the change happened. restore_cham and
// resistcham go the other way, putting the true species back and clearing cham to cham_none. The
// last tests check what must stay in step with a change: hit points, the level's grid and a long
// worm's segments.
class MonCham : public worm_fixture {
protected:
    monst *chameleon(int x, int y)
    {
        monst *mon = spawn(PM_CHAMELEON, x, y);
        // Set explicitly, so the tests do not depend on what spawn leaves in the field.
        mon->cham = unsigned(pm_to_cham(PM_CHAMELEON));
        return mon;
    }
};

TEST_F(MonCham, KindsAndSpeciesMapBothWays)
{
    for (int pm : {PM_CHAMELEON, PM_DOPPELGANGER, PM_SANDESTIN}) {
        const int kind = pm_to_cham(pm);
        EXPECT_NE(kind, cham_none);
        EXPECT_EQ(cham_to_pm(kind), pm);
    }
    // An ordinary species has no kind, and the lack of a kind maps back to NON_PM, so callers must
    // test for both before indexing.
    EXPECT_EQ(pm_to_cham(PM_JACKAL), cham_none);
    EXPECT_EQ(cham_to_pm(cham_none), NON_PM);

    const int16_t *animals = nullptr;
    const int n = mon_animal_list(true, &animals);
    ASSERT_GT(n, 0);
    for (int i = 0; i < n; i++) {
        EXPECT_LT(animals[i], PM_LONG_WORM_TAIL);
        EXPECT_TRUE(mons[animals[i]].mflags1 & FlAnimal);
    }
    // The call with false ends the use of the list and nulls the caller's pointer, so the entries
    // have to be read before it.
    mon_animal_list(false, &animals);
    EXPECT_EQ(animals, nullptr);
}

TEST_F(MonCham, AChameleonChangesFormAndRevertsUnderProtection)
{
    monst *mon = chameleon(12, 7);
    // The new form is random, so the checks below only set bounds: another species, numbered below
    // the worm tail, with at least one hit point.
    ASSERT_EQ(newcham(mon, nullptr, false, true), 1);
    EXPECT_NE(mon->data, &mons[PM_CHAMELEON]);
    EXPECT_LT(monsndx(mon->data), PM_LONG_WORM_TAIL);
    EXPECT_GE(mon->mhp, 1);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("turns into")));
    EXPECT_EQ(lev_->monsters[mon->mx][mon->my], mon);

    u.uintrinsic[PROT_FROM_SHAPE_CHANGERS] = 1;
    restore_cham(mon);
    EXPECT_EQ(mon->data, &mons[PM_CHAMELEON]);
    EXPECT_EQ(mon->cham, unsigned(cham_none));
    // Still protected: the cleared kind is not restarted.
    restore_cham(mon);
    EXPECT_EQ(mon->cham, unsigned(cham_none));
    EXPECT_EQ(mon->data, &mons[PM_CHAMELEON]);

    // Without protection an arriving chameleon gets its kind back.
    u.uintrinsic[PROT_FROM_SHAPE_CHANGERS] = 0;
    restore_cham(mon);
    // The kind was cleared above, so it can only have been worked out again from the species.
    EXPECT_EQ(mon->cham, unsigned(cham_chameleon));
}

TEST_F(MonCham, ResistchamRevertsEveryShapeChangerAndRevealsDisguises)
{
    monst *mon = chameleon(12, 7);
    ASSERT_EQ(newcham(mon, &mons[PM_JACKAL], false, false), 1);
    monst *mimic = spawn(PM_JACKAL, 14, 7);
    mimic->m_ap_type = 2;  // an object disguise
    mimic->mappearance = BOULDER;
    // The test never gives the hero the protection: resistcham reverts the monsters by itself. The
    // disguised one is a jackal, which shows that the disguise counts here and not the species.
    resistcham();
    EXPECT_EQ(mon->data, &mons[PM_CHAMELEON]);
    EXPECT_EQ(mon->cham, unsigned(cham_none));
    EXPECT_EQ(mimic->m_ap_type, 0);
    EXPECT_TRUE(mimic->msleeping);
}

TEST_F(MonCham, ChangesThatCannotHappen)
{
    monst *death = spawn(PM_DEATH, 12, 7);
    EXPECT_EQ(newcham(death, &mons[PM_JACKAL], false, false), 0);
    EXPECT_EQ(death->data, &mons[PM_DEATH]);

    monst *mon = spawn(PM_JACKAL, 13, 7);
    EXPECT_EQ(newcham(mon, &mons[PM_JACKAL], false, false), 0);
    // mvitals is shared by the whole game, so the flag is taken off again after the attempt.
    mvitals[PM_NEWT].mvflags |= MV_GENOCIDED;
    EXPECT_EQ(newcham(mon, &mons[PM_NEWT], false, false), 0);
    mvitals[PM_NEWT].mvflags &= ~MV_GENOCIDED;
    EXPECT_EQ(mon->data, &mons[PM_JACKAL]);
}

// A shape-changer made with a new level takes its first form before the hero arrives there:
// nothing of that may ask what the hero perceives.
TEST_F(MonCham, AQuietChangeAsksNothingOfTheHerosSenses)
{
    monst *mon = chameleon(12, 7);
    // With no current level, a question about what the hero sees would go through a null pointer.
    // The chameleon is made first, while level is still set.
    struct level *here = level;
    level = nullptr;
    in_mklev = true;
    // The result is kept and checked only after level and in_mklev are restored, so no check runs
    // while they are altered.
    const int changed = newcham(mon, &mons[PM_JACKAL], false, false);
    in_mklev = false;
    level = here;
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(mon->data, &mons[PM_JACKAL]);
    EXPECT_EQ(trouble_log(), "");
}

TEST_F(MonCham, HitPointsFollowHitDiceAndNeverDropBelowOne)
{
    monst *mon = spawn(PM_JACKAL, 12, 7);
    // One hit point out of 16 is the lowest start, so without a floor any scaling down would bring
    // it to 0.
    mon->m_lev = 2;
    mon->mhp = 1;
    mon->mhpmax = 16;
    ASSERT_EQ(newcham(mon, &mons[PM_NEWT], false, false), 1);
    EXPECT_EQ(mon->mhp, 1);
    EXPECT_GE(mon->mhpmax, 1);
    EXPECT_LE(mon->mhpmax, 16);
}

TEST_F(MonCham, BecomingALongWormGrowsABodyAndLeavingItDropsIt)
{
    monst *mon = spawn(PM_JACKAL, 15, 9);
    ASSERT_EQ(newcham(mon, &mons[PM_LONG_WORM], false, false), 1);
    ASSERT_NE(mon->wormno, 0);
    EXPECT_EQ(lev_->wheads[mon->wormno]->wx, mon->mx);
    const int body = count_wsegs(mon);
    // The length varies and may be zero, so only its upper limit is fixed.
    EXPECT_LE(body, 4);
    int on_grid = 0;
    // Counts the segments whose grid square points back to the worm. The sum must equal the body
    // count, or part of the body could not be found on the map.
    walk_wsegs(mon, [&](xchar x, xchar y) { on_grid += lev_->monsters[x][y] == mon; });
    EXPECT_EQ(on_grid, body);

    // Changing back zeroes wormno, so the number is saved to look up the released slot afterwards.
    const int wnum = mon->wormno;
    ASSERT_EQ(newcham(mon, &mons[PM_JACKAL], false, false), 1);
    EXPECT_EQ(mon->wormno, 0);
    EXPECT_EQ(lev_->wheads[wnum], nullptr);
    EXPECT_EQ(lev_->monsters[mon->mx][mon->my], mon);
}

}  // namespace
