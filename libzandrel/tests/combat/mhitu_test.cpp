// Monster attacks on the hero: damage types against a hero with and without the matching
// resistance, magic cancellation from worn armour, the repeated-disease rule, the unseen
// blinding explosion too weak to draw, attacks on a square where the hero is not, and the
// lizard corpse that slows stoning at new moon, and the ceiling hiders dropping on their
// attacker.

#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "display.h"
#include "map_fixture.h"
#include "mhitu.h"
#include "mkobj.h"
#include "mon_death.h"
#include "objchain.h"
#include "objclass.h"
#include "prop.h"
#include "teleport.h"

namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The tests call the monster-attack functions directly on a hero prepared by the fixture, then
// check the return value, the messages and the hero's state. The hero's fields, the level and the
// recorded messages outlive a single attack, so loops reset what they measure before an attack and
// remove the monster after it. Where the outcome depends on dice, a test either uses dice with one
// result, such as 1d1, or repeats the attack and checks what must hold over the whole run.
class MonsterAttack : public combat_fixture {
protected:
    // Only the role's bit is added, so whatever else is recorded for the property stays.
    static void grant(youprop property) { u.uintrinsic[property] |= reason_bit(os_role); }
};

TEST_F(MonsterAttack, DamageTypesWithAndWithoutTheResistance)
{
    struct type_case {
        const char *what;
        uint8_t adtyp;
        youprop resistance;
        const char *hurt;    // the message without the resistance
        const char *immune;  // the message with it
    };
    const type_case cases[] = {
        {"fire", AdFire, FIRE_RES, "You're on fire!", "You're on fire, but it's not that hot."},
        {"cold", AdCold, COLD_RES, "You're covered in frost!",
         "You're covered in frost, but it doesn't seem cold!"},
        {"shock", AdElectricity, SHOCK_RES, "You get zapped!",
         "You get zapped but aren't shocked."},
        {"magic missile", AdMagicMissile, ANTIMAGIC, "It's a magic attack!",
         "The attack seems to be magical but has no effect."},
    };
    for (const type_case &c : cases) {
        SCOPED_TRACE(c.what);
        // The bare pass comes first. A resistance granted by an earlier row stays on, which does
        // no harm because a row checks only its own damage type.
        for (bool resistant : {false, true}) {
            client.forget_calls();
            u.uintrinsic[c.resistance] = resistant ? reason_bit(os_role) : 0;
            u.uhp = u.uhpmax = 100;
            monst *mon = monster_east(PM_JACKAL);
            const attack touch{AtTouch, c.adtyp, 2, 4};
            // A resisted touch still returns 1: the resistance changes the message and the damage,
            // not whether the attack landed.
            EXPECT_EQ(hitmu(mon, &touch), 1);
            const auto messages = client.messages();
            EXPECT_THAT(messages, Contains("The jackal touches you!"));
            EXPECT_THAT(messages, Contains(resistant ? c.immune : c.hurt));
            // 2d4 rolls at least 2, so the hero without the resistance ends at 98 or lower. Only
            // that bound is checked.
            if (resistant)
                EXPECT_EQ(u.uhp, 100);
            else
                EXPECT_LE(u.uhp, 100 - 2);
            // The next pass puts its jackal on the same square.
            mongone(mon);
        }
    }
}

TEST_F(MonsterAttack, PhysicalBitesTakeTheRolledDamage)
{
    u.uhp = u.uhpmax = 50;
    monst *mon = monster_east(PM_JACKAL);
    // 1d1 can only roll 1, so 50 hit points must become exactly 49.
    const attack bite{AtBite, AdPhys, 1, 1};
    EXPECT_EQ(hitmu(mon, &bite), 1);
    EXPECT_EQ(u.uhp, 49);
    EXPECT_THAT(client.messages_on(msgc_moncombatbad), ElementsAre("The jackal bites!"));
}

