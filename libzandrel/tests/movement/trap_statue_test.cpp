// Statues that come to life: a statue trap's hidden monster, a unique statue that cannot
// animate, a statue keeping the traits of a former monster, and stone to flesh.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "invent.h"
#include "makemon.h"
#include "mkobj.h"
#include "objchain.h"
#include "objclass.h"
#include "trap_fixture.h"

using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

// Brings statues to life and checks which creature results, what becomes of the statue and its
// contents, and what the hero is told. Statues are put on the floor of the fixture's level and
// then animated in one of two ways: activate_statue_trap goes by the statues lying on the trap's
// square, while animate_statue takes a single statue and a cause and reports the outcome through a
// reason pointer. The parameterized suite derives from this fixture, so it shares the helpers.
class StatueComesToLife : public trap_fixture {
protected:
    obj *statue_of(int pm, int x, int y)
    {
        return mkcorpstat(STATUE, nullptr, &mons[pm], lev_, x, y, false, rng_main);
    }

    // Scans the species table from index 0 for the first guardian that is not unique; NON_PM means
    // none was found, so the result must be checked before it indexes mons.
    static int guardian_species()
    {
        for (int pm = 0; pm < num_species; pm++)
            if (mons[pm].msound == MsGuardian && !(mons[pm].geno & G_UNIQ))
                return pm;
        return NON_PM;
    }
};

TEST_F(StatueComesToLife, StatueTrapMonsterIsHostileAndTakesTheStatueContents)
{
    obj *statue = statue_of(PM_GNOME, 17, 7);
    obj *dagger = mksobj(lev_, DAGGER, false, false, rng_main);
    add_to_container(statue, dagger);
    trap *t = maketrap(lev_, 17, 7, ARROW_TRAP, rng_main);  // the kind's set-up is not wanted
    t->ttyp = STATUE_TRAP;
    monst *mon = activate_statue_trap(t, 17, 7, false);
    ASSERT_NE(mon, nullptr);
    EXPECT_EQ(mon->data, &mons[PM_GNOME]);
    EXPECT_FALSE(mon->mpeaceful);
    // Pointer equality shows that the very dagger put into the statue moved to the monster, not a
    // copy of it.
    EXPECT_EQ(mon->minvent, dagger);
    EXPECT_EQ(t_at(lev_, 17, 7), nullptr);
    EXPECT_EQ(sobj_at(STATUE, lev_, 17, 7), nullptr);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("posing as a statue.")));
}

TEST_F(StatueComesToLife, UniqueTopStatueGivesWayToTheNextStatueOnTheSquare)
{
    statue_of(PM_GNOME, 17, 7);
    obj *medusa = statue_of(PM_MEDUSA, 17, 7);
    // The statue placed last heads the square's pile, so the trap below meets Medusa before the
    // gnome.
    ASSERT_EQ(lev_->objects[17][7], medusa);
    int reason = -1;
    // Under the statue trap cause a unique species is refused, and the statue survives the
    // attempt, which the second half depends on.
    EXPECT_EQ(animate_statue(medusa, 17, 7, cause_statue_trap, &reason), nullptr);
    EXPECT_EQ(reason, species_is_unique);

    trap *t = maketrap(lev_, 17, 7, ARROW_TRAP, rng_main);
    t->ttyp = STATUE_TRAP;
    monst *mon = activate_statue_trap(t, 17, 7, true);
    ASSERT_NE(mon, nullptr);
    EXPECT_EQ(mon->data, &mons[PM_GNOME]);
    // The first statue found is still Medusa's: she was passed over, not used up.
    EXPECT_EQ(sobj_at(STATUE, lev_, 17, 7), medusa);
    EXPECT_THAT(client.messages(),
                Contains("Instead of shattering, the statue suddenly comes to life!"));
}

TEST_F(StatueComesToLife, StatueWithStoredTraitsBecomesItsFormerMonster)
{
    monst *jackal = spawn(PM_JACKAL, 18, 8, true);
    // Passing the monster itself instead of a species is what stores its traits in the statue.
    obj *statue = mkcorpstat(STATUE, jackal, nullptr, lev_, 17, 7, false, rng_main);
    ASSERT_NE(get_mtraits(statue, false), nullptr);
    statue->corpsenm = PM_NEWT;  // the traits, not the species field, decide
    int reason = -1;
    monst *mon = animate_statue(statue, 17, 7, cause_stone_to_flesh, &reason);
    ASSERT_NE(mon, nullptr);
    EXPECT_EQ(reason, animation_succeeded);
    EXPECT_EQ(mon->data, &mons[PM_JACKAL]);
    EXPECT_EQ(mon->mx, 17);
    EXPECT_TRUE(mon->mpeaceful);  // stone to flesh does not anger it
}

// Under stone to flesh: what a statue of the species becomes.
struct flesh_case {
    const char *name;
    int statue_pm;  // NON_PM: a quest guardian
    bool doppelganger;
    int becomes;  // the species made, when not a doppelganger
};

class StoneToFlesh : public StatueComesToLife,
                     public ::testing::WithParamInterface<flesh_case> {};

TEST_P(StoneToFlesh, StatueTurnsIntoTheRightCreature)
{
    const flesh_case &c = GetParam();
    const int pm = c.statue_pm == NON_PM ? guardian_species() : c.statue_pm;
    // Stops the test before statue_of would index mons with NON_PM.
    ASSERT_NE(pm, NON_PM);
    obj *statue = statue_of(pm, 17, 7);
    int reason = -1;
    monst *mon = animate_statue(statue, 17, 7, cause_stone_to_flesh, &reason);
    ASSERT_NE(mon, nullptr);
    EXPECT_EQ(reason, animation_succeeded);
    // The shape-changer field identifies a doppelganger whatever shape it currently wears, so the
    // species is compared only in the other cases.
    if (c.doppelganger) {
        EXPECT_EQ(mon->cham, 2u);  // a doppelganger shape-changer
    } else {
        EXPECT_EQ(mon->data, &mons[c.becomes]);
    }
    EXPECT_EQ(sobj_at(STATUE, lev_, 17, 7), nullptr);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("The statue of")));
}

const flesh_case flesh_cases[] = {
    {"unique", PM_MEDUSA, true, NON_PM},
    {"quest_guardian", NON_PM, true, NON_PM},
    {"golem", PM_STONE_GOLEM, false, PM_FLESH_GOLEM},
    {"ordinary", PM_GNOME, false, PM_GNOME},
};

INSTANTIATE_TEST_SUITE_P(Statue, StoneToFlesh, ::testing::ValuesIn(flesh_cases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
