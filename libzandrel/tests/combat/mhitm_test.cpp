// Monsters fighting monsters: a pet's kill and what it gains, the defender's passive answer
// rebounding on the attacker (acid, the floating eye's suffering), Medusa's gaze against a reflecting monster, puddings dividing
// on iron, conflict picking one neighbour, the zero-damage hit, and putting monsters to sleep.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mhitm.h"
#include "mkobj.h"
#include "objchain.h"
#include "pet_fixture.h"
#include "sleep_mon.h"
#include "steal_inv.h"
#include "weapon_mon.h"
#include "worn.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class MonsterFight : public pet_fixture {
protected:
    // The defender cannot move, so a high-level attacker never misses.
    static void sure_hit(monst *magr, monst *mdef)
    {
        magr->m_lev = 40;
        mdef->mcanmove = 0;
        mdef->mfrozen = 100;
    }

    // A worn or wielded object of the type, made for the monster.
    obj *give(monst *mon, int otyp, objslot slot)
    {
        obj *o = mksobj(lev_, otyp, false, false, rng_main);
        o->cursed = o->blessed = 0;
        o->spe = 0;
        mpickobj(mon, o);
        if (slot == os_wep) {
            setmnotwielded(mon, mon->mw);
            mon->mw = o;
            o->owornmask = slot_bit(os_wep);
        } else {
            o->owornmask = slot_bit(slot);
            mon->misc_worn_check |= slot_bit(slot);
            update_mon_intrinsics(mon, o, true, true);
        }
        return o;
    }
};

TEST_F(MonsterFight, APetThatKillsAMonsterGrowsFromIt)
{
    monst *dog = pet(PM_PUPPY, 16, 7);
    dog->mhp = dog->mhpmax = 10;
    monst *jackal = spawn(PM_JACKAL, 17, 7);
    jackal->mhp = jackal->mhpmax = 1;
    sure_hit(dog, jackal);
    const int result = mattackm(dog, jackal);
    EXPECT_EQ(result, mm_def_died);
    EXPECT_TRUE(jackal->deadmonster);
    EXPECT_GT(dog->mhpmax, 10) << "the kill gives the pet experience";
    EXPECT_THAT(client.messages(), Contains("The puppy bites the jackal."));
}

TEST_F(MonsterFight, PassiveDefencesReboundOnTheAttacker)
{
    struct rebound_case {
        const char *what;
        int defender;
        const char *message;  // what the hero sees happen to the attacker
    };
    const rebound_case cases[] = {
        {"acid splashes", PM_ACID_BLOB, "The jackal is splashed by the acid blob's acid!"},
        {"the eye's suffering", PM_FLOATING_EYE, "The jackal seems remorseful."},
    };
    for (const rebound_case &c : cases) {
        SCOPED_TRACE(c.what);
        bool rebounded = false;
        for (int tries = 0; tries < 40 && !rebounded; tries++) {
            client.forget_calls();
            monst *jackal = spawn(PM_JACKAL, 16, 7);
            monst *defender = spawn(c.defender, 17, 7);
            defender->mhp = defender->mhpmax = 500;
            jackal->m_lev = 40;
            const int before = jackal->mhp;
            mattackm(jackal, defender);
            const auto messages = client.messages();
            rebounded = std::find(messages.begin(), messages.end(), c.message) != messages.end();
            if (rebounded && c.defender == PM_ACID_BLOB) {
                EXPECT_LT(jackal->mhp, before);
            }
            discard(jackal);
            discard(defender);
        }
        EXPECT_TRUE(rebounded);
    }
}

TEST_F(MonsterFight, AFrailAttackerMeetsTheFloatingEyesGazeWithoutAnEmptyDraw)
{
    // Half of a maximum of 1 hit point is no range to draw the suffering from: it costs nothing.
    monst *newt = spawn(PM_NEWT, 16, 7);
    newt->mhp = newt->mhpmax = 1;
    newt->m_lev = 40;
    monst *eye = spawn(PM_FLOATING_EYE, 17, 7);
    eye->mhp = eye->mhpmax = 500;
    for (int round = 0; round < 5; round++)
        mattackm(newt, eye);
    EXPECT_EQ(newt->mhp, 1);
    EXPECT_EQ(trouble_log(), "");
}

TEST_F(MonsterFight, MedusasGazeComesBackOffAReflectingDefender)
{
    u.ubirthday = 1'700'000'000'000'000;  // the death of a unique monster is logged with dates
    monst *medusa = spawn(PM_MEDUSA, 16, 7);
    monst *soldier = spawn(PM_SOLDIER, 17, 7);
    soldier->mhp = soldier->mhpmax = 500;  // her blows before the gaze must not end the fight
    give(soldier, SHIELD_OF_REFLECTION, os_arms);
    const int result = mattackm(medusa, soldier);
    EXPECT_EQ(result & mm_agr_died, mm_agr_died);
    EXPECT_TRUE(medusa->deadmonster);
    EXPECT_FALSE(soldier->deadmonster);
    const auto messages = client.messages();
    EXPECT_THAT(messages, Contains(HasSubstr("is reflected away by")));
    EXPECT_THAT(messages, Contains("Medusa is turned to stone!"));
}

