// Stone to flesh: cast at the hero it ends petrification, turns a stone golem form to flesh
// and the stone in the pack to meat; at a stone golem it makes a flesh golem; on the floor
// statues come to life or turn to meat, and boulders and gems to meat; up and down it bleeds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "invent.h"
#include "mon_death.h"
#include "objchain.h"
#include "polyself.h"
#include "zap.h"
#include "zap_fixture.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class StoneToFlesh : public zap_fixture {
protected:
    void SetUp() override
    {
        zap_fixture::SetUp();
        spell_ = save_roundtrip::new_object(SPE_STONE_TO_FLESH);
    }
    void TearDown() override
    {
        dealloc_obj(spell_);
        EXPECT_THAT(trouble_log(), Not(HasSubstr("impossible")));
        zap_fixture::TearDown();
    }

    // A statue of the species east of the hero.
    static obj *statue_east(int pm)
    {
        obj *statue = save_roundtrip::new_object(STATUE);
        statue->corpsenm = pm;
        place_object(statue, level, u.ux + 1, u.uy);
        return statue;
    }

    static int count_east(int otyp)
    {
        int n = 0;
        for (const obj *o = level->objects[u.ux + 1][u.uy]; o; o = o->nexthere)
            n += o->otyp == otyp;
        return n;
    }

    obj *spell_ = nullptr;
};

TEST_F(StoneToFlesh, AtSelfItEndsPetrificationAndTurnsThePackToMeat)
{
    u.uintrinsic[STONED] = 3;
    obj *meat = carried(MEATBALL);
    obj *rocks = carried(ROCK);
    rocks->quan = 4;
    EXPECT_EQ(zapyourself(spell_, true), 0);
    EXPECT_EQ(u.uintrinsic[STONED], 0u);
    EXPECT_THAT(client.messages(), Contains("You feel limber!"));
    EXPECT_THAT(client.messages(), Contains(HasSubstr("You smell")));
    // the rocks became meatballs and joined the meatball already carried
    EXPECT_EQ(meat->otyp, MEATBALL);
    EXPECT_EQ(meat->quan, 5);
    EXPECT_EQ(invent, meat);
    EXPECT_EQ(meat->nobj, nullptr);
}

TEST_F(StoneToFlesh, AtSelfAStoneGolemBecomesAFleshGolem)
{
    polymon(PM_STONE_GOLEM, false);
    ASSERT_EQ(u.umonnum, PM_STONE_GOLEM);
    zapyourself(spell_, true);
    EXPECT_EQ(u.umonnum, PM_FLESH_GOLEM);
}

TEST_F(StoneToFlesh, AStoneGolemTurnsToFleshAndOtherMonstersAreUntouched)
{
    monst *golem = monster_east(PM_STONE_GOLEM, 60);
    monst *jackal = monster_at(PM_JACKAL, u.ux + 2, u.uy);
    jackal->msleeping = 1;
    weffects(spell_, 1, 0, 0);
    EXPECT_EQ(golem->data, &mons[PM_FLESH_GOLEM]);
    EXPECT_THAT(client.messages(), Contains("The stone golem turns to flesh!"));
    EXPECT_EQ(jackal->data, &mons[PM_JACKAL]);
    EXPECT_TRUE(jackal->msleeping) << "a monster with no stone in it is not even woken";
}

TEST_F(StoneToFlesh, AStatueComesToLifeOrTurnsToMeat)
{
    struct statue_case {
        int pm;
        const char *what;
        bool lives;  // else a meatball is left
    };
    const statue_case cases[] = {
        {PM_JACKAL, "jackal", true},
        {PM_FOG_CLOUD, "fog cloud", false},
        {PM_GHOST, "ghost", false},
        {PM_STONE_GOLEM, "stone golem", false},
        {PM_LEATHER_GOLEM, "leather golem", true},
    };
    for (const statue_case &c : cases) {
        SCOPED_TRACE(c.what);
        for (obj *o; (o = level->objects[u.ux + 1][u.uy]);) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
        if (monst *mon = level->monsters[u.ux + 1][u.uy])
            mongone(mon);
        statue_east(c.pm);
        weffects(spell_, 1, 0, 0);
        EXPECT_EQ(count_east(STATUE), 0);
        EXPECT_EQ(count_east(MEATBALL), c.lives ? 0 : 1);
        const monst *mon = level->monsters[u.ux + 1][u.uy];
        EXPECT_EQ(mon != nullptr, c.lives);
        if (mon && c.pm == PM_LEATHER_GOLEM) {
            EXPECT_EQ(mon->data, &mons[PM_FLESH_GOLEM]) << "a golem statue lives as flesh";
        }
    }
}

TEST_F(StoneToFlesh, BouldersAndGemsTurnToMeatAndOtherObjectsStay)
{
    for (const int otyp : {BOULDER, RUBY, DAGGER})
        place_object(save_roundtrip::new_object(otyp), level, u.ux + 1, u.uy);
    weffects(spell_, 1, 0, 0);
    EXPECT_EQ(count_east(HUGE_CHUNK_OF_MEAT), 1);
    EXPECT_EQ(count_east(MEATBALL), 1);
    EXPECT_EQ(count_east(DAGGER), 1);
}

TEST_F(StoneToFlesh, AimedUpOrDownItBleeds)
{
    weffects(spell_, 0, 0, -1);
    weffects(spell_, 0, 0, 1);
    EXPECT_THAT(client.messages(), Contains("Blood drips on your face."));
    EXPECT_THAT(client.messages(), Contains("Blood pools at your feet."));
}

}  // namespace
