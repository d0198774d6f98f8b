// Beams on objects: what cancellation leaves of each kind of item (never blessed or
// cursed), the bonus of a worn ring following its enchantment, the objects that never give
// way, a boulder broken into rocks, cancellation and polymorph crossing a pile, a shuddering
// pile melding into a golem, an egg set hatching again, and a worn ring polymorphed on its hand.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "attrib.h"
#include "invent.h"
#include "objchain.h"
#include "timer.h"
#include "worn.h"
#include "zap.h"
#include "zap_fixture.h"

namespace {

// Tries cancellation, draining, striking, polymorph and undead turning on single objects and on
// piles. Some tests call the object routine directly; the others put objects at (12, 10), in the
// path of a wand zapped east, and look at that square afterwards. Objects that are made but never
// placed or carried belong to the test, which frees them itself. Where chance decides, the test
// repeats the call or accepts a range.
class BeamObject : public zap_fixture {};

TEST_F(BeamObject, CancellationLeavesEachKindOfItemPlain)
{
    struct cancel_case {
        int otyp;
        int spe;
        int after_otyp;
        int after_spe;
    };
    // A striking wand with 5 charges ends at -1 and a +3 sword at 0, while the wand of
    // cancellation and the Book of the Dead keep both type and spe. Even those two must lose the
    // blessing that is set on every item below.
    constexpr cancel_case cases[] = {
        {WAN_STRIKING, 5, WAN_STRIKING, -1},
        {WAN_CANCELLATION, 5, WAN_CANCELLATION, 5},
        {SCR_IDENTIFY, 0, SCR_BLANK_PAPER, 0},
        {SPE_FORCE_BOLT, 0, SPE_BLANK_PAPER, 0},
        {SPE_BOOK_OF_THE_DEAD, 0, SPE_BOOK_OF_THE_DEAD, 0},
        {POT_SICKNESS, 0, POT_FRUIT_JUICE, 0},
        {POT_SEE_INVISIBLE, 0, POT_FRUIT_JUICE, 0},
        {POT_HEALING, 0, POT_WATER, 0},
        {LONG_SWORD, 3, LONG_SWORD, 0},
        {LONG_SWORD, 0, LONG_SWORD, 0},
    };
    for (const cancel_case &c : cases) {
        SCOPED_TRACE(c.otyp);
        obj *o = save_roundtrip::new_object(c.otyp);
        o->spe = int8_t(c.spe);
        o->blessed = 1;
        cancel_item(o);
        EXPECT_EQ(o->otyp, c.after_otyp);
        EXPECT_EQ(o->spe, c.after_spe);
        EXPECT_FALSE(o->blessed);
        dealloc_obj(o);
    }
}

TEST_F(BeamObject, AWornRingsBonusFollowsItsEnchantment)
{
    obj *ring = carried(RIN_GAIN_STRENGTH, os_ringl);
    ring->spe = 3;
    // The enchantment was changed by hand on a ring already worn, so the bonus has to be worked
    // out anew. After this the test never calls it again: drain_item and cancel_item must keep the
    // bonus in step themselves.
    calc_attr_bonus();
    ASSERT_EQ(u.abon.a[A_STR], 3);
    // drain_item can fail, so it is repeated until it succeeds once, which takes a single point, 3
    // to 2.
    while (!drain_item(ring)) {
    }
    EXPECT_EQ(ring->spe, 2);
    EXPECT_EQ(u.abon.a[A_STR], 2);
    cancel_item(ring);
    EXPECT_EQ(u.abon.a[A_STR], 0);
}

TEST_F(BeamObject, TheGreatRelicsAlwaysResist)
{
    for (int otyp : {AMULET_OF_ZADUZI, SPE_BOOK_OF_THE_DEAD, CANDELABRUM_OF_INVOCATION,
                     BELL_OF_OPENING}) {
        obj *o = save_roundtrip::new_object(otyp);
        // Both chances are 0, so only the kind of object can make it resist.
        for (int i = 0; i < 20; i++)
            EXPECT_TRUE(obj_resists(o, 0, 0)) << otyp;
        dealloc_obj(o);
    }
    obj *plain = save_roundtrip::new_object(DAGGER);
    for (int i = 0; i < 20; i++) {
        // For a plain dagger only the first chance counts: 0 never resists even with 100 as the
        // second, and 100 always does.
        EXPECT_FALSE(obj_resists(plain, 0, 100));
        EXPECT_TRUE(obj_resists(plain, 100, 0));
    }
    dealloc_obj(plain);
}

TEST_F(BeamObject, StrikingBreaksABoulderIntoRocks)
{
    obj *boulder = save_roundtrip::new_object(BOULDER);
    place_object(boulder, level, 12, 10);
    zap(wand(WAN_STRIKING, 3, 1), DIR_E);
    // The boulder object itself becomes the stack of rocks, so the old pointer stays valid and
    // still heads the pile.
    EXPECT_EQ(boulder->otyp, ROCK);
    EXPECT_GE(boulder->quan, 7);
    EXPECT_LE(boulder->quan, 66);
    EXPECT_EQ(level->objects[12][10], boulder);
}

TEST_F(BeamObject, CancellationCrossesAPile)
{
    obj *scroll = save_roundtrip::new_object(SCR_IDENTIFY);
    obj *wandish = save_roundtrip::new_object(WAN_DIGGING);
    wandish->spe = 4;
    place_object(scroll, level, 12, 10);
    // Two objects on one square show that the beam does not stop at the first it changes.
    place_object(wandish, level, 12, 10);
    zap(wand(WAN_CANCELLATION, 3), DIR_E);
    EXPECT_EQ(scroll->otyp, SCR_BLANK_PAPER);
    EXPECT_EQ(wandish->spe, -1);
}

TEST_F(BeamObject, PolymorphChangesAPileWithinItsClassOrShakesPiecesApart)
{
    for (int i = 0; i < 12; i++)
        place_object(save_roundtrip::new_object(DAGGER), level, 12, 10);
    zap(wand(WAN_POLYMORPH, 3), DIR_E);
    int left = 0;
    for (obj *o = level->objects[12][10]; o; o = o->nexthere) {
        // A dagger may become a different weapon, but nothing outside the weapon class.
        EXPECT_EQ(o->oclass, OCLASS_WEAPON);
        left++;
    }
    EXPECT_LE(left, 12);
    EXPECT_GT(u.uconduct[conduct_polypile], 0);
    // Fewer than twelve objects means that some were shaken apart, and only then is the message
    // required.
    if (left < 12) {
        EXPECT_THAT(client.messages(), ::testing::Contains("You feel shuddering vibrations."));
    }
}

TEST_F(BeamObject, AShudderingPileMeldsIntoAGolemOfItsMaterial)
{
    // stacks of five or more always shudder under a wand; the daggers are iron
    const monst *golem = nullptr;
    // Not every shudder makes a golem, so up to ten zaps are tried. Each round adds four stacks of
    // 40, 160 daggers, to whatever the last zap left there.
    for (int zaps = 0; zaps < 10 && !golem; zaps++) {
        for (int i = 0; i < 4; i++)
            place_object(save_roundtrip::new_object(DAGGER, 40), level, 12, 10);
        zap(wand(WAN_POLYMORPH, 3), DIR_E);
        golem = level->monsters[12][10];
    }
    ASSERT_NE(golem, nullptr);
    EXPECT_EQ(golem->data, &mons[PM_IRON_GOLEM]);
    EXPECT_THAT(client.messages(),
                ::testing::Contains("Some metal objects meld, and an iron golem arises from the pile!"));
}

TEST_F(BeamObject, UndeadTurningSetsAnEggHatchingAgain)
{
    obj *egg = save_roundtrip::new_object(EGG);
    egg->corpsenm = PM_NEWT;
    place_object(egg, level, 12, 10);
    // No hatching timer may be running beforehand, or the one found after the zap would prove
    // nothing.
    ASSERT_EQ(report_timer(level, HATCH_EGG, egg), 0);
    zap(wand(WAN_UNDEAD_TURNING, 3), DIR_E);
    EXPECT_GT(report_timer(level, HATCH_EGG, egg), 0);
    EXPECT_THAT(trouble_log(), ::testing::Not(::testing::HasSubstr("impossible")));
}

TEST_F(BeamObject, APolymorphedWornRingStaysOnTheSameHand)
{
    obj *ring = carried(RIN_ADORNMENT, os_ringr);
    obj *made = poly_obj(ring, RIN_PROTECTION);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->otyp, RIN_PROTECTION);
    // The replacement must take over both the right-hand slot and the ring's place at the head of
    // the pack.
    EXPECT_EQ(which_armor(&youmonst, os_ringr), made);
    EXPECT_EQ(invent, made);
}

}  // namespace
