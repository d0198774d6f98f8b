// Monster reactions: anger and its messages, the quest guardians and the town watch, waking
// by distance, revealing disguises, and placing a monster at a square taken by another.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "attrib.h"
#include "mon_goal.h"
#include "mon_react.h"
#include "monmove_fixture.h"
#include "objnam.h"
#include "prop_internal.h"
#include "role.h"
#include "u_init_kits.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Takes spawn, lev_ and the message recorder client from monmove_fixture. The tests put monsters
// on fixed squares, call one reaction, and then read the records, the grid lev_->monsters and the
// messages.
class MonReact : public monmove_fixture {
protected:
    // Sets msleeping after spawning, whatever spawn chose, so that a cleared flag later can only
    // come from the call under test.
    monst *sleeper(int pm, int x, int y)
    {
        monst *mon = spawn(pm, x, y);
        mon->msleeping = 1;
        return mon;
    }
};

TEST_F(MonReact, WakeNearbyReachesTheDistanceOfTheNoise)
{
    // A clumsy hero: the stealth skill outweighs what race and burden give.
    u.weapon_skills[P_STEALTH].skill = xchar(-get_stealth(&youmonst) - 2);
    // The limits in the table are those for stealth 0, so the test stops here if the adjusted
    // skill doesn't bring it to that.
    ASSERT_EQ(get_stealth(&youmonst), 0);
    struct wake_case {
        bool intentional;
        int hero_level;
        bool aggravate;
        int dx;  // the sleeper's column offset from the hero, on the hero's row
        bool wakes;
    };
    // clang-format off
    //                      intentional level aggravate dx   wakes
    const wake_case cases[] = {{false,     1,    false,    17,  true},   // 289 < 300
                               {false,     1,    false,    18,  false},  // 324
                               {false,     3,    false,    10,  false},  // 100, not below 100
                               {false,     3,    false,     9,  true},
                               {true,      1,    false,     4,  true},   // 16 < 20
                               {true,      1,    false,     5,  false},
                               {true,      1,    true,     60,  true}};  // the whole map
    // clang-format on
    for (const wake_case &c : cases) {
        SCOPED_TRACE(c.dx);
        u.ulevel = c.hero_level;
        // Set again for each case, so that the whole-map reach of one row doesn't carry over to
        // another.
        u.uintrinsic[AGGRAVATE_MONSTER] = c.aggravate ? 1 : 0;
        monst *mon = sleeper(PM_JACKAL, u.ux + c.dx, u.uy);
        // On one row the squared distance is dx * dx. At level 3 the limit is 100 and the
        // comparison strict: 10 columns give 100 and the jackal sleeps on, 9 give 81 and it wakes.
        wake_nearby(c.intentional);
        EXPECT_EQ(!mon->msleeping, c.wakes);
        // Takes the jackal off its square and marks it dead, so that the next noise doesn't deal
        // with sleepers of earlier cases.
        lev_->monsters[mon->mx][mon->my] = nullptr;
        mon->deadmonster = 1;
    }
}

TEST_F(MonReact, WakeNeartoSendsWokenMonstersToTheSquareUnlessTheyWait)
{
    monst *roamer = sleeper(PM_JACKAL, 12, 6);
    monst *waiter = sleeper(PM_JACKAL, 13, 6);
    waiter->mstrategy = MSTRAT_WAIT_HERO;
    monst *far = sleeper(PM_JACKAL, 40, 6);
    // Squared distances from (11, 6) are 1 for the roamer, 4 for the waiter and 841 for the far
    // jackal, so a reach of 10 takes in the first two.
    wake_nearto(11, 6, 10);
    EXPECT_FALSE(roamer->msleeping);
    EXPECT_EQ(roamer->mstrategy, mstrat_goal(MSTRAT_GOAL_GROUND, 11, 6));
    // Waking and redirecting are separate steps: the waiter wakes but keeps its whole strategy
    // word.
    EXPECT_FALSE(waiter->msleeping);
    EXPECT_EQ(waiter->mstrategy, MSTRAT_WAIT_HERO);
    EXPECT_TRUE(far->msleeping);
    wake_nearto(11, 6, 0);  // 0 reaches everyone
    EXPECT_FALSE(far->msleeping);
}

