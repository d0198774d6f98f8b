// Rays: bouncing off walls back at the zapper, the cap of a weak ray, reflection-free hits
// on monsters, cold freezing water and fire melting it again, and the resistance roll's
// chances by the class of the magic.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "migrate.h"
#include "prop.h"
#include "objchain.h"
#include "rng.h"
#include "save_roundtrip.h"
#include "steal_inv.h"
#include "worn.h"
#include "terrain.h"
#include "vision.h"
#include "zap.h"
#include "zap_fixture.h"
#include "zap_internal.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class Ray : public zap_fixture {
protected:
    void SetUp() override
    {
        zap_fixture::SetUp();
        u.uac = 20;  // every ray that reaches the hero hits
    }
    // A wall east of the hero, two squares away.
    void wall_east()
    {
        level->locations[u.ux + 2][u.uy].typ = VWALL;
        vision_recalc(0);
    }
};

TEST_F(Ray, FireBouncesOffAWallAndHitsTheZapper)
{
    wall_east();
    u.uhp = u.uhpmax = 100;
    wand_skill_at(P_BASIC);  // level 2: a full-strength ray that does not explode
    obj *w = wand(WAN_FIRE, 4);
    zap(w, DIR_E);
    EXPECT_THAT(client.messages(), Contains("The bolt of fire bounces!"));
    EXPECT_THAT(client.messages(), Contains("The bolt of fire hits you!"));
    EXPECT_GE(100 - u.uhp, 6);  // d(6,6)
    EXPECT_LE(100 - u.uhp, 36);
    EXPECT_TRUE(discovered(WAN_FIRE));
}

TEST_F(Ray, AWeakRayNeverTakesMoreThanTwoFifthsOfTheHerosHitPoints)
{
    wall_east();
    wand_skill_at(P_UNSKILLED);  // an uncursed wand at level 1
    for (int i = 0; i < 20; i++) {
        u.uhp = u.uhpmax = 20;
        zap(wand(WAN_FIRE, 1), DIR_E);
        EXPECT_LE(20 - u.uhp, 8);
    }
}

TEST_F(Ray, AColdResistantHeroFeelsNoCold)
{
    wall_east();
    u.uhp = u.uhpmax = 100;
    u.uintrinsic[COLD_RES] |= 1u << 24;  // the Valkyrie's own resistance
    zap(wand(WAN_COLD, 4), DIR_E);
    EXPECT_THAT(client.messages(), Contains("You don't feel cold."));
    EXPECT_EQ(u.uhp, 100);
}

TEST_F(Ray, ASleepRayPutsAMonsterToSleep)
{
    wand_skill_at(P_BASIC);
    monst *jackal = monster_at(PM_JACKAL, 12, 10, 50);
    jackal->data = &mons[PM_JACKAL];
    for (int i = 0; i < 10 && jackal->mcanmove; i++)
        zap(wand(WAN_SLEEP, 1), DIR_E);
    EXPECT_FALSE(jackal->mcanmove);
}

// Death's ray on an undead monster in sight: the message's verb agrees with it.
TEST_F(Ray, AMonsterUnhurtByDeathSeemsUnaffected)
{
    monst *zombie = monster_at(PM_GNOME_ZOMBIE, u.ux + 1, u.uy, 50);
    obj *item = nullptr;
    EXPECT_EQ(zap_hit_mon(zombie, 4, 6, &item, 1), 0);
    EXPECT_THAT(client.messages(), Contains("The gnome zombie seems unaffected."));
}

// A breath of disintegration takes an armed monster's pack with it; nothing is left pointing
// at the weapon it held when its death drops what survived.
TEST_F(Ray, ADisintegratedMonsterHoldsNoWeaponThatIsGone)
{
    u.uintrinsic[DISINT_RES] = reason_bit(os_outside);  // a ray coming back is harmless
    monst *orc = monster_at(PM_HILL_ORC, u.ux + 2, u.uy, 20);
    obj *dagger = save_roundtrip::new_object(ORCISH_DAGGER);
    mpickobj(orc, dagger);
    orc->mw = dagger;
    dagger->owornmask = slot_bit(os_wep);
    client.forget_calls();
    buzz(-24, 6, u.ux, u.uy, 1, 0);
    EXPECT_THAT(client.messages(), Contains("The hill orc is disintegrated!"));
    EXPECT_TRUE(orc->deadmonster);
    EXPECT_EQ(trouble_log(), "");
}