TEST_F(MonsterAttack, MagicCancellationIsTheBestWornPieceClampedToFive)
{
    EXPECT_EQ(magic_negation(&youmonst), 0);
    carried(ELVEN_CLOAK, os_armc);
    carried(LEATHER_ARMOR, os_arm);
    // The pieces do not add up: the larger value of the two counts, and never more than 5.
    const int expected = std::min(5, int(std::max(objects[ELVEN_CLOAK].oc_oc2,
                                                  objects[LEATHER_ARMOR].oc_oc2)));
    EXPECT_EQ(magic_negation(&youmonst), expected);
    // Spell protection of 9 is past the limit by itself, so the result is 5 whatever the armour
    // gives.
    u.uspellprot = 9;
    EXPECT_EQ(magic_negation(&youmonst), 5);
}

TEST_F(MonsterAttack, ASecondDiseaseAttackAfterAHitActsAsAStun)
{
    // A copy is edited, because mons is shared by the whole game.
    permonst species = mons[PM_JACKAL];
    species.mattk[0] = {AtClaw, AdDisease, 1, 6};
    species.mattk[1] = {AtBite, AdDisease, 2, 4};
    attack scratch{};
    // One entry for each attack slot, nonzero where that attack hit.
    const int missed[max_attacks] = {0, 0, 0, 0, 0, 0};
    const int hit[max_attacks] = {1, 0, 0, 0, 0, 0};
    // After a miss the species' own entry comes back and scratch is not used.
    EXPECT_EQ(getmattk(&species, 1, missed, &scratch), &species.mattk[1]);
    // After a hit the replacement is built in scratch, so the result lives only as long as scratch
    // does. The dice stay 2d4 and just the type changes.
    const attack *second = getmattk(&species, 1, hit, &scratch);
    EXPECT_EQ(second, &scratch);
    EXPECT_EQ(second->adtyp, AdStun);
    EXPECT_EQ(second->damn, 2);
    EXPECT_EQ(second->damd, 4);
    // The first slot has no attack before it, so it stays a disease attack even though its own
    // entry says it hit.
    EXPECT_EQ(getmattk(&species, 0, hit, &scratch), &species.mattk[0]);
}

TEST_F(MonsterAttack, AnUnseenBlindingBlastTooWeakToHalveBlindsNobody)
{
    // A full column of stone two squares east cuts the line of sight to the light four squares
    // east.
    for (int y = 0; y < map_rows; y++)
        level->locations[u.ux + 2][y].typ = STONE;
    monst *light = monster_at(PM_YELLOW_LIGHT, u.ux + 4, u.uy);
    // The terrain was changed directly, so the sight-blocking data must be rebuilt before vision
    // is computed from it.
    vision_reset();
    vision_recalc(0);
    ASSERT_EQ(msensem(&youmonst, light) & visual_senses, 0u);
    // The roll is always 1, and half of 1 in whole numbers is 0, which leaves no duration for the
    // blindness.
    const attack blast{AtExplode, AdBlind, 1, 1};
    EXPECT_EQ(explmu(light, &blast), 2);
    EXPECT_THAT(client.messages(), Contains("You get the impression it was not terribly bright."));
    EXPECT_EQ(u_have_property(BLINDED, any_reason, false), 0u);
}

TEST_F(MonsterAttack, AnAttackOnAnEmptySquareMissesWildlyAndForgetsTheHero)
{
    monst *mon = monster_at(PM_JACKAL, u.ux + 2, u.uy);
    // The jackal stands two squares east but believes the hero is one square east, so it strikes
    // at the empty square between them.
    mon->mux = xchar(u.ux + 1);
    mon->muy = u.uy;
    EXPECT_EQ(mattackq(mon, u.ux + 1, u.uy), 0);
    // The wrong guess is dropped after the miss, so the monster does not keep its belief in that
    // square.
    EXPECT_EQ(mon->mux, mu_unknown_x);
    EXPECT_EQ(mon->muy, mu_unknown_y);
    const auto misses = client.messages_on(msgc_moncombatgood);
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_THAT(misses[0], AnyOf("The jackal snaps wildly and misses!",
                                 "The jackal attacks a spot beside you.",
                                 "The jackal strikes at thin air!"));
}

