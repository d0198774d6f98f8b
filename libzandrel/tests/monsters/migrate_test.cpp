// Monsters between levels: pets next to the hero follow down the stairs and others stay, a
// monster sent to another level arrives when the hero gets there, a pet busy eating stays
// behind, and the catch-up of the turns a monster spent away.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dog.h"
#include "gamestate.h"
#include "golevel.h"
#include "golevel_fixture.h"
#include "makemon.h"
#include "mathutil.h"
#include "migrate.h"
#include "mon.h"
#include "mon_death.h"
#include "permonst.h"
#include "teleport.h"
#include "vision.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Moves the hero between levels with dodown and doup and checks which chain holds a monster
// afterwards: a level's monlist, or migrating_mons while it is between levels. A monster that
// changes level must have its chain, its dlevel pointer and the level's grid agree again on
// arrival, so the tests compare these with one another. The catch-up tests skip the stairs and
// call mon_catchup_elapsed_time directly with a chosen number of turns.
class Migrate : public golevel_fixture {
protected:
    // A pet of the species made next to the hero, as the game makes the starting pet.
    monst *pet_beside_hero(int pm)
    {
        monst *mon = makemon(&mons[pm], level, u.ux, u.uy, MKMON_PET_EXT);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns a pointer.
        EXPECT_TRUE(mon);
        initedog(mon);
        EXPECT_TRUE(monnear(mon, u.ux, u.uy));
        return mon;
    }

    // Searches the chain by address and never reads the monster's own dlevel, so it is an
    // independent check on that field.
    static bool on_level(const monst *mon, const struct level *lev)
    {
        for (const monst *m = lev->monlist; m; m = m->nmon)
            if (m == mon)
                return true;
        return false;
    }
};

TEST_F(Migrate, APetBesideTheHeroFollowsDownTheStairs)
{
    monst *dog = pet_beside_hero(PM_PUPPY);
    // The global level changes in dodown, so the old one has to be remembered first.
    struct level *first = level;
    ASSERT_EQ(dodown(false), 1);
    ASSERT_NE(level, first);
    EXPECT_FALSE(on_level(dog, first));
    EXPECT_TRUE(on_level(dog, level));
    EXPECT_EQ(dog->dlevel, level);
    // dist2 is the squared distance: a diagonal neighbour gives 1 + 1 = 2, so this bound means
    // adjacent.
    EXPECT_LE(dist2(dog->mx, dog->my, u.ux, u.uy), 2);
    EXPECT_EQ(turnstate.migrating_pets, nullptr);
}

TEST_F(Migrate, APetAwayFromTheHeroStaysBehindAndCatchesUpOnReturn)
{
    monst *dog = pet_beside_hero(PM_PUPPY);
    ASSERT_TRUE(rloc(dog, true, level));
    // rloc may pick a square beside the hero again, and from there the pet would follow, so it is
    // moved until it is out of reach.
    while (monnear(dog, u.ux, u.uy))
        ASSERT_TRUE(rloc(dog, true, level));
    struct level *first = level;
    ASSERT_EQ(dodown(false), 1);
    EXPECT_TRUE(on_level(dog, first));
    EXPECT_EQ(dog->mtame, 10);

    moves += 300;  // two tameness points' worth of absence
    ASSERT_EQ(doup(), 1);
    ASSERT_EQ(level, first);
    // At one point per 150 turns, 300 turns away cost two: 10 - 2 = 8.
    EXPECT_EQ(dog->mtame, 8);
}

TEST_F(Migrate, AMonsterSentToTheNextLevelArrivesThereWithTheHero)
{
    monst *jackal = makemon(&mons[PM_JACKAL], level, 79, 21, 0);
    ASSERT_TRUE(jackal);
    const d_level below{0, 2};
    migrate_to_level(jackal, ledger_no(&below), ARRIVE_RANDOM, nullptr);
    EXPECT_EQ(migrating_mons, jackal);
    // In transit the position fields change meaning: mx holds a marker, while mux and muy carry
    // the destination's dungeon and level number, here 0 and 2 from the d_level above. They are no
    // coordinates until the monster arrives.
    EXPECT_EQ(jackal->dlevel, nullptr);
    EXPECT_EQ(jackal->mx, mu_unknown_x);
    EXPECT_EQ(jackal->mux, 0);
    EXPECT_EQ(jackal->muy, 2);
    EXPECT_FALSE(on_level(jackal, level));

    ASSERT_EQ(dodown(false), 1);
    EXPECT_EQ(migrating_mons, nullptr);
    EXPECT_TRUE(on_level(jackal, level));
    // A column inside the map shows that the transit marker was replaced by a real position.
    EXPECT_LT(jackal->mx, map_cols);
    EXPECT_EQ(level->monsters[jackal->mx][jackal->my], jackal);
    EXPECT_EQ(jackal->mux, mu_unknown_x) << "it does not know where the hero is";
}

