// Monster goals: chasing the hero or not, fleeing to heal, going for an object it wants, and
// a covetous monster taking what it covets at once.

#include <gmock/gmock.h>

#include "gamestate.h"
#include "mon_goal.h"
#include "monmove_fixture.h"
#include "prop.h"

using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

class MonGoal : public monmove_fixture {};

// Keeps only the kind of goal, dropping the target square and the bits for wanted items that share
// the same word.
int32_t goal_kind(const monst *mon) { return mon->mstrategy & MSTRAT_GOAL_MASK; }

TEST_F(MonGoal, OnlyHostileMonstersChaseTheHero)
{
    monst *hostile = spawn(PM_JACKAL, 18, 9);
    monst *peaceful = spawn(PM_JACKAL, 12, 6, true);
    strategy(hostile, false);
    EXPECT_EQ(hostile->mstrategy, mstrat_goal(MSTRAT_GOAL_HERO, u.ux, u.uy));
    // Repeated, with the strategy cleared before each try, so that a single lucky outcome cannot
    // pass. Kind and square must both match to fail: only a goal on the hero's actual square
    // counts as chasing.
    for (int i = 0; i < 20; i++) {
        peaceful->mstrategy = 0;
        strategy(peaceful, false);
        EXPECT_FALSE(goal_kind(peaceful) == MSTRAT_GOAL_HERO &&
                     mstrat_goal_x(peaceful->mstrategy) == u.ux &&
                     mstrat_goal_y(peaceful->mstrategy) == u.uy);
    }
    // A stormprone hero draws even a peaceful monster, which now gets the same goal as the hostile
    // one above.
    u.uintrinsic[STORMPRONE] = reason_bit(os_role);
    strategy(peaceful, false);
    EXPECT_EQ(peaceful->mstrategy, mstrat_goal(MSTRAT_GOAL_HERO, u.ux, u.uy));
}

// An escape goal stores the hero's square as the place to get away from, not as a destination. The
// move that follows must therefore increase the distance.
TEST_F(MonGoal, WoundedHostileMonsterEscapesFromTheHero)
{
    monst *jackal = spawn(PM_JACKAL, 17, 7);
    jackal->mhp = 4;
    strategy(jackal, false);
    EXPECT_EQ(jackal->mstrategy, mstrat_goal(MSTRAT_ESCAPE, u.ux, u.uy));
    const int before = distance_to_hero(jackal);
    EXPECT_EQ(m_move(jackal, 0), mm_moved);
    EXPECT_GT(distance_to_hero(jackal), before);
}

// A waiting monster gets no new goal, since overwriting the word would also wipe the wait flag.
TEST_F(MonGoal, WaitingMonsterKeepsItsWord)
{
    monst *mon = spawn(PM_JACKAL, 17, 7);
    mon->mstrategy = MSTRAT_WAIT_HERO;
    strategy(mon, false);
    EXPECT_EQ(mon->mstrategy, MSTRAT_WAIT_HERO);
}

TEST_F(MonGoal, MonsterUnawareOfTheHeroFetchesAWantedObject)
{
    // A dark closet the hero cannot see into.
    room(3, 3, 7, 5, false);
    monst *gnome = spawn(PM_GNOME_LORD, 3, 4);
    obj *dagger = object_at(DAGGER, 6, 4);
    strategy(gnome, false);
    // Not knowing where the hero is leaves the monster free to pick the dagger as its goal.
    EXPECT_EQ(gnome->mux, mu_unknown_x);
    EXPECT_EQ(gnome->mstrategy, mstrat_goal(MSTRAT_GOAL_GROUND, 6, 4));
    // The dagger lies three columns away, so six turns leave some slack. The loop ends as soon as
    // the dagger is in an inventory, before the gnome can wander off and spoil the position check.
    for (int turn = 0; turn < 6 && dagger->where != OBJ_MINVENT; turn++)
        act(gnome);
    EXPECT_EQ(dagger->where, OBJ_MINVENT);
    EXPECT_EQ(gnome->mx, 6);
    EXPECT_EQ(gnome->minvent, dagger);
}

TEST_F(MonGoal, CovetousMonsterTakesTheAmuletBesideIt)
{
    // Set before strategy runs, so that the Amulet counts as something to be sought.
    flags.made_amulet = true;
    monst *wizard = spawn(PM_WIZARD_OF_ZADUZI, 12, 6);
    obj *amulet = object_at(AMULET_OF_ZADUZI, 13, 6);
    strategy(wizard, false);
    EXPECT_EQ(wizard->mstrategy,
              mstrat_goal(MSTRAT_GOAL_GROUND, 13, 6) | MSTRAT_WANT_AMULET);
    // One call does the whole job: the wizard goes to the Amulet's square and picks it up, and 1
    // is returned.
    EXPECT_EQ(tactics(wizard), 1);
    EXPECT_EQ(wizard->mx, 13);
    EXPECT_TRUE(mon_has_amulet(wizard));
    EXPECT_EQ(amulet->where, OBJ_MINVENT);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("picks up")));
    EXPECT_FALSE(target_on(MSTRAT_WANT_AMULET, wizard)) << "it has what it wanted";
}

// The sense works in one direction: the wizard finds a carrier, but the carrier does not covet in
// return. Before the jackal holds the Amulet there is nothing to find.
TEST_F(MonGoal, CovetousSenseFindsTheCarrier)
{
    monst *wizard = spawn(PM_WIZARD_OF_ZADUZI, 12, 6);
    monst *carrier = spawn(PM_JACKAL, 18, 9);
    EXPECT_FALSE(covetous_sense(wizard, carrier));
    obj *amulet = object_at(AMULET_OF_ZADUZI, 0, 0);
    // object_at puts the object on a floor square, and it must leave that list before it can join
    // an inventory.
    obj_extract_self(amulet);
    add_to_minv(carrier, amulet);
    EXPECT_TRUE(covetous_sense(wizard, carrier));
    EXPECT_FALSE(covetous_sense(carrier, wizard));
    EXPECT_TRUE(mon_has_special(carrier));
    flags.made_amulet = true;
    EXPECT_TRUE(target_on(MSTRAT_WANT_AMULET, wizard));
    // The goal is now a monster on the carrier's square, (18, 9), where an Amulet lying free gives
    // a ground goal.
    EXPECT_EQ(wizard->mstrategy, mstrat_goal(MSTRAT_GOAL_MONSTER, 18, 9) | MSTRAT_WANT_AMULET);
}

}  // namespace