TEST_F(MonsterAttack, ABiteOnADisenchantingFormLeavesAnEarlierAttackersWeaponAlone)
{
    // The weapon another monster swung before; a bite does not swing it.
    obj *sword = mksobj(level, LONG_SWORD, false, false, rng_main);
    // An enchantment above zero leaves room for a loss to show.
    sword->spe = 5;
    // This global is set by hand to stand for a weapon left over from an earlier attacker.
    mhitu_weapon = sword;
    u.umonnum = PM_DISENCHANTER;
    youmonst.data = &mons[PM_DISENCHANTER];
    u.mh = u.mhmax = 500;
    monst *mon = monster_east(PM_JACKAL);
    // Many rounds give the hero's passive answer many chances to touch the wrong weapon.
    for (int i = 0; i < 30; i++)
        EXPECT_EQ(mattacku(mon), 0);
    // A polymorphed hero loses u.mh, not u.uhp. Without a bite there would be no passive answer,
    // and the check on the sword would prove nothing.
    EXPECT_LT(u.mh, 500) << "the jackal bit";
    EXPECT_EQ(sword->spe, 5);
    obj_extract_self(sword);
    dealloc_obj(sword);
}

TEST_F(MonsterAttack, AMeleeMissOnTheHeroIsToldAndAHitHurts)
{
    u.uhp = u.uhpmax = 500;
    monst *mon = monster_east(PM_JACKAL);
    for (int i = 0; i < 30; i++)
        EXPECT_EQ(mattacku(mon), 0);
    const auto good = client.messages_on(msgc_moncombatgood);
    const auto bad = client.messages_on(msgc_moncombatbad);
    EXPECT_FALSE(bad.empty());
    // Misses are not guaranteed, so this loop may have nothing to check; at least one hit is
    // required above.
    for (const std::string &m : good)
        EXPECT_THAT(m, AnyOf("The jackal misses.", "The jackal just misses!"));
    EXPECT_LT(u.uhp, 500);
}

