// The unicorn horn: curing ailments, restoring attribute points at the cost of the horn's
// enchantment, the harm a cursed horn does, and the troubles no horn can reach.

#include "unihorn.h"

#include "invent.h"
#include "mkobj.h"
#include "objchain.h"
#include "objclass.h"
#include "potion.h"
#include "door_fixture.h"

namespace {

using ::testing::Contains;

// Each test gives the hero an ailment or a lowered attribute, applies a horn of known blessing and
// enchantment, and reads the result from her properties, the horn and the messages.
class UnicornHorn : public door_fixture {
protected:
    // Blessing, curse and enchantment are written after the horn is made and in the pack, so every
    // test knows them exactly.
    obj *carry_horn(bool blessed, bool cursed, int spe = 0)
    {
        obj *horn = addinv(mksobj(lev_, UNICORN_HORN, false, false, rng_main));
        horn->blessed = blessed;
        horn->cursed = cursed;
        horn->spe = schar(spe);
        return horn;
    }

    void apply(obj *horn)
    {
        EXPECT_TRUE(returns([&] { use_unicorn_horn(horn); }));
    }

    // Keeps only the countdown part of the property word; bits that record other sources do not
    // count as an ailment here.
    static uint32_t timeout_of(youprop p) { return u.uintrinsic[p] & intrinsic_timeout_mask; }

    // One sum over all attributes, so a loss can be noticed without knowing which attribute it
    // hit.
    static int attribute_total()
    {
        int total = 0;
        for (int i = 0; i < A_MAX; i++)
            total += u.acurr.a[i];
        return total;
    }
};

TEST_F(UnicornHorn, ABlessedHornCuresConfusion)
{
    make_confused(30, false);
    apply(carry_horn(true, false));
    EXPECT_EQ(timeout_of(CONFUSION), 0u);
    EXPECT_THAT(client.messages(), Contains("This makes you feel great!"));
}

TEST_F(UnicornHorn, AnUnfixableTroubleLeavesTheHeroOnlyBetter)
{
    make_confused(30, false);
    // The horn does not treat this one, so something is still wrong after the confusion ends and
    // the message is "better" instead of "great".
    u.uintrinsic[STONED] = 5;
    apply(carry_horn(true, false));
    EXPECT_EQ(timeout_of(CONFUSION), 0u);
    EXPECT_THAT(client.messages(), Contains("This makes you feel better!"));
}

TEST_F(UnicornHorn, NothingToCure)
{
    apply(carry_horn(false, false));
    EXPECT_THAT(client.messages(), Contains("Nothing happens."));
}

TEST_F(UnicornHorn, RestoringAttributesWearsTheHornDown)
{
    u.acurr.a[A_DEX] = 14;  // two points below the maximum of 16
    obj *horn = carry_horn(true, false);
    apply(horn);
    // Only a range is checked, as either one or both missing points may come back. The horn pays a
    // single point of enchantment, from 0 to -1.
    EXPECT_GT(u.acurr.a[A_DEX], 14);
    EXPECT_LE(u.acurr.a[A_DEX], 16);
    EXPECT_EQ(horn->spe, -1);
    EXPECT_THAT(client.messages(),
                Contains("The unicorn horn emits a dim glow for a moment, then fades."));
}

TEST_F(UnicornHorn, AWornOutHornShatters)
{
    // Just one point is missing, so the restored value is exactly 16 even though the horn breaks.
    u.acurr.a[A_DEX] = 15;
    obj *horn = carry_horn(true, false, -5);
    apply(horn);
    EXPECT_EQ(u.acurr.a[A_DEX], 16);
    EXPECT_THAT(client.messages(), Contains("The unicorn horn vibrates for a moment, then shatters."));
    // Searches the pack by type, since the horn pointer must not be read once the horn is gone.
    for (const obj *o = invent; o; o = o->nobj)
        EXPECT_NE(o->otyp, UNICORN_HORN);
}

TEST_F(UnicornHorn, ACursedHornHarms)
{
    obj *horn = carry_horn(false, true);
    const int attributes = attribute_total();
    apply(horn);
    EXPECT_THAT(client.messages(), Contains("Something is wrong with your unicorn horn."));
    EXPECT_TRUE(horn->bknown);
    // The kind of harm is not seeded, so any one of the ailments or a lost attribute point will
    // do.
    const bool harmed = timeout_of(SICK) || timeout_of(BLINDED) || timeout_of(CONFUSION) ||
                        timeout_of(STUNNED) || timeout_of(HALLUC) ||
                        attribute_total() < attributes;
    EXPECT_TRUE(harmed);
}

TEST_F(UnicornHorn, UnfixableTroublesAreCountedApartFromPrayers)
{
    EXPECT_EQ(unfixable_trouble_count(true), 0);
    u.uintrinsic[STONED] = 3;
    u.uintrinsic[SLIMED] = 3;
    make_confused(10, false);
    make_stunned(10, false);
    // With true, only stoning and sliming count. With false, the confusion and stunning that a
    // horn could cure are added, making 4.
    EXPECT_EQ(unfixable_trouble_count(true), 2);
    EXPECT_EQ(unfixable_trouble_count(false), 4);
}

}  // namespace
