// The zap command: wand levels by skill and curse state, charges and the wrested last
// charge, the refusals and their messages, wands that explode in unskilled hands, zapping
// oneself, a beam of striking at a monster, and healing one that may be a disguised mimic.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "invent.h"
#include "objnam.h"
#include "prop.h"
#include "prop_internal.h"
#include "zap.h"
#include "zap_fixture.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class Zap : public zap_fixture {};

TEST_F(Zap, WandLevelFollowsSkillAndCurseState)
{
    struct level_case {
        int skill, bless, level;
    };
    constexpr level_case cases[] = {
        {P_ISRESTRICTED, -1, 0}, {P_UNSKILLED, -1, 0}, {P_UNSKILLED, 0, 1}, {P_UNSKILLED, 1, 2},
        {P_BASIC, 0, 2},         {P_SKILLED, -1, 2},   {P_SKILLED, 1, 4},   {P_EXPERT, 0, 4},
        {P_EXPERT, 1, 5},
    };
    obj *w = wand(WAN_STRIKING, 5);
    for (const level_case &c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill << " bless " << c.bless);
        wand_skill_at(c.skill);
        w->blessed = c.bless > 0;
        w->cursed = c.bless < 0;
        EXPECT_EQ(getwandlevel(&youmonst, w), c.level);
    }
}

TEST_F(Zap, WandLevelOfSomethingElseIsAnInternalError)
{
    // With a game log open the engine recovers the game from the log after the report.
    obj *not_a_wand = carried(LONG_SWORD);
    panics([&] { getwandlevel(&youmonst, not_a_wand); });
    EXPECT_THAT(trouble_log(), HasSubstr("getwandlevel() with no wand obj?"));
}

TEST_F(Zap, ChargesCountDownAndAnEmptyWandTurnsToDust)
{
    obj *w = wand(WAN_NOTHING, 2);
    EXPECT_EQ(zappable(w), 1);
    EXPECT_EQ(w->spe, 1);
    w->spe = -1;
    w->known = 0;
    EXPECT_EQ(zappable(w), 0);
    EXPECT_TRUE(w->known);
    EXPECT_THAT(client.messages(), Contains("You feel an absence of magical power."));
    EXPECT_FALSE(wrestable(w));
    w->spe = 0;
    EXPECT_TRUE(wrestable(w));

    client.forget_calls();
    w->spe = -1;
    EXPECT_EQ(zap(w, DIR_E), DOCMD_TOOK_TIME);
    EXPECT_THAT(client.messages(), Contains("You feel an absence of magical power."));
    EXPECT_THAT(client.messages(), Contains(HasSubstr("to dust.")));
    EXPECT_EQ(invent, nullptr);
}

TEST_F(Zap, TheLastChargeIsSometimesWrestedAndThenTheWandTurnsToDust)
{
    // Each try is a fresh wand at 0 charges; the chance depends on the seed and the turn,
    // at least 1 in 21, so some of the tries wrest the charge and the others do not.
    int wrested = 0, failed = 0;
    for (int i = 0; i < 200 && (!wrested || !failed); i++) {
        moves = uint32_t(1000 + i);
        obj *w = wand(WAN_NOTHING, 0);
        client.forget_calls();
        zap(w, DIR_E);
        const auto said = client.messages();
        const bool wrest =
            std::find(said.begin(), said.end(),
                      "You wrest one last charge from the worn-out wand.") != said.end();
        wrested += wrest;
        failed += !wrest;
        if (wrest) {
            EXPECT_THAT(said, Contains(HasSubstr("to dust.")));
            EXPECT_EQ(invent, nullptr);
        } else {
            EXPECT_THAT(said, Contains("You feel an absence of magical power."));
            ASSERT_EQ(invent, w);  // still worn out, now known to be empty
            EXPECT_EQ(w->spe, 0);
            EXPECT_TRUE(w->known);
            useupall(w);
        }
    }
    EXPECT_GT(wrested, 0);
    EXPECT_GT(failed, 0);
}

TEST_F(Zap, RefusalsTakeNoTimeAndACancelledDirectionLosesTheCharge)
{
    EXPECT_EQ(zap(&zeroobj, DIR_E), DOCMD_NO_TIME);  // nothing carried to zap
    obj *w = wand(WAN_STRIKING, 3);
    client.forget_calls();
    EXPECT_EQ(zap(w, DIR_NONE), DOCMD_TOOK_TIME);  // the direction prompt is cancelled
    EXPECT_EQ(w->spe, 2);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("glows and fades.")));
}

TEST_F(Zap, AnUnskilledHeroBlowsUpACursedWand)
{
    wand_skill_at(P_UNSKILLED);
    obj *w = wand(WAN_STRIKING, 4, -1);
    u.uhp = u.uhpmax = 200;  // the blast and the wall of force hurt for real
    EXPECT_EQ(zap(w, DIR_E), DOCMD_TOOK_TIME);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("suddenly explodes!")));
    EXPECT_EQ(invent, nullptr);
}

