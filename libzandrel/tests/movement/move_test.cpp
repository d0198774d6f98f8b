// The hero's steps on a small fixture level: walking, closed doors, boulders, refusals and
// the room lists of arrival.

#include <algorithm>
#include <iterator>

#include <gmock/gmock.h>

#include "encumbrance.h"
#include "mon.h"
#include "step_fixture.h"
#include "terrain_query.h"
#include "trap.h"
#include "u_init_kits.h"
#include "vision_internal.h"

using ::testing::Contains;

using Move = step_fixture;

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
    lev_->locations[21][7].flags = D_BROKEN;
    EXPECT_EQ(step(DIR_NE), 1);
    EXPECT_EQ(u.ux, 21);
}

TEST_F(Move, PushedBoulderRollsAheadOfTheHero)
{
    obj *boulder = boulder_at(13, 7);
    mksobj_at(ROCK, lev_, 15, 9, false, false, rng_main);
    ASSERT_NE(lev_->objlist, boulder);
    lev_->locations[13][7].mem_obj = BOULDER + 1;
    EXPECT_EQ(step(DIR_E), 1);
    EXPECT_EQ(u.ux, 13);
    EXPECT_EQ(boulder->ox, 14);
    EXPECT_EQ(lev_->objlist, boulder);  // a moved boulder heads the level's objects
    EXPECT_THAT(client.messages(), Contains("With great effort you move the boulder."));
}

// A pushed boulder still lies on its square when it meets the water: it leaves the level's
// objects as the hero follows.
TEST_F(Move, BoulderPushedIntoWaterLeavesItsSquare)
{
    obj *boulder = boulder_at(13, 7);
    lev_->locations[13][7].mem_obj = BOULDER + 1;
    put(14, 7, POOL);
    EXPECT_EQ(step(DIR_E), 1);
    EXPECT_EQ(u.ux, 13);
    EXPECT_THAT(client.messages(), Contains("You push the boulder into the water."));
    for (const obj *o = lev_->objlist; o; o = o->nobj)
        EXPECT_NE(o, boulder);
}

// The pit beyond a boulder is out of sight until the boulder rolls off its square: the fall is
// told as the hero sees it, not as a distant noise.
TEST_F(Move, BoulderPushedIntoAPitInPlainSightFillsIt)
{
    boulder_at(13, 7);
    trap *pit = maketrap(lev_, 14, 7, PIT, rng_main);
    ASSERT_NE(pit, nullptr);
    pit->tseen = 1;
    hero_at(12, 7);
    ASSERT_FALSE(cansee(14, 7)) << "the boulder hides the pit";
    EXPECT_EQ(step(DIR_E), 1);
    EXPECT_EQ(t_at(lev_, 14, 7), nullptr);
    EXPECT_THAT(client.messages(), Contains("The boulder fills a pit."));
}

// A boulder pushed out of a wall, as a wall-walking hero does, leaves the wall blocking
// sight as a reload finds it.
TEST_F(Move, ABoulderPushedOutOfAWallLeavesTheWallOpaque)
{
    boulder_at(12, 11);
    hero_at(12, 12);
    ASSERT_FALSE(vision_state.clear[11][12]);
    moverock(0, -1);
    ASSERT_TRUE(sobj_at(BOULDER, lev_, 12, 10));
    EXPECT_FALSE(vision_state.clear[11][12]) << "the wall the boulder left";
    EXPECT_FALSE(vision_state.clear[10][12]) << "the floor the boulder took";
}

// The hero in the shape of a gray ooze, with the given object carried.
class OozingMove : public step_fixture {
protected:
    void SetUp() override
    {
        step_fixture::SetUp();
        saved_form_ = youmonst.data;
        u.umonster = PM_HUMAN;
        u.umonnum = PM_GRAY_OOZE;
        youmonst.data = &mons[PM_GRAY_OOZE];
        u.mh = u.mhmax = 20;
        put(13, 7, DOOR);
        lev_->locations[13][7].flags = D_CLOSED;
    }
    void TearDown() override
    {
        carry(nullptr);
        u.umonnum = u.umonster;
        youmonst.data = saved_form_;
        step_fixture::TearDown();
    }
    void carry(obj *o)
    {
        while (obj *old = invent) {
            freeinv(old);
            dealloc_obj(old);
        }
        if (!o)
            return;
        obj_extract_self(o);
        addinv(o);
    }
    const permonst *saved_form_;
};

TEST_F(OozingMove, AnOozeFlowsUnderAClosedDoorWithSmallBelongings)
{
    carry(mksobj_at(RUBY, lev_, 1, 1, false, false, rng_main));
    EXPECT_EQ(step(DIR_E, domovecmd_nopickup), 1);
    EXPECT_EQ(u.ux, 13);
    EXPECT_THAT(client.messages(), Contains("You ooze under the door."));
}

TEST_F(OozingMove, ABulkyBelongingKeepsTheOozeOut)
{
    carry(mksobj_at(LONG_SWORD, lev_, 1, 1, false, false, rng_main));
    EXPECT_EQ(step(DIR_E, domovecmd_nopickup), 0);
    EXPECT_EQ(u.ux, 12);
    EXPECT_THAT(client.messages(),
                Contains("You try to ooze under the door, but can't squeeze your possessions "
                         "through."));
}

