// Shop damage: one record per square, only shop doors count, only this turn's damage is
// charged, and the keeper's repairs of walls with what lies in them.

#include "shk_fixture.h"

#include <string>

#include "display.h"
#include "shk_internal.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

constexpr int wall_x = 15, wall_y = 6;  // in the right wall

class shk_damage : public shk_fixture {
protected:
    static int records()
    {
        int n = 0;
        for (const damage *d = level->damagelist; d; d = d->next)
            n++;
        return n;
    }

    // The wall square dug through, as digging leaves it.
    static void dig_wall()
    {
        add_damage(wall_x, wall_y, 200);
        level->locations[wall_x][wall_y].typ = DOOR;
        level->locations[wall_x][wall_y].flags = D_NODOOR;
    }
};

TEST_F(shk_damage, TwoDamagesToOneSquareMakeOneRecord)
{
    add_damage(wall_x, wall_y, 100);
    add_damage(wall_x, wall_y, 50);
    ASSERT_EQ(records(), 1);
    EXPECT_EQ(level->damagelist->cost, 150);
    EXPECT_EQ(level->damagelist->typ, VWALL);
}

TEST_F(shk_damage, OnlyTheShopDoorOfADoorIsRecorded)
{
    level->locations[shop_hx + 1][7].typ = DOOR;  // a second door in the shop's wall
    add_damage(shop_hx + 1, 7, 100);
    EXPECT_EQ(records(), 0);
    add_damage(door_x, door_y, 100);
    EXPECT_EQ(records(), 1);
}

TEST_F(shk_damage, DamageOfAnEarlierTurnIsNeverCharged)
{
    carry_gold(500);
    enter_shop();
    add_damage(wall_x, wall_y, 100);
    moves++;
    client.forget_calls();
    pay_for_damage("dig into", false);
    EXPECT_TRUE(client.messages().empty());
    EXPECT_TRUE(shk->mpeaceful);
}

TEST_F(shk_damage, AKeeperThatCannotBeMollifiedScoldsAndGivesChase)
{
    enter_shop();
    add_damage(wall_x, wall_y, 100);
    pay_for_damage("break", true);
    EXPECT_THAT(client.messages(), Contains("\"How dare you break my door?\""));
    EXPECT_FALSE(shk->mpeaceful);
}

TEST_F(shk_damage, PayingForDamageCalmsTheKeeper)
{
    carry_gold(500);
    enter_shop();  // next to the keeper at its post
    add_damage(wall_x, wall_y, 100);
    client.yes_no('y');
    pay_for_damage("dig into", false);
    const auto asked = client.texts_of(slot::yn_function);
    ASSERT_EQ(asked.size(), 1u);  // the seeded 1-in-50 refusal does not come up here
    EXPECT_THAT(asked[0], HasSubstr("!  You did 100 zorkmids worth of damage!\"  Pay? "));
    EXPECT_TRUE(said("Mollified, " + std::string(bill().shknam) + " accepts your restitution."));
    EXPECT_EQ(money_cnt(invent), 400);
    EXPECT_TRUE(shk->mpeaceful);
}

TEST_F(shk_damage, AWallIsRepairedAfterFiveTurnsAndItsObjectsMoveInside)
{
    enter_shop();
    dig_wall();
    place_object(save_roundtrip::new_object(BOULDER), level, wall_x, wall_y);
    obj *dagger = save_roundtrip::new_object(DAGGER);
    place_object(dagger, level, wall_x, wall_y);
    moves += 2;
    remove_damage(shk, false);
    EXPECT_EQ(records(), 1);  // too soon
    moves += 3;
    client.forget_calls();
    remove_damage(shk, false);
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(level->locations[wall_x][wall_y].typ, VWALL);
    EXPECT_EQ(level->objects[wall_x][wall_y], nullptr);
    ASSERT_EQ(dagger->where, OBJ_FLOOR);
    EXPECT_NE(inside_shop(level, dagger->ox, dagger->oy), 0);
    EXPECT_THAT(client.messages(), Contains("Suddenly, a section of wall closes up!"));
}

TEST_F(shk_damage, AWallClosingUpADoorwayThatHeldADoorJoinsAsAWall)
{
    // Locked by magic and unlocked again, the doorway dug through the wall holds a closed
    // door, whose state bit is where a wall keeps its mode.
    for (const unsigned door_state : {D_CLOSED, D_LOCKED | D_TRAPPED}) {
        SCOPED_TRACE(door_state);
        dig_wall();
        rm &hole = level->locations[wall_x][wall_y];
        hole.flags = door_state;
        hole.seenv = 0xFF;
        moves += 5;
        remove_damage(shk, false);
        ASSERT_EQ(hole.typ, VWALL);
        EXPECT_EQ(hole.flags & ~wall_mode_mask, 0u);  // neither undiggable nor unpassable
        EXPECT_LE(int(hole.flags & wall_mode_mask), highest_wall_mode(VWALL));
        wall_angle(level, wall_x, wall_y);
        EXPECT_EQ(trouble_log().find("wall_angle"), std::string::npos) << trouble_log();
    }
}

TEST_F(shk_damage, AGoneKeepersDamageIsDiscarded)
{
    dig_wall();
    moves += 10;
    shkgone(shk);
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(level->locations[wall_x][wall_y].typ, DOOR);
    EXPECT_EQ(level->rooms[0].resident, nullptr);
}

}  // namespace
