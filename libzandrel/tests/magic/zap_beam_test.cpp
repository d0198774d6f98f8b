// The beam walker on the terrain it crosses: zapped beams at a drawbridge (also zapped up and
// down), the quest home's stairs and ceiling, a shop door broken
// by a beam and billed, a kicked rock falling through a hole, a thrown iron ball stopped by a
// boulder; and shop goods cancelled, which the hero pays for.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dbridge.h"
#include "objchain.h"
#include "potion.h"
#include "shk_fixture.h"
#include "terrain_query.h"
#include "trap.h"
#include "zap.h"
#include "zap_fixture.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// A drawbridge east of the hero: its span over the moat at (13, 10), its portcullis in a wall
// at (14, 10).
class BeamTerrain : public zap_fixture {
protected:
    static constexpr int span_x = 13, wall_x = 14, row = 10;

    void bridge(bool lowered)
    {
        level->locations[span_x][row].typ = MOAT;
        level->locations[wall_x][row].typ = VWALL;
        ASSERT_TRUE(create_drawbridge(level, span_x, row, DB_EAST, lowered));
    }

    // Striking zapped up or down by a hero on the lowered bridge's span breaks the bridge.
    void strike_standing_on_bridge(zd_direction dir)
    {
        bridge(true);
        u.ux = span_x;
        u.uhp = u.uhpmax = 500;
        zap(wand(WAN_STRIKING, 5), dir);
        EXPECT_NE(level->locations[span_x][row].typ, DRAWBRIDGE_DOWN);
        EXPECT_TRUE(discovered(WAN_STRIKING));
        EXPECT_THAT(client.messages(), Not(Contains(HasSubstr("A rock is dislodged"))));
    }

    // A zap of a fresh wand of the type to the east.
    static void zap_east(int otyp)
    {
        obj *w = wand(otyp, 5);
        zap(w, DIR_E);
    }
};

TEST_F(BeamTerrain, ZappedBeamsRaiseLowerAndBreakADrawbridge)
{
    struct bridge_case {
        const char *what;
        int otyp;
        bool lowered;
        int span_after;  // the span's terrain afterwards
    };
    const bridge_case cases[] = {
        {"locking raises it", WAN_LOCKING, true, DRAWBRIDGE_UP},
        {"opening lowers it", WAN_OPENING, false, DRAWBRIDGE_DOWN},
        {"striking breaks it", WAN_STRIKING, true, MOAT},
    };
    for (const bridge_case &c : cases) {
        SCOPED_TRACE(c.what);
        bridge(c.lowered);
        zap_east(c.otyp);
        EXPECT_EQ(level->locations[span_x][row].typ, c.span_after);
        EXPECT_TRUE(discovered(c.otyp));
    }
}

TEST_F(BeamTerrain, StrikingZappedUpFromALoweredBridgeBreaksIt)
{
    strike_standing_on_bridge(DIR_UP);
}

TEST_F(BeamTerrain, StrikingZappedDownAtALoweredBridgeBreaksIt)
{
    strike_standing_on_bridge(DIR_DOWN);
}

// A beam is known by what it was seen to change, a zap up or down by reaching a bridge at all.
TEST_F(BeamTerrain, LockingIsKnownFromABridgeItChangedInViewOrFromAboveIt)
{
    bridge(false);
    zap_east(WAN_LOCKING);
    EXPECT_FALSE(discovered(WAN_LOCKING)) << "a raised bridge stays as it was";

    level->locations[span_x][row].typ = MOAT;
    bridge(true);
    make_blinded(100, false);
    zap_east(WAN_LOCKING);
    EXPECT_EQ(level->locations[span_x][row].typ, DRAWBRIDGE_UP);
    EXPECT_FALSE(discovered(WAN_LOCKING)) << "raised unseen";

    make_blinded(0, false);
    u.ux = span_x;
    zap(wand(WAN_LOCKING, 5), DIR_DOWN);
    EXPECT_EQ(level->locations[span_x][row].typ, DRAWBRIDGE_UP);
    EXPECT_TRUE(discovered(WAN_LOCKING));
}

TEST_F(BeamTerrain, OnTheQuestHomeNoRockFallsAndTheStairsRipple)
{
    gamestate.topology.d_qstart_level = u.uz;
    level->dnstair.sx = xchar(u.ux);
    level->dnstair.sy = xchar(u.uy);
    u.uhp = u.uhpmax = 500;
    for (int i = 0; i < 10; i++)
        zap(wand(WAN_STRIKING, 5), DIR_UP);
    EXPECT_THAT(client.messages(), Not(Contains(HasSubstr("A rock is dislodged"))));
    zap(wand(WAN_OPENING, 5), DIR_DOWN);
    EXPECT_THAT(client.messages(), Contains("The stairs seem to ripple momentarily."));
    EXPECT_TRUE(discovered(WAN_OPENING));
}