// A wish can give an iron chain, or in debug mode a venom: carried, neither stops the ooze nor
// counts as a fault.
TEST_F(OozingMove, AWishedChainOrVenomIsPassedOverQuietly)
{
    for (const int otyp : {IRON_CHAIN, BLINDING_VENOM}) {
        SCOPED_TRACE(otyp);
        hero_at(12, 7);
        lev_->locations[13][7].flags = D_CLOSED;
        carry(mksobj_at(otyp, lev_, 1, 1, false, false, rng_main));
        EXPECT_EQ(step(DIR_E, domovecmd_nopickup), 1);
        EXPECT_EQ(u.ux, 13);
        EXPECT_THAT(trouble_log(), ::testing::IsEmpty());
    }
}

// Flowing past a door is no doorway step: an ooze takes a closed door diagonally, and travel
// plans with that too.
TEST_F(OozingMove, AnOozeTakesAClosedDoorDiagonallyInTravelAsInAStep)
{
    hero_at(12, 8);
    test_move_cache cache;
    init_test_move_cache(&cache);
    for (const int mode : {TEST_MOVE_TRAVEL, TEST_MOVE_ACT}) {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(test_move(12, 8, 1, -1, 0, mode, &cache));
    }
}

TEST_F(Move, ARiderWithoutTheSkillCannotGetPastABoulder)
{
    monst *pony = newmonst(MX_NONE, 0);
    pony->data = &mons[PM_PONY];
    pony->dlevel = lev_;
    pony->mcansee = pony->mcanmove = 1;
    boulder_at(13, 7);
    // A giant's form gets past any boulder, so only the riding rule can refuse.
    const int form = u.umonnum;
    const permonst *data = youmonst.data;
    u.umonster = PM_HUMAN;
    u.umonnum = PM_HILL_GIANT;
    youmonst.data = &mons[PM_HILL_GIANT];
    u.usteed = pony;
    test_move_cache cache;
    init_test_move_cache(&cache);
    u.weapon_skills[P_RIDING].skill = P_UNSKILLED;
    EXPECT_FALSE(test_move(12, 7, 1, 0, 0, TEST_MOVE_ACT, &cache));
    EXPECT_THAT(client.messages(),
                Contains("You aren't skilled enough to move past boulders from the pony."));
    u.weapon_skills[P_RIDING].skill = P_BASIC;
    EXPECT_TRUE(test_move(12, 7, 1, 0, 0, TEST_MOVE_ACT, &cache));
    EXPECT_THAT(client.messages(), Contains("You push the boulder aside."));
    u.usteed = nullptr;
    u.umonnum = form;
    youmonst.data = data;
    dealloc_monst(pony);
}

