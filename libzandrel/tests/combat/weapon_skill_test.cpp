// Weapon skills: practice and the "more confident" message, slot costs, the advance limit,
// losing and draining advances, the "enhance" menu, set-up from a role's table, and the
// bonuses of skill levels.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "weapon.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Starts each test with the skills restricted, so a test opens just the ones it names through
// set_skill and then reads back levels, slots, the advance record, messages and menus. Practice,
// slots and the record are plain fields of u, which lets a test put the hero one step before a
// threshold and make a single call. An advance spends slots and appends to skill_record; losing
// and draining read that record back, so those tests fill it by hand.
class WeaponSkills : public combat_fixture {
protected:
    void SetUp() override
    {
        // The base SetUp must run first: its become() opens the skills at Unskilled with Expert as
        // maximum, which would overwrite the restriction below and add unwanted lines to the
        // menus.
        combat_fixture::SetUp();
        for (skills &sk : u.weapon_skills)
            sk = {P_ISRESTRICTED, P_ISRESTRICTED, 0};
    }

    static void set_skill(int skill, int level, int max, int practice = 0)
    {
        u.weapon_skills[skill] = {xchar(level), xchar(max), uint16_t(practice)};
    }
};

TEST_F(WeaponSkills, OnePracticePointShortCannotAdvanceAndTheNextUseTellsOnce)
{
    // Basic needs 80 practice points, so 79 fails and one more use passes. Two slots are exactly
    // what this advance costs, which leaves practice as the thing that decides. The second use,
    // already past the threshold, must not repeat the message.
    set_skill(P_LONG_SWORD, P_BASIC, P_EXPERT, 79);
    u.weapon_slots = 2;
    EXPECT_FALSE(can_advance(P_LONG_SWORD, false));
    use_skill(P_LONG_SWORD, 1);
    EXPECT_TRUE(can_advance(P_LONG_SWORD, false));
    use_skill(P_LONG_SWORD, 1);
    EXPECT_THAT(client.messages_on(msgc_intrgain),
                ElementsAre("You feel more confident in your weapon skills."));
}

TEST_F(WeaponSkills, ConfidenceMessageNamesTheKindOfSkill)
{
    u.weapon_slots = 5;
    set_skill(P_HEALING_SPELL, P_UNSKILLED, P_EXPERT, 19);
    set_skill(P_BARE_HANDED_COMBAT, P_UNSKILLED, P_EXPERT, 19);
    // Given the same numbers as the other two, P_NONE would also reach the 20 points Unskilled
    // needs; the two expected messages show that its use is ignored.
    set_skill(P_NONE, P_UNSKILLED, P_EXPERT, 19);
    use_skill(P_HEALING_SPELL, 1);
    use_skill(P_BARE_HANDED_COMBAT, 1);
    use_skill(P_NONE, 1);
    EXPECT_THAT(client.messages_on(msgc_intrgain),
                ElementsAre("You feel more confident in your spell casting skills.",
                            "You feel more confident in your fighting skills."));
}

TEST_F(WeaponSkills, SlotsRequiredByKindOfSkillAndLevel)
{
    struct slot_case {
        int skill, level, slots;
    };
    // Weapon skills, two-weapon combat and spells cost the number of the current level (Unskilled
    // 1 to Master 5), so Skilled long sword costs 3. Bare hands and riding cost half of level + 1,
    // rounded down: Basic (2 + 1) / 2 = 1, Expert (4 + 1) / 2 = 2.
    constexpr slot_case cases[] = {
        {P_BARE_HANDED_COMBAT, P_BASIC, 1}, {P_BARE_HANDED_COMBAT, P_EXPERT, 2},
        {P_BARE_HANDED_COMBAT, P_MASTER, 3}, {P_TWO_WEAPON_COMBAT, P_EXPERT, 4},
        {P_LONG_SWORD, P_SKILLED, 3},       {P_ATTACK_SPELL, P_UNSKILLED, 1},
        {P_RIDING, P_SKILLED, 2},
    };
    for (const slot_case &c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill << " level " << c.level);
        set_skill(c.skill, c.level, P_GRAND_MASTER);
        EXPECT_EQ(slots_required(c.skill), c.slots);
    }
}

