// The hero's steps on a small fixture level: walking, closed doors, boulders, refusals and
// the room lists of arrival.

#include <gmock/gmock.h>

#include "map_fixture.h"
#include "mkobj.h"
#include "move.h"
#include "objchain.h"
#include "encumbrance.h"
#include "role.h"
#include "terrain_query.h"
#include "turnloop.h"

using ::testing::Contains;

// Sends one-square commands to the game and checks the hero's square, the time used and the
// messages. The tests share a room with floor on columns 10 to 20 and rows 5 to 10, and change
// just the squares or the load they need. step clears the movement left in turnstate, builds the
// direction argument and returns the command's result, 1 when the action used time and 0 when it
// did not. The last test takes no step and asks in_rooms directly.
class Move : public map_fixture {
protected:
    void SetUp() override
    {
        map_fixture::SetUp();
        room(10, 5, 20, 10, true);
        u.uhp = u.uhpmax = 20;
        u.acurr.a[A_DEX] = 14;
        u.acurr.a[A_STR] = u.acurr.a[A_CON] = 16;
        // urace is shared by the whole program, so it is copied before the lines below change it,
        // and TearDown puts it back.
        saved_race_ = urace;
        urace.malenum = PM_HUMAN;
        urace.femalenum = NON_PM;
        flags.interaction_mode = uim_standard;
        hero_at(12, 7);
        turnstate.continue_message = true;
    }

    void TearDown() override
    {
        urace = saved_race_;
        // A boulder may have been pushed away from where it was made, so the whole map is
        // searched.
        for (int x = 0; x < map_cols; x++)
            for (int y = 0; y < map_rows; y++)
                while (obj *o = lev_->objects[x][y]) {
                    // Extracting shortens the square's list, which is what ends the loop, and it
                    // must come before the object is freed.
                    obj_extract_self(o);
                    dealloc_obj(o);
                }
        map_fixture::TearDown();
    }

    int step(zd_direction dir, int (*cmd)(const zd_cmd_arg *) = domovecmd)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_DIR;
        arg.dir = dir;
        // Tests take several steps in a row, and the direction of the last one must not leak into
        // the next.
        turnstate.move.dx = turnstate.move.dy = 0;
        turnstate.intended_dx = turnstate.intended_dy = 0;
        return cmd(&arg);
    }

    obj *boulder_at(int x, int y)
    {
        return mksobj_at(BOULDER, lev_, x, y, false, false, rng_main);
    }

    Race saved_race_;
};

TEST_F(Move, WalkingOnFloorMovesTheHeroAndUsesTime)
{
    EXPECT_EQ(step(DIR_E), 1);
    EXPECT_EQ(u.ux, 13);
    EXPECT_EQ(u.uy, 7);
    EXPECT_EQ(step(DIR_SE), 1);
    EXPECT_EQ(u.ux, 14);
    EXPECT_EQ(u.uy, 8);
}

TEST_F(Move, WalkingIntoRockTakesNoTimeAndSaysNothing)
{
    // (10, 5) is the corner of the floor, so northwest leads to (9, 4), outside the room.
    hero_at(10, 5);
    EXPECT_EQ(step(DIR_NW), 0);
    EXPECT_EQ(u.ux, 10);
    EXPECT_TRUE(client.messages().empty());
}

TEST_F(Move, ClosedDoorRefusesTheStepWithItsMessage)
{
    put(21, 7, DOOR);
    lev_->locations[21][7].flags = D_CLOSED;
    hero_at(20, 7);
    EXPECT_EQ(step(DIR_E, domovecmd_nopickup), 0);
    EXPECT_EQ(u.ux, 20);
    EXPECT_THAT(client.messages(), Contains("That door is closed."));
}

TEST_F(Move, DiagonalStepIntoDoorwayWithADoorFails)
{
    put(21, 7, DOOR);
    lev_->locations[21][7].flags = D_ISOPEN;
    hero_at(20, 8);
    EXPECT_EQ(step(DIR_NE), 0);
    EXPECT_EQ(u.ux, 20);
    // The refused step left the hero at (20, 8), so the same diagonal can be tried again with just
    // the door's state changed.
    lev_->locations[21][7].flags = D_BROKEN;
    EXPECT_EQ(step(DIR_NE), 1);
    EXPECT_EQ(u.ux, 21);
}

