// The monster turn as the player meets it: a hostile monster closing in and attacking, a
// peaceful one wandering, a sleeper woken, a frightened one fleeing, doors opened or broken by
// monsters, and a record parked off the map.

#include <gmock/gmock.h>

#include "mon_death.h"
#include "mon_goal.h"
#include "monmove_fixture.h"
#include "prop_internal.h"
#include "turnloop.h"
#include "vision.h"
#include "vision_internal.h"

using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

class MonTurn : public monmove_fixture {
protected:
    // A large mimic on (x, y) disguised as a boulder, with the sight tables built around it.
    monst *boulder_mimic(int x, int y)
    {
        monst *mimic = spawn(PM_LARGE_MIMIC, x, y);
        mimic->m_ap_type = M_AP_OBJECT;
        mimic->mappearance = BOULDER;
        vision_reset();
        vision_recalc(0);
        EXPECT_FALSE(vision_state.clear[y][x]);
        return mimic;
    }
};

TEST_F(MonTurn, HostileMonsterClosesInThenAttacksTheHero)
{
    monst *jackal = spawn(PM_JACKAL, 19, 7);
    int last = distance_to_hero(jackal);
    for (int turn = 0; turn < 10 && !attacks_by(jackal); turn++) {
        EXPECT_EQ(act(jackal), 0);
        if (!attacks_by(jackal)) {
            EXPECT_LT(distance_to_hero(jackal), last) << "turn " << turn;
            last = distance_to_hero(jackal);
        }
    }
    ASSERT_EQ(attacks_by(jackal), 1);
    EXPECT_LE(distance_to_hero(jackal), 2);
    EXPECT_THAT(client.messages(), testing::Contains(testing::AnyOf(
                                       "The jackal bites!", "The jackal misses.", "The jackal just misses!")));
    EXPECT_EQ(lev_->monsters[jackal->mx][jackal->my], jackal);
}

TEST_F(MonTurn, PeacefulMonsterWandersWithoutAttacking)
{
    monst *dog = spawn(PM_JACKAL, 11, 6, true);
    int squares_left = 0;
    for (int turn = 0; turn < 40; turn++) {
        const int x = dog->mx, y = dog->my;
        EXPECT_EQ(act(dog), 0);
        squares_left += x != dog->mx || y != dog->my;
        EXPECT_FALSE(dog->mx == u.ux && dog->my == u.uy);
        EXPECT_EQ(lev_->monsters[dog->mx][dog->my], dog);
        EXPECT_EQ(lev_->locations[dog->mx][dog->my].typ, ROOM);
    }
    EXPECT_EQ(attacks_by(dog), 0);
    EXPECT_GT(squares_left, 10);
}

TEST_F(MonTurn, SleeperNextToAQuietHeroWakesAndAttacks)
{
    monst *jackal = spawn(PM_JACKAL, 16, 7);
    jackal->msleeping = 1;
    EXPECT_EQ(act(jackal), 0);
    EXPECT_FALSE(jackal->msleeping);
    EXPECT_EQ(attacks_by(jackal), 1);
}

TEST_F(MonTurn, SleeperOutOfTheHerosViewSleepsOn)
{
    // A closet the hero cannot see into.
    room(3, 3, 5, 5, false);
    monst *jackal = spawn(PM_JACKAL, 4, 4);
    jackal->msleeping = 1;
    for (int turn = 0; turn < 30; turn++)
        EXPECT_EQ(act(jackal), 0);
    EXPECT_TRUE(jackal->msleeping);
    EXPECT_EQ(jackal->mx, 4);
    EXPECT_EQ(jackal->my, 4);
}

TEST_F(MonTurn, ScaredMonsterTurnsToFleeAndMovesAway)
{
    object_at(SCR_SCARE_MONSTER, u.ux, u.uy);
    monst *jackal = spawn(PM_JACKAL, 16, 7);
    EXPECT_EQ(act(jackal), 0);
    EXPECT_TRUE(jackal->mflee);
    EXPECT_GT(jackal->mfleetim, 1);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("turns to flee!")));
    EXPECT_GT(distance_to_hero(jackal), 1);
    const int fled_to = distance_to_hero(jackal);
    act(jackal);
    EXPECT_GE(distance_to_hero(jackal), fled_to);
    EXPECT_EQ(attacks_by(jackal), 0);
}