TEST_F(MonReact, WakeNeartoReplacesTheSquareOfAnEarlierGoal)
{
    // Squares whose coordinates share no bits: or-ed they would lie off the map.
    monst *mon = sleeper(PM_JACKAL, 40, 10);
    // Or-ing the new square in would give column 70 | 9 = 79 and row 13 | 2 = 15. The bell wish
    // shares the word with the goal and must outlive the change.
    mon->mstrategy = mstrat_goal(MSTRAT_GOAL_HERO, 70, 13) | MSTRAT_WANT_BELL;
    wake_nearto(9, 2, 0);
    EXPECT_EQ(mon->mstrategy, mstrat_goal(MSTRAT_GOAL_GROUND, 9, 2) | MSTRAT_WANT_BELL);
}

TEST_F(MonReact, SetmangryTellsHumanoidsAngerAndCostsAlignment)
{
    // The last argument of spawn makes the monster peaceful; without it setmangry would have
    // nothing to change.
    monst *dwarf = spawn(PM_DWARF, 12, 7, true);
    dwarf->mstrategy = MSTRAT_WAIT_HERO;
    const int32_t record = u.ualign.record;
    setmangry(dwarf);
    EXPECT_FALSE(dwarf->mpeaceful);
    EXPECT_EQ(dwarf->mstrategy & MSTRAT_WAIT_MASK, 0);
    EXPECT_EQ(u.ualign.record, record - 1);
    EXPECT_THAT(client.messages_on(msgc_alignbad), Contains(HasSubstr("gets angry!")));

    // Nothing more for a monster already hostile, nor for a pet.
    client.forget_calls();
    setmangry(dwarf);
    monst *pet = spawn(PM_JACKAL, 13, 7, true);
    pet->mtame = 10;
    setmangry(pet);
    EXPECT_TRUE(pet->mpeaceful);
    // Speaks for both calls above, as the log was cleared before them. The pet is peaceful as the
    // dwarf was at first, so it is mtame that spares it.
    EXPECT_THAT(client.messages(), IsEmpty());
}

TEST_F(MonReact, AngeringTheQuestLeaderTurnsItsGuardiansWithAPluralMessage)
{
    monst *leader = spawn(urole.ldrnum, 12, 7, true);
    set_mon_data(leader, &pm_leader, 0);  // as the game makes the leader: with its own record
    monst *g1 = spawn(urole.guardnum, 13, 6, true);
    monst *g2 = spawn(urole.guardnum, 14, 9, true);
    setmangry(leader);
    EXPECT_FALSE(g1->mpeaceful);
    EXPECT_FALSE(g2->mpeaceful);
    const std::string plural = std::string("The ") + makeplural(mons[urole.guardnum].mname) +
                               " appear to be angry too...";
    EXPECT_THAT(client.messages_on(msgc_npcanger), Contains(plural));

    // While monsters move (the leader angered by another monster) the guardians stay calm.
    monst *calm = spawn(urole.guardnum, 16, 6, true);
    // Peace is restored because setmangry does nothing for a hostile monster: otherwise the calm
    // guardian would stay peaceful whatever mon_moving says.
    leader->mpeaceful = 1;
    flags.mon_moving = true;
    setmangry(leader);
    // The flags are global state, so the bit is put back before anything else runs.
    flags.mon_moving = false;
    EXPECT_TRUE(calm->mpeaceful);
}

TEST_F(MonReact, AngryGuardsWakeAndTellWhatTheHeroSeesOrHears)
{
    EXPECT_EQ(angry_guards(false), 0);
    monst *near = sleeper(PM_WATCHMAN, u.ux + 1, u.uy + 1);
    near->mpeaceful = 1;
    EXPECT_EQ(angry_guards(false), 1);
    EXPECT_FALSE(near->mpeaceful);
    EXPECT_FALSE(near->msleeping);
    EXPECT_THAT(client.messages(), Contains("The guard wakes up!"));
    EXPECT_THAT(client.messages(), Contains("The guard gets angry!"));

    // One out of sight: only the whistle.
    client.forget_calls();
    // The near guard is hostile by now, so the result of 1 below comes from the captain alone.
    monst *unseen = spawn(PM_WATCH_CAPTAIN, 50, 15, true);
    EXPECT_EQ(angry_guards(false), 1);
    EXPECT_FALSE(unseen->mpeaceful);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("shrill sound of a guard's whistle")));

    pacify_guards();
    EXPECT_TRUE(near->mpeaceful && unseen->mpeaceful);
    client.forget_calls();
    // Both guards are peaceful again, yet the result is 1 as it was for one guard: it tells
    // whether some guard turned, not how many. The argument true silences the messages.
    EXPECT_EQ(angry_guards(true), 1);
    EXPECT_THAT(client.messages(), IsEmpty());
}