TEST_F(Move, PushedBoulderRollsAheadOfTheHero)
{
    obj *boulder = boulder_at(13, 7);
    // mem_obj holds the object type plus one. Setting it makes the boulder one the hero already
    // knows of.
    lev_->locations[13][7].mem_obj = BOULDER + 1;
    EXPECT_EQ(step(DIR_E), 1);
    EXPECT_EQ(u.ux, 13);
    EXPECT_EQ(boulder->ox, 14);
    EXPECT_THAT(client.messages(), Contains("With great effort you move the boulder."));
}

TEST_F(Move, BoulderAgainstAWallStaysAndBlocksALoadedHero)
{
    // Column 20 is the last of the floor, so a push east would send the boulder into the wall at
    // column 21.
    boulder_at(20, 7);
    lev_->locations[20][7].mem_obj = BOULDER + 1;
    hero_at(19, 7);
    // Carrying something heavy enough that the hero cannot squeeze past.
    mksobj_at(HEAVY_IRON_BALL, lev_, 1, 1, false, false, rng_main);
    obj *ball = lev_->objects[1][1];
    obj_extract_self(ball);
    ball->owt = weight_cap() - 500;  // within capacity, but not 850 below it
    // The ball becomes the whole inventory list, so it must not point to a next object.
    ball->nobj = nullptr;
    invent = ball;
    EXPECT_EQ(step(DIR_E), 0);
    EXPECT_EQ(u.ux, 19);
    EXPECT_THAT(client.messages(), Contains("You try to move the boulder, but in vain."));
    // The ball is no longer on a square, so TearDown's search would not find it. It is unhooked
    // from invent first, so that no pointer to freed memory stays behind.
    invent = nullptr;
    dealloc_obj(ball);
}

TEST_F(Move, RememberedPoolRefusesMoveButNotMoveonly)
{
    put(13, 7, POOL);
    lev_->locations[13][7].mem_bg = 15;  // S_pool
    EXPECT_EQ(step(DIR_E), 0);
    EXPECT_THAT(client.messages(), Contains("You never learned to swim!"));
    EXPECT_THAT(client.messages(),
                Contains("(Use the 'moveonly' command to move there anyway.)"));
}

TEST_F(Move, FightingThinAirTakesATurn)
{
    EXPECT_EQ(step(DIR_E, dofight), 1);
    EXPECT_EQ(u.ux, 12);
    EXPECT_THAT(client.messages(), Contains("You attack thin air."));
}

TEST_F(Move, FightingAWallBarehandedHurts)
{
    hero_at(10, 7);
    step(DIR_W, dofight);
    // Two of the 20 hit points from SetUp are lost.
    EXPECT_EQ(u.uhp, 18);
    EXPECT_THAT(client.messages(), Contains("Ouch!  That hurts!"));
}

TEST_F(Move, InRoomsListsAtMostFourRooms)
{
    // A square shared by rooms on all sides: five different rooms around it.
    lev_->nroom = 6;
    for (int i = 0; i < 6; i++)
        lev_->rooms[i].rtype = 0;
    lev_->locations[40][10].roomno = 2;
    const int around[][2] = {{39, 9}, {40, 9}, {41, 9}, {39, 10}, {41, 10}};
    // The neighbours get the numbers 3 to 7 in the order of the table, which differs from the
    // order in which in_rooms finds them. The result lists the rooms last found first.
    for (int i = 0; i < 5; i++)
        lev_->locations[around[i][0]][around[i][1]].roomno = uint32_t(3 + i);
    const char *rooms = in_rooms(lev_, 40, 10, 0);
    EXPECT_EQ(std::strlen(rooms), 4u);
    // Found west to east, north to south: 3, 6, 4, 5; the fifth, 7, no longer fits.
    EXPECT_STREQ(rooms, "\x05\x04\x06\x03");
}
