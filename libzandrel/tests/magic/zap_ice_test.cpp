// Ice blocks and ice terrain: freeing a frozen monster or hero, a polymorphed block that
// frees its monster or walls it in stone that blocks sight, and ice melting back into what lay
// beneath.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "terrain.h"
#include "turnloop.h"
#include "vision.h"
#include "vision_internal.h"
#include "zap.h"
#include "zap_fixture.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Checks how ice gives way, both around a creature and as terrain. A monster is frozen by setting
// its miceblk and mtrapped flags together, and each way of freeing it, by a direct call or by a
// zapped wand, must clear both. The later tests set a square's terrain by hand, melt or freeze it,
// and read back its type, its flags or whether the hero can see it.
class IceBlock : public zap_fixture {
protected:
    monst *frozen_at(int x, int y)
    {
        monst *mon = monster_at(PM_JACKAL, x, y);
        mon->miceblk = 1;
        mon->mtrapped = 1;
        return mon;
    }
};

TEST_F(IceBlock, RemovingTheBlockFreesTheMonsterWithTheMessage)
{
    monst *mon = frozen_at(12, 10);
    remove_iceblock(12, 10, "shatters!");
    EXPECT_FALSE(mon->miceblk);
    EXPECT_FALSE(mon->mtrapped);
    EXPECT_THAT(client.messages(), Contains("The ice around the jackal shatters!"));
}

TEST_F(IceBlock, TheHerosBlockEndsOnTheHerosSquare)
{
    // A nonzero utrap stands for the hero being held; the same call that frees a monster must
    // bring it to 0 when given the hero's own square.
    u.utrap = 7;
    u.utraptype = 5;
    remove_iceblock(u.ux, u.uy, "melts and falls away.");
    EXPECT_EQ(u.utrap, 0u);
    EXPECT_THAT(client.messages(), Contains("The ice around you melts and falls away."));
}

TEST_F(IceBlock, APolymorphedBlockNeverLeavesTheMonsterFrozen)
{
    // The outcome is random, so up to 40 rounds are made until the block has both turned to stone
    // and simply gone.
    bool walled = false, freed = false;
    for (int i = 0; i < 40 && !(walled && freed); i++) {
        // An earlier round may have left stone here, which would be mistaken for this round's
        // result. The monster is reused if it still stands on the square.
        level->locations[12][10].typ = ROOM;
        monst *mon = level->monsters[12][10] ? level->monsters[12][10] : frozen_at(12, 10);
        mon->miceblk = 1;
        mon->mtrapped = 1;
        poly_iceblock(12, 10);
        EXPECT_FALSE(mon->miceblk);
        EXPECT_FALSE(mon->mtrapped);
        if (level->locations[12][10].typ == STONE) {
            walled = true;
            // The vision table is indexed row first, so square (12, 10) is clear[10][12], the
            // reverse of level->locations.
            EXPECT_FALSE(vision_state.clear[10][12]) << "the stone blocks sight, as a rebuild finds";
        } else
            freed = true;
    }
    EXPECT_TRUE(walled);
    EXPECT_TRUE(freed);
}

TEST_F(IceBlock, StrikingShattersABlockInItsPath)
{
    monst *mon = frozen_at(12, 10);
    // Enough hit points for the jackal to outlive the blow, since its flags are read afterwards.
    mon->mhp = mon->mhpmax = 500;
    zap(wand(WAN_STRIKING, 3, 1), DIR_E);
    EXPECT_FALSE(mon->miceblk);
    EXPECT_THAT(client.messages(), Contains("The ice around the jackal shatters!"));
}

TEST_F(IceBlock, IceMeltsBackIntoWhatItRemembers)
{
    struct melt_case {
        unsigned remembered;
        schar becomes;
    };
    // The square's flags hold what lies beneath: 8 gives a pool and 4 a puddle, while 0 and 2 both
    // give a moat. Melting must also reset the flags to 0.
    constexpr melt_case cases[] = {{8, POOL}, {4, PUDDLE}, {0, MOAT}, {2, MOAT}};
    for (const melt_case &c : cases) {
        SCOPED_TRACE(c.remembered);
        rm &square = level->locations[14][14];
        square.typ = ICE;
        square.flags = c.remembered;
        melt_ice(level, 14, 14);
        EXPECT_EQ(square.typ, c.becomes);
        EXPECT_EQ(square.flags, 0u);
    }
}

// A hero who sees in the dark sees dry squares only: water that a ray freezes comes into
// sight at once, and goes out of it when fire melts the ice again.
TEST_F(IceBlock, AHeroWhoSeesInTheDarkSeesWaterFreezeAndThawAtOnce)
{
    for (int x = 1; x < map_cols - 1; x++)
        for (int y = 1; y < map_rows - 1; y++)
            level->locations[x][y].lit = 0;
    u.umonnum = PM_PANTHER;
    youmonst.data = &mons[PM_PANTHER];
    level->locations[12][12].typ = POOL;
    vision_recalc(0);
    ASSERT_FALSE(cansee(12, 12)) << "dark water out of reach";
    // The dry neighbour is the control: it is just as dark, so the square beside it is hidden
    // because of its water and not for want of light.
    ASSERT_TRUE(cansee(12, 11)) << "the panther sees dry squares in the dark";

    constexpr int cold_ray = 2, fire_ray = 1;
    bool shop_damage = false;
    zap_over_floor(12, 12, cold_ray, &shop_damage);
    // The test does not recalculate vision itself after the ray; the new view must come from the
    // ray and this turn step.
    pre_move_tasks(true, false, false);
    EXPECT_EQ(level->locations[12][12].typ, ICE);
    EXPECT_TRUE(cansee(12, 12)) << "the ice";

    zap_over_floor(12, 12, fire_ray, &shop_damage);
    pre_move_tasks(true, false, false);
    EXPECT_EQ(level->locations[12][12].typ, POOL);
    EXPECT_FALSE(cansee(12, 12)) << "the water again";
}

}  // namespace
