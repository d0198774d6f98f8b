// Whether a creature may stand on a square, and the nearest square where it may.

#include "map_fixture.h"
#include "monst_types.h"
#include "teleport_pos.h"

class Enexto : public map_fixture {
protected:
    void SetUp() override
    {
        map_fixture::SetUp();
        room(10, 5, 12, 7, true);
        put(11, 8, POOL);
        hero_at(11, 6);
    }
};

TEST_F(Enexto, GoodposRefusesWallsTheHeroAndWaterForWalkers)
{
    monst mon{};
    mon.data = &mons[PM_HUMAN];
    EXPECT_TRUE(goodpos(lev_, 10, 5, &mon, 0));
    EXPECT_FALSE(goodpos(lev_, 9, 5, &mon, 0));      // wall
    EXPECT_FALSE(goodpos(lev_, 11, 6, &mon, 0));     // the hero's square
    EXPECT_TRUE(goodpos(lev_, 11, 6, &mon, GP_ALLOW_OCCUPIED));
    EXPECT_FALSE(goodpos(lev_, 11, 8, &mon, 0));     // water
    EXPECT_FALSE(goodpos(lev_, -1, 8, &mon, 0));
    mon.data = &mons[PM_GIANT_EEL];
    EXPECT_TRUE(goodpos(lev_, 11, 8, &mon, 0));
    EXPECT_FALSE(goodpos(lev_, 10, 5, &mon, 0));     // a sea creature on land
}

TEST_F(Enexto, EnextoFindsTheNearestRingAndNeverTheCentre)
{
    coord cc{};
    ASSERT_TRUE(enexto(&cc, lev_, 10, 5, &mons[PM_HUMAN]));
    EXPECT_EQ(std::max(std::abs(cc.x - 10), std::abs(cc.y - 5)), 1);
    EXPECT_FALSE(cc.x == 10 && cc.y == 5);
    EXPECT_FALSE(cc.x == u.ux && cc.y == u.uy);
}

// Column 0 is never part of the playing area, even where the level has floor there.
TEST_F(Enexto, NoCreatureIsPlacedOnColumn0)
{
    for (int y = 0; y < map_rows; y++)
        put(0, y, ROOM);
    put(1, 12, ROOM);
    monst mon{};
    mon.data = &mons[PM_HUMAN];
    EXPECT_FALSE(goodpos(lev_, 0, 12, &mon, 0));
    EXPECT_FALSE(goodpos(lev_, 0, 12, nullptr, 0));
    coord cc{};
    ASSERT_TRUE(enexto(&cc, lev_, 1, 12, &mons[PM_HUMAN]));
    EXPECT_NE(cc.x, 0);
}

TEST_F(Enexto, EnextoFailsWhenNothingIsFree)
{
    // A one-square room: the only floor is the centre itself.
    map_fixture::TearDown();
    map_fixture::SetUp();
    room(40, 10, 40, 10, true);
    coord cc{};
    EXPECT_FALSE(enexto(&cc, lev_, 40, 10, &mons[PM_HUMAN]));
}

TEST_F(Enexto, PlaceMonsterOffTheMapLeavesTheMapAlone)
{
    monst mon{};
    mon.data = &mons[PM_HUMAN];
    mon.mhp = 1;
    mon.dlevel = lev_;
    place_monster(&mon, 20, 10);
    EXPECT_EQ(lev_->monsters[20][10], &mon);
    lev_->monsters[20][10] = nullptr;
    place_monster(&mon, map_cols, 10);
    EXPECT_NE(trouble_log().find("placing monster on invalid spot"), std::string::npos);
}
