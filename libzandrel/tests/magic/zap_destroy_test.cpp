// Elemental destruction of carried items: how many of a stack go and how that is told, the
// damage taken once per stack, the one lost charge of a shocked wand and the explosion of
// an empty one, and what protects a pack: erodeproofing and worn resistance.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "invent.h"
#include "objchain.h"
#include "permonst.h"
#include "rng.h"
#include "worn.h"
#include "zap.h"
#include "zap_fixture.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Strikes a pack with one kind of elemental damage and checks the outcome from four sides: the
// count returned by destroy_item, the items left, the hit points lost and the messages. The
// results are random, so several tests repeat the strike until the outcome they want turns up, and
// the message checks in those loops depend on emptying the pack, restoring hit points and
// forgetting earlier messages first. Other tests strike many times to show that a protected stack
// loses nothing. The last one turns to a monster's inventory through destroy_mitem.
class Destroy : public zap_fixture {
protected:
    static obj *stack_of(int otyp, int32_t quan)
    {
        obj *o = carried(otyp);
        o->quan = quan;
        return o;
    }
    static int32_t carried_quan(int otyp)
    {
        // Adding up the whole chain gives the right count when the stack is gone (0) and when it
        // has been split into several objects.
        int32_t n = 0;
        for (obj *o = invent; o; o = o->nobj)
            if (o->otyp == otyp)
                n += o->quan;
        return n;
    }
};

TEST_F(Destroy, FreezingPotionsIsToldByHowManyOfTheStackWent)
{
    // A stack of three can lose none, one, two or three potions. The loop ends as soon as the last
    // three outcomes have each been seen, or fails the test after 60 strikes without them.
    bool saw_all = false, saw_one = false, saw_some = false;
    for (int i = 0; i < 60 && !(saw_all && saw_one && saw_some); i++) {
        // Potions left from the round before would be counted by carried_quan and upset the sum 3
        // - destroyed.
        while (invent)
            useupall(invent);
        stack_of(POT_WATER, 3);
        u.uhp = u.uhpmax = 100;
        client.forget_calls();
        const int destroyed = destroy_item(OCLASS_POTION, AdCold);
        EXPECT_EQ(carried_quan(POT_WATER), 3 - destroyed);
        // A strike that breaks nothing must not hurt either, and it counts towards none of the
        // three outcomes.
        if (!destroyed) {
            EXPECT_EQ(u.uhp, 100);
            continue;
        }
        // rnd(4) once for the stack, whatever the count.
        EXPECT_GE(100 - u.uhp, 1);
        EXPECT_LE(100 - u.uhp, 4);
        const auto said = client.messages();
        if (destroyed == 3) {
            saw_all = true;
            EXPECT_THAT(said, Contains(HasSubstr("Your ")));
            EXPECT_THAT(said, Contains(HasSubstr("freeze and shatter!")));
        } else if (destroyed == 1) {
            saw_one = true;
            EXPECT_THAT(said, Contains(HasSubstr("One of your ")));
            EXPECT_THAT(said, Contains(HasSubstr("freezes and shatters!")));
        } else {
            // Only two of the three can be meant here, since none, three and one were handled
            // above.
            saw_some = true;
            EXPECT_THAT(said, Contains(HasSubstr("Some of your ")));
        }
    }
    EXPECT_TRUE(saw_all && saw_one && saw_some);
}

TEST_F(Destroy, AShockedWandLosesOneChargeAndAnEmptyOneExplodes)
{
    for (int i = 0; i < 40; i++) {
        while (invent)
            useupall(invent);
        obj *charged = stack_of(WAN_NOTHING, 1);
        charged->spe = 5;
        u.uhp = u.uhpmax = 100;
        client.forget_calls();
        destroy_item(OCLASS_WAND, AdElectricity);
        // The strike spared the wand, so try again with a fresh one. Otherwise exactly one charge
        // is gone, 5 to 4, and the hero has lost exactly one hit point.
        if (charged->spe == 5)
            continue;
        EXPECT_EQ(charged->spe, 4);
        EXPECT_THAT(client.messages(), Contains(HasSubstr("A charge is shocked out of your")));
        EXPECT_EQ(100 - u.uhp, 1);
        break;
    }
    for (int i = 0; i < 40; i++) {
        while (invent)
            useupall(invent);
        stack_of(WAN_NOTHING, 1)->spe = 0;
        u.uhp = u.uhpmax = 100;
        client.forget_calls();
        if (!destroy_item(OCLASS_WAND, AdElectricity))
            continue;
        // The wand was the only thing carried, so an empty chain shows that the explosion used it
        // up.
        EXPECT_EQ(invent, nullptr);
        EXPECT_THAT(client.messages(), Contains(HasSubstr("breaks apart and explodes!")));
        EXPECT_GE(100 - u.uhp, 1);
        EXPECT_LE(100 - u.uhp, 10);
        // Returning at the first explosion means that the failure below is reached only when all
        // 40 strikes left the wand whole.
        return;
    }
    ADD_FAILURE() << "no empty wand exploded in 40 strikes";
}

