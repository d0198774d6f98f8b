// A thrown boomerang: it curves back to the hero's hand, stops at the first monster on its
// way, and stops short of a wall.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "boomerang.h"
#include "monmove_fixture.h"
#include "prop.h"

namespace {

using ::testing::Contains;

class Boomerang : public monmove_fixture {
protected:
    void SetUp() override
    {
        monmove_fixture::SetUp();
        set_attributes(25);  // a dextrous hero catches it every time
    }
};

TEST_F(Boomerang, ItCurvesBackIntoTheHerosHand)
{
    EXPECT_EQ(boomhit(1, 0), &youmonst);
    EXPECT_EQ(bhitpos.x, u.ux);
    EXPECT_EQ(bhitpos.y, u.uy);
    EXPECT_THAT(client.messages(), Contains("You skillfully catch the boomerang."));
}

TEST_F(Boomerang, AMonsterOnTheCurveIsHit)
{
    // Thrown east from (15, 7) it passes (16, 7), (17, 7), (18, 8) and (18, 9).
    monst *jackal = spawn(PM_JACKAL, 18, 9);
    EXPECT_EQ(boomhit(1, 0), jackal);
    EXPECT_EQ(bhitpos.x, 18);
    EXPECT_EQ(bhitpos.y, 9);
}

TEST_F(Boomerang, AWallStopsItAndAFumblerCannotCatchIt)
{
    hero_at(11, 7);  // the room's west wall is at column 9
    EXPECT_EQ(boomhit(-1, 0), nullptr);
    EXPECT_EQ(bhitpos.x, 10);
    EXPECT_EQ(bhitpos.y, 7);

    hero_at(15, 7);
    u.uintrinsic[FUMBLING] |= reason_bit(os_outside);
    EXPECT_EQ(boomhit(1, 0), nullptr);
    EXPECT_THAT(client.messages(), ::testing::Not(Contains("You skillfully catch the boomerang.")));
}

}  // namespace
