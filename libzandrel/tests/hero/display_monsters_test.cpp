// What the map shows of monsters as the hero's senses and views change: the screen after a
// step, a new ability or a mark must be what a redraw, and so a load or a replay, draws.

#include <gtest/gtest.h>

#include "attrib.h"
#include "detect_fixture.h"
#include "turnloop.h"

namespace {

class DisplayMonsters : public detect_fixture {
protected:
    void SetUp() override
    {
        detect_fixture::SetUp();
        room(10, 5, 30, 10, false);
    }

    // The hero steps to (x, y) and its turn ends.
    void step_to(int x, int y)
    {
        const int from_x = u.ux, from_y = u.uy;
        u.ux = xchar(x);
        u.uy = xchar(y);
        newsym(from_x, from_y);
        vision_recalc(0);
        pre_move_tasks(true, false, false);
    }

    const zd_dbuf_entry &shown(int x, int y)
    {
        flush_screen_nopos();
        return sent(x, y);
    }
};

TEST_F(DisplayMonsters, AMonsterSmeltAMomentAgoLeavesTheMapWhenTheHeroStepsAway)
{
    u.umonnum = PM_JACKAL;  // a scent tracker
    youmonst.data = &mons[PM_JACKAL];
    hero_at(15, 7);
    monst *newt = add_monster(PM_NEWT, 17, 7);
    newsym(newt->mx, newt->my);
    flush_screen();
    ASSERT_EQ(sent(17, 7).mon, PM_NEWT + 1);
    ASSERT_EQ(sent(17, 7).monflags, MON_DETECTED);

    step_to(13, 7);
    EXPECT_EQ(dbuf_get_mon(17, 7), 0);
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(DisplayMonsters, ASylphThatGainsInfravisionSeesWarmMonstersInTheDarkAtOnce)
{
    become("Healer", "sylph");
    // A hero in its own form has its role's species, which has no infravision of its own.
    u.umonnum = u.umonster = urole.malenum;
    youmonst.data = &mons[u.umonnum];
    u.ulevel = 4;
    hero_at(15, 7);
    monst *leocrotta = add_monster(PM_LEOCROTTA, 18, 7);
    newsym(leocrotta->mx, leocrotta->my);
    ASSERT_EQ(dbuf_get_mon(18, 7), 0);

    u.ulevel = 5;
    adjabil(4, 5);
    EXPECT_EQ(dbuf_get_mon(18, 7), PM_LEOCROTTA + 1);
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(DisplayMonsters, AnUnseenMonsterMarkedWhileEngulfedWaitsInMemory)
{
    hero_at(15, 7);
    monst *fog_cloud = add_monster(PM_FOG_CLOUD, 15, 7);
    u.ustuck = fog_cloud;
    u.uswallow = 1;
    swallowed(1);

    map_invisible(25, 7);
    EXPECT_TRUE(lev_->locations[25][7].mem_invis);
    EXPECT_FALSE(shown(25, 7).invis);
    EXPECT_EQ(square_unlike_redraw(), "");

    u.uswallow = 0;
    u.ustuck = nullptr;
    lev_->monsters[15][7] = nullptr;
    doredraw();
    EXPECT_TRUE(shown(25, 7).invis);
}

}  // namespace