TEST_F(WeaponSkills, TheSixtyFirstAdvanceIsRefusedAndNotFlaggedInTheMenu)
{
    open_game_log();
    // Practice of 500 is far past the 80 needed and ten slots far past the cost of 2, so the full
    // count of advances is the one thing that can refuse.
    set_skill(P_DAGGER, P_BASIC, P_EXPERT, 500);
    u.weapon_slots = 10;
    u.skills_advanced = max_skill_advances;
    EXPECT_FALSE(can_advance(P_DAGGER, false));
    enhance_weapon_skill(nullptr);
    const auto menus = client.calls_to(slot::display_menu);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->text, "Current skills:  (10 slots available)");
    // The dagger line has neither a cost nor a mark, no legend precedes the list, and headings
    // appear even where no skill is listed below them.
    EXPECT_THAT(menus[0]->items, ElementsAre("Miscellaneous Skills", "Weapon Skills", " dagger\t[Basic / Expert]",
                                    "Spellcasting Skills"));
}

TEST_F(WeaponSkills, EnhanceAdvancesThePickedSkillAndRecordsIt)
{
    open_game_log();
    // Three states side by side: long sword has the practice and can advance, dagger stands at its
    // maximum and gets "#", riding has room but no practice and stays unmarked. The legend
    // explains "*" as well, though no entry here bears it.
    set_skill(P_LONG_SWORD, P_BASIC, P_EXPERT, 80);
    set_skill(P_DAGGER, P_BASIC, P_BASIC, 20);
    set_skill(P_RIDING, P_BASIC, P_EXPERT, 0);
    u.weapon_slots = 3;
    // Menu answers are the skill number plus one, while skill_record below holds the plain number.
    client.menu({P_LONG_SWORD + 1});
    EXPECT_EQ(enhance_weapon_skill(nullptr), 0);

    const auto menus = client.calls_to(slot::display_menu);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->text, "Pick a skill to advance:  (3 slots available)");
    EXPECT_THAT(menus[0]->items,
                ElementsAre("(Skill flagged by \"*\" may be enhanced when you're more "
                            "experienced.)",
                            "(Skill flagged by \"#\" cannot be enhanced any further.)", "",
                            "Miscellaneous Skills", "     riding\t[Basic / Expert]",
                            "Weapon Skills", "   # dagger\t[Basic]",
                            " long sword\t[Basic / Expert] (2 to advance)", "Spellcasting Skills"));
    EXPECT_EQ(u.weapon_skills[P_LONG_SWORD].skill, P_SKILLED);
    // Basic to Skilled costs 2, so 3 slots become 1; the menu title above still shows the count
    // from before the choice.
    EXPECT_EQ(u.weapon_slots, 1);
    EXPECT_EQ(u.skills_advanced, 1);
    EXPECT_EQ(u.skill_record[0], P_LONG_SWORD);
    EXPECT_THAT(client.messages_on(msgc_intrgain),
                ElementsAre("You are now more skilled in long sword."));
}

TEST_F(WeaponSkills, LosingALevelUndoesTheLastAdvanceAndRefundsAllButOne)
{
    set_skill(P_LONG_SWORD, P_SKILLED, P_EXPERT);
    u.skill_record[0] = P_DAGGER;
    u.skill_record[1] = P_LONG_SWORD;
    u.skills_advanced = 2;
    u.weapon_slots = 1;
    // The first loss takes the free slot, 1 to 0. With none left, the second undoes the newest
    // entry of skill_record, long sword rather than dagger, and returns its cost less the one
    // being lost.
    lose_weapon_skill(2);
    EXPECT_EQ(u.weapon_skills[P_LONG_SWORD].skill, P_BASIC);
    EXPECT_EQ(u.skills_advanced, 1);
    EXPECT_EQ(u.weapon_slots, 1);  // Basic costs 2 to advance: 2 - 1
}

TEST_F(WeaponSkills, DrainingForgetsAnAdvanceAndRefundsItsCost)
{
    set_skill(P_LONG_SWORD, P_SKILLED, P_EXPERT, 100);
    u.skill_record[0] = P_LONG_SWORD;
    u.skills_advanced = 1;
    u.weapon_slots = 0;
    // Three drains are asked for but one advance is on record, so one level goes and one message
    // appears. Unlike a lost level, a drained one returns the full cost, 0 to 2.
    drain_weapon_skill(3);
    EXPECT_EQ(u.weapon_skills[P_LONG_SWORD].skill, P_BASIC);
    EXPECT_EQ(u.weapon_slots, 2);
    EXPECT_EQ(u.skills_advanced, 0);
    // The remaining practice has no fixed value to compare with, so the test asks just that some
    // is gone.
    EXPECT_LT(u.weapon_skills[P_LONG_SWORD].advance, 100);
    EXPECT_THAT(client.messages_on(msgc_intrloss),
                ElementsAre("You forget some of your training in long sword."));
}