TEST_F(Move, BoulderAgainstAWallStaysAndBlocksALoadedHero)
{
    boulder_at(20, 7);
    lev_->locations[20][7].mem_obj = BOULDER + 1;
    hero_at(19, 7);
    // Carrying something heavy enough that the hero cannot squeeze past.
    mksobj_at(HEAVY_IRON_BALL, lev_, 1, 1, false, false, rng_main);
    obj *ball = lev_->objects[1][1];
    obj_extract_self(ball);
    ball->owt = weight_cap() - 500;  // within capacity, but not 850 below it
    ball->nobj = nullptr;
    invent = ball;
    EXPECT_EQ(step(DIR_E), 0);
    EXPECT_EQ(u.ux, 19);
    EXPECT_THAT(client.messages(), Contains("You try to move the boulder, but in vain."));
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

// A step under water moves the submerged view with the hero, before the turn ends, as a
// load would draw it.
TEST_F(Move, UnderWaterTheViewFollowsEachStep)
{
    for (int x = 10; x <= 20; x++)
        for (int y = 5; y <= 10; y++)
            put(x, y, POOL);
    youmonst.data = &mons[PM_PIRANHA];
    u.uinwater = 1;
    hero_at(12, 7);
    under_water(1);
    EXPECT_EQ(step(DIR_E), 1);
    ASSERT_EQ(u.ux, 13);
    ASSERT_TRUE(u.uinwater);
    EXPECT_EQ(square_unlike_redraw(), "");
    u.uinwater = 0;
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
    for (int i = 0; i < 5; i++)
        lev_->locations[around[i][0]][around[i][1]].roomno = uint32_t(3 + i);
    const char *rooms = in_rooms(lev_, 40, 10, 0);
    EXPECT_EQ(std::strlen(rooms), 4u);
    // Found west to east, north to south: 3, 6, 4, 5; the fifth, 7, no longer fits.
    EXPECT_STREQ(rooms, "\x05\x04\x06\x03");
}

class Chewing : public Move {
protected:
    void SetUp() override
    {
        Move::SetUp();
        u.umonnum = PM_ROCK_MOLE;
        youmonst.data = &mons[PM_ROCK_MOLE];
        u.udaminc = 0;
        u.uoccupation_progress[tos_dig] = 0;
    }

    // Chews at (x, y) until the way is free; the number of turns it took, 0 if it never was.
    static int turns_to_chew(int x, int y)
    {
        for (int turn = 1; turn <= 10; turn++)
            if (!still_chewing(xchar(x), xchar(y)))
                return turn;
        return 0;
    }
};

TEST_F(Chewing, EachBiteIsATurnAndTheHeroPassesOnceTheWallIsEaten)
{
    ASSERT_TRUE(mons[PM_ROCK_MOLE].mflags1 & FlTunnel);
    hero_at(10, 7);  // the west wall of the room is at x 9
    const int32_t food_before = u.uconduct[conduct_food];
    EXPECT_EQ(step(DIR_W), 1);
    EXPECT_THAT(client.messages(), Contains("You start chewing a hole in the rock."));
    for (int bite = 0; bite < 2; bite++) {
        client.forget_calls();
        EXPECT_EQ(step(DIR_W), 1);
        EXPECT_EQ(u.ux, 10);
        EXPECT_THAT(client.messages(), Contains("You continue chewing on the rock."));
    }
    EXPECT_EQ(step(DIR_W), 1);
    EXPECT_EQ(u.ux, 9);
    EXPECT_THAT(client.messages(), Contains("You chew a hole in the wall."));
    EXPECT_EQ(lev_->locations[9][7].typ, DOOR);
    EXPECT_EQ(lev_->locations[9][7].flags, D_NODOOR);
    EXPECT_GT(u.uconduct[conduct_food], food_before);
}

TEST_F(Chewing, WhatEachKindOfObstacleBecomes)
{
    struct chew_case {
        const char *what;
        schar typ;
        unsigned flags;
        bool cavernous, maze, forest;
        const char *start, *done;
        int turns;
        schar becomes;
        unsigned becomes_flags;
    };
    // clang-format off
    const chew_case cases[] = {
        // what              typ    flags     cave   maze   forest start message                           done message                            turns becomes flags
        {"wall",             VWALL, 0,        false, false, false, "You start chewing a hole in the rock.", "You chew a hole in the wall.",         4,    DOOR,   D_NODOOR},
        {"cavern stone",     STONE, 0,        true,  false, false, "You start chewing a hole in the rock.", "You chew a hole in the wall.",         4,    CORR,   0},
        {"maze wall",        HWALL, 0,        false, true,  false, "You start chewing a hole in the rock.", "You chew a hole in the wall.",         4,    ROOM,   0},
        {"tree",             TREE,  0,        false, false, false, "You start chewing on a tree.",          "You chew through the tree.",           3,    ROOM,   0},
        {"forest stone",     STONE, 0,        false, false, true,  "You start chewing on a tree.",          "You chew through the tree.",           3,    ROOM,   0},
        {"secret door",      SDOOR, 0,        false, false, false, "You start chewing a hole in the rock.", "You chew through the secret door.",    4,    DOOR,   D_BROKEN},
        {"secret corridor",  SCORR, 0,        false, false, false, "You start chewing a hole in the rock.", "You chew a passage through the rock.", 4,    CORR,   0},
        {"locked door",      DOOR,  D_LOCKED, false, false, false, "You start chewing a hole in the door.", "You chew through the door.",           3,    DOOR,   D_BROKEN},
    };
    // clang-format on
    static_assert(std::size(cases) == 8);
    for (const chew_case &c : cases) {
        SCOPED_TRACE(c.what);
        client.forget_calls();
        lev_->flags.is_cavernous_lev = c.cavernous;
        lev_->flags.is_maze_lev = c.maze;
        lev_->flags.arboreal = c.forest;
        put(13, 7, c.typ);
        lev_->locations[13][7].flags = c.flags;
        EXPECT_EQ(turns_to_chew(13, 7), c.turns);
        EXPECT_THAT(client.messages(), Contains(c.start));
        EXPECT_THAT(client.messages(), Contains(c.done));
        EXPECT_EQ(lev_->locations[13][7].typ, c.becomes);
        EXPECT_EQ(lev_->locations[13][7].flags, c.becomes_flags);
        EXPECT_EQ(u.uoccupation_progress[tos_dig], 0);
    }
}

TEST_F(Chewing, ABonusToDamageBitesFaster)
{
    u.udaminc = 40;
    EXPECT_EQ(turns_to_chew(9, 7), 2);
}

TEST_F(Chewing, UndiggableStoneHurtsTheTeethAndNeverGivesWay)
{
    lev_->locations[9][7].flags = wall_nondiggable;
    EXPECT_EQ(turns_to_chew(9, 7), 0);
    EXPECT_THAT(client.messages(), Contains("You hurt your teeth on the hard stone."));
    EXPECT_EQ(lev_->locations[9][7].typ, VWALL);
}

TEST_F(Chewing, BouldersAreEatenOneAtATime)
{
    boulder_at(13, 7);
    boulder_at(13, 7);
    EXPECT_EQ(turns_to_chew(13, 7), 6);
    EXPECT_EQ(sobj_at(BOULDER, lev_, 13, 7), nullptr);
    const auto messages = client.messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "You start chewing on a boulder."), 2);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "You eat the boulder."), 2);
}
