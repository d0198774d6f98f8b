// Monsters and their armour: choosing the best piece, putting it on in sight, speed from
// worn boots, the mummy wrapping's block on invisibility, and a change of form that leaves
// armour behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "makemon_fixture.h"
#include "objclass.h"
#include "worn.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Hands armour to a monster at 12,7 and watches what it wears, how that changes its speed and
// visibility, and what falls when a piece is lost. Being worn is recorded twice, in the object's
// owornmask and in the monster's misc_worn_check, so a test that begins with worn armour sets the
// monster's bit itself. m_dowear then picks from what is carried, and which_armor tells what ended
// up in a slot.
class MonsterArmour : public makemon_fixture {};

TEST_F(MonsterArmour, BetterPairWinsAndEqualScoresKeepTheWornOne)
{
    monst *mon = make(PM_HOBBIT, 12, 7);
    ASSERT_TRUE(mon);
    obj *worn_pair = give(mon, LOW_BOOTS, os_armf);
    worn_pair->spe = 1;
    mon->misc_worn_check = slot_bit(os_armf);
    obj *same = give(mon, HIGH_BOOTS);
    // Chosen so that base value plus enchantment comes out equal for both pairs. If low boots
    // counted 1 and high boots 2, this would give 1 + 1 - 2 = 0, and each pair would total 2.
    same->spe = worn_pair->spe + objects[LOW_BOOTS].oc_oc1 - objects[HIGH_BOOTS].oc_oc1;
    m_dowear(mon, true);
    EXPECT_EQ(which_armor(mon, os_armf), worn_pair) << "an equal score does not replace";

    obj *better = give(mon, LOW_BOOTS);
    better->spe = 2;
    // A pair below the worn one is on offer too, so the monster has to compare scores and cannot
    // pass by taking just any spare pair.
    obj *worse = give(mon, LOW_BOOTS);
    worse->spe = -1;
    m_dowear(mon, true);
    EXPECT_EQ(which_armor(mon, os_armf), better);
    EXPECT_EQ(worn_pair->owornmask, 0);
}

TEST_F(MonsterArmour, PuttingOnInSightIsToldAndFreezesForTheDelay)
{
    monst *mon = make(PM_HOBBIT, 12, 7);
    ASSERT_TRUE(mon);
    obj *mail = give(mon, RING_MAIL);
    mail->dknown = 1;
    client.forget_calls();
    m_dowear(mon, false);
    EXPECT_EQ(which_armor(mon, os_arm), nullptr) << "ring mail does not fit a hobbit";

    obj *coat = give(mon, ELVEN_MITHRIL_COAT);
    // This test passes false because it is about dressing as an action: the monster is frozen for
    // the coat's own delay, and the hero, who sees it, is told.
    m_dowear(mon, false);
    EXPECT_EQ(which_armor(mon, os_arm), coat) << "the racial exception lets it wear this one";
    EXPECT_EQ(mon->mfrozen, objects[ELVEN_MITHRIL_COAT].oc_delay);
    EXPECT_THAT(client.messages_on(msgc_monneutral), Contains(HasSubstr(" puts on ")));
}

TEST_F(MonsterArmour, SpeedBootsMakeItFastAndComeOffAgain)
{
    monst *mon = make(PM_HOBBIT, 12, 7);
    ASSERT_TRUE(mon);
    // The +3 gives the plain boots a lead that only the extra worth of speed boots can overcome.
    give(mon, LOW_BOOTS, os_armf)->spe = 3;
    mon->misc_worn_check = slot_bit(os_armf);
    obj *speed = give(mon, SPEED_BOOTS);
    m_dowear(mon, true);
    ASSERT_EQ(which_armor(mon, os_armf), speed) << "speed boots are worth 20 more";
    EXPECT_EQ(mon->mspeed, mon_speed_fast);
    // Losing the boots has to undo everything at once: the speed falls back to permspeed, the slot
    // bit goes, and the object lands on the monster's own square.
    m_lose_armor(mon, speed);
    EXPECT_EQ(mon->mspeed, mon->permspeed);
    EXPECT_EQ(floor_object(SPEED_BOOTS, 12, 7), speed);
    EXPECT_EQ(mon->misc_worn_check & slot_bit(os_armf), 0);
}

TEST_F(MonsterArmour, SlowingDownIsToldOnlyWhenSeen)
{
    monst *mon = make(PM_HOBBIT, 12, 7);
    ASSERT_TRUE(mon);
    // Both rates start at fast, so the adjustment has a step to take down to normal.
    mon->permspeed = mon->mspeed = mon_speed_fast;
    int slowed = mon->mslowed;
    mon_adjust_speed(mon, -3, nullptr);
    EXPECT_EQ(mon->mspeed, mon_speed_normal);
    EXPECT_EQ(mon->mslowed, slowed) << "reading the rate spends no slowness";
    EXPECT_THAT(client.messages_on(msgc_monneutral), Contains(HasSubstr("is slowing down.")));
}

TEST_F(MonsterArmour, MummyWrappingMakesAnInvisibleWearerVisible)
{
    monst *mon = make(PM_HOBBIT, 12, 7);
    ASSERT_TRUE(mon);
    mon_set_minvis(mon);
    ASSERT_TRUE(mon->minvis);
    obj *wrap = give(mon, MUMMY_WRAPPING);
    m_dowear(mon, true);
    ASSERT_EQ(which_armor(mon, os_armc), wrap);
    EXPECT_FALSE(mon->minvis);
    EXPECT_TRUE(mon->invis_blkd);
    // Invisibility granted again under the wrapping must not show. Once the wrapping is lost it
    // returns without another call, so the block hides the property and does not erase it.
    mon_set_minvis(mon);
    EXPECT_FALSE(mon->minvis) << "blocked invisibility stays off";
    m_lose_armor(mon, wrap);
    EXPECT_TRUE(mon->minvis);
}

TEST_F(MonsterArmour, VortexFormDropsEverything)
{
    monst *mon = make(PM_HOBBIT, 12, 7);
    ASSERT_TRUE(mon);
    // The two arrays run in parallel: types[i] is worn in slots[i]. All seven types differ, which
    // lets floor_object find each dropped piece by type alone.
    const objslot slots[] = {os_arm, os_armc, os_armu, os_armg, os_arms, os_armh, os_armf};
    const int types[] = {ELVEN_MITHRIL_COAT, ELVEN_CLOAK, HAWAIIAN_SHIRT, LEATHER_GLOVES,
                         SMALL_SHIELD, ELVEN_LEATHER_HELM, LOW_BOOTS};
    for (int i = 0; i < 7; i++) {
        give(mon, types[i], slots[i]);
        mon->misc_worn_check |= slot_bit(slots[i]);
    }
    // The new form must be in place before mon_break_armor runs, as that judges the armour against
    // the monster's current data.
    mon->data = &mons[PM_FOG_CLOUD];
    mon_break_armor(mon, true);
    EXPECT_EQ(mon->misc_worn_check, 0);
    for (int otyp : types) {
        SCOPED_TRACE(otyp);
        obj *dropped = floor_object(otyp, 12, 7);
        ASSERT_TRUE(dropped) << "slipped, not destroyed";
        EXPECT_TRUE(dropped->bypass);
    }
    EXPECT_THAT(client.messages(), Contains(HasSubstr("seeps right through")));
}

}  // namespace