// A monster's weak wand of death drains what it hits, and its cap spares the monster. A
// survivor keeps a maximum of at least 1 and no more hit points than that maximum, so the
// healing of the turns it spends away from the hero leaves it alive.
TEST_F(Ray, AMonsterSparedByAWeakDeathRayStaysAlive)
{
    constexpr int monster_wand_of_death = -34;
    constexpr int weak = 1;
    struct hit_points {
        int hp;
        int hpmax;
    };
    constexpr hit_points cases[] = {{2, 2}, {10, 12}};
    u.uintrinsic[ANTIMAGIC] = reason_bit(os_role);  // a ray coming back is harmless
    monst *orc = monster_at(PM_HILL_ORC, u.ux + 2, u.uy);
    for (const hit_points &c : cases) {
        SCOPED_TRACE(c.hp * 100 + c.hpmax);
        for (int i = 0; i < 20; i++) {
            orc->m_lev = 5;
            orc->mhp = c.hp;
            orc->mhpmax = c.hpmax;
            buzz(monster_wand_of_death, 3, u.ux, u.uy, 1, 0, weak);
            ASSERT_FALSE(orc->deadmonster);
            EXPECT_GE(orc->mhpmax, 1);
            EXPECT_LE(orc->mhp, orc->mhpmax);
            mon_catchup_elapsed_time(orc, 100);
            EXPECT_GT(orc->mhp, 0);
        }
    }
}

// The hero's half-eaten meal and half-opened tin in the packs of creatures the breath
// disintegrates, one loose and one in a sack: the hero lets go of both, and the game saves
// and loads again.
TEST_F(Ray, DisintegratingACreatureLetsGoOfTheHerosMealAndTinItCarried)
{
    u.uintrinsic[DISINT_RES] = reason_bit(os_outside);
    monst *orc = monster_at(PM_HILL_ORC, u.ux + 2, u.uy, 20);
    obj *meal = save_roundtrip::new_object(FOOD_RATION);
    meal->oeaten = 400;
    mpickobj(orc, meal);
    monst *gnome = monster_at(PM_GNOME, u.ux + 3, u.uy, 20);
    obj *sack = save_roundtrip::new_object(SACK);
    obj *tin = add_to_container(sack, save_roundtrip::new_object(TIN));
    mpickobj(gnome, sack);
    u.utracked[tos_food] = meal;
    u.utracked[tos_tin] = tin;

    buzz(-24, 6, u.ux, u.uy, 1, 0);
    ASSERT_TRUE(orc->deadmonster);
    ASSERT_TRUE(gnome->deadmonster);
    EXPECT_EQ(u.utracked[tos_food], nullptr);
    EXPECT_EQ(u.utracked[tos_tin], nullptr);
    bool restored = false;
    EXPECT_FALSE(panics([&] { restored = save_roundtrip::restore_bytes(save_roundtrip::save_bytes()); }))
        << trouble_log();
    EXPECT_TRUE(restored);
}

struct freeze_case {
    schar before;
    schar after;
    unsigned remembered;
};

TEST_F(Ray, ColdFreezesWaterRememberingWhatLayBeneathAndFireMeltsItBack)
{
    constexpr freeze_case cases[] = {
        {POOL, ICE, 8}, {PUDDLE, ICE, 4}, {MOAT, ICE, 0}, {LAVAPOOL, ROOM, 0}};
    wand_skill_at(P_BASIC);
    for (const freeze_case &c : cases) {
        SCOPED_TRACE(int(c.before));
        rm &square = level->locations[12][10];
        square.typ = c.before;
        square.flags = 0;
        client.forget_calls();
        zap(wand(WAN_COLD, 1), DIR_E);
        EXPECT_EQ(square.typ, c.after);
        if (c.after != ICE)
            continue;
        EXPECT_EQ(square.flags, c.remembered);
        zap(wand(WAN_FIRE, 1), DIR_E);
        EXPECT_EQ(square.typ, c.before);
        EXPECT_THAT(client.messages(), Contains("The ice crackles and melts."));
    }
}

