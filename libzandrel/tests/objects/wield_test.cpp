// Wielding: readiness of objects, two-handed weapons against shields, welded weapons, the
// free weapon swap, quivering, two-weapon refusals and enchanting the weapon.

#include <string>

#include "equip_fixture.h"
#include "objclass.h"
#include "u_init_kits.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Follows objects into and out of the hero's weapon, swap and quiver slots. carry() puts an object
// in the pack, already in a slot if one is given; a test then calls a single check or step
// directly, or goes through the equipment plan with equip_in_slot, or with set_equip_wish and
// equip_heartbeat. The outcome is read from the return value, from worn() and from the messages on
// their channels. SetUp picks the role before role_init applies it, since the two-weapon refusal
// names Valkyries.
class Wield : public equip_fixture {
protected:
    void SetUp() override
    {
        equip_fixture::SetUp();
        u.initrole = str2role("Valkyrie");
        role_init();
        u.ufemale = 0;
    }
};

TEST_F(Wield, ReadinessOfObjects)
{
    struct ready_case {
        int otyp;
        // A sum of bits: the arrow has 1 + 2, the long sword 1 + 4 and the apple just 1. Null and
        // &zeroobj both stand for choosing nothing and get all three, 7.
        int bits;
    };
    constexpr ready_case cases[] = {{ARROW, 3}, {LONG_SWORD, 5}, {APPLE, 1}};
    for (auto c : cases) {
        SCOPED_TRACE(c.otyp);
        EXPECT_EQ(canreadyobj(carry(c.otyp, 'a'), false, false, false), c.bits);
    }
    EXPECT_EQ(canreadyobj(nullptr, false, false, false), 7);
    EXPECT_EQ(canreadyobj(&zeroobj, false, false, false), 7);
    obj *worn_ring = carry(RIN_SEARCHING, 'b', os_ringl);
    EXPECT_EQ(canreadyobj(worn_ring, true, false, false), 0);
    EXPECT_THAT(client.messages_on(msgc_cancelled),
                ElementsAre(HasSubstr("You are currently wearing your ")));
}

TEST_F(Wield, TwoHandedSwordAgainstACursedShield)
{
    obj *shield = carry(SMALL_SHIELD, 'a', os_arms);
    shield->cursed = 1;
    obj *sword = carry(TWO_HANDED_SWORD, 'b');
    EXPECT_EQ(canwieldobj(sword, true, false, false), 0);
    EXPECT_THAT(client.messages_on(msgc_cancelled),
                ElementsAre("You cannot wield a two-handed sword while wearing a shield."));

    // With the curse forgotten, the call that may reckon with taking the shield off succeeds.
    // Setting the third argument as well runs into the curse: the answer turns to 0 and bknown is
    // set, so the hero has learnt of it.
    shield->bknown = 0;
    client.forget_calls();
    EXPECT_NE(canwieldobj(sword, true, false, true), 0) << "an unknown curse does not block";
    EXPECT_EQ(canwieldobj(sword, true, true, true), 0);
    EXPECT_TRUE(shield->bknown);
    EXPECT_THAT(client.messages_on(msgc_failcurse),
                ElementsAre("You can't remove your shield to wield the weapon."));
}

TEST_F(Wield, CursedWeaponWeldsAndHoldsOn)
{
    obj *sword = carry(LONG_SWORD, 'a');
    sword->cursed = 1;
    // Cleared first, so that finding it set afterwards proves the welding revealed the curse.
    sword->bknown = 0;
    EXPECT_EQ(ready_weapon(sword), 1);
    EXPECT_EQ(worn(os_wep), sword);
    EXPECT_TRUE(sword->bknown);
    EXPECT_THAT(client.messages_on(msgc_substitute),
                ElementsAre("The long sword welds itself to your hand!"));
    // The match below covers the whole message list, so the welding message has to be gone before
    // the dagger is tried.
    client.forget_calls();
    EXPECT_EQ(ready_weapon(carry(DAGGER, 'b')), 0);
    EXPECT_EQ(worn(os_wep), sword);
    EXPECT_THAT(client.messages(), ElementsAre("Your long sword is welded to your hand!"));
}

TEST_F(Wield, WieldingTakesATurnThroughThePlan)
{
    obj *sword = carry(LONG_SWORD, 'a');
    EXPECT_EQ(equip_in_slot(sword, os_wep, true), 1);
    EXPECT_EQ(worn(os_wep), sword);
    EXPECT_FALSE(flags.incomplete) << "one point, done in the same turn";
    EXPECT_THAT(client.messages_on(msgc_actionok), ElementsAre("You are now wielding your long sword."));
    // Null asks for an empty hand, which costs a turn just as wielding does.
    EXPECT_EQ(equip_in_slot(nullptr, os_wep, true), 1);
    EXPECT_FALSE(worn(os_wep));
}