// A monster's lightning shocks the charge out of the hero's own wand: the light it makes is
// the hero's, not a monster's.
TEST_F(Destroy, AChargeShockedOutOfAWandOfLightByAMonsterLightsTheRoom)
{
    obj *wand = stack_of(WAN_LIGHT, 1);
    wand->spe = 5;
    // The square starts dark, so that finding it lit afterwards can be put down to the shocked
    // wand.
    level->locations[u.ux][u.uy].lit = 0;
    flags.mon_moving = true;
    // Stops at the first charge lost, so the wand must stand at exactly 4 afterwards.
    for (int i = 0; i < 40 && wand->spe == 5; i++) {
        u.uhp = u.uhpmax = 100;
        destroy_item(OCLASS_WAND, AdElectricity);
    }
    // Cleared before the assertions, because a failing ASSERT leaves the test at once and would
    // skip it.
    flags.mon_moving = false;
    ASSERT_EQ(wand->spe, 4);
    EXPECT_TRUE(level->locations[u.ux][u.uy].lit);
    EXPECT_EQ(trouble_log(), "");
}

TEST_F(Destroy, FireproofScrollsAndAWornFireRingProtectThePack)
{
    obj *proof = stack_of(SCR_IDENTIFY, 20);
    proof->oerodeproof = 1;
    for (int i = 0; i < 10; i++)
        destroy_item(OCLASS_SCROLL, AdFire);
    EXPECT_EQ(proof->quan, 20);

    obj *plain = stack_of(SCR_LIGHT, 20);
    // The ring goes on only now, so the ten strikes above tested erodeproofing alone. The scrolls
    // added here are not erodeproof and have only the ring to protect them.
    carried(RIN_FIRE_RESISTANCE, os_ringl);
    for (int i = 0; i < 10; i++)
        destroy_item(OCLASS_SCROLL, AdFire);
    EXPECT_EQ(plain->quan, 20);
}

TEST_F(Destroy, UnprotectedScrollsBurn)
{
    // There is one strike and no retry, so the test counts on at least one of thirty scrolls
    // burning.
    stack_of(SCR_LIGHT, 30);
    u.uhp = u.uhpmax = 200;
    EXPECT_GT(destroy_item(OCLASS_SCROLL, AdFire), 0);
    EXPECT_LT(carried_quan(SCR_LIGHT), 30);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("catch fire and burn!")));
}

TEST_F(Destroy, AQuiveredOrWieldedStackBurnsOutOfItsSlot)
{
    for (const objslot slot : {os_quiver, os_wep}) {
        SCOPED_TRACE(slot);
        while (invent)
            useupall(invent);
        obj *scrolls = stack_of(SCR_LIGHT, 30);
        // setworn takes a mask, hence slot_bit, while which_armor below takes the slot itself.
        setworn(scrolls, slot_bit(slot));
        u.uhp = u.uhpmax = 200;
        EXPECT_GT(destroy_item(OCLASS_SCROLL, AdFire), 0);
        EXPECT_LT(carried_quan(SCR_LIGHT), 30);
        // The same object must still fill the slot, only with a smaller quan. This counts on some
        // of the thirty scrolls surviving.
        EXPECT_EQ(which_armor(&youmonst, slot), scrolls) << "the rest of the stack stays in use";
    }
}

TEST_F(Destroy, APotionOfOilSplitOffByFireShinesInTheHand)
{
    // With two flasks, fire can take one and leave the other, which is when a potion is split off
    // the stack.
    stack_of(POT_OIL, 2)->age = 400;  // a full flask
    u.uhp = u.uhpmax = 200;
    destroy_item(OCLASS_POTION, AdFire);
    EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty())
        << "the potion split off is lit where it has a place";
}

TEST_F(Destroy, AMonstersPotionsFreezeAndCount)
{
    monst *jackal = monster_east(PM_JACKAL);
    obj *potions = save_roundtrip::new_object(POT_WATER, 30);
    add_to_minv(jackal, potions);
    // The result is 1 for the single stack struck, while the potions lost may number anything from
    // one to thirty, so the loss is summed separately below.
    EXPECT_EQ(destroy_mitem(jackal, OCLASS_POTION, AdCold), 1);
    int32_t left = 0;
    for (obj *o = jackal->minvent; o; o = o->nobj)
        left += o->quan;
    EXPECT_LT(left, 30);
}

}  // namespace