TEST_F(WeaponSkills, SetUpFromTheRoleTableAndTheStartingInventory)
{
    // The objects must be carried before skill_init, which looks through the inventory: the long
    // sword starts at Basic with the 20 points that level takes, while the axe, in the table but
    // not carried, stays Unskilled with none.
    carried(LONG_SWORD, os_wep);
    carried(LUCKSTONE);
    const def_skill table[] = {{P_LONG_SWORD, P_EXPERT}, {P_AXE, P_SKILLED},
                               {P_BARE_HANDED_COMBAT, P_MASTER}, {P_NONE, 0}};
    skill_init(table);
    EXPECT_EQ(u.weapon_skills[P_LONG_SWORD].skill, P_BASIC);
    EXPECT_EQ(u.weapon_skills[P_LONG_SWORD].max_skill, P_EXPERT);
    EXPECT_EQ(u.weapon_skills[P_LONG_SWORD].advance, 20);
    EXPECT_EQ(u.weapon_skills[P_AXE].skill, P_UNSKILLED);
    EXPECT_EQ(u.weapon_skills[P_AXE].advance, 0);
    EXPECT_EQ(u.weapon_skills[P_BARE_HANDED_COMBAT].skill, P_BASIC);  // its maximum is Master
    EXPECT_EQ(u.weapon_skills[P_SLING].skill, P_ISRESTRICTED);       // the luckstone's skill
    EXPECT_EQ(u.weapon_skills[P_DAGGER].skill, P_ISRESTRICTED);
}

TEST_F(WeaponSkills, HitAndDamageBonusesByLevel)
{
    struct bonus_case {
        int level, max;
        int hit, dam;
    };
    constexpr bonus_case cases[] = {
        {P_ISRESTRICTED, P_ISRESTRICTED, -6, -2}, {P_UNSKILLED, P_BASIC, -1, -2},
        {P_BASIC, P_SKILLED, 4, 0},               {P_SKILLED, P_EXPERT, 8, 1},
        {P_EXPERT, P_EXPERT, 11, 2},
    };
    obj *sword = carried(LONG_SWORD, os_wep);
    for (const bonus_case &c : cases) {
        SCOPED_TRACE(c.level);
        set_skill(P_LONG_SWORD, c.level, c.max);
        EXPECT_EQ(weapon_hit_bonus(sword), c.hit);
        EXPECT_EQ(weapon_dam_bonus(sword), c.dam);
    }
    // A null weapon means bare hands, which have their own formula.
    set_skill(P_BARE_HANDED_COMBAT, P_EXPERT, P_MASTER);
    EXPECT_EQ(weapon_hit_bonus(nullptr), 2);  // (4 + 1) / 2
    EXPECT_EQ(weapon_dam_bonus(nullptr), 2);
    become("Monk");
    // become() has just reset the skills to Unskilled, so the level is set again. The same Expert
    // level now gives 4 + 1 = 5 to hit, without the halving.
    set_skill(P_BARE_HANDED_COMBAT, P_EXPERT, P_MASTER);
    EXPECT_EQ(weapon_hit_bonus(nullptr), 5);
    EXPECT_EQ(weapon_dam_bonus(nullptr), 6);
}

TEST_F(WeaponSkills, TwoWeaponBonusesUseTheLowerLevel)
{
    obj *sword = carried(LONG_SWORD, os_wep);
    obj *dagger = carried(DAGGER, os_swapwep);
    u.twoweap = true;
    // Each hand is rated by the lower of its weapon's skill and two-weapon combat: the sword by
    // min(Expert, Skilled) = Skilled, the dagger by min(Basic, Skilled) = Basic, hence its worse
    // numbers.
    set_skill(P_LONG_SWORD, P_EXPERT, P_EXPERT);
    set_skill(P_DAGGER, P_BASIC, P_EXPERT);
    set_skill(P_TWO_WEAPON_COMBAT, P_SKILLED, P_EXPERT);
    EXPECT_EQ(weapon_hit_bonus(sword), -3);
    EXPECT_EQ(weapon_dam_bonus(sword), 0);
    EXPECT_EQ(weapon_hit_bonus(dagger), -5);
    EXPECT_EQ(weapon_dam_bonus(dagger), -1);
    EXPECT_EQ(uwep_skill_type(), P_TWO_WEAPON_COMBAT);
}

}  // namespace