TEST_F(Zap, AnArtifactWandHurtsInsteadAndSurvives)
{
    wand_skill_at(P_UNSKILLED);
    obj *w = wand(WAN_STRIKING, 4, -1);
    w->oartifact = 1;
    u.uhp = u.uhpmax = 500;
    backfire(w);
    EXPECT_THAT(client.messages(),
                Contains(HasSubstr("suddenly produces a violent outburst of energy!")));
    // d(spe + 4, 8): 8 to 64 hit points.
    EXPECT_GE(500 - u.uhp, 8);
    EXPECT_LE(500 - u.uhp, 64);
    EXPECT_EQ(invent, w);
    EXPECT_FALSE(w->in_use);
}

TEST_F(Zap, StrikingAtOneselfBashesAndDiggingDoesNothing)
{
    u.uhp = u.uhpmax = 100;
    obj *striking = wand(WAN_STRIKING, 3);
    zap(striking, DIR_SELF);
    EXPECT_THAT(client.messages(), Contains("You bash yourself!"));
    EXPECT_GE(100 - u.uhp, 2);
    EXPECT_LE(100 - u.uhp, 24);
    EXPECT_TRUE(discovered(WAN_STRIKING));

    client.forget_calls();
    const int hp = u.uhp;
    obj *digging = wand(WAN_DIGGING, 3);
    EXPECT_EQ(zap(digging, DIR_SELF), DOCMD_TOOK_TIME);
    EXPECT_EQ(digging->spe, 2);
    EXPECT_EQ(u.uhp, hp);
}

TEST_F(Zap, AWandOfStrikingHitsTheMonsterInItsPath)
{
    wand_skill_at(P_UNSKILLED);
    monst *jackal = monster_at(PM_JACKAL, 13, 10, 200);
    obj *w = wand(WAN_STRIKING, 3, 1);  // level 2: always hits for d(2,12)
    EXPECT_EQ(zap(w, DIR_E), DOCMD_TOOK_TIME);
    EXPECT_EQ(w->spe, 2);
    EXPECT_GE(200 - jackal->mhp, 2);
    EXPECT_LE(200 - jackal->mhp, 24);
    EXPECT_THAT(client.messages(), Contains("The wand hits the jackal!"));
}

TEST_F(Zap, AMagicResistantMonsterShrugsOffStriking)
{
    monst *dragon = monster_at(PM_BABY_GRAY_DRAGON, 12, 10, 50);
    obj *w = wand(WAN_STRIKING, 3, 1);
    zap(w, DIR_E);
    EXPECT_EQ(dragon->mhp, 50);
    EXPECT_THAT(client.messages(), Contains("Boing!"));
    EXPECT_FALSE(discovered(WAN_STRIKING));
}

TEST_F(Zap, TheBeamLosesRangeForEachMonsterItHits)
{
    // Range is 6..13 and each monster costs 3 more: five jackals in a row, one square apart,
    // can never all be reached (the fifth needs 5 squares plus 12 for the first four).
    wand_skill_at(P_UNSKILLED);
    std::vector<monst *> row;
    for (int x = 11; x <= 15; x++)
        row.push_back(monster_at(PM_JACKAL, x, 10, 500));
    for (int i = 0; i < 10; i++)
        zap(wand(WAN_STRIKING, 1, 1), DIR_E);
    EXPECT_LT(row[0]->mhp, 500);
    EXPECT_EQ(row[4]->mhp, 500);
}

TEST_F(Zap, HealingASeenMimicKeepsItsDisguise)
{
    obj *book = carried(SPE_HEALING);
    monst *jackal = monster_at(PM_JACKAL, 13, 10);
    bhitm(&youmonst, jackal, book);
    EXPECT_THAT(client.messages(), Contains("The jackal looks better."));

    // Seen as a boulder, the mimic is sensed as itself only through monster detection.
    u.uintrinsic[DETECT_MONSTERS] = 50;  // a timeout
    monst *mimic = monster_at(PM_SMALL_MIMIC, 14, 10);
    mimic->m_ap_type = M_AP_OBJECT;
    mimic->mappearance = BOULDER;
    client.forget_calls();
    bhitm(&youmonst, mimic, book);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("seems a more vivid")));
    EXPECT_THAT(client.messages(), Not(Contains(HasSubstr("looks better"))));

    mimic->mappearance = STRANGE_OBJECT;
    bhitm(&youmonst, mimic, book);
    EXPECT_NE(mimic->m_ap_type, 0);
    EXPECT_NE(mimic->mappearance, unsigned(STRANGE_OBJECT));
}

}  // namespace
