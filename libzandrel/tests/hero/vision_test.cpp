// Vision on fixture levels: what is in sight from a lit room, a dark room, a corridor and a
// pit and while blind, lines of sight, and blocking changes that must leave the same tables
// and the same view as a rebuild.

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "do_drop.h"
#include "map_fixture.h"
#include "mkobj.h"
#include "move.h"
#include "objchain.h"
#include "prop.h"
#include "prop_internal.h"
#include "region.h"
#include "rng.h"
#include "save.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "vision_internal.h"

namespace {

class Vision : public map_fixture {
protected:
    // A lit room crossed by a moat of three squares, the hero on its west end breathing water.
    void hero_on_a_moat()
    {
        room(10, 5, 30, 10, true);
        for (int x = 15; x <= 17; x++)
            put(x, 8, MOAT);
        hero_at(15, 8);
        u.uintrinsic[MAGICAL_BREATHING] = reason_bit(os_outside);
    }

    // A lit room whose east wall holds a closed door at (21,7), the hero in sight of it.
    void closed_door_in_sight()
    {
        room(10, 5, 20, 10, true);
        put(21, 7, DOOR);
        lev_->locations[21][7].flags = door_closed;
        hero_at(15, 7);
    }
};

TEST_F(Vision, LitRoomShowsTheWholeRoomWithItsWallsAndNothingBeyond)
{
    room(10, 5, 20, 10, true);
    hero_at(15, 7);
    for (int x = 9; x <= 21; x++)
        for (int y = 4; y <= 11; y++)
            EXPECT_EQ(bits(x, y) & (COULD_SEE | IN_SIGHT), COULD_SEE | IN_SIGHT) << x << "," << y;
    EXPECT_EQ(bits(8, 7), 0);
    EXPECT_EQ(bits(15, 12), 0);
    // Every wall square was seen from inside; the hero's own square from all directions.
    EXPECT_EQ(lev_->locations[15][7].seenv, 0xff);
    EXPECT_EQ(lev_->locations[9][4].seenv, 0x10);  // the top-left corner, seen from inside
}

TEST_F(Vision, DarkRoomShowsOnlyTheAdjacentSquares)
{
    room(10, 5, 20, 10, false);
    hero_at(15, 7);
    for (int x = 9; x <= 21; x++)
        for (int y = 4; y <= 11; y++) {
            const bool adjacent = std::abs(x - 15) <= 1 && std::abs(y - 7) <= 1;
            EXPECT_TRUE(bits(x, y) & COULD_SEE);
            EXPECT_EQ((bits(x, y) & IN_SIGHT) != 0, adjacent) << x << "," << y;
        }
}

TEST_F(Vision, CorridorSeesAlongItsLengthButOnlyAdjacentSquaresAreInSight)
{
    for (int x = 5; x <= 30; x++)
        put(x, 3, CORR);
    hero_at(10, 3);
    EXPECT_TRUE(bits(30, 3) & COULD_SEE);
    EXPECT_FALSE(bits(30, 3) & IN_SIGHT);
    EXPECT_TRUE(bits(11, 3) & IN_SIGHT);
    EXPECT_TRUE(bits(10, 2) & IN_SIGHT);  // the rock beside the hero is seen as rock
    // The rock along the corridor could be seen, but it is dark and nothing lies past it.
    EXPECT_TRUE(bits(12, 2) & COULD_SEE);
    EXPECT_FALSE(bits(12, 2) & IN_SIGHT);
    EXPECT_FALSE(bits(12, 1) & COULD_SEE);
}

TEST_F(Vision, PitShowsExactlyTheBlockAroundTheHero)
{
    room(10, 5, 20, 10, true);
    u.utrap = 3;
    u.utraptype = 1;  // a pit
    hero_at(10, 5);  // the floor's corner: two of the squares around are walls
    for (int x = 5; x <= 25; x++)
        for (int y = 1; y <= 14; y++) {
            const bool block = std::abs(x - 10) <= 1 && std::abs(y - 5) <= 1;
            EXPECT_EQ((bits(x, y) & IN_SIGHT) != 0, block) << x << "," << y;
        }
}

TEST_F(Vision, BlindHeroSeesNothingButStillKnowsWhatCouldBeSeen)
{
    room(10, 5, 20, 10, true);
    hero_at(15, 7);
    u.uintrinsic[BLINDED] = 20;
    vision_recalc(0);
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            EXPECT_FALSE(bits(x, y) & IN_SIGHT);
    EXPECT_TRUE(bits(20, 10) & COULD_SEE);
}

// Sleep and fainting blind the hero from their first moment: what the hero could see then
// must not decide what it notices while out, and a reload would draw it unseeing.
TEST_F(Vision, FallingAsleepOrFaintingBlindsAtOnceAndWakingRestoresSight)
{
    struct spell_of {
        helpless_reason reason;
        bool blinds;
    };
    for (const spell_of c : {spell_of{hr_asleep, true}, {hr_fainted, true}, {hr_paralyzed, false}}) {
        SCOPED_TRACE(c.reason);
        room(10, 5, 20, 10, true);
        hero_at(15, 7);
        helpless(10, c.reason, "testing", nullptr);
        EXPECT_EQ((bits(20, 10) & IN_SIGHT) == 0, c.blinds);
        EXPECT_TRUE(bits(20, 10) & COULD_SEE);
        cancel_helplessness(1 << c.reason, "");
        EXPECT_TRUE(bits(20, 10) & IN_SIGHT);
    }
}

TEST_F(Vision, HeroBesideAGapInAWallSeesTheWallSquaresNextToIt)
{
    room(10, 5, 20, 10, false);
    put(21, 7, DOOR);  // an empty doorway in the east wall
    hero_at(20, 7);
    EXPECT_TRUE(bits(21, 6) & IN_SIGHT);
    EXPECT_TRUE(bits(21, 8) & IN_SIGHT);
    EXPECT_TRUE(bits(21, 7) & IN_SIGHT);
}

TEST_F(Vision, ClosedDoorOfALitRoomSeenFromADarkCorridorNeedsItsInnerSquareLit)
{
    room(10, 5, 20, 10, true);
    put(21, 7, DOOR);
    lev_->locations[21][7].flags = 0x04;  // closed
    for (int x = 22; x <= 30; x++)
        put(x, 7, CORR);
    hero_at(25, 7);
    EXPECT_TRUE(bits(21, 7) & COULD_SEE);
    EXPECT_FALSE(bits(21, 7) & IN_SIGHT) << "the square toward the hero is the dark corridor";
    lev_->locations[22][7].lit = 1;
    vision_recalc(0);
    EXPECT_TRUE(bits(21, 7) & IN_SIGHT);
}

TEST_F(Vision, ClearPathEnds)
{
    room(10, 5, 20, 10, true);
    hero_at(15, 7);
    EXPECT_TRUE(clear_path(3, 3, 3, 3, nullptr));
    EXPECT_FALSE(clear_path(-1, 3, 12, 7, nullptr));
    EXPECT_FALSE(clear_path(12, 7, 79, 7, viz_array));
    EXPECT_TRUE(clear_path(11, 6, 19, 9, nullptr));
    EXPECT_FALSE(clear_path(15, 7, 30, 7, nullptr));  // through the east wall
}

// The blocking table and its runs, and the view they give.
struct vision_snapshot {
    char clear[map_rows][map_cols];
    uint8_t left[map_rows][map_cols], right[map_rows][map_cols];
    char view[map_rows][map_cols];
};

vision_snapshot snapshot()
{
    vision_snapshot s{};
    std::memcpy(s.clear, vision_state.clear, sizeof s.clear);
    std::memcpy(s.left, vision_state.left_ptrs, sizeof s.left);
    std::memcpy(s.right, vision_state.right_ptrs, sizeof s.right);
    for (int y = 0; y < map_rows; y++)
        std::memcpy(s.view[y], viz_array[y], map_cols);
    return s;
}

void expect_same_tables(const vision_snapshot &a, const vision_snapshot &b)
{
    EXPECT_EQ(std::memcmp(a.clear, b.clear, sizeof a.clear), 0);
    EXPECT_EQ(std::memcmp(a.left, b.left, sizeof a.left), 0);
    EXPECT_EQ(std::memcmp(a.right, b.right, sizeof a.right), 0);
}

void expect_same(const vision_snapshot &a, const vision_snapshot &b)
{
    expect_same_tables(a, b);
    EXPECT_EQ(std::memcmp(a.view, b.view, sizeof a.view), 0);
}

TEST_F(Vision, BlockAndUnblockLeaveTheSameStateAsARebuild)
{
    room(10, 5, 20, 10, true);
    room(40, 5, 50, 12, true);
    for (int x = 21; x <= 39; x++)
        put(x, 8, CORR);
    put(21, 8, DOOR);
    put(39, 8, DOOR);
    hero_at(15, 8);
    // Doors close and open, a wall is dug out, rock fills the corridor's end, including the
    // map's edge columns.
    const struct {
        int x, y;
        schar typ;
        uint32_t door;
    } changes[] = {
        {21, 8, DOOR, 0x04}, {39, 8, DOOR, 0x04}, {21, 8, DOOR, 0x02},
        {10, 4, ROOM, 0},    {0, 8, STONE, 0},    {0, 8, CORR, 0},
        {78, 3, CORR, 0},    {14, 8, STONE, 0},   {14, 8, ROOM, 0},
    };
    for (const auto &c : changes) {
        rm &loc = lev_->locations[c.x][c.y];
        loc.typ = c.typ;
        loc.flags = c.door;
        if (does_block(lev_, c.x, c.y))
            block_point(c.x, c.y);
        else
            unblock_point(c.x, c.y);
        vision_recalc(0);
        const vision_snapshot incremental = snapshot();
        vision_reset();
        vision_recalc(0);
        SCOPED_TRACE(testing::Message() << "after the change at " << c.x << "," << c.y);
        expect_same(incremental, snapshot());
    }
}

// The table updates themselves leave the view to their callers.
TEST_F(Vision, FillAndDigPointLeaveTheTablesOfARebuild)
{
    room(10, 5, 20, 10, true);
    hero_at(15, 8);
    const struct {
        int x, y;
        schar typ;
    } changes[] = {{21, 8, ROOM}, {14, 8, STONE}, {0, 8, CORR}, {78, 3, CORR}, {78, 3, STONE}};
    for (const auto &c : changes) {
        SCOPED_TRACE(testing::Message() << "after the change at " << c.x << "," << c.y);
        put(c.x, c.y, c.typ);
        turnstate.vision_full_recalc = false;
        if (does_block(lev_, c.x, c.y))
            fill_point(c.y, c.x);
        else
            dig_point(c.y, c.x);
        EXPECT_FALSE(turnstate.vision_full_recalc);
        const vision_snapshot incremental = snapshot();
        vision_reset();
        expect_same_tables(incremental, snapshot());
    }
}

// The scan follows a row's clear run past the squares it stops at: opening rock the hero
// cannot see (a secret corridor found by mapping) brings squares past it into view.
TEST_F(Vision, OpeningRockOutOfSightShowsWhatARebuildShows)
{
    const char *const rows[] = {
        "###########",
        "#.#.....###",
        "#.....#...#",
        "##.#......#",
        "###.#.##..#",
        "#..#.##...#",
        "#...#...#.#",
        "##O.......#",
        "###########",
    };
    for (int dy = 0; dy < int(std::size(rows)); dy++)
        for (int dx = 0; rows[dy][dx]; dx++) {
            put(31 + dx, 5 + dy, rows[dy][dx] == '.' ? ROOM : STONE);
            lev_->locations[31 + dx][5 + dy].lit = 1;
        }
    hero_at(36, 9);
    ASSERT_FALSE(bits(33, 12));
    put(33, 12, ROOM);
    unblock_point(33, 12);
    if (turnstate.vision_full_recalc)  // as the turn loop does before the hero acts
        vision_recalc(0);
    const vision_snapshot incremental = snapshot();
    vision_reset();
    vision_recalc(0);
    expect_same(incremental, snapshot());
}

// A load and a replay's stop rebuild the tables: the creatures on the level must see then
// what they saw before.
void expect_rebuild_keeps_the_tables()
{
    vision_recalc(0);
    const vision_snapshot incremental = snapshot();
    vision_reset();
    vision_recalc(0);
    expect_same(incremental, snapshot());
}

TEST_F(Vision, OverlappingGasCloudsBlockSightUntilEachExpiresAsARebuildSeesThem)
{
    room(10, 5, 20, 10, true);
    hero_at(11, 6);
    region *older = create_gas_cloud(lev_, 15, 8, 3, 1);
    region *newer = create_gas_cloud(lev_, 16, 8, 2, 1);
    vision_recalc(0);
    EXPECT_FALSE(clear_path(11, 8, 19, 8, nullptr)) << "the clouds block sight";
    {
        SCOPED_TRACE("both clouds");
        expect_rebuild_keeps_the_tables();
    }
    older->ttl = 0;
    newer->ttl = 5;
    run_regions(lev_);
    ASSERT_EQ(lev_->n_regions, 1);
    EXPECT_FALSE(vision_state.clear[8][16]) << "the newer cloud still blocks sight";
    EXPECT_TRUE(vision_state.clear[8][13]) << "where only the older cloud was, sight clears";
    {
        SCOPED_TRACE("the older cloud gone");
        expect_rebuild_keeps_the_tables();
    }
    free_regions(lev_);
}

TEST_F(Vision, AGasCloudFadingOffAClosedDoorLeavesTheDoorBlockingSight)
{
    closed_door_in_sight();
    region *reg = create_gas_cloud(lev_, 20, 7, 2, 1);
    ASSERT_TRUE(inside_region(reg, 21, 7));
    reg->ttl = 0;
    run_regions(lev_);
    ASSERT_EQ(lev_->n_regions, 0);
    EXPECT_FALSE(vision_state.clear[7][21]);
    expect_rebuild_keeps_the_tables();
    free_regions(lev_);
}

// A monster crashing through a closed door under a gas cloud opens the door, not the cloud:
// the square goes on hiding what lies past it, as a redraw after the turn's reload finds.
TEST_F(Vision, ADoorBrokenOpenUnderAGasCloudStillBlocksSight)
{
    closed_door_in_sight();
    region *reg = create_gas_cloud(lev_, 21, 7, 2, 1);
    vision_recalc(0);
    lev_->locations[21][7].flags = D_BROKEN;
    unblock_point(21, 7);
    vision_recalc(0);
    EXPECT_FALSE(vision_state.clear[7][21]);
    EXPECT_EQ(square_unlike_redraw(), "");
    reg->ttl = 0;
    run_regions(lev_);
    ASSERT_EQ(lev_->n_regions, 0);
    EXPECT_TRUE(vision_state.clear[7][21]) << "the cloud gone, the broken door lets sight through";
    expect_rebuild_keeps_the_tables();
    free_regions(lev_);
}

// Every game turn ends in a reload, and a load rebuilds the tables: what the game's own
// calls leave must be what the rebuild finds, or play and its replay see different squares.
TEST_F(Vision, GasCloudAndDugOutDoorLeaveTheSameStateAsARebuild)
{
    room(10, 5, 30, 10, true);
    put(31, 8, DOOR);
    lev_->locations[31][8].flags = door_trapped;
    hero_at(12, 8);
    const struct {
        const char *change;
        void (*make)(struct level *lev);
    } changes[] = {
        {"a gas cloud", [](struct level *lev) { create_gas_cloud(lev, 20, 8, 2, 16); }},
        {"a hole on a trapped door", [](struct level *lev) { maketrap(lev, 31, 8, HOLE, rng_main); }},
        // Rock blocks sight with or without the boulder that lay on it for a moment.
        {"a boulder on the map's corner and off again",
         [](struct level *lev) {
             obj *boulder = mksobj(lev, BOULDER, false, false, rng_main);
             place_object(boulder, lev, 0, 0);
             obj_extract_self(boulder);
             dealloc_obj(boulder);
         }},
    };
    for (const auto &c : changes) {
        c.make(lev_);
        vision_recalc(0);
        const vision_snapshot incremental = snapshot();
        vision_reset();
        vision_recalc(0);
        SCOPED_TRACE(c.change);
        expect_same(incremental, snapshot());
    }
    EXPECT_FALSE(bits(21, 8) & COULD_SEE);  // behind the cloud, seen from the room's west end
    free_regions(lev_);
    deltrap(lev_, lev_->lev_traps);
}

// Moats block sight only while the hero is under water: going under and coming up must
// change the table as a rebuild after the turn's reload would find it.
TEST_F(Vision, GoingUnderAMoatAndComingUpLeaveTheSameStateAsARebuild)
{
    hero_on_a_moat();
    vision_recalc(0);
    ASSERT_TRUE(clear_path(12, 8, 20, 8, nullptr)) << "from above, moats let sight through";
    {
        SCOPED_TRACE("under water");
        EXPECT_FALSE(drown()) << "the hero breathes water";
        ASSERT_TRUE(u.uinwater);
        EXPECT_FALSE(clear_path(12, 8, 20, 8, nullptr));
        expect_rebuild_keeps_the_tables();
    }
    {
        SCOPED_TRACE("back on land");
        hero_at(14, 8);
        spoteffects(false);
        ASSERT_FALSE(u.uinwater);
        EXPECT_TRUE(clear_path(12, 8, 20, 8, nullptr));
        expect_rebuild_keeps_the_tables();
    }
}

// A boulder that fills a moat while the hero is under water leaves floor, which lets sight
// through at once, whether the moat is another or the hero's own.
TEST_F(Vision, ABoulderFillingAMoatFromBelowLeavesTheSameStateAsARebuild)
{
    hero_on_a_moat();
    EXPECT_FALSE(drown()) << "the hero breathes water";
    ASSERT_TRUE(u.uinwater);
    // Most boulders fill water; the few that sink are dropped again.
    const auto fill = [this](int x, int y) {
        for (int tries = 0; tries < 20 && lev_->locations[x][y].typ == MOAT; tries++)
            boulder_hits_pool(mksobj(lev_, BOULDER, false, false, rng_main), x, y, false);
        ASSERT_EQ(lev_->locations[x][y].typ, ROOM);
    };
    {
        SCOPED_TRACE("another moat filled");
        fill(17, 8);
        ASSERT_TRUE(u.uinwater);
        expect_rebuild_keeps_the_tables();
    }
    {
        SCOPED_TRACE("the hero's moat filled");
        fill(15, 8);
        ASSERT_FALSE(u.uinwater);
        expect_rebuild_keeps_the_tables();
    }
}

// From the corridor past the door's corner a floor square is out of sight, yet a boulder on
// it is seen, as a wall there would be, and hides the room's corner behind it: the screen
// must show that before a reload does.
TEST_F(Vision, ABoulderLandingOutOfSightComesIntoViewAsAReloadShowsIt)
{
    room(10, 5, 20, 10, true);
    for (int x = 21; x <= 30; x++)
        put(x, 8, CORR);
    put(21, 8, DOOR);
    hero_at(22, 8);
    ASSERT_FALSE(bits(20, 7) & COULD_SEE);
    doredraw();
    obj *boulder = mksobj(lev_, BOULDER, false, false, rng_main);
    place_object(boulder, lev_, 20, 7);
    newsym(20, 7);
    if (turnstate.vision_full_recalc)  // as the turn loop does before the hero acts
        vision_recalc(0);
    EXPECT_TRUE(bits(20, 7) & IN_SIGHT);
    EXPECT_EQ(square_unlike_redraw(), "");
    obj_extract_self(boulder);
    dealloc_obj(boulder);
}

// A hero who sees in the dark sees dry squares only: a pool a boulder fills out of its sight
// comes into view at once, as a reload shows it.
TEST_F(Vision, APoolFilledByABoulderInTheDarkComesIntoViewAsAReloadShowsIt)
{
    room(10, 5, 20, 10, false);
    put(18, 7, POOL);
    hero_at(12, 7);
    u.umonnum = PM_PANTHER;
    youmonst.data = &mons[PM_PANTHER];
    vision_recalc(0);
    ASSERT_FALSE(cansee(18, 7)) << "dark water";
    doredraw();
    for (int tries = 0; tries < 20 && lev_->locations[18][7].typ == POOL; tries++)
        boulder_hits_pool(mksobj(lev_, BOULDER, false, false, rng_main), 18, 7, false);
    ASSERT_EQ(lev_->locations[18][7].typ, ROOM);
    if (turnstate.vision_full_recalc)  // as the turn loop does before the hero acts
        vision_recalc(0);
    EXPECT_TRUE(cansee(18, 7));
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(Vision, AreaWalkVisitsTheSquaresWithinTheCircleThatCouldBeSeen)
{
    room(10, 5, 20, 10, true);
    hero_at(15, 7);
    std::vector<std::pair<int, int>> seen;
    do_clear_area(15, 7, 2, [](int x, int y, void *arg) {
        static_cast<std::vector<std::pair<int, int>> *>(arg)->push_back({x, y});
    }, &seen);
    EXPECT_EQ(seen.size(), 21u);  // radius 2: rows of half-width 1, 2, 2, 2, 1
    EXPECT_EQ(seen.front(), std::make_pair(14, 5));
}

}  // namespace
