// Engulfing the hero: the engulfer takes the hero's square and the hero is inside, with the
// iron ball and chain lifted and laid down again only when the hero is punished, and an
// engulfer stoned by a petrifying hero.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ball.h"
#include "combat_fixture.h"
#include "display.h"
#include "do_drop.h"
#include "invent.h"
#include "map_fixture.h"
#include "mhitu.h"
#include "objchain.h"
#include "read.h"
#include "save_roundtrip.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class Engulfing : public combat_fixture {
protected:
    // A fog cloud east of the hero engulfs him; what it did is checked.
    void engulf_hero(bool punished)
    {
        if (punished)
            punish(nullptr);
        u.uhp = u.uhpmax = 200;
        monst *cloud = monster_east(PM_FOG_CLOUD, 30);
        const attack engulf{AtEngulf, AdPhys, 1, 6};
        EXPECT_EQ(gulpmu(cloud, &engulf), 1);
        EXPECT_THAT(client.messages(), Contains("The fog cloud engulfs you!"));
        EXPECT_TRUE(u.uswallow);
        EXPECT_EQ(u.ustuck, cloud);
        EXPECT_EQ(is_punished(), punished);
        EXPECT_THAT(trouble_log(), Not(HasSubstr("ball and chain")));
    }
};

TEST_F(Engulfing, AHeroWithoutBallAndChainIsEngulfed) { engulf_hero(false); }

TEST_F(Engulfing, APunishedHeroIsEngulfedBallAndChainAndAll) { engulf_hero(true); }

// A carried ball dropped inside lands on the floor beneath, with its chain, and the game
// saves and loads with both in place.
TEST_F(Engulfing, ABallDroppedInsideLandsBesideItsChain)
{
    engulf_hero(true);
    obj *ball = u.utracked[tos_ball];
    obj_extract_self(ball);
    addinv(ball);
    ASSERT_EQ(drop(ball), 1);
    EXPECT_EQ(ball->where, OBJ_FLOOR);
    EXPECT_EQ(ball->ox, u.ux);
    EXPECT_EQ(ball->oy, u.uy);

    const auto shots = save_roundtrip::round_trip();
    EXPECT_EQ(shots.first, shots.second);
    ASSERT_TRUE(save_roundtrip::restore_bytes(shots.first));
    ASSERT_TRUE(is_punished());
    EXPECT_EQ(u.utracked[tos_ball]->where, OBJ_FLOOR);
    EXPECT_EQ(u.utracked[tos_chain]->where, OBJ_FLOOR);
    EXPECT_EQ(trouble_log(), "");
}

TEST_F(Engulfing, AnEngulferStonedByThePetrifyingHeroLeavesNoImageBesideHim)
{
    u.umonnum = PM_CHICKATRICE;
    youmonst.data = &mons[PM_CHICKATRICE];
    u.mh = u.mhmax = 200;
    monst *lurker = monster_east(PM_LURKER_ABOVE, 30);
    newsym(lurker->mx, lurker->my);
    const attack engulf{AtEngulf, AdPhys, 1, 6};
    EXPECT_EQ(gulpmu(lurker, &engulf), 2);
    EXPECT_FALSE(u.uswallow);
    EXPECT_EQ(square_unlike_redraw(), "");
}

}  // namespace
