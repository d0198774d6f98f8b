// Putting equipment on and taking it off: the checks' texts and channels, the plan's order
// and costs turn by turn, a plan carried across a save, cursed items, the starting armour's
// silent effects and the per-type effects.

#include <string>

#include "equip_fixture.h"
#include "objclass.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The tests build their scene with carry(): with a slot as third argument the item is already
// worn, without one it is only in the inventory. They then either call a single check directly or
// drive the plan turn by turn, through equip_in_slot() for the first turn and equip_heartbeat()
// for the later ones.
class Wear : public equip_fixture {};

TEST_F(Wear, RefusalsGoToTheChannelOfTheCheck)
{
    obj *suit = carry(RING_MAIL, 'a', os_arm);
    suit->cursed = 1;
    struct channel_case {
        bool noisy, spoil;
        msg_channel expected;
    };
    // The order matters: the attempt with spoil set leaves the curse known, and an unknown curse
    // would not block the later calls made without spoil.
    constexpr channel_case cases[] = {
        {true, true, msgc_failcurse}, {true, false, msgc_cancelled}};
    for (auto c : cases) {
        SCOPED_TRACE(c.expected);
        client.forget_calls();
        EXPECT_FALSE(canunwearobj(suit, c.noisy, c.spoil, false));
        EXPECT_THAT(client.messages_on(c.expected),
                    ElementsAre("You can't remove the ring mail.  It is cursed."));
    }
    client.forget_calls();
    EXPECT_FALSE(canunwearobj(suit, false, false, false));
    EXPECT_THAT(client.messages(), IsEmpty()) << "a rating check prints nothing";
}

TEST_F(Wear, HiddenCurseIsOnlyRevealedByTheRealAttempt)
{
    obj *suit = carry(RING_MAIL, 'a', os_arm);
    suit->cursed = 1;
    suit->bknown = 0;
    // Without spoil the check answers from what the hero knows and leaves bknown alone. With spoil
    // it uses the real curse and records it, so this call has to come first.
    EXPECT_TRUE(canunwearobj(suit, true, false, false)) << "an unknown curse does not block";
    EXPECT_FALSE(suit->bknown);
    EXPECT_FALSE(canunwearobj(suit, true, true, false));
    EXPECT_TRUE(suit->bknown);
}

