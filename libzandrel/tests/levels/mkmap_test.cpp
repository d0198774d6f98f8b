// Cellular cave maps on fresh levels: the border, joining into rooms, walls and flags.

#include <gtest/gtest.h>

#include "level.h"
#include "mklev_fixture.h"
#include "mkmap.h"

namespace {

class Mkmap : public mklev_fixture {
protected:
    // The level is freed before the base fixture is torn down, using the number that fresh_level()
    // stored.
    void TearDown() override
    {
        freelev(ledger_);
        mklev_fixture::TearDown();
    }

    struct level *fresh_level()
    {
        const d_level z = {0, 7};
        ledger_ = ledger_no(&z);
        // A level already held under this number is freed before its slot is overwritten, or its
        // pointer would be lost.
        freelev(ledger_);
        return levels[ledger_] = alloc_level(&z);
    }

private:
    int ledger_ = 0;
};

sp_lev::lev_init cave(bool joined, bool walled)
{
    return {.init_present = 1, .padding = 0, .fg = ROOM, .bg = STONE, .smoothed = 1,
            .joined = schar(joined), .lit = 0, .walled = schar(walled), .icedpools = 0};
}

TEST_F(Mkmap, AnUnjoinedMapKeepsTheBorderAsBackground)
{
    struct level *lev = fresh_level();
    const sp_lev::lev_init init = cave(false, false);
    mkmap(lev, &init);
    int floor = 0;
    for (int x = 0; x < map_cols; x++) {
        EXPECT_EQ(lev->locations[x][0].typ, STONE);
        EXPECT_EQ(lev->locations[x][map_rows - 1].typ, STONE);
        for (int y = 0; y < map_rows; y++)
            floor += lev->locations[x][y].typ == ROOM;
    }
    for (int y = 0; y < map_rows; y++)
        EXPECT_EQ(lev->locations[0][y].typ, STONE);
    // Guards against a blank map, which would pass the border checks above without proving
    // anything.
    EXPECT_GT(floor, 100);
    EXPECT_EQ(lev->nroom, 0);
}

TEST_F(Mkmap, AJoinedWalledMapIsCavernousWithIrregularRooms)
{
    struct level *lev = fresh_level();
    // Set beforehand so that the test can see mkmap() clear it.
    lev->flags.is_maze_lev = 1;
    const sp_lev::lev_init init = cave(true, true);
    mkmap(lev, &init);
    EXPECT_FALSE(lev->flags.is_maze_lev);
    EXPECT_TRUE(lev->flags.is_cavernous_lev);
    ASSERT_GT(lev->nroom, 0);
    for (int i = 0; i < lev->nroom; i++)
        EXPECT_TRUE(lev->rooms[i].irregular);
    // Walls: no floor square touches bare rock.
    for (int x = 1; x < map_cols - 1; x++)
        for (int y = 1; y < map_rows - 1; y++) {
            if (lev->locations[x][y].typ != ROOM)
                continue;
            for (int dx = -1; dx <= 1; dx++)
                for (int dy = -1; dy <= 1; dy++)
                    ASSERT_NE(lev->locations[x + dx][y + dy].typ, STONE) << x << "," << y;
        }
}

TEST_F(Mkmap, RemoveRoomsRenumbersTheMovedRoom)
{
    struct level *lev = fresh_level();
    const sp_lev::lev_init init = cave(true, false);
    mkmap(lev, &init);
    // At least two rooms are needed, so that one is left to move when the first is removed.
    ASSERT_GE(lev->nroom, 2);
    const int before = lev->nroom;
    // A copy, not a reference: remove_rooms() changes the array this entry sits in.
    const mkroom first = lev->rooms[0];
    // The upper limits passed are one past the room's last column and row, so the rectangle takes
    // in the whole room. Other rooms may fall to it as well, which is why the count is only
    // checked to be lower.
    remove_rooms(lev, first.lx, first.ly, first.hx + 1, first.hy + 1);
    EXPECT_LT(lev->nroom, before);
    // The slot just after the last room must carry hx -1 as the end mark. If five rooms become
    // four, that is rooms[4].
    EXPECT_EQ(lev->rooms[lev->nroom].hx, -1);
}

}  // namespace
