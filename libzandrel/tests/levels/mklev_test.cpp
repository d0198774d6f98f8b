// Room-and-corridor levels: fixed-seed maps against checked-in files, invariants over many
// seeds, and the generator's bounded searches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_map_text.h"
#include "mklev.h"
#include "mklev_fill.h"
#include "mklev_fixture.h"
#include "mkroom.h"
#include "rect.h"

namespace {

class Mklev : public mklev_fixture {
protected:
    // begin_play() runs before every level, so a test can call this repeatedly. The result stays
    // registered in levels[], and a test that makes the same level again frees the old one first
    // with freelev().
    struct level *make(int dlevel)
    {
        begin_play();
        const d_level z = {0, xchar(dlevel)};
        return mklev(&z);
    }
};

// Squares a walker can cross when it knows every secret door and corridor and can swim
// (swamps are pools between the floor).
bool passable(int typ)
{
    // The last comparison leans on the numbering of the terrain types: STAIRS and whatever is
    // numbered after it counts as passable, so a new type placed there changes what the
    // reachability tests accept.
    return typ == ROOM || typ == CORR || typ == DOOR || typ == SDOOR || typ == SCORR ||
           typ == POOL || typ >= STAIRS;
}

// Flood fill with an explicit stack. A square is marked when it is pushed, not when it is popped,
// so it enters the stack at most once and the loop ends. The start is marked without a terrain
// check, so the caller must pass a position on the map.
std::vector<std::vector<bool>> reachable_from(const struct level *lev, int sx, int sy)
{
    std::vector<std::vector<bool>> seen(map_cols, std::vector<bool>(map_rows));
    std::vector<coord> todo = {{xchar(sx), xchar(sy)}};
    seen[sx][sy] = true;
    while (!todo.empty()) {
        const coord c = todo.back();
        todo.pop_back();
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++) {
                const int x = c.x + dx, y = c.y + dy;
                // The bounds test has to come first, since the two lookups after it would
                // otherwise index outside the map. The centre step, dx and dy both 0, drops out
                // here because the current square is already seen.
                if (!isok_position(x, y) || seen[x][y] || !passable(lev->locations[x][y].typ))
                    continue;
                // Doors are entered and left orthogonally only.
                const bool door_here = lev->locations[c.x][c.y].typ == DOOR ||
                                       lev->locations[x][y].typ == DOOR;
                // A refused diagonal leaves the square unmarked, so an orthogonal step can still
                // reach it later. A door at (5,5) is refused from (4,4) but taken from (4,5).
                if (door_here && dx && dy)
                    continue;
                seen[x][y] = true;
                todo.push_back({xchar(x), xchar(y)});
            }
    }
    return seen;
}

struct golden_case {
    int seed;
    int dlevel;
};

constexpr golden_case golden_cases[] = {{1, 1}, {2, 4}, {3, 9}, {4, 17}};

TEST_F(Mklev, FixedSeedsMakeTheCheckedInMaps)
{
    for (const golden_case &c : golden_cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " level " << c.dlevel);
        // Seeding again for each case keeps its random numbers independent of the cases before it.
        // The case {2, 4} is compared with mklev_seed2_level4.txt.
        seed(c.seed);
        expect_golden("mklev_seed" + std::to_string(c.seed) + "_level" +
                          std::to_string(c.dlevel) + ".txt",
                      level_map_text(make(c.dlevel)));
    }
}

TEST_F(Mklev, TheSameSeedMakesTheSameLevel)
{
    seed(7);
    // Kept as text, because the level itself is freed before the second one is made under the same
    // number.
    const std::string first = level_map_text(make(8));
    freelev(ledger_no(&levels[8]->z));
    seed(7);
    EXPECT_EQ(level_map_text(make(8)), first);
}

TEST_F(Mklev, ManySeedsKeepTheLevelInvariants)
{
    for (int s = 0; s < 60; s++) {
        // One seed serves all six levels in turn, so level 11 depends on the draws made for levels
        // 1 and 3. To repeat a failure, make the earlier levels too, and add 100: a trace of "seed
        // 5" means seed(105).
        seed(100 + s);
        for (int dlevel : {1, 3, 11, 16, 23, main_levels}) {
            SCOPED_TRACE(testing::Message() << "seed " << s << " level " << dlevel);
            struct level *lev = make(dlevel);
            ASSERT_GT(lev->nroom, 0);
            EXPECT_EQ(stairway_exists(lev->upstair), dlevel != 1);
            EXPECT_EQ(stairway_exists(lev->dnstair), dlevel != main_levels);
            EXPECT_EQ(stairway_exists(lev->sstairs), dlevel == 11);
            // Level 1 has no up stairs, so its walk starts from the down stairs.
            const stairway &from = stairway_exists(lev->upstair) ? lev->upstair : lev->dnstair;
            const auto seen = reachable_from(lev, from.sx, from.sy);
            for (int i = 0; i < lev->nroom; i++) {
                const mkroom &r = lev->rooms[i];
                EXPECT_TRUE(r.lx >= 1 && r.hx <= map_cols - 2 && r.ly >= 1 && r.hy <= map_rows - 2);
                if (r.rtype == RTYPE_VAULT)
                    continue;
                // One reached square within the bounds is enough, because a shaped room need not
                // fill its rectangle.
                bool any = false;
                for (int x = r.lx; x <= r.hx && !any; x++)
                    for (int y = r.ly; y <= r.hy && !any; y++)
                        any = seen[x][y];
                EXPECT_TRUE(any) << "room " << i << " is cut off";
            }
            for (int y = 0; y < map_rows; y++) {
                EXPECT_EQ(lev->locations[0][y].typ, STONE);
                EXPECT_EQ(lev->locations[map_cols - 1][y].typ, STONE);
            }
            for (const obj *o = lev->objlist; o; o = o->nobj)
                EXPECT_TRUE(isok_position(o->ox, o->oy) && o->ox > 0);
            for (const trap *t = lev->lev_traps; t; t = t->ntrap)
                EXPECT_TRUE(isok_position(t->tx, t->ty) && passable(lev->locations[t->tx][t->ty].typ));
            freelev(ledger_no(&lev->z));
        }
    }
}