TEST_F(Wear, WearChecksNameWhatIsInTheWay)
{
    struct wear_case {
        int worn_otyp;
        objslot worn_slot;
        int otyp;
        bool cblock;
        const char *text;
    };
    // With cblock false, a covering or already filled slot blocks even when its item could be
    // taken off. The arrow fails for another reason: it fits no slot, whatever is worn.
    const wear_case cases[] = {
        {LEATHER_CLOAK, os_armc, RING_MAIL, false, "You cannot wear armor over a cloak."},
        {RING_MAIL, os_arm, HAWAIIAN_SHIRT, false, "You can't wear that over your armor."},
        {HELMET, os_armh, DENTED_POT, false, "You are already wearing a helmet."},
        {LEATHER_GLOVES, os_armg, ARROW, false, "That is a silly thing to equip."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Every case reuses the letters 'a' and 'b', and items worn in an earlier case would get
        // in the way of the next check.
        restart_game();
        client.forget_calls();
        carry(c.worn_otyp, 'a', c.worn_slot);
        int32_t mask = 0;
        EXPECT_FALSE(canwearobj(carry(c.otyp, 'b'), &mask, true, false, c.cblock));
        EXPECT_THAT(client.messages(), ElementsAre(c.text));
    }
}

TEST_F(Wear, WithCblockOnlyKnownCursesBlock)
{
    obj *cloak = carry(LEATHER_CLOAK, 'a', os_armc);
    obj *suit = carry(RING_MAIL, 'b');
    int32_t mask = 0;
    // With cblock true a removable cloak is no obstacle, and the mask names the slot the suit
    // would go to. Cursing the same cloak turns the answer round.
    EXPECT_TRUE(canwearobj(suit, &mask, true, false, true));
    EXPECT_EQ(mask, slot_bit(os_arm));
    cloak->cursed = 1;
    EXPECT_FALSE(canwearobj(suit, &mask, true, false, true));
}

TEST_F(Wear, RingsGoToAFreeHand)
{
    carry(RIN_PROTECTION, 'a', os_ringl);
    int32_t mask = 0;
    EXPECT_TRUE(canwearobj(carry(RIN_SEARCHING, 'b'), &mask, true, false, false));
    // The left hand is taken, so the mask must name the right one. Once both are filled there is
    // no slot left to offer and the check refuses.
    EXPECT_EQ(mask, slot_bit(os_ringr));
    carry(RIN_STEALTH, 'c', os_ringr);
    EXPECT_FALSE(canwearobj(carry(RIN_HUNGER, 'd'), &mask, true, false, false));
    EXPECT_THAT(client.messages_on(msgc_cancelled), ElementsAre("You are already wearing two rings."));
}

TEST_F(Wear, BodyArmourUnderACloakChangesInTheFixedOrder)
{
    carry(LEATHER_ARMOR, 'a', os_arm);
    obj *cloak = carry(LEATHER_CLOAK, 'b', os_armc);
    obj *mail = carry(RING_MAIL, 'c');
    client.forget_calls();
    // Returns 1 because the first turn's work is done within this call; the rest is left to the
    // occupation set up here.
    EXPECT_EQ(equip_in_slot(mail, os_arm, false), 1);
    EXPECT_TRUE(flags.incomplete);
    EXPECT_EQ(flags.occupation, occ_equip);
    // cloak off 1, armour off 2, ring mail on 6, cloak on 1: one point a turn, the first
    // turn included.
    EXPECT_EQ(turns_until_done() + 1, 10);
    EXPECT_EQ(worn(os_arm), mail);
    EXPECT_EQ(worn(os_armc), cloak);
    EXPECT_THAT(client.messages_on(msgc_actionboring),
                ElementsAre("You take off your leather cloak.", "You take off your leather armor.",
                            "You are now wearing a ring mail.",
                            "You are now wearing a leather cloak."));
    EXPECT_THAT(client.messages_on(msgc_occstart), ElementsAre("You start equipping your ring mail."));
}

TEST_F(Wear, InterruptedPlanContinuesWhereItStopped)
{
    carry(LEATHER_ARMOR, 'a', os_arm);
    obj *cloak = carry(LEATHER_CLOAK, 'b', os_armc);
    obj *mail = carry(RING_MAIL, 'c');
    equip_in_slot(mail, os_arm, false);
    // The call above paid one point and these four pay four more: 1 for the cloak, 2 for the
    // leather armour and 2 of the ring mail's 6. That leaves 4 + 1 for putting the cloak back, the
    // 5 turns expected below.
    for (int i = 0; i < 4; i++)
        ASSERT_EQ(equip_heartbeat(), 2);
    ASSERT_FALSE(worn(os_armc)) << "the cloak is off while the armour changes";
    ASSERT_EQ(equip_wish(os_armc), cloak) << "and wished back on";
    client.forget_calls();
    // Asking again for the same armour keeps the cloak's wish and the progress paid.
    EXPECT_EQ(equip_in_slot(mail, os_arm, false), 1);
    EXPECT_EQ(turns_until_done() + 1, 5);
    EXPECT_EQ(worn(os_arm), mail);
    EXPECT_EQ(worn(os_armc), cloak);
    EXPECT_THAT(client.messages_on(msgc_occstart),
                ElementsAre("You continue equipping your ring mail."));
}

TEST_F(Wear, CursedSuitRefusesAndCostsOneTurn)
{
    obj *suit = carry(RING_MAIL, 'a', os_arm);
    suit->cursed = 1;
    suit->bknown = 0;
    client.forget_calls();
    // Nothing comes off, yet the result is 1 as for any turn used. The wish is dropped as well, so
    // the plan does not try the cursed suit again.
    EXPECT_EQ(equip_in_slot(nullptr, os_arm, false), 1) << "finding the curse takes the turn";
    EXPECT_TRUE(suit->bknown);
    EXPECT_EQ(worn(os_arm), suit);
    EXPECT_FALSE(equip_wish(os_arm));
    EXPECT_THAT(client.messages_on(msgc_failcurse),
                ElementsAre("You can't remove the ring mail.  It is cursed."));
}

TEST_F(Wear, RingGoesOnInTheFirstTurnAndTheAmuletInTheSecond)
{
    obj *ring = carry(RIN_SEARCHING, 'a');
    obj *amulet = carry(AMULET_OF_REFLECTION, 'b');
    // Wishes are set directly here, so the heartbeat is tested without the first turn that
    // equip_in_slot() would take.
    set_equip_wish(os_ringr, ring);
    set_equip_wish(os_amul, amulet);
    // The heartbeat returns 2 while wishes remain after the turn and 1 when this turn met the last
    // one. It returns 0 when there was nothing to change, as in the next test.
    EXPECT_EQ(equip_heartbeat(), 2);
    EXPECT_EQ(worn(os_ringr), ring);
    EXPECT_FALSE(worn(os_amul));
    EXPECT_EQ(equip_heartbeat(), 1);
    EXPECT_EQ(worn(os_amul), amulet);
}

TEST_F(Wear, AlreadyMetWishesAreToldOnTheMispasteChannel)
{
    obj *suit = carry(RING_MAIL, 'a', os_arm);
    set_equip_wish(os_arm, suit);
    // &zeroobj asks for an empty slot, while a null wish means no wish at all. Both wishes here
    // describe what is already the case.
    set_equip_wish(os_armf, &zeroobj);
    EXPECT_EQ(equip_heartbeat(), 0);
    EXPECT_THAT(client.messages_on(msgc_mispaste),
                ElementsAre("You are already wearing your ring mail.",
                            "You have no boots equipped."));
}

TEST_F(Wear, StartingArmourGetsOnlyItsPutOnEffectsSilently)
{
    obj *gloves = carry(GAUNTLETS_OF_DEXTERITY, 'a', os_armg);
    gloves->spe = 2;
    carry(ELVEN_BOOTS, 'b', os_armf);
    client.forget_calls();
    set_wear();
    // Had the bonus been counted twice this would be 4, and had it been removed again it would be
    // 0.
    EXPECT_EQ(u.abon.a[A_DEX], 2) << "the bonus is not taken off and put back";
    EXPECT_THAT(client.messages(), IsEmpty());
    EXPECT_EQ(worn(os_armg), gloves);
}

TEST_F(Wear, PerTypeEffectsOnAndOff)
{
    obj *boots = carry(ELVEN_BOOTS, 'a');
    // The result tells whether the object was used up: false for the boots, true for the amulet
    // below. After true the caller must not use the pointer again.
    EXPECT_FALSE(setequip(os_armf, boots, em_voluntary));
    EXPECT_FALSE(setequip(os_armf, nullptr, em_voluntary));
    EXPECT_THAT(client.messages_on(msgc_statusgood), ElementsAre("You walk very quietly."));
    EXPECT_THAT(client.messages_on(msgc_statusend), ElementsAre("You sure are noisy."));

    obj *amulet = carry(AMULET_OF_CHANGE, 'b');
    // Saved before the call, since the starting sex is not fixed by the test and only the change
    // can be checked.
    bool female = u.ufemale;
    EXPECT_TRUE(setequip(os_amul, amulet, em_voluntary)) << "the amulet is used up";
    EXPECT_NE(bool(u.ufemale), female);
    EXPECT_FALSE(worn(os_amul));
    EXPECT_THAT(client.messages_on(msgc_consequence), ElementsAre("The amulet disintegrates!"));
}

TEST_F(Wear, UnmappableMaskPanics)
{
    EXPECT_EQ(objslot_from_mask(slot_bit(os_ringr)), os_ringr);
    // A mask must name exactly one slot. Two ring bits at once have no single answer, so the
    // function panics instead of choosing one.
    EXPECT_TRUE(panics([] { objslot_from_mask(slot_bit(os_ringl) | slot_bit(os_ringr)); }));
}

TEST_F(Wear, SlipperyFingersWithNothingHeldSayNothing)
{
    // Gloves are on, but there is no ring or weapon to slip away, and the gloves alone must not
    // cause a message.
    carry(LEATHER_GLOVES, 'a', os_armg);
    client.forget_calls();
    glibr();
    EXPECT_THAT(client.messages(), IsEmpty());
}

}  // namespace