// A hostile monster coming into the hero's range of notice stops the hero's multi-turn action
// and the stop names it; one already in range stops nothing.
TEST_F(MonTurn, AHostileComingIntoViewStopsTheHerosActionAndIsNamed)
{
    room(10, 5, 40, 10, true);
    hero_at(u.ux, u.uy);
    // 13 columns and a row away: just out of range, one step in.
    monst *jackal = spawn(PM_JACKAL, u.ux + 13, u.uy + 1);
    action_incomplete("exploring", occ_autoexplore);
    EXPECT_EQ(act(jackal), 0);
    EXPECT_TRUE(flags.interrupted);
    EXPECT_THAT(client.messages(), Contains("You stop exploring; a jackal comes into view."));
    client.forget_calls();
    flags.interrupted = false;
    action_incomplete("searching", occ_search);
    EXPECT_EQ(act(jackal), 0);
    EXPECT_FALSE(flags.interrupted);
    EXPECT_THAT(client.messages(), testing::Not(Contains(HasSubstr("You stop"))));
}

// A corridor leading east from a door in the room's east wall.
class MonDoors : public MonTurn {
protected:
    void SetUp() override
    {
        MonTurn::SetUp();
        for (int x = 22; x <= 26; x++)
            put(x, 7, CORR);
        hero_at(18, 7);
    }

    // A monster in the corridor that heard the hero and makes for it.
    monst *intruder(int pm)
    {
        monst *mon = spawn(pm, 22, 7);
        mon->mstrategy = mstrat_goal(MSTRAT_GOAL_HERO, u.ux, u.uy);
        return mon;
    }
};

TEST_F(MonDoors, MonsterWithHandsOpensAClosedDoor)
{
    door_at(21, 7, D_CLOSED);
    monst *gnome = intruder(PM_GNOME_LORD);
    EXPECT_EQ(act(gnome), 0);
    EXPECT_EQ(gnome->mx, 21);
    EXPECT_EQ(lev_->locations[21][7].flags & D_STATE_MASK, D_ISOPEN);
    EXPECT_THAT(client.messages(), Contains("You see a door open."));
}

TEST_F(MonDoors, GiantBreaksALockedDoor)
{
    door_at(21, 7, D_LOCKED);
    monst *giant = intruder(PM_HILL_GIANT);
    act(giant);
    EXPECT_EQ(giant->mx, 21);
    const unsigned state = lev_->locations[21][7].flags & D_STATE_MASK;
    EXPECT_TRUE(state == D_BROKEN || state == D_NODOOR) << state;
    EXPECT_THAT(client.messages(), Contains("You see a door crash open."));
}

TEST_F(MonDoors, HandlessMonsterWaitsBehindAClosedDoor)
{
    door_at(21, 7, D_CLOSED);
    monst *jackal = intruder(PM_JACKAL);
    for (int turn = 0; turn < 5; turn++)
        act(jackal);
    EXPECT_GE(jackal->mx, 22);
    EXPECT_EQ(lev_->locations[21][7].flags & D_STATE_MASK, D_CLOSED);
}

TEST_F(MonDoors, BoobyTrappedDoorExplodesUnderTheMonster)
{
    door_at(21, 7, D_CLOSED | D_TRAPPED);
    monst *gnome = intruder(PM_GNOME_LORD);
    act(gnome);
    EXPECT_EQ(lev_->locations[21][7].flags, D_NODOOR);
    EXPECT_THAT(client.messages(), Contains("KABOOM!!  You see a door explode."));
    EXPECT_TRUE(gnome->mstun || gnome->deadmonster);
}