TEST_F(BeamTerrain, AThrownIronBallStopsAtABoulder)
{
    place_object(save_roundtrip::new_object(BOULDER), level, u.ux + 2, u.uy);
    obj *ball = save_roundtrip::new_object(HEAVY_IRON_BALL);
    bool destroyed = false;
    beam_hit(1, 0, 6, beam_thrown, nullptr, nullptr, ball, &destroyed);
    EXPECT_EQ(bhitpos.x, u.ux + 2);
    EXPECT_THAT(client.messages(), Contains("The heavy iron ball hits a boulder."));
    dealloc_obj(ball);
}

TEST_F(BeamTerrain, AKickedRockFallsThroughAHoleOnItsWay)
{
    // the hole lies short of where a kicked rock lands; some of the rocks fall
    maketrap(level, u.ux + 3, u.uy, HOLE, rng_main);
    constexpr int kicks = 12;
    for (int i = 0; i < kicks; i++) {
        place_object(save_roundtrip::new_object(ROCK), level, u.ux + 1, u.uy);
        zd_cmd_arg arg{};
        arg.argtype = ARG_DIR;
        arg.dir = DIR_E;
        do_command(get_command_idx("kick"), &arg);
    }
    int32_t left = 0;
    for (int x = u.ux + 1; x < map_cols; x++)
        for (const obj *o = level->objects[x][u.uy]; o; o = o->nexthere)
            left += o->otyp == ROCK ? o->quan : 0;
    EXPECT_LT(left, kicks);
    EXPECT_GT(left, 0);
    EXPECT_THAT(client.messages(), Contains("The rock falls through the hole."));
}

class BeamShopDoor : public shk_fixture {};

TEST_F(BeamShopDoor, AShopDoorBrokenByABeamIsBilledOnce)
{
    level->locations[door_x][door_y].flags = D_CLOSED;
    // the keeper steps out of the beam's way
    level->monsters[shk->mx][shk->my] = nullptr;
    place_monster(shk, shop_hx, shop_hy);
    obj *w = addinv(save_roundtrip::new_object(WAN_STRIKING));
    w->spe = 5;
    zd_cmd_arg arg{};
    arg.argtype = ARG_OBJ | ARG_DIR;
    arg.invlet = w->invlet;
    arg.dir = DIR_E;
    do_command(get_command_idx("zap"), &arg);
    ASSERT_EQ(level->locations[door_x][door_y].flags & D_STATE_MASK, D_BROKEN);
    ASSERT_NE(level->damagelist, nullptr);
    EXPECT_EQ(level->damagelist->place.x, door_x);
    EXPECT_EQ(level->damagelist->cost, 400);
    EXPECT_THAT(client.messages(), Contains("\"Who dared destroy my door?\""));
}

class CancelShopGoods : public shk_fixture {
protected:
    void zap_cancellation(zd_direction dir)
    {
        obj *w = carry(save_roundtrip::new_object(WAN_CANCELLATION), 'z');
        w->spe = 5;
        zd_cmd_arg arg{};
        arg.argtype = ARG_OBJ | ARG_DIR;
        arg.invlet = 'z';
        arg.dir = dir;
        do_command(get_command_idx("zap"), &arg);
    }
};

TEST_F(CancelShopGoods, GoodsOnTheShopFloorCancelledAreBilled)
{
    enter_shop();
    obj *scroll = on_shop_floor(save_roundtrip::new_object(SCR_IDENTIFY), u.ux + 2, u.uy);
    zap_cancellation(DIR_E);
    EXPECT_EQ(scroll->otyp, SCR_BLANK_PAPER);
    EXPECT_TRUE(said("You cancel it, you pay for it!"));
    EXPECT_EQ(bill().billct, 1);
}

TEST_F(CancelShopGoods, UnpaidGoodsCancelledAreBilled)
{
    enter_shop();
    obj *potion = carry(save_roundtrip::new_object(POT_HEALING), 'p');
    addtobill(potion, true, false, true);
    ASSERT_TRUE(potion->unpaid);
    const int entries = bill().billct;
    zap_cancellation(DIR_SELF);
    EXPECT_EQ(potion->otyp, POT_WATER);
    EXPECT_TRUE(said("You cancel an unpaid object, you pay for it!"));
    // the bill now holds what was lost, and the plain water is the hero's own
    EXPECT_EQ(bill().billct, entries);
    EXPECT_FALSE(potion->unpaid);
    EXPECT_TRUE(potion->no_charge);
}

}  // namespace
