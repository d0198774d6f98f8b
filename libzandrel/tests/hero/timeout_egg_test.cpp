// Eggs hatching on the floor: the hatchling, and the square the last egg leaves.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "invent.h"
#include "mkobj.h"
#include "monmove_fixture.h"
#include "timer.h"

namespace {

using ::testing::Contains;

class EggHatch : public monmove_fixture {};

// The square is drawn once the hatched egg is gone, as a load draws it.
TEST_F(EggHatch, TheLastFloorEggLeavesItsSquareAsARedrawDrawsIt)
{
    obj *egg = mksobj_at(EGG, lev_, 17, 7, false, false, rng_main);
    egg->corpsenm = PM_KILLER_BEE;
    egg->quan = 1;
    newsym(17, 7);
    hatch_egg(egg, int32_t(moves));
    EXPECT_THAT(client.messages(), Contains("You see a killer bee hatch."));
    EXPECT_EQ(sobj_at(EGG, lev_, 17, 7), nullptr);
    EXPECT_EQ(square_unlike_redraw(), "");
}

}  // namespace
