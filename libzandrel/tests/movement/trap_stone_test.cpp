// Petrification by touch: a wielded cockatrice corpse touching the hero or a monster that
// falls, and what hallucination, stone resistance and gloves change.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "invent.h"
#include "mkobj.h"
#include "objclass.h"
#include "trap_fixture.h"
#include "worn.h"

using ::testing::Contains;

namespace {

// Checks when touching a cockatrice corpse turns a creature to stone and when it does not. The
// hero's cases put a corpse in the weapon slot and run selftouch under the returns helper, whose
// false result means the game ended. The monster cases set the weapon pointer directly, call
// mselftouch and look at the death flag, the weapon and the messages.
class Petrification : public trap_fixture {
protected:
    obj *cockatrice_corpse()
    {
        obj *corpse = mksobj(lev_, CORPSE, false, false, rng_main);
        corpse->corpsenm = PM_COCKATRICE;
        return corpse;
    }

    obj *wield_corpse()
    {
        // The object addinv hands back is the one wielded and returned, so the tests compare
        // against what the inventory really holds.
        obj *corpse = addinv(cockatrice_corpse());
        setworn(corpse, slot_bit(os_wep));
        return corpse;
    }
};

TEST_F(Petrification, FallingOntoAWieldedCorpseStonesTheHero)
{
    wield_corpse();
    EXPECT_FALSE(returns([] { selftouch("Falling, you", "falling into a pit while wielding"); }));
    const auto said = client.messages();
    EXPECT_THAT(said, Contains("Falling, you touch the cockatrice corpse."));
    EXPECT_THAT(said, Contains("You turn to stone..."));
}

TEST_F(Petrification, HallucinatingHeroSurvivesAndKeepsTheCorpse)
{
    obj *corpse = wield_corpse();
    u.uintrinsic[HALLUC] = reason_bit(os_outside);
    EXPECT_TRUE(returns([] { selftouch("Falling, you", "falling into a pit while wielding"); }));
    EXPECT_THAT(client.messages(), Contains("You are already stoned."));
    EXPECT_EQ(which_armor(&youmonst, os_wep), corpse);
}

TEST_F(Petrification, StoneResistantHeroFeelsNothing)
{
    wield_corpse();
    u.uintrinsic[STONE_RES] = reason_bit(os_outside);
    EXPECT_TRUE(returns([] { selftouch("Falling, you", "falling into a pit while wielding"); }));
    // Resistance gives no message at all, unlike hallucination, which spares the hero but still
    // tells her something.
    EXPECT_TRUE(client.messages().empty());
}

TEST_F(Petrification, MonsterStonedByAnotherGivesTheHeroNoKill)
{
    monst *mon = spawn(PM_SOLDIER, 12, 8);
    mon->mw = cockatrice_corpse();
    mselftouch(mon, "Falling, ", false);
    EXPECT_TRUE(mon->deadmonster);
    EXPECT_FALSE(stoned);
    EXPECT_THAT(client.messages(), Contains("Falling, the soldier touches the cockatrice corpse."));
    // The corpse was never linked into the soldier's inventory, so the test frees it and clears
    // the pointer, leaving nothing that leads to freed memory.
    dealloc_obj(mon->mw);
    mon->mw = nullptr;
}

TEST_F(Petrification, StoneResistantMonsterKeepsItsCorpse)
{
    monst *mon = spawn(PM_SOLDIER, 12, 8);
    mon->mintrinsics |= MR_STONE;
    obj *corpse = cockatrice_corpse();
    mon->mw = corpse;
    mselftouch(mon, "Falling, ", false);
    EXPECT_FALSE(mon->deadmonster);
    EXPECT_EQ(mon->mw, corpse);
    EXPECT_TRUE(client.messages().empty());
    dealloc_obj(corpse);
    mon->mw = nullptr;
}

}  // namespace