TEST_F(Migrate, APetStillEatingStaysBehind)
{
    monst *dog = pet_beside_hero(PM_PUPPY);
    dog->meating = 5;
    // The pet was placed outside the normal course of a turn, so what the hero sees is rebuilt
    // before the message about it is expected.
    vision_reset();
    vision_recalc(0);
    struct level *first = level;
    ASSERT_EQ(dodown(false), 1);
    EXPECT_TRUE(on_level(dog, first));
    EXPECT_THAT(client.messages_on(msgc_petfatal), Contains(HasSubstr("is still eating.")));
}

TEST_F(Migrate, ALeashedPetLosesTamenessWhenSentAway)
{
    monst *dog = pet_beside_hero(PM_PUPPY);
    dog->mleashed = 1;
    const d_level below{0, 2};
    migrate_to_level(dog, ledger_no(&below), ARRIVE_RANDOM, nullptr);
    // A new pet starts at tameness 10, so being sent off on its leash cost one point.
    EXPECT_EQ(dog->mtame, 9);
    EXPECT_FALSE(dog->mleashed);
    ASSERT_EQ(dodown(false), 1);  // collects it again
    EXPECT_EQ(migrating_mons, nullptr);
}

struct catchup_case {
    const char *what;
    int32_t turns;
    schar tame_before;
    uint32_t hungry_for;  // turns since the pet became hungry; 0 not hungry
    schar tame_after;
    bool peaceful_after;
};

// clang-format off
constexpr catchup_case catchup_cases[] = {
//   what                                    turns  tame  hungry  after  peaceful
    {"a short absence costs nothing",        74,    10,   0,      10,    true},
    {"150 turns cost one point",             150,   10,   0,      9,     true},
    {"a hungry pet goes wild past 750",      160,   10,   800,    0,     false},
    {"but not before",                       160,   10,   700,    9,     true},
};
// clang-format on

TEST_F(Migrate, CatchingUpAgesTamenessAndHunger)
{
    moves = 5000;
    for (const catchup_case &c : catchup_cases) {
        SCOPED_TRACE(c.what);
        monst *dog = pet_beside_hero(PM_PUPPY);
        dog->mtame = c.tame_before;
        dog->mhp = dog->mhpmax = 20;
        // Hunger is counted from moves alone: 800 gives hungrytime 4200, which is past the limit
        // of 750, and 700 gives 4300, which is not. The 160 turns away are not added on top, or
        // 700 + 160 = 860 would turn that pet wild too. A pet that is not hungry gets a time still
        // to come.
        EDOG(dog)->hungrytime = c.hungry_for ? moves - c.hungry_for : moves + 1000;
        mon_catchup_elapsed_time(dog, c.turns);
        EXPECT_EQ(dog->mtame, c.tame_after);
        EXPECT_EQ(dog->mpeaceful != 0, c.peaceful_after);
        mongone(dog);
    }
}

TEST_F(Migrate, CatchingUpRunsDownTimersAndHeals)
{
    monst *jackal = makemon(&mons[PM_JACKAL], level, 79, 21, 0);
    ASSERT_TRUE(jackal);
    jackal->mfrozen = 5;
    jackal->mblinded = 30;
    jackal->meating = 4;
    jackal->mhpmax = 50;
    jackal->mhp = 10;
    mon_catchup_elapsed_time(jackal, 20);
    // The 20 turns exceed the 5 left, yet the timer stops at 1 and not 0. Blindness simply loses
    // the turns, 30 - 20 = 10, and the meal of 4 turns ends at 0.
    EXPECT_EQ(jackal->mfrozen, 1) << "left for the normal countdown to finish";
    EXPECT_EQ(jackal->mblinded, 10);
    EXPECT_EQ(jackal->meating, 0);
    EXPECT_EQ(jackal->mhp, 11) << "one point per 20 turns";
    // Recorded and compared later, so the test does not depend on the mood the jackal was made
    // with.
    const bool was_peaceful = jackal->mpeaceful;
    mon_catchup_elapsed_time(jackal, 10000);
    EXPECT_EQ(jackal->mpeaceful != 0, was_peaceful) << "only pets grow wilder";
    // 10000 turns are worth 500 points, but only 39 are missing from 11, so healing stops at
    // mhpmax.
    EXPECT_EQ(jackal->mhp, 50);
}

}  // namespace
