// The hero's melee attack: the to-hit target's luck-and-level term and target states, the
// engulfed hero who always hits, the Knight's code, hit messages and their channels, the
// shade that bare hands pass through, the floating eye's gaze, and the kill.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "combat_msg.h"
#include "uhitm.h"
#include "weapon.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each test sets the hero's fields directly, places one monster to the east and calls a single
// stage of the attack: find_roll_to_hit for the target number, check_caitiff for conduct, hmon for
// a blow that has already hit, or attack_monster for the whole attack. Results are read from hit
// points, from return values and from the channel a message was sent on.
class HeroAttack : public combat_fixture {};

TEST_F(HeroAttack, LuckAndLevelTermIsAboutTwiceTheLogarithm)
{
    struct term_case {
        int L, term;
    };
    // L is level plus luck. For positive L the term is twice the base-2 logarithm, cut to a whole
    // number: 8 gives 6, and 30 gives 9.8, so 9. L = 1 gives 0, so subtracting the base leaves the
    // term alone.
    constexpr term_case cases[] = {{1, 0}, {2, 2}, {3, 3}, {4, 4},  {8, 6},
                                   {16, 8}, {30, 9}, {0, 0}, {-1, -2}, {-2, -3}};
    monst *target = monster_east(PM_JACKAL);
    u.uluck = 0;
    const int base = find_roll_to_hit(target);  // L = 1 at level 1
    for (const term_case &c : cases) {
        SCOPED_TRACE(c.L);
        // The hero is at level 1, so luck L - 1 makes the sum L; L = -2 needs luck -3.
        u.uluck = schar(c.L - 1);
        EXPECT_EQ(find_roll_to_hit(target) - base, c.term);
    }
}

TEST_F(HeroAttack, HelplessAndDistractedTargetsAreEasierAndASleeperWakes)
{
    monst *target = monster_east(PM_JACKAL);
    const int base = find_roll_to_hit(target);
    target->mstun = 1;
    target->mflee = 1;
    target->msleeping = 1;
    // The three states together add 6. Computing the number also wakes the sleeper, so
    // find_roll_to_hit is not a pure query and a second call would no longer count the sleep.
    EXPECT_EQ(find_roll_to_hit(target) - base, 6);
    EXPECT_FALSE(target->msleeping);
}

TEST_F(HeroAttack, AnEngulfedHeroAlwaysHitsAndAFreeOneWithNoChanceNeverDoes)
{
    monst *engulfer = monster_east(PM_JACKAL, 1000);
    // Pushes the target number below any roll, so a free hero misses. attack_monster still returns
    // ac_monsterhit for a miss, which is why the hit points are checked.
    u.uhitinc = -120;
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(attack_monster(engulfer, 1, 0, true), ac_monsterhit);
    EXPECT_EQ(engulfer->mhp, 1000);
    u.uswallow = 1;
    u.ustuck = engulfer;
    for (int i = 0; i < 20; i++)
        attack_monster(engulfer, 1, 0, true);
    // Twenty certain hits of at least one point each take 20 or more; 1000 hit points keep the
    // jackal alive throughout.
    EXPECT_LE(engulfer->mhp, 1000 - 20);
    u.uswallow = 0;
    u.ustuck = nullptr;
}

TEST_F(HeroAttack, AKnightAttackingAFleeingMonsterIsACaitiffUnlessItAvenges)
{
    become("Knight");
    u.ualign.type = A_LAWFUL;
    u.ualign.record = 10;
    monst *target = monster_east(PM_JACKAL);
    target->mflee = 1;
    // The monster flees in both calls and only mavenge changes, so the silence here and the rebuke
    // below can be put down to that flag.
    target->mavenge = 1;
    check_caitiff(target);
    EXPECT_THAT(client.messages_on(msgc_alignbad), IsEmpty());
    target->mavenge = 0;
    check_caitiff(target);
    EXPECT_THAT(client.messages_on(msgc_alignbad), Contains("You caitiff!"));
    EXPECT_LT(u.ualign.record, 10);
}

TEST_F(HeroAttack, BareHandedHitIsAPunchOnTheCombatChannel)
{
    monst *target = monster_east(PM_JACKAL, 100);
    // hmon returns true while the target lives, so 100 hit points keep this from turning into a
    // kill.
    ASSERT_TRUE(hmon(target, nullptr, 0, 10, nullptr));
    const auto hits = client.messages_on(msgc_combatgood);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_THAT(hits[0], HasSubstr("You punch the jackal"));
    EXPECT_LT(target->mhp, 100);
}

TEST_F(HeroAttack, WeaponHitNamesItsVerbAndTrainsTheWeaponSkill)
{
    carried(LONG_SWORD, os_wep);
    monst *target = monster_east(PM_JACKAL, 100);
    const int practice = u.weapon_skills[P_LONG_SWORD].advance;
    int hits = 0;
    // Each blow the jackal survives adds 1, so a sum of 10 means that it outlived them all.
    for (int i = 0; i < 10; i++)
        hits += hmon(target, which_armor(&youmonst, os_wep), 0, 10, nullptr);
    EXPECT_EQ(hits, 10);
    for (const std::string &m : client.messages_on(msgc_combatgood))
        EXPECT_TRUE(m.rfind("You hack the jackal", 0) == 0 || m.rfind("You slash the jackal", 0) == 0 ||
                    m.rfind("You stab the jackal", 0) == 0 || m.rfind("You jab the jackal", 0) == 0)
            << m;
    EXPECT_GT(u.weapon_skills[P_LONG_SWORD].advance, practice);
}

TEST_F(HeroAttack, BareHandsPassHarmlesslyThroughAShade)
{
    monst *shade = monster_east(PM_SHADE);
    // True means only that the shade survived, not that it was hurt.
    EXPECT_TRUE(hmon(shade, nullptr, 0, 10, nullptr));
    EXPECT_EQ(shade->mhp, 10);
    EXPECT_THAT(client.messages_on(msgc_combatimmune),
                ElementsAre("Your attack passes harmlessly through the shade."));
}

TEST_F(HeroAttack, HurtingAFloatingEyeHurtsTheHeroWhoMeetsItsGaze)
{
    u.ulevel = 2;
    u.uhitinc = 100;
    monst *eye = monster_east(PM_FLOATING_EYE, 100);
    EXPECT_EQ(attack_monster(eye, 1, 0, true), ac_monsterhit);
    const auto warnings = client.messages_on(msgc_badidea);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings[0], "As you meet its deep, meaningful gaze, you feel its suffering as "
                           "though it were your own.");
    EXPECT_LT(u.uhp, 20);
    // With a maximum of 20 the cap is 19 / 2 = 9, so the hero ends between 11 and 19.
    EXPECT_GE(u.uhp, 20 - 9);  // never more than (uhpmax - 1) / 2
}

TEST_F(HeroAttack, AHitThatTakesTheLastHitPointKills)
{
    monst *target = monster_east(PM_JACKAL, 1);
    EXPECT_FALSE(hmon(target, nullptr, 0, 10, nullptr));
    // The target is read after its death, so this relies on a killed monster not being freed at
    // once.
    EXPECT_TRUE(target->deadmonster || target->mhp <= 0);
    EXPECT_EQ(level->monsters[u.ux + 1][u.uy], nullptr);
}

}  // namespace
