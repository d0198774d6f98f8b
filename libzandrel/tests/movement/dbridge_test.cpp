// Terrain predicates under raised drawbridges, where drawbridges can be made, and a bridge
// raised, lowered and destroyed with creatures on its squares.

#include <gmock/gmock.h>

#include "dbridge.h"
#include "map_fixture.h"
#include "monmove_fixture.h"
#include "terrain_query.h"

// Checks drawbridges from two sides. The plain fixture sets single squares with put, then asks the
// terrain predicates, create_drawbridge and the lookups about them. The second fixture builds one
// raised bridge in its SetUp, and its tests open, close or destroy it with creatures on the span.
// A bridge is two squares that must change together, the span and the wall beside it, so those
// tests read both from lev_->locations, the creatures from lev_->monsters and the told events from
// client.
class Dbridge : public map_fixture {};

TEST_F(Dbridge, RaisedSpanCountsAsWhatLiesUnderIt)
{
    struct under_case {
        int mask;
        bool pool, lava, ice, moat;
    };
    constexpr under_case cases[] = {{DB_MOAT, true, false, false, true},
                                    {DB_LAVA, false, true, false, false},
                                    {DB_ICE, false, false, true, false},
                                    {DB_FLOOR, false, false, false, false}};
    for (const under_case &c : cases) {
        SCOPED_TRACE(c.mask);
        put(30, 10, DRAWBRIDGE_UP);
        // The flags word holds what lies under the span together with the direction of the wall.
        // Setting DB_EAST as well makes the predicates pick out the under bits instead of
        // comparing the whole word.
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
    // Each of the three calls is one step past an edge: column -1 on the left, map_cols past the
    // last column and map_rows past the last row.
    EXPECT_FALSE(is_pool(lev_, -1, 10));
    EXPECT_FALSE(is_lava(lev_, map_cols, 0));
    EXPECT_FALSE(is_damp_terrain(lev_, 0, map_rows));
}

TEST_F(Dbridge, CreatedBridgeIsFoundFromItsWall)
{
    put(30, 10, MOAT);
    put(31, 10, VWALL);
    // DB_EAST puts the wall at x + 1, here (31, 10), which has to be a wall already. The final
    // false makes the bridge raised, so that square turns into DBWALL and not into a door.
    ASSERT_TRUE(create_drawbridge(lev_, 30, 10, DB_EAST, false));
    EXPECT_EQ(lev_->locations[31][10].typ, DBWALL);
    EXPECT_TRUE(is_db_wall(31, 10));
    EXPECT_EQ(drawbridge_wall_direction(31, 10), DB_EAST);
    int x = 31, y = 10;
    // Both lookups rewrite the coordinates in place: from the wall at x 31 to the span at 30, then
    // from the span back to 31.
    ASSERT_TRUE(find_drawbridge(&x, &y));
    EXPECT_EQ(x, 30);
    get_wall_for_db(&x, &y);
    EXPECT_EQ(x, 31);
}

TEST_F(Dbridge, BridgeWhoseWallWouldLieOffTheMapIsRefused)
{
    put(0, 10, MOAT);
    // The wall would be at column -1 here, and at row -1 in the next call. The moat square must
    // keep its type, so a refusal may not leave half a bridge behind.
    EXPECT_FALSE(create_drawbridge(lev_, 0, 10, DB_WEST, true));
    EXPECT_FALSE(create_drawbridge(lev_, 40, 0, DB_NORTH, true));
    EXPECT_EQ(lev_->locations[0][10].typ, MOAT);
}

TEST_F(Dbridge, BridgeNeedsAWallBeside)
{
    put(30, 10, LAVAPOOL);
    put(30, 9, ROOM);
    EXPECT_FALSE(create_drawbridge(lev_, 30, 10, DB_NORTH, true));
    put(30, 9, HWALL);
    ASSERT_TRUE(create_drawbridge(lev_, 30, 10, DB_NORTH, true));
    EXPECT_EQ(lev_->locations[30][10].typ, DRAWBRIDGE_DOWN);
    // What lies under the new span is taken from the terrain that stood there: LAVAPOOL becomes
    // DB_LAVA in the flags, since typ itself now says DRAWBRIDGE_DOWN.
    EXPECT_EQ(lev_->locations[30][10].flags & DB_UNDER, unsigned(DB_LAVA));
    EXPECT_EQ(lev_->locations[30][9].typ, DOOR);
}

// A bridge east of the hero's lit room: its portcullis in the room's east wall at (21, 7),
// its span over the moat at (22, 7).
class DbridgeMoves : public monmove_fixture {
protected:
    // The wall is one column west of the span, which has to agree with the DB_WEST given to
    // create_drawbridge.
    static constexpr int span_x = 22, span_y = 7, wall_x = 21, wall_y = 7;

    void SetUp() override
    {
        monmove_fixture::SetUp();
        for (int y = 4; y <= 11; y++) {
            put(22, y, MOAT);
            lev_->locations[22][y].lit = true;
        }
        ASSERT_TRUE(create_drawbridge(lev_, span_x, span_y, DB_WEST, false));
        // The terrain changed after the base fixture was set up, so sight is worked out afresh;
        // the tests expect messages that depend on the hero seeing the bridge.
        vision_reset();
        vision_recalc(0);
    }

    int span() const { return lev_->locations[span_x][span_y].typ; }
    int wall() const { return lev_->locations[wall_x][wall_y].typ; }
};

TEST_F(DbridgeMoves, OpeningLowersTheSpanAndOpensTheWall)
{
    open_drawbridge(span_x, span_y);
    EXPECT_EQ(span(), DRAWBRIDGE_DOWN);
    EXPECT_EQ(wall(), DOOR);
    EXPECT_EQ(lev_->locations[wall_x][wall_y].flags & D_STATE_MASK, D_NODOOR);
    EXPECT_THAT(client.messages(), ::testing::Contains("You see a drawbridge going down!"));

    open_drawbridge(span_x, span_y);
    // The count covers the whole test, so it proves both that the second call said nothing and
    // that the first said just one thing.
    EXPECT_EQ(client.messages().size(), 1u) << "a lowered bridge cannot be lowered again";
}

TEST_F(DbridgeMoves, ALoweredBridgeCrushesTheSwimmerUnderIt)
{
    monst *eel = spawn(PM_GIANT_EEL, span_x, span_y);
    open_drawbridge(span_x, span_y);
    // Either sign of death is accepted, the flag or spent hit points; the grid must have let go of
    // the eel in both cases.
    EXPECT_TRUE(eel->deadmonster || eel->mhp <= 0);
    EXPECT_EQ(lev_->monsters[span_x][span_y], nullptr);
    EXPECT_THAT(client.messages(), ::testing::Contains(::testing::HasSubstr(
                                       "is crushed underneath the drawbridge.")))
        << "the eel is hidden under the water, but the crushing is told";
}

TEST_F(DbridgeMoves, RaisingTheBridgeUnderAWalkerDropsOrCrushesIt)
{
    open_drawbridge(span_x, span_y);
    // Whether the jackal is dropped or crushed is left open, so four rounds are played and the
    // checks hold for both ends. Each round finishes by lowering the bridge, which the next jackal
    // needs to stand on.
    for (int n = 0; n < 4; n++) {
        monst *jackal = spawn(PM_JACKAL, span_x, span_y);
        close_drawbridge(span_x, span_y);
        EXPECT_EQ(span(), DRAWBRIDGE_UP);
        EXPECT_EQ(wall(), DBWALL);
        EXPECT_TRUE(jackal->deadmonster || jackal->mhp <= 0) << "neither the moat nor the "
                                                                "portcullis spares a jackal";
        EXPECT_EQ(lev_->monsters[span_x][span_y], nullptr);
        EXPECT_EQ(lev_->monsters[wall_x][wall_y], nullptr);
        open_drawbridge(span_x, span_y);
    }
}

TEST_F(DbridgeMoves, AGhostIsPassedThrough)
{
    open_drawbridge(span_x, span_y);
    monst *ghost = spawn(PM_GHOST, span_x, span_y);
    close_drawbridge(span_x, span_y);
    EXPECT_FALSE(ghost->deadmonster);
    EXPECT_EQ(lev_->monsters[span_x][span_y], ghost);
}

TEST_F(DbridgeMoves, DestroyingLeavesWhatLayUnderTheSpanAndAnOpenDoorway)
{
    struct under_case {
        int mask;
        bool lowered;
        // The terrain expected on the span's square once the bridge is gone.
        int left;
        const char *message;
    };
    const under_case cases[] = {
        {DB_MOAT, false, MOAT, "The portcullis of the drawbridge falls into the water!"},
        {DB_MOAT, true, MOAT, "The drawbridge collapses into the water!"},
        {DB_FLOOR, true, ROOM, "The drawbridge disintegrates!"},
    };
    for (const under_case &c : cases) {
        SCOPED_TRACE(c.message);
        // The bridge destroyed in the round before left a doorway here and perhaps floor at the
        // span, so wall and moat are put back before create_drawbridge is called again.
        put(wall_x, wall_y, VWALL);
        put(span_x, span_y, MOAT);
        ASSERT_TRUE(create_drawbridge(lev_, span_x, span_y, DB_WEST, c.lowered));
        // Creation over a moat records DB_MOAT, so the under bits are swapped afterwards and the
        // direction bits kept. In the third case this turns DB_MOAT into DB_FLOOR, and the
        // destroyed span leaves ROOM.
        lev_->locations[span_x][span_y].flags =
            (lev_->locations[span_x][span_y].flags & ~unsigned(DB_UNDER)) | unsigned(c.mask);
        vision_reset();
        vision_recalc(0);
        destroy_drawbridge(span_x, span_y);
        EXPECT_EQ(span(), c.left);
        EXPECT_EQ(wall(), DOOR);
        EXPECT_EQ(lev_->locations[wall_x][wall_y].flags & D_STATE_MASK, D_NODOOR);
        // Messages pile up over the rounds, but the three texts differ, so a match can't come from
        // an earlier case.
        EXPECT_THAT(client.messages(), ::testing::Contains(c.message));
    }
}