TEST_F(MonsterAttack, ALegAttackWoundsTheLegItNamed)
{
    const attack prick{AtBite, AdLegs, 1, 1};
    // Indexed by the flag for the right leg: 0 is left, 1 is right.
    bool seen[2] = {false, false};
    // The leg varies from bite to bite, so the attack repeats until both have been named, 40 times
    // at most.
    for (int i = 0; i < 40 && !(seen[0] && seen[1]); i++) {
        client.forget_calls();
        // Both legs are healed first, or a wound from an earlier pass would fail the check on the
        // leg that was not named.
        u.uintrinsic[LWOUNDED_LEGS] = u.uintrinsic[RWOUNDED_LEGS] = 0;
        u.uhp = u.uhpmax = 100;
        monst *mon = monster_east(PM_JACKAL);
        EXPECT_EQ(hitmu(mon, &prick), 1);
        const auto messages = client.messages();
        const bool right = std::find(messages.begin(), messages.end(),
                                     "The jackal pricks your right leg!") != messages.end();
        const bool left = std::find(messages.begin(), messages.end(),
                                    "The jackal pricks your left leg!") != messages.end();
        // Equal flags would mean that neither leg or both were named, and the checks below could
        // not tell which one to expect.
        ASSERT_NE(right, left) << "one leg is named";
        EXPECT_NE(u.uintrinsic[right ? RWOUNDED_LEGS : LWOUNDED_LEGS], 0u);
        EXPECT_EQ(u.uintrinsic[right ? LWOUNDED_LEGS : RWOUNDED_LEGS], 0u);
        seen[right] = true;
        mongone(mon);
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(MonsterAttack, ACarriedLizardCorpseSlowsStoningAtNewMoon)
{
    flags.moonphase = 0;
    const attack touch{AtTouch, AdStone, 0, 0};
    // The pass without the corpse must come first, since the hero keeps the corpse once it is
    // given.
    for (bool lizard : {false, true}) {
        SCOPED_TRACE(lizard ? "with a lizard corpse" : "without one");
        if (lizard)
            carried(CORPSE)->corpsenm = PM_LIZARD;
        int hisses = 0, stonings = 0;
        for (int i = 0; i < 60; i++) {
            client.forget_calls();
            // Cleared each time, so that stonings counts attacks and not one lasting condition.
            u.uintrinsic[STONED] = 0;
            monst *mon = monster_east(PM_COCKATRICE);
            hitmu(mon, &touch);
            hisses += std::ranges::any_of(client.messages(), [](const std::string &m) {
                return m.find("hissing!") != std::string::npos;
            });
            stonings += hero_has(STONED);
            mongone(mon);
        }
        // With no hiss at all, the equality below would hold as 0 == 0.
        ASSERT_GT(hisses, 0);
        // Without the lizard each hiss starts the stoning, so the counts match; with it, some
        // hisses pass without effect.
        if (lizard)
            EXPECT_LT(stonings, hisses);
        else
            EXPECT_EQ(stonings, hisses);
    }
}

TEST_F(MonsterAttack, APiercerDroppingOnItsAttackerLeavesNoImageWhereTheAttackerStood)
{
    u.umonnum = PM_IRON_PIERCER;
    youmonst.data = &mons[PM_IRON_PIERCER];
    u.mh = u.mhmax = 500;
    // Blind and warned, as the hero who sensed its attacker only by the warning.
    grant(BLINDED);
    grant(WARNING);
    vision_recalc(0);
    // The drop moves the hero, so the starting square is kept to bring him back.
    const int home_x = u.ux, home_y = u.uy;
    // From every side: the hero lands on a free square beside it, often not the one left.
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            if (!dx && !dy)
                continue;
            SCOPED_TRACE("attacker at " + std::to_string(dx) + "," + std::to_string(dy));
            monst *mon = monster_at(PM_SOLDIER_ANT, home_x + dx, home_y + dy, 100);
            // The attacker's mark is drawn before the drop, so there is an image that could be
            // left behind.
            newsym(mon->mx, mon->my);
            // Dropping ends the hiding, so it is set again for each side.
            u.uundetected = 1;
            client.forget_calls();
            EXPECT_EQ(mattacku(mon), 0);
            ASSERT_THAT(client.messages(), Contains("You fall from the ceiling!"));
            // An empty string means that no square differs from what a full redraw would show.
            EXPECT_EQ(square_unlike_redraw(), "");
            mongone(mon);
            teleds(home_x, home_y, false);
        }
}

TEST_F(MonsterAttack, EveryCeilingHiderDropsOnItsAttackerThoughNothingLiesBelow)
{
    // The lurker above and the trapper hide on the ceiling without clinging; eyeless, the
    // hero senses the attacker by telepathy.
    grant(TELEPAT);
    const struct {
        int form;
        const char *drop;
    } cases[] = {
        {PM_LURKER_ABOVE, "You fall from the ceiling!"},
        {PM_TRAPPER, "You ambush the soldier ant!"},
    };
    const int home_x = u.ux, home_y = u.uy;
    for (const auto &c : cases) {
        SCOPED_TRACE(mons[c.form].mname);
        u.umonnum = c.form;
        youmonst.data = &mons[c.form];
        u.mh = u.mhmax = 500;
        // The new form changes how the hero sees, so vision is computed again before the attacker
        // is drawn.
        vision_recalc(0);
        // With no object here to hide under, the ceiling is the hiding place being tested.
        ASSERT_EQ(level->objects[home_x][home_y], nullptr);
        monst *mon = monster_at(PM_SOLDIER_ANT, home_x + 1, home_y, 100);
        newsym(mon->mx, mon->my);
        u.uundetected = 1;
        client.forget_calls();
        EXPECT_EQ(mattacku(mon), 0);
        EXPECT_THAT(client.messages(), Contains(c.drop));
        EXPECT_THAT(trouble_log(), Not(HasSubstr("impossible")));
        EXPECT_FALSE(u.uundetected);
        // The attacker ends up on the square the hero dropped from.
        EXPECT_EQ(level->monsters[home_x][home_y], mon);
        // The attacker holds the home square, so it must go before the hero is moved back there.
        mongone(mon);
        teleds(home_x, home_y, false);
    }
}

}  // namespace
