// Special rooms and room placement: zoo stocking around the door, the room queries, the
// species choosers by difficulty, room fitting, doors and corridors.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "mklev.h"
#include "mklev_fixture.h"
#include "mkroom.h"
#include "rect.h"

namespace {

// Builds small levels by hand and checks what the room code leaves in them: terrain, door lists,
// objects and room slots. Each level comes from fresh(), which registers it in the global levels
// table under its ledger number and restarts the free rectangles from that level's own random
// stream, so it has to run before rooms are added. Tests then place rooms with add_room or
// create_room, set door terrain directly where a query reads it, and look at the level afterwards.
// Room coordinates name the floor only; the walls lie one square outside them.
class Mkroom : public mklev_fixture {
protected:
    struct level *fresh(int dlevel)
    {
        const d_level z = {0, xchar(dlevel)};
        struct level *lev = levels[ledger_no(&z)] = alloc_level(&z);
        init_rect(rng_for_level(&z));
        return lev;
    }
};

TEST_F(Mkroom, ZooWithAWestDoorLeavesTheWestColumnEmpty)
{
    struct level *lev = fresh(4);
    add_room(lev, 10, 5, 16, 9, false, RTYPE_ZOO, false, false);
    mkroom *zoo = &lev->rooms[0];
    lev->locations[9][7].typ = DOOR;
    add_door(lev, 9, 7, zoo);
    fill_zoo(lev, zoo, rng_for_level(&lev->z));
    int piles = 0;
    for (int x = zoo->lx; x <= zoo->hx; x++)
        for (int y = zoo->ly; y <= zoo->hy; y++) {
            if (x == zoo->lx)
                EXPECT_EQ(lev->objects[x][y], nullptr) << y;
            else
                piles += lev->objects[x][y] != nullptr;
        }
    // The floor is columns 10 to 16 and rows 5 to 9. Leaving out column 10, next to the door,
    // gives 6 columns of 5 rows, so 30 squares must each hold something.
    EXPECT_EQ(piles, 6 * 5);
}

TEST_F(Mkroom, SearchSpecialFindsShopsOfEveryKindButNotChestRooms)
{
    struct level *lev = fresh(5);
    add_room(lev, 5, 5, 8, 8, false, RTYPE_CHESTROOM, false, false);
    EXPECT_EQ(search_special(lev, any_shop), nullptr);
    EXPECT_EQ(search_special(lev, any_special_room), &lev->rooms[0]);
    // A kind well above the base shop type: any_shop has to match the whole range of shop types,
    // not just RTYPE_SHOP itself.
    add_room(lev, 20, 5, 24, 8, false, RTYPE_SHOP + 10, false, false);
    EXPECT_EQ(search_special(lev, any_shop), &lev->rooms[1]);
    EXPECT_EQ(search_special(lev, RTYPE_ZOO), nullptr);
}

TEST_F(Mkroom, NoRoomFitForAShopMakesNoShopAndNoError)
{
    struct level *lev = fresh(5);
    add_room(lev, 10, 5, 16, 9, true, RTYPE_ORDINARY, false, false);
    add_room(lev, 30, 5, 36, 9, true, RTYPE_ORDINARY, false, false);
    // Each room has two doors, so none can be a shop; the search ends at the list's end mark.
    for (mkroom &room : std::span(lev->rooms, 2))
        for (int y : {6, 8}) {
            lev->locations[room.lx - 1][y].typ = DOOR;
            add_door(lev, room.lx - 1, y, &room);
        }
    // Both rooms are lit and ordinary, so the pair of doors in each west wall is what rules them
    // out.
    mkshop(lev);
    EXPECT_EQ(lev->rooms[0].rtype, RTYPE_ORDINARY);
    EXPECT_EQ(lev->rooms[1].rtype, RTYPE_ORDINARY);
    EXPECT_EQ(trouble_log().find("not closed by -1"), std::string::npos);
}

TEST_F(Mkroom, AntHoleSpeciesFollowsTheDifficulty)
{
    struct ant_case { int dlevel; int species; };
    constexpr ant_case cases[] = {{3, PM_SOLDIER_ANT}, {4, PM_FIRE_ANT}, {5, PM_GIANT_ANT}};
    for (const ant_case &c : cases) {
        const d_level z = {0, xchar(c.dlevel)};
        EXPECT_EQ(antholemon(&z), &mons[c.species]) << c.dlevel;
    }
    // This comes after the loop, which still needs the fire ant at difficulty 4. With that species
    // gone the chooser gives null and does not fall back to another ant, so a caller must be ready
    // for null.
    mvitals[PM_FIRE_ANT].mvflags = MV_GENOCIDED;
    const d_level four = {0, 4};
    EXPECT_EQ(antholemon(&four), nullptr);
}

TEST_F(Mkroom, InsideRoomCountsTheWallsAndNextToDoorTheDiagonals)
{
    struct level *lev = fresh(2);
    add_room(lev, 10, 5, 12, 7, false, RTYPE_ORDINARY, false, false);
    const mkroom *r = &lev->rooms[0];
    // Floor 10 to 12 by 5 to 7 puts the walls at 9 to 13 by 4 to 8. The two accepted squares are
    // opposite wall corners; column 14 is one step beyond the east wall.
    EXPECT_TRUE(inside_room(r, 9, 4));
    EXPECT_TRUE(inside_room(r, 13, 8));
    EXPECT_FALSE(inside_room(r, 14, 6));
    lev->locations[13][6].typ = SDOOR;
    // (12,5) touches the secret door at (13,6) only diagonally, while (10,6) is three columns away
    // in the same row.
    EXPECT_TRUE(nexttodoor(lev, 12, 5));
    EXPECT_FALSE(nexttodoor(lev, 10, 6));
}

TEST_F(Mkroom, SomexyOnAnIrregularRoomOnlyOffersItsOwnFloor)
{
    struct level *lev = fresh(2);
    add_room(lev, 10, 5, 14, 9, false, RTYPE_ORDINARY, false, false);
    mkroom *r = &lev->rooms[0];
    // With this flag the bounding rectangle no longer decides: a square counts only if its roomno
    // matches the room.
    r->irregular = true;
    lev->locations[12][7].roomno = 3;  // the room's own number; every other square has none
    coord c;
    ASSERT_TRUE(somexy(lev, r, &c, rng_for_level(&lev->z)));
    EXPECT_EQ(c.x, 12);
    EXPECT_EQ(c.y, 7);
    // An edge square is not offered even with the right number. It was the last candidate, so
    // somexy must report failure instead of settling for another square.
    lev->locations[12][7].edge = 1;
    EXPECT_FALSE(somexy(lev, r, &c, rng_for_level(&lev->z)));
}

TEST_F(Mkroom, GridRoomAtTheCornerIsRaisedOffTheEdge)
{
    struct level *lev = fresh(2);
    int smeq[max_rooms + 1] = {};
    ASSERT_TRUE(create_room(lev, 1, 1, 5, 3, 1, 1, RTYPE_ORDINARY, 0, smeq, false));
    const mkroom &r = lev->rooms[0];
    // Five by three squares of floor starting at (2,2) end at (6,4). The walls then fit at columns
    // 1 and 7 and rows 1 and 5, which is why the floor cannot start at 1.
    EXPECT_EQ(r.lx, 2);
    EXPECT_EQ(r.ly, 2);
    EXPECT_EQ(r.hx, 6);
    EXPECT_EQ(r.hy, 4);
    EXPECT_EQ(lev->locations[1][1].typ, TLCORNER);
    EXPECT_EQ(lev->locations[7][5].typ, BRCORNER);
    EXPECT_EQ(lev->locations[4][3].typ, ROOM);
}

TEST_F(Mkroom, ARandomVaultIsOnlyRecorded)
{
    struct level *lev = fresh(2);
    ASSERT_TRUE(create_room(lev, -1, -1, 2, 2, -1, -1, RTYPE_VAULT, 1, nullptr, false));
    EXPECT_EQ(lev->nroom, 0);
    // The slot is read although nroom is 0: the vault's position is stored there without being
    // counted as a room, and no floor is dug for it.
    const mkroom &slot = lev->rooms[0];
    EXPECT_GE(slot.lx, 2);
    EXPECT_GE(slot.ly, 2);
    EXPECT_FALSE(has_terrain(lev, ROOM));
}

TEST_F(Mkroom, CheckRoomInRockOnlyClampsToTheInnerMap)
{
    struct level *lev = fresh(2);
    struct fit_case { xchar lx, dx, ly, dy; xchar want_lx, want_dx, want_ly, want_dy; };
    // The sizes are distances from the first to the last floor square. In the second row the right
    // end stays at 0 + 6 = 2 + 4 = 6, so raising the low side shrinks the size. In the third, 70 +
    // 10 = 80 is cut to 76 and 15 + 8 = 23 to 18.
    constexpr fit_case cases[] = {
        {10, 5, 5, 3, 10, 5, 5, 3},
        {0, 6, 1, 4, 2, 4, 2, 3},
        {70, 10, 15, 8, 70, 6, 15, 3},
    };
    for (const fit_case &c : cases) {
        SCOPED_TRACE(int(c.lx));
        // check_room writes its answer through these pointers, so it works on copies of the
        // constant row.
        xchar lx = c.lx, dx = c.dx, ly = c.ly, dy = c.dy;
        ASSERT_TRUE(check_room(lev, &lx, &dx, &ly, &dy, false));
        EXPECT_EQ(lx, c.want_lx);
        EXPECT_EQ(dx, c.want_dx);
        EXPECT_EQ(ly, c.want_ly);
        EXPECT_EQ(dy, c.want_dy);
    }
}

TEST_F(Mkroom, CorridorBetweenSquaresOfOneColumnReachesItsEnd)
{
    struct level *lev = fresh(2);
    ASSERT_TRUE(dig_corridor(lev, {30, 3}, {30, 12}, false, ROOM, STONE));
    for (int y = 3; y <= 12; y++)
        EXPECT_EQ(lev->locations[30][y].typ, ROOM) << y;
    // The square behind the start must stay rock, which shows that the digging did not first step
    // the wrong way. The second corridor checks the same going up the map.
    EXPECT_EQ(lev->locations[30][2].typ, STONE);
    ASSERT_TRUE(dig_corridor(lev, {40, 12}, {40, 3}, false, ROOM, STONE));
    EXPECT_EQ(lev->locations[40][13].typ, STONE);
    // Column 0 is refused as an end point.
    EXPECT_FALSE(dig_corridor(lev, {0, 3}, {40, 3}, false, CORR, STONE));
}

TEST_F(Mkroom, DoorsStayGroupedByRoom)
{
    struct level *lev = fresh(2);
    add_room(lev, 5, 5, 8, 8, false, RTYPE_ORDINARY, false, false);
    add_room(lev, 20, 5, 24, 8, false, RTYPE_ORDINARY, false, false);
    // The second room gets its door first, so both later doors must be inserted ahead of it and
    // its fdoor moves from 0 to 2.
    add_door(lev, 25, 6, &lev->rooms[1]);
    add_door(lev, 9, 6, &lev->rooms[0]);
    add_door(lev, 4, 6, &lev->rooms[0]);
    ASSERT_EQ(lev->doorindex, 3);
    EXPECT_EQ(lev->rooms[0].fdoor, 0);
    EXPECT_EQ(lev->rooms[0].doorct, 2);
    EXPECT_EQ(lev->rooms[1].fdoor, 2);
    EXPECT_EQ(lev->doors[2].x, 25);
    EXPECT_EQ(lev->doors[0].x, 9);  // a room's later door goes after its earlier ones
    EXPECT_EQ(lev->doors[1].x, 4);
    // (7,4) lies in the first room's top wall and has no door beside it yet.
    EXPECT_TRUE(okdoor(lev, 7, 4));
    lev->locations[8][4].typ = DOOR;
    EXPECT_FALSE(okdoor(lev, 7, 4));  // beside a door
    EXPECT_FALSE(okdoor(lev, 6, 6));  // floor
}

TEST_F(Mkroom, SearchDoorScansTheWallItIsAskedFor)
{
    struct level *lev = fresh(2);
    add_room(lev, 10, 5, 14, 8, false, RTYPE_ORDINARY, false, false);
    mkroom *r = &lev->rooms[0];
    lev->locations[11][4].typ = DOOR;   // north wall
    lev->locations[13][9].typ = SDOOR;  // south wall
    xchar x = 0, y = 0;
    ASSERT_TRUE(search_door(lev, r, &x, &y, 1, 0));
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 4);
    ASSERT_TRUE(search_door(lev, r, &x, &y, 2, 0));
    EXPECT_EQ(x, 13);
    EXPECT_EQ(y, 9);
    // The last argument counts matching doors from 0, and the south wall has just one, so asking
    // for number 1 fails.
    EXPECT_FALSE(search_door(lev, r, &x, &y, 2, 1));
}

}  // namespace