TEST_F(MonReact, WakeupAngersAPeacefulMonsterAndEndsItsDisguise)
{
    monst *mon = sleeper(PM_DWARF, 12, 7);
    mon->mpeaceful = 1;
    mon->meating = 5;
    mon->m_ap_type = M_AP_OBJECT;
    mon->mappearance = BOULDER;
    // The disguise ends even with false; the second argument matters for mundetected, as the hider
    // below shows.
    wakeup(mon, false);
    EXPECT_FALSE(mon->msleeping);
    EXPECT_FALSE(mon->mpeaceful);
    EXPECT_EQ(mon->meating, 0);
    EXPECT_EQ(mon->m_ap_type, M_AP_NOTHING);

    monst *hider = spawn(PM_JACKAL, 13, 7);
    hider->mundetected = 1;
    wakeup(hider, false);
    EXPECT_TRUE(hider->mundetected);
    wakeup(hider, true);
    EXPECT_FALSE(hider->mundetected);
}

TEST_F(MonReact, AHealedMimicPosingAsAnObjectLooksMoreVivid)
{
    // A jackal will do, since the message depends on m_ap_type and mappearance rather than on a
    // mimic species.
    monst *mimic = spawn(PM_JACKAL, 12, 7);
    mimic->m_ap_type = M_AP_FURNITURE;
    mimic_hit_msg(mimic, SPE_HEALING);
    EXPECT_THAT(client.messages(), IsEmpty());
    mimic->m_ap_type = M_AP_OBJECT;
    mimic->mappearance = BOULDER;
    mimic_hit_msg(mimic, SPE_FORCE_BOLT);
    EXPECT_THAT(client.messages(), IsEmpty());
    // The message needs both an object disguise and healing; the two calls before lack one each.
    // The log was empty until now, so the text comes from this call.
    mimic_hit_msg(mimic, SPE_EXTRA_HEALING);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("seems a more vivid gray than before.")));
}

TEST_F(MonReact, MneartoPushesTheMonsterOnTheSquareAside)
{
    monst *standing = spawn(PM_JACKAL, 12, 7);
    monst *mover = spawn(PM_DWARF, 18, 9);
    // The result is false when the mover gets the very square by pushing, and true further down,
    // where the late jackal has to settle elsewhere.
    EXPECT_FALSE(mnearto(mover, 12, 7, true));
    EXPECT_EQ(lev_->monsters[12][7], mover);
    EXPECT_EQ(mover->mx, 12);
    EXPECT_LE(std::abs(standing->mx - 12), 2);
    EXPECT_LE(std::abs(standing->my - 7), 2);
    // Column and row are packed into one number, 12 * 100 + 7 = 1207. Rows stay below 100, so
    // equal numbers mean the same square.
    EXPECT_NE(standing->mx * 100 + standing->my, 12 * 100 + 7);
    EXPECT_EQ(lev_->monsters[standing->mx][standing->my], standing);

    // Without move_other the mover takes the nearest free square instead.
    monst *late = spawn(PM_JACKAL, 19, 9);
    EXPECT_TRUE(mnearto(late, 12, 7, false));
    EXPECT_EQ(lev_->monsters[12][7], mover);
    EXPECT_EQ(lev_->monsters[late->mx][late->my], late);
}

TEST_F(MonReact, MnextoPutsTheMonsterBesideTheHero)
{
    monst *mon = spawn(PM_JACKAL, 11, 6);
    mnexto(mon);
    EXPECT_LE(std::abs(mon->mx - u.ux), 1);
    EXPECT_LE(std::abs(mon->my - u.uy), 1);
    // The grid entry of the old square must be cleared too, or the jackal would be found at two
    // squares.
    EXPECT_EQ(lev_->monsters[11][6], nullptr);
}

}  // namespace