TEST_F(MonsterFight, APuddingDividesOnlyWhenAnIronBlowLeavesItMoreThanOneHitPoint)
{
    for (int hp : {60, 1}) {
        SCOPED_TRACE(hp);
        monst *soldier = spawn(PM_SOLDIER, 16, 7);
        give(soldier, LONG_SWORD, os_wep);
        soldier->weapon_check = NO_WEAPON_WANTED;
        monst *pudding = spawn(PM_BROWN_PUDDING, 17, 7);
        pudding->mhp = pudding->mhpmax = hp;
        sure_hit(soldier, pudding);
        int puddings_before = 0, puddings_after = 0;
        for (monst *m = lev_->monlist; m; m = m->nmon)
            puddings_before += m->data == &mons[PM_BROWN_PUDDING] && !m->deadmonster;
        mattackm(soldier, pudding);
        for (monst *m = lev_->monlist; m; m = m->nmon)
            puddings_after += m->data == &mons[PM_BROWN_PUDDING] && !m->deadmonster;
        if (hp > 1) {
            EXPECT_EQ(puddings_after, puddings_before + 1);
        } else {
            EXPECT_LE(puddings_after, puddings_before);
        }
        clear_monsters();
    }
}

TEST_F(MonsterFight, AHitThatDoesNoDamageCountsAsAMiss)
{
    monst *jackal = spawn(PM_JACKAL, 16, 7);
    monst *other = spawn(PM_JACKAL, 17, 7);
    const attack nothing{AtBite, AdPhys, 0, 0};
    EXPECT_EQ(mdamagem(jackal, other, &nothing), mm_miss);
    EXPECT_EQ(other->mhp, 20);
    const attack bite{AtBite, AdPhys, 1, 1};
    EXPECT_EQ(mdamagem(jackal, other, &bite), mm_hit);
    EXPECT_EQ(other->mhp, 19);
}

TEST_F(MonsterFight, ConflictFightsOnlyTheFirstNeighbour)
{
    monst *jackal = spawn(PM_JACKAL, 12, 7);
    monst *other = spawn(PM_NEWT, 11, 7);
    monst *first = spawn(PM_NEWT, 13, 7);  // spawned last, so first in the level's list
    ASSERT_EQ(lev_->monlist, first);
    jackal->m_lev = 40;  // a jackal never resists conflict, and at this level never misses
    EXPECT_EQ(fightm(jackal), 1);
    int blows = 0;
    for (const std::string &line : client.messages())
        blows += line == "The jackal bites the newt.";
    EXPECT_EQ(blows, 1) << "one neighbour only";
    EXPECT_EQ(other->mhp, 20) << "the newt later in the list is left alone";
}

TEST_F(MonsterFight, SleepTakesTheMonstersThatCannotResistIt)
{
    struct sleep_case {
        int pm;
        int amt;
        int result;
        bool can_move;
        bool asleep;
    };
    const sleep_case cases[] = {
        {PM_JACKAL, 5, 1, false, false},   // held still for the turns
        {PM_JACKAL, 0, 1, true, true},     // no turns: it falls asleep
        {PM_ELF, 5, 0, true, false},       // elves resist sleep
        {PM_KOBOLD_ZOMBIE, 5, 0, true, false},  // the mindless never sleep
        {PM_SUCCUBUS, 5, 0, true, false},
    };
    for (const sleep_case &c : cases) {
        SCOPED_TRACE(mons[c.pm].mname);
        monst *mon = spawn(c.pm, 17, 7);
        EXPECT_EQ(sleep_monst(mon, c.amt, -1), c.result);
        EXPECT_EQ(bool(mon->mcanmove), c.can_move);
        EXPECT_EQ(bool(mon->msleeping), c.asleep);
        if (!c.can_move) {
            EXPECT_EQ(mon->mfrozen, c.amt);
        }
        discard(mon);
    }
}

TEST_F(MonsterFight, AttackProtectionByAttackType)
{
    struct protection_case {
        int aatyp;
        long bits;
    };
    const protection_case cases[] = {
        {AtClaw, 0x10}, {AtTouch, 0x10}, {AtWeapon, 0x10}, {AtKick, 0x20}, {AtButt, 0x4},
        {AtHug, 0x12},  {AtBite, 0},     {AtEngulf, 0},    {AtGaze, -1},   {AtCast, -1},
        {AtNone, -1},   {AtBreath, -1},  {AtSpit, -1},     {AtExplode, -1},
    };
    for (const protection_case &c : cases) {
        EXPECT_EQ(attk_protection(c.aatyp), c.bits) << "attack type " << c.aatyp;
    }
}

}  // namespace
