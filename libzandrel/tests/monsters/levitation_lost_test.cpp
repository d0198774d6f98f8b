// Worn levitation boots lost over lava or water to a thief or a polymorph dip: the hero falls,
// lives on (debug mode declines to die), and nobody touches the boots once they have burnt
// up or sunk.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calendar.h"
#include "do_wear.h"
#include "invent.h"
#include "potion_fixture.h"
#include "steal.h"

using ::testing::Contains;

namespace {

class LevitationLost : public potion_fixture {
protected:
    void SetUp() override
    {
        potion_fixture::SetUp();
        flags.debug = true;
        u.ubirthday = utc_time();  // declining to die is logged with dates
        u.uhp = u.uhpmax = 100;
    }

    void TearDown() override
    {
        flags.debug = false;
        potion_fixture::TearDown();
    }

    static void under_hero(schar typ) { level->locations[u.ux][u.uy].typ = typ; }

    static obj *worn_boots()
    {
        obj *boots = carry(LEVITATION_BOOTS);
        setequip(os_armf, boots, em_silent);
        return boots;
    }

    static bool wears_boots() { return which_armor(&youmonst, os_armf) != nullptr; }

    static int boots_in(const obj *chain, bool floor = false)
    {
        int n = 0;
        for (const obj *o = chain; o; o = floor ? o->nexthere : o->nobj)
            n += o->otyp == LEVITATION_BOOTS;
        return n;
    }
};

struct loss_case {
    const char *name;
    int thief;  // or NON_PM for the dip
};

class BootsLostOverLava : public LevitationLost,
                          public ::testing::WithParamInterface<loss_case> {};

TEST_P(BootsLostOverLava, BurnUpAndNobodyTouchesThemAfterwards)
{
    under_hero(LAVAPOOL);
    obj *boots = worn_boots();
    ASSERT_TRUE(hero_has(LEVITATION));
    monst *thief = GetParam().thief == NON_PM ? nullptr : monster_east(GetParam().thief);
    obj *potion = thief ? nullptr : carry(POT_POLYMORPH);
    // A monkey gives up on slow armour now and then, and a dipped object may resist.
    for (int i = 0; i < 40 && wears_boots(); i++) {
        if (thief)
            steal(thief, nullptr);
        else
            dip(boots, potion);
    }
    ASSERT_FALSE(wears_boots());
    EXPECT_THAT(client.messages(), Contains("You fall into the lava!"));
    EXPECT_GT(u.uhp, 0);
    EXPECT_FALSE(hero_has(LEVITATION));
    EXPECT_EQ(boots_in(invent), 0);
    if (thief) {
        EXPECT_EQ(boots_in(thief->minvent), 0);
        EXPECT_EQ(level->monsters[thief->mx][thief->my], thief);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BootsLostOverLava,
                         ::testing::Values(loss_case{"nymph", PM_WATER_NYMPH},
                                           loss_case{"monkey", PM_MONKEY},
                                           loss_case{"polymorph_dip", NON_PM}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(LevitationLost, BootsDroppedInTheWaterAsTheHeroTriesToCrawlOutStayThereUnstolen)
{
    under_hero(POOL);
    const int pool_x = u.ux, pool_y = u.uy;
    worn_boots();
    // Two cursed loadstones stay in the pack: the boots are all the hero can shed.
    carry(LOADSTONE, cursed);
    carry(LOADSTONE, cursed);
    // A monkey leaves the hero free to crawl, where a seducer's slow undressing would not.
    monst *monkey = monster_east(PM_MONKEY);
    for (int i = 0; i < 40 && wears_boots(); i++)
        steal(monkey, nullptr);
    ASSERT_FALSE(wears_boots());
    EXPECT_THAT(client.messages(), Contains("You dump some of your gear to lose weight..."));
    EXPECT_EQ(boots_in(invent), 0);
    EXPECT_EQ(boots_in(monkey->minvent), 0);
    EXPECT_EQ(boots_in(level->objects[pool_x][pool_y], true), 1);
}

}  // namespace
