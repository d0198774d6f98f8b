// The hero's attributes: the strength ladder, raising and lowering with their limits, the
// creation roll and hit points on their own streams, exercise, redistribution on a change of
// form, innate abilities by level, and the alignment record.

#include "attrib.h"

#include "hero_fixture.h"
#include "invent.h"
#include "encumbrance.h"
#include "mkobj.h"
#include "objchain.h"
#include "objclass.h"
#include "prop.h"
#include "support/save_roundtrip.h"
#include "u_init_kits.h"
#include "worn.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test puts the global hero record u into a known state, calls one rule function, and then
// checks the fields it changed, its return value or the messages the client recorded. Tests that
// need equipment go through wear(), which links a new object into the inventory and puts it in a
// slot, so that the armour class and bonus calculations find it there. Whatever a test leaves in
// the inventory is taken off and freed before the base fixture is torn down.
class Attributes : public hero_fixture {
protected:
    void TearDown() override
    {
        // Each pass removes the head of the list, so the loop rereads invent instead of following
        // a next pointer out of a freed object. The item leaves its slot first, so that no slot
        // still refers to it when it is freed.
        while (invent) {
            obj *item = invent;
            setnotworn(item);
            extract_nobj(item, &invent, &turnstate.floating_objects, OBJ_FREE);
            dealloc_obj(item);
        }
        hero_fixture::TearDown();
    }

    // A carried object of the type, worn in the slot.
    static obj *wear(int otyp, objslot slot, int enchantment)
    {
        obj *item = save_roundtrip::new_object(otyp);
        item->spe = schar(enchantment);
        // A new object starts on the floating chain. It has to move to the inventory chain before
        // it is worn, and TearDown frees only what it finds there.
        extract_nobj(item, &turnstate.floating_objects, &invent, OBJ_INVENT);
        setworn(item, slot_bit(slot));
        return item;
    }
};

struct ladder_case {
    int attribute, value, addend, expected;
};

// Stored strength from 19 to 118 means 18/01 to 18/100, so 28 is 18/10 and 43 is 18/25; above 118
// the plain value is the stored one less 100. One step up or down moves a whole rung: 17 raised by
// two gives 43, not 19, while intelligence simply adds, 17 + 3 = 20.
TEST_F(Attributes, StrengthWalksTheLadderOtherAttributesAdd)
{
    // clang-format off
    const ladder_case cases[] = {
        // attribute value addend expected
        {A_STR,  28,  1,  43},   // 18/10 up: 18/25
        {A_STR, 118,  1, 119},   // 18/100 up: 19
        {A_STR, 119, -1, 118},   // 19 down: 18/100
        {A_STR,  78, -2,  43},   // 18/60 down two: 18/25
        {A_STR,  28, -1,  18},   // 18/10 down: 18
        {A_STR,  17,  2,  43},   // 17 up two: 18/25
        {A_STR, 125,  1, 125},   // the top stays
        {A_INT,  17,  3,  20},
    };
    // clang-format on
    for (const ladder_case &c : cases)
        EXPECT_EQ(addattrib(c.attribute, c.value, c.addend), c.expected)
            << c.value << " by " << c.addend;
}

// The pairs sit on both sides of each border: stored 19 to 49 counts as 19, 50 to 99 as 20, 100 to
// 121 as 21, and from 122 on the stored value less 100 counts.
TEST_F(Attributes, CurrentValuesFoldForTheTables)
{
    // stored strength -> the plain scale
    const std::pair<int, int> folds[] = {{18, 18}, {19, 19}, {49, 19}, {50, 20}, {99, 20},
                                         {100, 21}, {121, 21}, {122, 22}, {125, 25}};
    for (auto [stored, plain] : folds) {
        u.acurr.a[A_STR] = schar(stored);
        EXPECT_EQ(acurrstr(), plain) << stored;
    }
    // The sum of base and bonus is held between 3 and 25: 20 + 8 = 28 is cut to 25, and 20 - 19 =
    // 1 is lifted to 3.
    u.acurr.a[A_DEX] = 20;
    u.abon.a[A_DEX] = 8;
    EXPECT_EQ(acurr(A_DEX), 25);
    u.abon.a[A_DEX] = -19;
    EXPECT_EQ(acurr(A_DEX), 3);
}

TEST_F(Attributes, RaisingAtTheMaximumChangesNothing)
{
    // Current value and maximum both stand at the limit, so there is no room left for either. The
    // refusal still gives a message, but the result is 0.
    u.acurr.a[A_STR] = u.amax.a[A_STR] = schar(attr_max(A_STR));
    EXPECT_EQ(attr_max(A_STR), 118);
    EXPECT_EQ(adjattrib(A_STR, 1, 0), 0);
    EXPECT_EQ(u.acurr.a[A_STR], 118);
    EXPECT_THAT(client.messages(), ElementsAre("You're already as strong as you can get."));
}

