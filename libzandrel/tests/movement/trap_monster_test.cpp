// Traps and monsters: avoiding known kinds, Sokoban's forced falls, getting loose, metal
// eaters, and a few kinds' effects.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "invent.h"
#include "mkobj.h"
#include "objclass.h"
#include "trap_fixture.h"

namespace {

// Drops monsters onto freshly made traps on one fixed square and judges mintrap by its return
// value: 0 when the monster is free to go on, 1 when it is held, 2 when it died. Chance outcomes
// are tested by repeating a trial and bounding the count. Such rounds share the square and the
// level, so a round must take away its trap and its monster before the next begins.
class MonsterTrap : public trap_fixture {
protected:
    static constexpr int tx = 12, ty = 8;

    // Takes the monster off the map; the fixture frees it.
    void mongone_for_test(monst *mon)
    {
        // Emptying the map slot lets the next round spawn on the same square; the dead mark is
        // what list walkers check to skip the record.
        lev_->monsters[mon->mx][mon->my] = nullptr;
        mon->deadmonster = 1;
    }
};

TEST_F(MonsterTrap, ExperiencedMonsterAvoidsAKnownKindThreeTimesInFour)
{
    int stepped = 0;
    const int trials = 400;
    for (int i = 0; i < trials; i++) {
        monst *mon = spawn(PM_GNOME_LORD, tx, ty);
        // Trap kind n is remembered in bit n - 1, so this monster knows squeaky boards and no
        // other kind.
        mon->mtrapseen = 1u << (SQUEAKY_BOARD - 1);
        maketrap(lev_, tx, ty, SQUEAKY_BOARD, rng_main);
        // Spawning and trap making may have left messages; after this, any message means that the
        // board was stepped on.
        client.forget_calls();
        mintrap(mon);
        stepped += !client.messages().empty();
        deltrap(lev_, t_at(lev_, tx, ty));
        mongone_for_test(mon);
    }
    // One step in four gives about 100 of 400; the limits are 50 and 150.
    EXPECT_GT(stepped, trials / 8);
    EXPECT_LT(stepped, trials * 3 / 8);
}

TEST_F(MonsterTrap, SteedAndSokobanPitsCannotBeAvoided)
{
    monst *steed = spawn(PM_PONY, tx, ty);
    // With all bits set the steed knows every kind, so being held shows that its knowledge was
    // ignored.
    steed->mtrapseen = ~0u;
    u.usteed = steed;
    maketrap(lev_, tx, ty, PIT, rng_main);
    EXPECT_EQ(mintrap(steed), 1);
    u.usteed = nullptr;
    deltrap(lev_, t_at(lev_, tx, ty));

    // Sokoban is recognised by dungeon number, so giving it the hero's own turns the current level
    // into Sokoban.
    gamestate.topology.d_sokoban_dnum = u.uz.dnum;
    struct soko_case {
        int ttyp;
        bool made_by_hero;
        bool forced;
    };
    // The fall is forced for a plain pit that the hero did not dig; her own pit and a spiked one
    // can still be avoided.
    for (const soko_case &c : {soko_case{PIT, false, true}, soko_case{PIT, true, false},
                               soko_case{SPIKED_PIT, false, false}}) {
        SCOPED_TRACE(c.ttyp);
        int held = 0;
        for (int i = 0; i < 40; i++) {
            monst *mon = spawn(PM_GNOME_LORD, tx, ty);
            mon->mtrapseen = ~0u;
            maketrap(lev_, tx, ty, c.ttyp, rng_main)->madeby_u = c.made_by_hero;
            held += mintrap(mon) == 1;
            deltrap(lev_, t_at(lev_, tx, ty));
            mongone_for_test(mon);
        }
        if (c.forced) {
            EXPECT_EQ(held, 40);
        } else {
            // Avoiding three times in four leaves about 10 of 40 held.
            EXPECT_LT(held, 25);
        }
    }
}

TEST_F(MonsterTrap, BearTrapHoldsALargerThanSmallWalker)
{
    maketrap(lev_, tx, ty, BEAR_TRAP, rng_main);
    monst *gnome = spawn(PM_GNOME_LORD, tx, ty);
    EXPECT_EQ(mintrap(gnome), 0);
    mongone_for_test(gnome);
    monst *soldier = spawn(PM_SOLDIER, tx, ty);
    EXPECT_EQ(mintrap(soldier), 1);
    EXPECT_TRUE(soldier->mtrapped);
}

TEST_F(MonsterTrap, MetalEaterEatsTheBearTrapHoldingIt)
{
    int eaten = 0;
    for (int i = 0; i < 40; i++) {
        monst *eater = spawn(PM_RUST_MONSTER, tx, ty);
        maketrap(lev_, tx, ty, BEAR_TRAP, rng_main);
        // Marked as held by hand, so that mintrap handles a captive's turn and not a new arrival.
        eater->mtrapped = 1;
        EXPECT_EQ(mintrap(eater), 0);
        if (!t_at(lev_, tx, ty)) {
            eaten++;
            EXPECT_EQ(eater->meating, 5);
        } else {
            deltrap(lev_, t_at(lev_, tx, ty));
        }
        mongone_for_test(eater);
    }
    EXPECT_GT(eaten, 30);
}

TEST_F(MonsterTrap, HeldInAPitUnderABoulderGetsOutRarelyByFillingIt)
{
    int filled = 0, freed = 0;
    const int trials = 1600;
    for (int i = 0; i < trials; i++) {
        monst *mon = spawn(PM_GNOME_LORD, tx, ty);
        maketrap(lev_, tx, ty, PIT, rng_main);
        mksobj_at(BOULDER, lev_, tx, ty, false, false, rng_main);
        mon->mtrapped = 1;
        const int result = mintrap(mon);
        freed += result == 0;
        // Either the pit or the boulder being gone counts as filled.
        if (!t_at(lev_, tx, ty) || !sobj_at(BOULDER, lev_, tx, ty))
            filled++;
        if (trap *t = t_at(lev_, tx, ty))
            deltrap(lev_, t);
        while (obj *b = sobj_at(BOULDER, lev_, tx, ty)) {
            obj_extract_self(b);
            dealloc_obj(b);
        }
        mongone_for_test(mon);
    }
    EXPECT_EQ(freed, filled);  // the only way out is filling the pit
    EXPECT_GT(filled, 5);
    // 1600 trials at 1 in 80 give about 20.
    EXPECT_LT(filled, 50);  // 1 in 80
}

TEST_F(MonsterTrap, PolymorphTrapOnTheFirstLevelIsUsedUpByItsFirstVictim)
{
    at_depth(1);
    maketrap(lev_, tx, ty, POLYMORPH_TRAP, rng_main);
    monst *mon = spawn(PM_GNOME_LORD, tx, ty);
    // Cleared so that no intrinsic the monster spawned with can affect the outcome.
    mon->mintrinsics = 0;
    mintrap(mon);
    EXPECT_EQ(t_at(lev_, tx, ty), nullptr);
}

TEST_F(MonsterTrap, FireTrapBurnsAPaperGolemToDeath)
{
    maketrap(lev_, tx, ty, FIRE_TRAP, rng_main);
    monst *golem = spawn(PM_PAPER_GOLEM, tx, ty);
    EXPECT_EQ(mintrap(golem), 2);
    EXPECT_TRUE(golem->deadmonster);
}

}  // namespace
