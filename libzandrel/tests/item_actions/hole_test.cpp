// Holes, pits and digging beams: a hole a monster digs under itself, tunnelling monsters,
// the liquid that floods a dug hole, a boulder falling into one, the sideways beam of a wand
// of digging and its power, and a pit attack where the ground will not open.

#include <gmock/gmock.h>

#include "dig.h"
#include "door_fixture.h"
#include "hole.h"
#include "invent.h"
#include "mkobj.h"
#include "objchain.h"
#include "objclass.h"
#include "region.h"
#include "terrain_query.h"
#include "trap.h"
#include "vision.h"
#include "vision_internal.h"
#include "zap_internal.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

using Holes = door_fixture;

TEST_F(Holes, AMonsterDiggingAHoleFallsThroughToTheLevelBelow)
{
    monst *dwarf = spawn(PM_DWARF, 12, 6);
    digactualhole(12, 6, dwarf, HOLE);
    const trap *hole = t_at(lev_, 12, 6);
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->ttyp, HOLE);
    EXPECT_FALSE(hole->madeby_u);
    EXPECT_TRUE(hole->tseen) << "dug in sight";
    EXPECT_THAT(client.messages(), Contains("The dwarf digs a hole through the floor."));
    EXPECT_EQ(lev_->monsters[12][6], nullptr);
    bool migrating = false;
    for (monst *m = migrating_mons; m; m = m->nmon)
        migrating |= m == dwarf;
    EXPECT_TRUE(migrating);
    EXPECT_EQ(dwarf->mux, 0);
    EXPECT_EQ(dwarf->muy, 2) << "bound for the next level down";
    ASSERT_EQ(migrating_mons, dwarf);
    migrating_mons = dwarf->nmon;
    discard_minvent(dwarf);
    dealloc_monst(dwarf);
}