TEST_F(Attributes, RaisingAndLoweringReportTheChange)
{
    // A gain past the maximum carries the maximum along, here from 12 to 14. The last argument
    // governs the message: with 0 or -1 these changes are announced, while the constitution loss
    // with 1 takes effect silently.
    set_attributes(12);
    EXPECT_EQ(adjattrib(A_WIS, 2, 0), 1);
    EXPECT_EQ(u.acurr.a[A_WIS], 14);
    EXPECT_EQ(u.amax.a[A_WIS], 14);
    EXPECT_EQ(adjattrib(A_DEX, -1, -1), 1);
    EXPECT_EQ(adjattrib(A_CON, -1, 1), 1);
    EXPECT_THAT(client.messages(), ElementsAre("You feel very wise!", "You feel clumsy!"));
}

TEST_F(Attributes, LoweringBelowTheMinimumLowersTheMaximum)
{
    // 4 - 3 = 1 lies two points below the minimum of 3. The current value stops at 3 and those two
    // points come off the maximum instead, 12 - 2 = 10.
    u.acurr.a[A_INT] = 4;
    u.amax.a[A_INT] = 12;
    EXPECT_EQ(adjattrib(A_INT, -3, 0), 1);
    EXPECT_EQ(u.acurr.a[A_INT], 3);
    EXPECT_EQ(u.amax.a[A_INT], 10);
    EXPECT_THAT(client.messages(), ElementsAre("You feel very stupid!"));
    client.forget_calls();
    // The current value is already 3 and cannot fall, so the result is 0 and the message changes.
    EXPECT_EQ(adjattrib(A_INT, -1, 0), 0);
    EXPECT_THAT(client.messages(), ElementsAre("You're already as stupid as you can get."));
}

TEST_F(Attributes, StrengthLostBelowThreeCostsHitPoints)
{
    // 5 - 4 = 1 is two short of 3, so 2 * 6 = 12 comes off both hit points and their maximum: 40
    // becomes 28.
    u.acurr.a[A_STR] = u.amax.a[A_STR] = 5;
    u.uhp = u.uhpmax = 40;
    losestr(4, 0, "weakness", nullptr);
    EXPECT_EQ(u.acurr.a[A_STR], 3);
    EXPECT_EQ(u.uhp, 28) << "two points below 3 cost 6 hit points each";
    EXPECT_EQ(u.uhpmax, 28);

    losestr(1, 0, "weakness", nullptr);
    EXPECT_EQ(u.acurr.a[A_STR], 3) << "nothing left to lose but hit points";
    EXPECT_EQ(u.uhp, 22);
}

TEST_F(Attributes, SokobanGuiltCostsLuckOrDropsABoulder)
{
    // The hero's own dungeon is declared to be Sokoban, so the rule applies without building a
    // Sokoban level.
    gamestate.topology.d_sokoban_dnum = u.uz.dnum;
    u.uluck = 0;
    sokoban_guilt();
    EXPECT_EQ(u.uluck, -1);
    EXPECT_EQ(u.uconduct[conduct_sokoban_guilt], 1);
    EXPECT_THAT(client.messages(), ElementsAre("You feel like a cheater."));

    u.moreluck = 3;  // a luckstone: the rule is broken, the luck kept
    sokoban_guilt();
    EXPECT_EQ(u.uluck, -1);
    EXPECT_EQ(u.uconduct[conduct_sokoban_guilt], 2);
    u.moreluck = 0;

    // With moreluck back at 0, the unchanged luck below is due to the hallucination branch and not
    // to a luckstone. The boulder replaces the luck penalty, costs 1 to 12 hit points, and the
    // broken rule is still counted, as the final count of 3 shows.
    client.forget_calls();
    u.uintrinsic[HALLUC] = 5;
    u.uhp = u.uhpmax = 30;
    sokoban_guilt();
    EXPECT_THAT(client.messages(), ElementsAre("Avalanche!"));
    EXPECT_TRUE(sobj_at(BOULDER, lev_, u.ux, u.uy));
    EXPECT_GE(u.uhp, 30 - 12);
    EXPECT_LT(u.uhp, 30);
    EXPECT_EQ(u.uluck, -1);
    // The boulder lies on the floor, where this class's TearDown does not look, so the test frees
    // the pile itself, taking the top object until none is left.
    while (obj *o = lev_->objects[u.ux][u.uy]) {
        obj_extract_self(o);
        dealloc_obj(o);
    }

    gamestate.topology.d_sokoban_dnum = xchar(u.uz.dnum + 1);
    sokoban_guilt();
    EXPECT_EQ(u.uconduct[conduct_sokoban_guilt], 3) << "outside Sokoban nothing is broken";
}