TEST_F(Wield, SwapTakesNoTimeAndExchangesBothSlots)
{
    obj *sword = carry(LONG_SWORD, 'a', os_wep);
    obj *dagger = carry(DAGGER, 'b', os_swapwep);
    zd_cmd_arg arg{};
    EXPECT_EQ(doswapweapon(&arg), 0);
    EXPECT_EQ(worn(os_wep), dagger);
    EXPECT_EQ(worn(os_swapwep), sword);
    // Neither slot may keep a pending wish, or the plan would still have a change to make after
    // the swap.
    EXPECT_FALSE(equip_wish(os_wep));
    EXPECT_FALSE(equip_wish(os_swapwep));
    EXPECT_EQ(trouble_log().find("Swapping weapons took time"), std::string::npos);
}

TEST_F(Wield, FastSwapSharesATurnWithAPaidStep)
{
    carry(LONG_SWORD, 'a', os_wep);
    obj *dagger = carry(DAGGER, 'b', os_swapwep);
    obj *ring = carry(RIN_SEARCHING, 'c');
    // The ring is the step that costs the turn and the weapon exchange is free, so a single
    // heartbeat returning 1 completes both. Wishing for the dagger in os_wep is enough, as it
    // already waits in the swap slot.
    set_equip_wish(os_ringl, ring);
    set_equip_wish(os_wep, dagger);
    EXPECT_EQ(equip_heartbeat(), 1);
    EXPECT_EQ(worn(os_ringl), ring);
    EXPECT_EQ(worn(os_wep), dagger);
}

TEST_F(Wield, QuiveringIsFreeAndTold)
{
    obj *arrows = carry(ARROW, 'a');
    arrows->quan = 10;
    EXPECT_EQ(equip_in_slot(arrows, os_quiver, false), 0);
    EXPECT_EQ(worn(os_quiver), arrows);
    EXPECT_EQ(equip_in_slot(nullptr, os_quiver, false), 0);
    EXPECT_THAT(client.messages(), Contains("You now have no ammunition readied."));
}

TEST_F(Wield, TwoWeaponNeedsExpertSkillOfTheRole)
{
    carry(LONG_SWORD, 'a', os_wep);
    carry(DAGGER, 'b', os_swapwep);
    // The dagger is one level short at first, and that alone refuses the pair even though the long
    // sword is at expert.
    u.weapon_skills[P_LONG_SWORD].skill = P_EXPERT;
    u.weapon_skills[P_DAGGER].skill = P_SKILLED;
    EXPECT_FALSE(can_twoweapon());
    EXPECT_THAT(client.messages_on(msgc_cancelled),
                ElementsAre("Valkyries can only use two weapons at once, if expert in both."));
    u.weapon_skills[P_DAGGER].skill = P_EXPERT;
    carry(SMALL_SHIELD, 'c', os_arms);
    EXPECT_TRUE(can_twoweapon()) << "no other test, not even the shield";
}

TEST_F(Wield, TwoWeaponCommandTogglesOff)
{
    carry(LONG_SWORD, 'a', os_wep);
    carry(DAGGER, 'b', os_swapwep);
    // Set directly, so the command starts from the fighting style it is to end; leaving it costs
    // no time.
    u.twoweap = true;
    zd_cmd_arg arg{};
    EXPECT_EQ(dotwoweapon(&arg), 0);
    EXPECT_FALSE(u.twoweap);
    EXPECT_THAT(client.messages_on(msgc_actionok), ElementsAre("You switch to your primary weapon."));
}

TEST_F(Wield, OverEnchantedWeaponEvaporatesTwoTimesInThree)
{
    int evaporated = 0;
    constexpr int trials = 60;
    for (int i = 0; i < trials; i++) {
        // Each trial needs a new game, because an evaporated sword is gone and a surviving one is
        // no longer at +6.
        restart_game();
        reseed(i % 2 ? "WieldSeedAAAAAAA" : "WieldSeedBBBBBBB");
        // Discarding i draws starts each trial at another point of its seed's sequence. Trials 2
        // and 4 share a seed but skip two and four draws; without this, all trials on one seed
        // would repeat a single result.
        for (int k = 0; k < i; k++)
            rn2(3);
        obj *sword = carry(LONG_SWORD, 'a', os_wep);
        sword->spe = 6;
        chwepon(nullptr, 1);
        evaporated += !worn(os_wep);
        if (worn(os_wep)) {
            EXPECT_EQ(sword->spe, 7);
        }
    }
    // Two in three of 60 is about 40 losses. The bounds, more than 30 and fewer than 54, leave
    // room for chance yet rule out a sword that evaporates half the time or in every trial.
    EXPECT_GT(evaporated, trials / 2);
    EXPECT_LT(evaporated, trials * 9 / 10);
}

}  // namespace
