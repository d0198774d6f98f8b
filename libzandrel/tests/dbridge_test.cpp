// Terrain predicates under raised drawbridges, and where drawbridges can be made.

#include "map_fixture.h"
#include "terrain_query.h"

// Tests write terrain into lev_ with put, then either query it or let create_drawbridge convert a
// span square and the wall square next to it. A span's flags hold both its direction and what lies
// under it, so the queries have to separate the two.
class Dbridge : public map_fixture {};

TEST_F(Dbridge, RaisedSpanCountsAsWhatLiesUnderIt)
{
    struct under_case {
        int mask;
        bool pool, lava, ice, moat;
    };
    // A moat under the span answers to is_pool as well as is_moat; plain floor answers to none of
    // the four.
    constexpr under_case cases[] = {{DB_MOAT, true, false, false, true},
                                    {DB_LAVA, false, true, false, false},
                                    {DB_ICE, false, false, true, false},
                                    {DB_FLOOR, false, false, false, false}};
    for (const under_case &c : cases) {
        SCOPED_TRACE(c.mask);
        put(30, 10, DRAWBRIDGE_UP);
        lev_->locations[30][10].flags = uint32_t(c.mask | DB_EAST);
        EXPECT_EQ(is_pool(lev_, 30, 10), c.pool);
        EXPECT_EQ(is_lava(lev_, 30, 10), c.lava);
        EXPECT_EQ(is_ice(lev_, 30, 10), c.ice);
        EXPECT_EQ(is_moat(lev_, 30, 10), c.moat);
    }
}

TEST_F(Dbridge, PuddleIsDampButNoPoolAndPredicatesAreFalseOffTheMap)
{
    put(30, 10, PUDDLE);
    EXPECT_TRUE(is_damp_terrain(lev_, 30, 10));
    EXPECT_FALSE(is_pool(lev_, 30, 10));
    EXPECT_FALSE(is_pool(lev_, -1, 10));
    // Valid columns end at map_cols - 1, so this is the first one past the edge.
    EXPECT_FALSE(is_lava(lev_, map_cols, 0));
    EXPECT_FALSE(is_damp_terrain(lev_, 0, map_rows));
}

TEST_F(Dbridge, CreatedBridgeIsFoundFromItsWall)
{
    put(30, 10, MOAT);
    put(31, 10, VWALL);
    // With false the wall becomes DBWALL; with true, as in BridgeNeedsAWallBeside, it becomes
    // DOOR.
    ASSERT_TRUE(create_drawbridge(lev_, 30, 10, DB_EAST, false));
    EXPECT_EQ(lev_->locations[31][10].typ, DBWALL);
    EXPECT_TRUE(is_db_wall(31, 10));
    EXPECT_EQ(drawbridge_wall_direction(31, 10), DB_EAST);
    int x = 31, y = 10;
    // The coordinates are rewritten in place, from wall 31 to span 30; get_wall_for_db then takes
    // them back to 31.
    ASSERT_TRUE(find_drawbridge(&x, &y));
    EXPECT_EQ(x, 30);
    get_wall_for_db(&x, &y);
    EXPECT_EQ(x, 31);
}

TEST_F(Dbridge, BridgeWhoseWallWouldLieOffTheMapIsRefused)
{
    put(0, 10, MOAT);
    // West of column 0 the wall would be at x -1.
    EXPECT_FALSE(create_drawbridge(lev_, 0, 10, DB_WEST, true));
    EXPECT_FALSE(create_drawbridge(lev_, 40, 0, DB_NORTH, true));
    EXPECT_EQ(lev_->locations[0][10].typ, MOAT);
}

TEST_F(Dbridge, BridgeNeedsAWallBeside)
{
    put(30, 10, LAVAPOOL);
    put(30, 9, ROOM);
    // North is y - 1, so the ROOM at (30, 9) causes the refusal.
    EXPECT_FALSE(create_drawbridge(lev_, 30, 10, DB_NORTH, true));
    put(30, 9, HWALL);
    ASSERT_TRUE(create_drawbridge(lev_, 30, 10, DB_NORTH, true));
    EXPECT_EQ(lev_->locations[30][10].typ, DRAWBRIDGE_DOWN);
    EXPECT_EQ(lev_->locations[30][10].flags & DB_UNDER, unsigned(DB_LAVA));
    EXPECT_EQ(lev_->locations[30][9].typ, DOOR);
}
