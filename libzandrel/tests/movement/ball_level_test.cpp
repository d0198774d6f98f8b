// The ball and chain across a level change: they come along down the stairs, where the
// punished hero falls.

#include <gmock/gmock.h>

#include "ball.h"
#include "golevel.h"
#include "golevel_fixture.h"
#include "read.h"

namespace {

using ::testing::Contains;

using BallLevel = golevel_fixture;

TEST_F(BallLevel, PunishedHeroFallsDownTheStairsWithBallAndChain)
{
    punish(nullptr);
    ASSERT_TRUE(is_punished());
    ASSERT_EQ(dodown(false), 1);
    EXPECT_EQ(u.uz.dlevel, 2);
    EXPECT_THAT(client.messages(), Contains("You fall down the stairs."));
    const obj *ball = u.utracked[tos_ball], *chain = u.utracked[tos_chain];
    EXPECT_EQ(chain->olev, level);
    EXPECT_EQ(chain->ox, u.ux);
    EXPECT_EQ(chain->oy, u.uy);
    EXPECT_EQ(ball->olev, level);
    EXPECT_LE(std::max(std::abs(ball->ox - u.ux), std::abs(ball->oy - u.uy)), 1);
    unpunish();
}

}  // namespace