TEST_F(Attributes, SustainedAbilityBlocksEveryChange)
{
    // Unlike a raise at the maximum, a blocked change gives no message, even with 0 as the last
    // argument.
    set_attributes(12);
    u.uintrinsic[FIXED_ABIL] = reason_bit(os_outside);
    EXPECT_EQ(adjattrib(A_STR, 3, 0), 0);
    EXPECT_EQ(u.acurr.a[A_STR], 12);
    EXPECT_THAT(client.messages(), IsEmpty());
}

// The role's creation roll comes from rng_charstats_role: draws on the main stream before it
// change nothing while the first pass places every point.
TEST_F(Attributes, CreationRollDrawsOnTheRoleStream)
{
    init_attr(75);
    attribs first = u.acurr;
    int total = 0;
    for (int i = 0; i < A_MAX; i++) {
        total += first.a[i];
        EXPECT_EQ(u.amax.a[i], first.a[i]);
        EXPECT_GE(first.a[i], urole.attrbase[i]);
        EXPECT_LE(first.a[i], attr_max(i));
    }
    EXPECT_EQ(total, 75);

    // The second roll can match the first only if the streams start again from the same seed. The
    // 50 draws then move the main stream alone, so a roll that used it would come out different.
    ASSERT_TRUE(seed_rng_from_base64("AttribTestSeed00"));
    for (int i = 0; i < 50; i++)
        rn2(100);
    init_attr(75);
    for (int i = 0; i < A_MAX; i++)
        EXPECT_EQ(u.acurr.a[i], first.a[i]);
}

TEST_F(Attributes, StartingHitPointsAndAlignmentRecord)
{
    // Level 0 selects the starting formula, and the expected sum has no constitution term.
    u.ulevel = 0;
    EXPECT_EQ(newhp(), urole.hpadv.infix + urace.hpadv.infix);  // no random parts
    EXPECT_EQ(u.ualign.record, urole.initrecord + 5);          // neutral
}

TEST_F(Attributes, LevelHitPointsUseTheCharacterStreamsAndConstitution)
{
    set_attributes(18);
    // The 3 is what constitution 18 adds. The role's and the race's random parts are each at least
    // 1, which is why the lowest result is low + 2.
    int low = urole.hpadv.lofix + urace.hpadv.lofix + 3;
    int high = low + urole.hpadv.lornd + urace.hpadv.lornd;
    int hp = newhp();
    EXPECT_GE(hp, low + 2);
    EXPECT_LE(hp, high);
    ASSERT_TRUE(seed_rng_from_base64("AttribTestSeed00"));
    rn2(1000);
    EXPECT_EQ(newhp(), hp);
    u.acurr.a[A_CON] = 3;
    u.ulevel = 12;  // from xlev on: fixed parts only, less 2 for weak constitution
    EXPECT_EQ(newhp(), std::max(urole.hpadv.hifix + urace.hpadv.hifix - 2, 1));
}

TEST_F(Attributes, ExerciseSkipsIntelligenceAndCharismaAndStaysBounded)
{
    // 400 tries are far more than the 50 successes needed, so the counters end at the bound of 50
    // and not wherever chance left them.
    set_attributes(3);  // acurr 3 is below rn2(19) most of the time
    for (int i = 0; i < 400; i++)
        for (int a = 0; a < A_MAX; a++)
            exercise(a, true);
    EXPECT_EQ(u.aexe.a[A_INT], 0);
    EXPECT_EQ(u.aexe.a[A_CHA], 0);
    EXPECT_EQ(u.aexe.a[A_STR], 50);
    EXPECT_EQ(u.aexe.a[A_DEX], 50);
    u.aexe.a[A_DEX] = 0;
    for (int i = 0; i < 400; i++)
        exercise(A_DEX, false);
    EXPECT_EQ(u.aexe.a[A_DEX], -50);
}

TEST_F(Attributes, PolymorphedHeroExercisesOnlyWisdom)
{
    set_attributes(3);
    // A form number other than the hero's own is what makes him count as polymorphed.
    u.umonnum = PM_GIANT_EEL;
    for (int i = 0; i < 50; i++) {
        exercise(A_STR, true);
        exercise(A_WIS, true);
    }
    EXPECT_EQ(u.aexe.a[A_STR], 0);
    EXPECT_GT(u.aexe.a[A_WIS], 0);
}