// A mimic walks in its disguise; as a boulder it takes its blocking of sight along, as a
// rebuild of the tables at a load or a replay's stop would find it.
TEST_F(MonTurn, MimicWalkingAsABoulderMovesTheBlockOfSight)
{
    monst *mimic = boulder_mimic(19, 9);
    for (int turn = 0; turn < 40 && mimic->mx == 19 && mimic->my == 9; turn++)
        act(mimic);
    ASSERT_TRUE(mimic->mx != 19 || mimic->my != 9) << "the mimic walked";
    EXPECT_EQ(mimic->m_ap_type, M_AP_OBJECT);
    EXPECT_TRUE(vision_state.clear[9][19]) << "the square it left no longer blocks";
    EXPECT_FALSE(vision_state.clear[mimic->my][mimic->mx]) << "its new square blocks";
}

// A mimic that dies or vanishes as a boulder no longer hides its square, but what else lies
// there still blocks sight, as a rebuild of the tables at a load would find.
TEST_F(MonTurn, AMimicGoneFromItsBoulderDisguiseLeavesWhatElseBlocksSight)
{
    const struct {
        bool real_boulder;
        void (*end)(monst *);
    } cases[] = {{false, mondead}, {true, mondead}, {false, mongone}, {true, mongone}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "boulder beneath " << c.real_boulder
                                        << (c.end == mondead ? ", dies" : ", vanishes"));
        obj *boulder = c.real_boulder ? object_at(BOULDER, 19, 9) : nullptr;
        c.end(boulder_mimic(19, 9));
        EXPECT_EQ(bool(vision_state.clear[9][19]), !c.real_boulder);
        if (boulder) {
            obj_extract_self(boulder);
            dealloc_obj(boulder);
        }
    }
}

// A vault guard between visits waits in the level's list at (79, 21), off the grid.
// The engulfed view moves with the engulfer, as a reload would draw it.
TEST_F(MonTurn, AnEngulferCarriesTheHeroAndItsViewAlong)
{
    monst *cloud = spawn(PM_FOG_CLOUD, u.ux, u.uy);
    u.ustuck = cloud;
    u.uswallow = 1;
    u.uswldtim = 20;
    vision_recalc(2);  // as engulfing does
    swallowed(1);
    const int x0 = u.ux, y0 = u.uy;
    for (int turn = 0; turn < 40 && cloud->mx == x0 && cloud->my == y0; turn++) {
        moves++;
        m_move(cloud, 0);
    }
    ASSERT_NE(cloud->mx * 100 + cloud->my, x0 * 100 + y0) << "the fog cloud never moved";
    EXPECT_EQ(u.ux, cloud->mx);
    EXPECT_EQ(u.uy, cloud->my);
    EXPECT_EQ(square_unlike_redraw(), "");
    u.ustuck = nullptr;
    u.uswallow = 0;
}

TEST_F(MonTurn, ParkedMonsterNeverTouchesTheGrid)
{
    monst *guard = spawn(PM_JACKAL, 12, 6);
    lev_->monsters[12][6] = nullptr;
    guard->mx = mu_unknown_x;
    guard->my = mu_unknown_y;
    guard->isgd = 1;
    flags.actions = 0;
    for (int turn = 0; turn < 3; turn++) {
        moves++;
        movemon();
        EXPECT_EQ(dochug(guard), 0);
        EXPECT_EQ(m_move(guard, 0), mm_stayed);
    }
    EXPECT_EQ(guard->mx, mu_unknown_x);
    EXPECT_FALSE(guard->deadmonster);
    EXPECT_EQ(attacks_by(guard), 0);
    EXPECT_EQ(trouble_log(), "");
    // Anyone else off the map is a fault worth a report, but still harmless.
    guard->isgd = 0;
    EXPECT_EQ(m_move(guard, 0), mm_stayed);
    EXPECT_THAT(trouble_log(), HasSubstr("monster AI run with an off-level monster"));
}

TEST_F(MonDoors, HostileMonsterSteppingIntoViewInterruptsTheHero)
{
    door_at(21, 7, D_ISOPEN);
    monst *jackal = intruder(PM_JACKAL);
    ASSERT_FALSE(msensem(&youmonst, jackal)) << "unseen in the dark corridor";
    flags.interrupted = false;
    act(jackal);
    ASSERT_EQ(jackal->mx, 21);
    EXPECT_TRUE(flags.interrupted);
    // Once in view it is no news.
    flags.interrupted = false;
    act(jackal);
    EXPECT_FALSE(flags.interrupted);
}

}  // namespace
