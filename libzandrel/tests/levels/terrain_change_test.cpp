// Terrain changed in play: column 0 refused, a puddle dried out of a dark-seeing hero's sight
// coming into view at once, and doors opened every way under a gas cloud still blocking sight
// until the cloud is gone.

#include "terrain_change.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "door_fixture.h"
#include "dokick.h"
#include "hole.h"
#include "lock.h"
#include "move.h"
#include "region.h"
#include "vision.h"
#include "vision_internal.h"

namespace {

constexpr int door_x = 21, door_y = 7;

class TerrainChange : public door_fixture {
protected:
    // Every square of the row blocks sight in the table as a rebuild after a load finds it.
    void expect_row_as_rebuilt(int y)
    {
        for (int x = 0; x < map_cols; x++)
            EXPECT_EQ(!vision_state.clear[y][x], does_block(lev_, x, y)) << x << "," << y;
    }

    // The room made dark, the hero in a panther's form at its west end: it sees the dry floor
    // in the dark but not the water.
    void panther_in_the_dark()
    {
        room(10, 5, 20, 10, false);
        u.umonnum = PM_PANTHER;
        youmonst.data = &mons[PM_PANTHER];
        hero_at(12, 7);
    }

    // The view after a change, as the turn loop takes it before the hero acts again.
    static void as_the_turn_loop_sees()
    {
        if (turnstate.vision_full_recalc)
            vision_recalc(0);
    }
};

TEST_F(TerrainChange, ColumnZeroIsRefused)
{
    put(0, 7, STONE);
    EXPECT_FALSE(change_terrain(lev_, 0, 7, CORR));
    EXPECT_FALSE(change_terrain(lev_, 0, 7, DOOR, D_NODOOR));
    EXPECT_EQ(lev_->locations[0][7].typ, STONE);
    EXPECT_TRUE(change_terrain(lev_, 1, 7, CORR));
    EXPECT_EQ(lev_->locations[1][7].typ, CORR);
}

// A fire trap boils away the puddle under a fire-resistant monster, out of the sight of a hero
// who sees dry squares only in the dark: the dry square comes into view at once.
TEST_F(TerrainChange, APuddleBoiledAwayInTheDarkComesIntoViewAtOnce)
{
    panther_in_the_dark();
    put(18, 7, PUDDLE);
    maketrap(lev_, 18, 7, FIRE_TRAP, rng_main);
    monst *ant = spawn(PM_FIRE_ANT, 18, 7);
    ASSERT_TRUE(ant->mintrinsics & MR_FIRE);
    vision_recalc(0);
    ASSERT_FALSE(cansee(18, 7)) << "dark water";
    doredraw();
    for (int tries = 0; tries < 30 && lev_->locations[18][7].typ == PUDDLE; tries++) {
        ant->mtrapseen = 0;
        mintrap(ant);
    }
    ASSERT_EQ(lev_->locations[18][7].typ, ROOM);
    as_the_turn_loop_sees();
    EXPECT_TRUE(cansee(18, 7));
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(TerrainChange, APitDugIntoAPuddleInTheDarkComesIntoViewAtOnce)
{
    panther_in_the_dark();
    put(18, 7, PUDDLE);
    vision_recalc(0);
    ASSERT_FALSE(cansee(18, 7)) << "dark water";
    doredraw();
    ASSERT_NE(maketrap(lev_, 18, 7, PIT, rng_main), nullptr);
    ASSERT_EQ(lev_->locations[18][7].typ, ROOM);
    as_the_turn_loop_sees();
    EXPECT_TRUE(cansee(18, 7));
    EXPECT_EQ(square_unlike_redraw(), "");
}

// A closed door in the room's east wall onto a corridor, under a gas cloud from the corridor
// that spares the hero beside the door: each way of opening the door leaves the square blocking
// sight until the cloud is gone, and in clear air lets sight through at once.
TEST_F(TerrainChange, ADoorOpenedAnyWayUnderAGasCloudBlocksSightUntilTheCloudIsGone)
{
    set_attributes(18);
    for (int x = door_x + 1; x < 30; x++)
        put(x, door_y, CORR);
    const auto tries = [](const std::function<void()> &act) {
        return [act] {
            for (int i = 0; i < 50 && (level->locations[door_x][door_y].flags & D_CLOSED); i++)
                act();
        };
    };
    const zd_cmd_arg east = toward(DIR_E);
    struct opening {
        const char *what;
        std::function<void()> act;
    };
    const opening openings[] = {
        {"opened", tries([&] { doopen(&east); })},
        {"kicked open", tries([&] { dokick(&east); })},
        {"broken by a tunneller", [this] { mdig_tunnel(spawn(PM_DWARF, door_x, door_y)); }},
        {"broken by force", [this] {
             obj *wand = mksobj(lev_, WAN_STRIKING, false, false, rng_main);
             doorlock(wand, door_x, door_y);
             dealloc_obj(wand);
         }},
        {"chewed through", tries([] {
             u.umonnum = PM_ROCK_MOLE;
             youmonst.data = &mons[PM_ROCK_MOLE];
             still_chewing(door_x, door_y);
         })},
    };
    for (const opening &o : openings)
        for (const bool clouded : {true, false}) {
            SCOPED_TRACE(std::string(o.what) + (clouded ? " under a cloud" : " in clear air"));
            put(door_x, door_y, DOOR);
            lev_->locations[door_x][door_y].flags = D_CLOSED;
            hero_at(door_x - 1, door_y);
            region *cloud = clouded ? create_gas_cloud(lev_, door_x + 2, door_y, 3, 1) : nullptr;
            if (cloud) {
                ASSERT_TRUE(inside_region(cloud, door_x, door_y));
                ASSERT_FALSE(inside_region(cloud, door_x - 1, door_y));
            }
            ASSERT_FALSE(vision_state.clear[door_y][door_x]);
            EXPECT_TRUE(returns(o.act));
            ASSERT_FALSE(lev_->locations[door_x][door_y].flags & D_CLOSED);
            EXPECT_EQ(vision_state.clear[door_y][door_x], !clouded);
            expect_row_as_rebuilt(door_y);
            if (cloud) {
                cloud->ttl = 0;
                run_regions(lev_);
                ASSERT_EQ(lev_->n_regions, 0);
                EXPECT_TRUE(vision_state.clear[door_y][door_x]) << "the cloud gone, sight passes";
            }
            if (monst *tunneller = lev_->monsters[door_x][door_y]) {
                tunneller->deadmonster = 1;  // the fixture frees it
                lev_->monsters[door_x][door_y] = nullptr;
            }
            u.umonnum = u.umonster;
            youmonst.data = &mons[u.umonster];
        }
}

}  // namespace