// A hole is seen from its making; the screen shows it as a reload would.
TEST_F(Holes, AHoleOpeningInSightIsDrawnAtOnce)
{
    digactualhole(13, 6, nullptr, HOLE);
    EXPECT_THAT(client.messages(), Contains("A hole appears in the floor."));
    EXPECT_EQ(lev_->locations[13][6].mem_trap, HOLE);
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(Holes, AMonsterOnAPitItDugStaysOutButAFlyerFloatsOver)
{
    monst *dwarf = spawn(PM_DWARF, 12, 6);
    digactualhole(12, 6, dwarf, PIT);
    EXPECT_THAT(client.messages(), Contains("The dwarf digs a pit in the floor."));
    EXPECT_FALSE(dwarf->mtrapped) << "the digger does not fall into its own pit";

    monst *bat = spawn(PM_GIANT_BAT, 13, 6);
    digactualhole(13, 6, nullptr, PIT);
    EXPECT_THAT(client.messages(), Contains("The giant bat flies over the pit."));
    EXPECT_FALSE(bat->mtrapped);
}

TEST_F(Holes, TunnellingMonstersCarveTheirSquare)
{
    struct tunnel_case {
        schar typ;
        unsigned flags;
        bool maze;
        schar becomes;
        unsigned door_state;
    };
    // clang-format off
    const tunnel_case cases[] = {
    //   before  flags     maze   after  door state
        {STONE,  0,        false, CORR,  0},
        {SCORR,  0,        false, CORR,  0},
        {VWALL,  0,        false, DOOR,  D_NODOOR},
        {VWALL,  0,        true,  ROOM,  0},
        {DOOR,   D_CLOSED, false, DOOR,  D_BROKEN},
        {DOOR,   D_ISOPEN, false, DOOR,  D_ISOPEN},
    };
    // clang-format on
    monst *dwarf = spawn(PM_DWARF, 12, 6);
    for (const tunnel_case &c : cases) {
        SCOPED_TRACE(int(c.typ));
        rm &loc = lev_->locations[12][6];
        loc.typ = c.typ;
        loc.flags = c.flags;
        lev_->flags.is_maze_lev = c.maze;
        EXPECT_FALSE(mdig_tunnel(dwarf));
        EXPECT_EQ(loc.typ, c.becomes);
        if (c.becomes == DOOR) {
            EXPECT_EQ(loc.flags & D_STATE_MASK, c.door_state);
        }
        while (obj *o = lev_->objects[12][6]) {  // rubble a tunnel may leave
            obj_extract_self(o);
            dealloc_obj(o);
        }
    }
    lev_->flags.is_maze_lev = 0;
}

TEST_F(Holes, DugHolesFloodFromNeighbouringWater)
{
    EXPECT_EQ(fillholetyp(15, 7), ROOM);
    for (int x = 14; x <= 16; x++)
        for (int y = 6; y <= 8; y++)
            if (x != 15 || y != 7)
                put(x, y, MOAT);
    int moats = 0;
    for (int i = 0; i < 90; i++)
        moats += fillholetyp(15, 7) == MOAT;
    // Eight moat squares fill the hole eight times in nine.
    EXPECT_GT(moats, 70);
    EXPECT_LT(moats, 90);
}

TEST_F(Holes, ABoulderUnderfootFallsIntoTheDugHole)
{
    object_at(BOULDER, u.ux, u.uy);
    EXPECT_TRUE(dighole(false, false));
    EXPECT_THAT(client.messages(), Contains("KADOOM! The boulder falls in!"));
    EXPECT_EQ(sobj_at(BOULDER, lev_, u.ux, u.uy), nullptr);
    EXPECT_EQ(t_at(lev_, u.ux, u.uy), nullptr);
}

TEST_F(Holes, ADiggingBeamCutsThroughAWallAndAFewSquaresOfRock)
{
    // West of the room's wall at column 9 lies solid stone.
    hero_at(10, 7);
    obj *wand = addinv(mksobj(lev_, WAN_DIGGING, false, false, rng_main));
    wand->cursed = wand->blessed = 0;  // unskilled: wand level 1, a range of 4 to 9
    u.weapon_skills[wand_skill].skill = P_UNSKILLED;
    zap_dig(&youmonst, wand, -1, 0, 0);
    EXPECT_EQ(lev_->locations[9][7].typ, DOOR);
    int dug = 0;
    for (int x = 8; x >= 0 && lev_->locations[x][7].typ == CORR; x--)
        dug++;
    // The wall costs 3; each square of rock 2 of what is left.
    EXPECT_GE(dug, 1);
    EXPECT_LE(dug, 3);
    EXPECT_EQ(lev_->locations[8 - dug][7].typ, STONE);

    // A cursed wand without skill has no power at all: nothing is dug.
    hero_at(20, 7);
    wand->cursed = 1;
    zap_dig(&youmonst, wand, 1, 0, 0);
    EXPECT_EQ(lev_->locations[21][7].typ, VWALL);
    freeinv(wand);
    dealloc_obj(wand);
}

// A wall dug open under a gas cloud still blocks sight, as the rebuild after the turn's
// reload finds it: by a tunnelling monster and by a digging beam.
TEST_F(Holes, AWallDugOpenUnderAGasCloudStillBlocksSight)
{
    const auto expect_tables_as_rebuilt = [this](int y) {
        for (int x = 0; x < map_cols; x++)
            EXPECT_EQ(!vision_state.clear[y][x], does_block(lev_, x, y)) << x << "," << y;
    };
    monst *dwarf = spawn(PM_DWARF, 12, 6);
    lev_->locations[12][6].typ = VWALL;
    hero_at(10, 7);
    ASSERT_NE(create_gas_cloud(lev_, 12, 6, 1, 1), nullptr);
    ASSERT_NE(create_gas_cloud(lev_, 8, 7, 1, 1), nullptr);
    EXPECT_FALSE(mdig_tunnel(dwarf));
    ASSERT_EQ(lev_->locations[12][6].typ, DOOR);
    expect_tables_as_rebuilt(6);

    obj *wand = addinv(mksobj(lev_, WAN_DIGGING, false, false, rng_main));
    wand->cursed = wand->blessed = 0;
    zap_dig(&youmonst, wand, -1, 0, 0);
    ASSERT_EQ(lev_->locations[9][7].typ, DOOR);
    expect_tables_as_rebuilt(7);
    freeinv(wand);
    dealloc_obj(wand);
    free_regions(lev_);
}

TEST_F(Holes, APitAttackOnHardGroundOnlyDisappointsTheAttacker)
{
    lev_->flags.hardfloor = 1;
    monst *dwarf = spawn(PM_DWARF, 16, 7);
    do_pit_attack(lev_, dwarf, &youmonst);
    EXPECT_THAT(client.messages(),
                ElementsAre("The floor near the dwarf is inhospitable, the epitome of hardness."));
    EXPECT_EQ(lev_->lev_traps, nullptr);
}

TEST_F(Holes, TheHeroFallsIntoAChasmUnlessFloating)
{
    const int hp = u.uhp;
    pit_under_player(PIT);
    EXPECT_THAT(client.messages(), Contains("You fall into a chasm!"));
    EXPECT_EQ(u.utraptype, UTT_PIT);
    EXPECT_GE(u.utrap, 2u);
    EXPECT_LE(u.utrap, 7u);
    EXPECT_GE(hp - u.uhp, 1);
    EXPECT_LE(hp - u.uhp, 6);

    u.utrap = 0;
    u.uintrinsic[LEVITATION] = 10;
    client.forget_calls();
    pit_under_player(PIT);
    EXPECT_THAT(client.messages(),
                ElementsAre("A chasm opens up under you!", "You don't fall in!"));
    EXPECT_EQ(u.utrap, 0u);
    u.uintrinsic[LEVITATION] = 0;
}

}  // namespace