TEST_F(Attributes, ExerciseCheckRaisesOrHalvesAndReschedules)
{
    // Constitution starts at 18 so that its counter can only be halved, 40 to 20, while strength
    // at 12 has room to grow. The next check falls 800 to 999 turns later, hence 1801 to 2000.
    set_attributes(12);
    u.acurr.a[A_CON] = 18;
    u.aexe.a[A_STR] = 48;
    u.aexe.a[A_CON] = 40;
    u.aexe.a[A_CHA] = -9;
    u.uhunger = 100;  // no hunger exercise
    moves = 1001;     // not a tenth or fifth turn
    u.next_attr_check = 1001;
    exerchk();
    EXPECT_EQ(u.aexe.a[A_CON], 20);  // at 18 exercise only halves
    EXPECT_EQ(u.aexe.a[A_CHA], -4);  // truncated toward zero
    EXPECT_GE(u.next_attr_check, 1801);
    EXPECT_LE(u.next_attr_check, 2000);
    // Whether strength rises depends on a random draw, so both outcomes are accepted: a raise
    // clears the counter, and a failed one halves it from 48 to 24.
    if (u.acurr.a[A_STR] == 13) {
        EXPECT_EQ(u.aexe.a[A_STR], 0);
        EXPECT_THAT(client.messages(), Contains("You must have been exercising."));
    } else {
        EXPECT_EQ(u.acurr.a[A_STR], 12);
        EXPECT_EQ(u.aexe.a[A_STR], 24);
    }
}

TEST_F(Attributes, ExerciseWaitsForItsTurn)
{
    u.aexe.a[A_WIS] = 40;
    moves = 1001;
    u.next_attr_check = 1002;
    exerchk();
    EXPECT_EQ(u.aexe.a[A_WIS], 40);
}

// The base value follows the new maximum in proportion; dividing the maxima first would
// drop it to the minimum or leave it unchanged.
TEST_F(Attributes, ChangeOfFormScalesBaseValuesByTheNewMaximum)
{
    // The new maximum is random, within 2 of the old 16, so several rounds are tried. A maximum of
    // 15 gives 8 * 15 / 16 = 7, and 18 gives 9.
    for (int round = 0; round < 20; round++) {
        set_attributes(16);
        u.acurr.a[A_DEX] = 8;
        redist_attr();
        int highest = u.amax.a[A_DEX];
        EXPECT_GE(highest, 14);
        EXPECT_LE(highest, 18);
        EXPECT_EQ(u.acurr.a[A_DEX], 8 * highest / 16);
        EXPECT_EQ(u.acurr.a[A_INT], 16);  // intelligence and wisdom stay
    }
}

TEST_F(Attributes, TemporaryChangesWearOff)
{
    set_attributes(10);
    // When the countdown runs out, the change moves one point toward zero and the countdown
    // restarts at 100 / 10 = 10. Setting it to 1 again spares the test the turns between.
    u.atemp.a[A_STR] = 2;
    u.atime.a[A_STR] = 1;
    restore_attrib();
    EXPECT_EQ(u.atemp.a[A_STR], 1);
    EXPECT_EQ(u.atime.a[A_STR], 10);  // 100 / constitution
    u.atime.a[A_STR] = 1;
    restore_attrib();
    EXPECT_EQ(u.atemp.a[A_STR], 0);
}

TEST_F(Attributes, MonkGainsAndLosesFireResistanceAtLevelEleven)
{
    become("Monk", "human");
    // The arguments are the old and the new level. Crossing 11 upward grants the ability, and the
    // same pair reversed takes it away, leaving no source bit behind.
    adjabil(10, 11);
    EXPECT_NE(u.uintrinsic[FIRE_RES] & reason_bit(os_role), 0u);
    adjabil(11, 10);
    EXPECT_EQ(u.uintrinsic[FIRE_RES], 0u);
    EXPECT_THAT(client.messages(), ElementsAre("You feel cool!", "You feel warmer!"));
}

TEST_F(Attributes, LevelOneAbilitiesComeSilentlyAsOutsideSources)
{
    // Going from level 0 to 1 is the creation step. The whole field is compared, so both source
    // bits must be set and no other.
    adjabil(0, 1);
    EXPECT_EQ(u.uintrinsic[COLD_RES], reason_bit(os_role) | reason_bit(os_outside));
    EXPECT_EQ(u.uintrinsic[FAST], 0u);
    EXPECT_THAT(client.messages(), IsEmpty());
}