TEST_F(Mklev, FloorNeverTouchesBareRock)
{
    // Shaped rooms keep a closed outline: no floor square has rock beside it.
    for (int s = 0; s < 40; s++) {
        seed(300 + s);
        struct level *lev = make(12);
        // The outermost rows and columns are skipped so that the neighbours looked at below stay
        // inside the map array.
        for (int x = 1; x < map_cols - 1; x++)
            for (int y = 1; y < map_rows - 1; y++) {
                if (lev->locations[x][y].typ != ROOM)
                    continue;
                for (int dx = -1; dx <= 1; dx++)
                    for (int dy = -1; dy <= 1; dy++)
                        EXPECT_NE(lev->locations[x + dx][y + dy].typ, STONE)
                            << "seed " << s << " at " << x << "," << y;
            }
        freelev(ledger_no(&lev->z));
    }
}

TEST_F(Mklev, ATreeWithoutAWizardLevelIsNotRebuilt)
{
    // A dlevel of 0 means the tree has no such level. Making two levels must then leave three
    // dungeons in the table, the third under its expected name.
    ASSERT_EQ(gamestate.topology.d_wiz1_level.dlevel, 0);
    make(2);
    make(3);
    EXPECT_EQ(n_dgns, 3);
    EXPECT_STREQ(gamestate.dungeons[2].dname, "Vive Vivudi");
}

TEST_F(Mklev, RogueLevelIsAGridOfConnectedRoomsWithoutDoors)
{
    gamestate.topology.d_rogue_level = {0, 15};
    for (int s = 0; s < 20; s++) {
        seed(500 + s);
        struct level *lev = make(15);
        SCOPED_TRACE(s);
        EXPECT_GE(lev->nroom, 1);
        EXPECT_LE(lev->nroom, 9);
        // A door is a doorway or, one time in eight, a secret door.
        for (int i = 0; i < lev->doorindex; i++) {
            const rm &door = lev->locations[lev->doors[i].x][lev->doors[i].y];
            if (door.typ == DOOR)
                EXPECT_EQ(door.flags, 0u);
            else
                EXPECT_EQ(door.typ, SDOOR);
        }
        const auto seen = reachable_from(lev, lev->upstair.sx, lev->upstair.sy);
        // Stricter than the check in ManySeedsKeepTheLevelInvariants: the corner at lx, ly must
        // itself be reached, not just some square of the room.
        for (int i = 0; i < lev->nroom; i++)
            EXPECT_TRUE(seen[lev->rooms[i].lx][lev->rooms[i].ly]) << "room " << i;
        freelev(ledger_no(&lev->z));
    }
}

// A level of one room whose floor is all fountains, beside a corridor square.
struct level *full_room_level(const d_level &z)
{
    struct level *lev = levels[ledger_no(&z)] = alloc_level(&z);
    add_room(lev, 10, 5, 14, 8, false, RTYPE_ORDINARY, false, false);
    for (int x = 10; x <= 14; x++)
        for (int y = 5; y <= 8; y++)
            lev->locations[x][y].typ = FOUNTAIN;
    // The only corridor square on the level, so the fallback has one possible answer, (20,10).
    lev->locations[20][10].typ = CORR;
    return lev;
}

TEST_F(Mklev, ABranchInARoomWithNoFreeSquareFallsBackToAnyFloor)
{
    const d_level z = {0, 11};
    struct level *lev = full_room_level(z);
    // place_branch() is called here without mklev(), so the generator state is set by hand.
    mklev_gen() = {-1, 0, false};
    // The last two arguments lie just past the map, so they name no square and place_branch() has
    // to find one itself.
    place_branch(lev, Is_branchlev(&z), map_cols, map_rows);
    EXPECT_EQ(lev->sstairs.sx, 20);
    EXPECT_EQ(lev->sstairs.sy, 10);
    EXPECT_EQ(lev->locations[20][10].typ, STAIRS);
    EXPECT_NE(trouble_log().find("Can't place branch!"), std::string::npos);
}

TEST_F(Mklev, TheAidItemOfALevelWithOneRoomNeedsNoEmptyDraw)
{
    const d_level z = {0, 3};
    int placed = 0;
    for (int s = 0; s < 12; s++) {
        seed(700 + s);
        struct level *lev = levels[ledger_no(&z)] = alloc_level(&z);
        add_room(lev, 10, 5, 14, 8, false, RTYPE_ORDINARY, false, false);
        place_aid_item(lev, false);
        // A run may place nothing, so successes are counted and the test asks for at least one in
        // twelve seeds.
        placed += lev->objlist != nullptr;
        if (lev->objlist) {
            EXPECT_TRUE(inside_room(&lev->rooms[0], lev->objlist->ox, lev->objlist->oy));
        }
        freelev(ledger_no(&z));
    }
    EXPECT_GT(placed, 0);
    EXPECT_EQ(trouble_log(), "");
}

}  // namespace