TEST_F(Ray, FreezingAPoolIsSeen)
{
    wand_skill_at(P_BASIC);
    level->locations[12][10].typ = POOL;
    zap(wand(WAN_COLD, 1), DIR_E);
    EXPECT_THAT(client.messages(), Contains("The water freezes."));
}

TEST_F(Ray, AResistRollsAgainstTheSpeciesChanceByMagicClass)
{
    // A jackal (level 0, counted as 1, mr 0) never resists; a species of mr 100 resists
    // whenever the attack level exceeds its level.
    monst *jackal = monster_at(PM_JACKAL, 14, 14, 50);
    for (int i = 0; i < 50; i++)
        EXPECT_FALSE(resist(jackal, OCLASS_WAND, 0, false));
    monst *dragon = monster_at(PM_BABY_GRAY_DRAGON, 15, 15, 50);
    int resisted = 0;
    for (int i = 0; i < 200; i++)
        resisted += resist(dragon, OCLASS_WAND, 0, false);
    const double expected = double(mons[PM_BABY_GRAY_DRAGON].mr) / (112 - dragon->m_lev);
    EXPECT_NEAR(resisted / 200.0, expected, 0.12);
}

TEST_F(Ray, ResistHalvesDamageWithAMessageAndKills)
{
    monst *dragon = monster_at(PM_BABY_GRAY_DRAGON, 15, 15, 100);
    for (int i = 0; i < 100; i++) {
        dragon->mhp = 100;
        client.forget_calls();
        if (resist(dragon, OCLASS_WAND, 10, true)) {
            EXPECT_EQ(dragon->mhp, 95);
            EXPECT_THAT(client.messages(), Contains(HasSubstr("resists!")));
            break;
        }
        EXPECT_EQ(dragon->mhp, 90);
    }
    monst *jackal = monster_at(PM_JACKAL, 14, 14, 5);
    resist(jackal, OCLASS_WAND, 10, false);
    EXPECT_TRUE(jackal->deadmonster || jackal->mhp <= 0);
}

TEST_F(Ray, ExclamationsGrowWithTheForce)
{
    EXPECT_STREQ(exclam(-1), "?");
    EXPECT_STREQ(exclam(0), ".");
    EXPECT_STREQ(exclam(4), ".");
    EXPECT_STREQ(exclam(5), "!");
}

TEST_F(Ray, ABadArmourClassIsAlwaysHitAndAGreatOneLessOften)
{
    // Armour class -20 counts as -rnd(20): a roll c of 1..19 hits when c > 3 + rnd(20), which
    // is 120 of the 400 equally likely pairs; a roll of 0 never hits a negative class.
    int hits_bad = 0, hits_good = 0;
    for (int i = 0; i < 1000; i++) {
        hits_bad += zap_hit_check(20, 0);
        hits_good += zap_hit_check(-20, 0);
    }
    EXPECT_EQ(hits_bad, 1000);
    EXPECT_NEAR(hits_good / 1000.0, 0.30, 0.05);
}

TEST_F(Ray, ARayAtTheHeroMeetsTheArmourClassWornNow)
{
    u.uac = 20;
    u.uspellprot = 40;  // armour class -20 as worn now
    u.uhp = u.uhpmax = 1000;
    u.uintrinsic[ANTIMAGIC] = reason_bit(os_role);
    int missed = 0;
    for (int i = 0; i < 100; i++) {
        client.forget_calls();
        int dx = 1, dy = 0, range = 20;
        zap_hit_u(10, 2, "magic missile", 0, dx, dy, range);
        missed += int(client.messages_on(msgc_moncombatgood).size());
    }
    EXPECT_GT(missed, 40);
}

}  // namespace