// At creation no level exists yet: a monk's level-1 sight of the invisible redraws nothing.
TEST_F(Attributes, CreationAbilitiesNeedNoLevel)
{
    become("Monk", "human");
    level = nullptr;
    adjabil(0, 1);
    // The level is put back before the check, so the teardown finds it again.
    level = lev_;
    EXPECT_EQ(u.uintrinsic[SEE_INVIS], reason_bit(os_role) | reason_bit(os_outside));
}

TEST_F(Attributes, LuckAndAlignmentStayInRange)
{
    // 8 + 8 = 16 is cut to 10, and 10 - 25 = -15 is lifted to -10.
    change_luck(8);
    change_luck(8);
    EXPECT_EQ(u.uluck, 10);
    change_luck(-25);
    EXPECT_EQ(u.uluck, -10);

    u.ualign.record = 5;
    adjalign(-10);
    EXPECT_EQ(u.ualign.record, -5);
    // The points lost are added up separately from the record, so the later gain, -5 + 300 cut to
    // 100, does not have to undo them.
    EXPECT_EQ(u.uconduct[conduct_lostalign], 10);
    adjalign(300);
    EXPECT_EQ(u.ualign.record, 100);
    EXPECT_THAT(client.messages(), ElementsAre("You ignore your conscience."));
}

TEST_F(Attributes, ShieldCountsByShieldSkill)
{
    u.uac = 10;
    // The enchantment makes up the difference to 3 whatever the shield's base is. The gains 1, 3,
    // 4 and 6 match a half, one, one and a half and two times that bonus, rounded down; a gain
    // lowers the armour class.
    obj *shield = wear(SMALL_SHIELD, os_arms, 3 - objects[SMALL_SHIELD].oc_oc1);  // bonus 3
    const int bare = mons[u.umonnum].ac;
    // skill level -> armour class gained
    const std::pair<int, int> gains[] = {{1, 1}, {2, 3}, {3, 4}, {4, 6}};
    for (auto [skill, gain] : gains) {
        u.weapon_skills[P_SHIELD].skill = xchar(skill);
        EXPECT_EQ(get_player_ac(), bare - gain) << skill;
    }
    // The skill is still 4 from the loop, yet the negative bonus is not doubled. Erosion of 3 is
    // limited to the base, so it cannot by itself push the shield below zero.
    shield->oeroded = 3;  // erosion takes no more than the base
    shield->spe = -2;     // a bonus below 1 counts as it is
    EXPECT_EQ(get_player_ac(), bare - (objects[SMALL_SHIELD].oc_oc1 - 2 -
                                       std::min<int>(3, objects[SMALL_SHIELD].oc_oc1)));
}

TEST_F(Attributes, ArmourRingsAndBlessingsLowerArmourClass)
{
    u.uac = 10;
    const int bare = mons[u.umonnum].ac;
    wear(LEATHER_CLOAK, os_armc, 1);
    wear(RIN_PROTECTION, os_ringl, 2);
    u.uspellprot = 3;
    EXPECT_EQ(get_player_ac(), bare - (objects[LEATHER_CLOAK].oc_oc1 + 1) - 2 - 3);
    // The items and the spell are still in effect and would take the sum past -128, where the
    // result stops.
    u.uac = -127;
    EXPECT_EQ(get_player_ac(), -128);
}

TEST_F(Attributes, StealthFallsWithTheBurden)
{
    int light = get_stealth(&youmonst);
    EXPECT_GT(light, 0);
    obj *rocks = save_roundtrip::new_object(ROCK, 300);
    extract_nobj(rocks, &turnstate.floating_objects, &invent, OBJ_INVENT);
    // The comparison means something only if the rocks really burden the hero, so the test stops
    // here if they do not.
    ASSERT_GT(near_capacity(), 1);
    EXPECT_LT(get_stealth(&youmonst), light);
}

TEST_F(Attributes, ItemBonusesFollowTheWornItems)
{
    set_attributes(10);
    wear(RIN_GAIN_STRENGTH, os_ringl, 3);
    wear(RIN_ADORNMENT, os_ringr, -2);
    wear(CORNUTHAUM, os_armh, 1);
    // The bonuses are worked out afresh from what is worn, so this has to follow the last wear().
    // Charisma takes -2 from the ring and -1 from the hat, leaving 10 - 3 = 7, which reads as
    // ugly.
    calc_attr_bonus();
    EXPECT_EQ(u.abon.a[A_STR], 3);
    EXPECT_EQ(u.abon.a[A_CHA], -3);  // a cornuthaum shames a non-wizard
    EXPECT_EQ(u.abon.a[A_INT], 1);
    EXPECT_EQ(acurr(A_STR), 13);
    EXPECT_STREQ(beautiful(), "ugly");
}

}  // namespace
