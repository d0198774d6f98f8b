// Watching runs: corridor bends followed or not, forks, a run that would loop, water ahead,
// and a hostile monster next to the hero stopping a cautious run but not an aggressive one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map_fixture.h"
#include "mon.h"
#include "move.h"
#include "permonst.h"
#include "teleport_pos.h"
#include "terrain_query.h"
#include "turnloop.h"

namespace {

class LookAround : public map_fixture {
protected:
    void SetUp() override
    {
        map_fixture::SetUp();
        u.uhp = u.uhpmax = 20;
        flags.corridorbranch = false;
        flags.travel_interrupt = false;
    }

    void TearDown() override
    {
        for (monst *mon : made_)
            dealloc_monst(mon);
        map_fixture::TearDown();
    }

    // The hero on (x, y), running in (dx, dy) as the run command leaves it.
    void running(int x, int y, int dx, int dy, occupation occ = occ_move)
    {
        hero_at(x, y);
        flags.interrupted = false;
        action_incomplete("running", occ);
        turnstate.move.dx = schar(dx);
        turnstate.move.dy = schar(dy);
    }

    bool still_running() const { return flags.occupation != occ_none && !flags.interrupted; }

    void corridor(int x0, int y0, int x1, int y1)
    {
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); x++)
            for (int y = std::min(y0, y1); y <= std::max(y0, y1); y++) {
                put(x, y, CORR);
                lev_->locations[x][y].lit = true;
            }
    }

    monst *hostile_at(int x, int y, int species = PM_JACKAL)
    {
        monst *mon = newmonst(MX_NONE, 0);
        mon->data = &mons[species];
        mon->m_id = 900 + unsigned(made_.size());
        mon->mhp = mon->mhpmax = 3;
        mon->mcanmove = 1;
        mon->dlevel = lev_;
        mon->nmon = lev_->monlist;
        lev_->monlist = mon;
        place_monster(mon, xchar(x), xchar(y));
        made_.push_back(mon);
        hero_at(u.ux, u.uy);
        return mon;
    }

    std::vector<monst *> made_;
};

TEST_F(LookAround, BendIsFollowedOnlyWithCorridorBranching)
{
    corridor(10, 10, 20, 10);  // east along row 10, then north at column 20
    corridor(20, 4, 20, 10);
    running(20, 10, 1, 0);
    lookaround(uim_displace);
    EXPECT_TRUE(still_running());
    EXPECT_EQ(turnstate.move.dx, 1) << "without branching the run goes straight on";
    EXPECT_EQ(turnstate.move.dy, 0);

    flags.corridorbranch = true;
    running(20, 10, 1, 0);
    lookaround(uim_displace);
    EXPECT_TRUE(still_running());
    EXPECT_EQ(turnstate.move.dx, 0);
    EXPECT_EQ(turnstate.move.dy, -1) << "the run turns north into the bend";
}

TEST_F(LookAround, ForkStopsARunWithoutBranching)
{
    corridor(10, 10, 20, 10);
    corridor(16, 6, 16, 9);  // a side passage north of column 16
    running(15, 10, 1, 0);
    lookaround(uim_displace);
    EXPECT_FALSE(still_running());
}

TEST_F(LookAround, RunThatWouldReenterACrossedSquareIsInterrupted)
{
    corridor(10, 10, 20, 10);
    running(14, 10, 1, 0);
    turnstate.move.stepped_on[15][10] = true;
    lookaround(uim_displace);
    EXPECT_TRUE(flags.interrupted);
}

TEST_F(LookAround, WaterAheadStopsAWalkerButNotAFlier)
{
    room(10, 5, 20, 10, true);
    put(16, 7, POOL);
    running(15, 7, 1, 0);
    lookaround(uim_displace);
    EXPECT_FALSE(still_running());

    running(15, 7, 1, 0);
    u.uintrinsic[LEVITATION] = 10;
    lookaround(uim_displace);
    EXPECT_TRUE(still_running());
    u.uintrinsic[LEVITATION] = 0;
}

TEST_F(LookAround, ClosedDoorBesideACautiousRunStopsIt)
{
    corridor(10, 10, 20, 10);
    put(15, 9, DOOR);
    lev_->locations[15][9].flags = D_CLOSED;
    running(15, 10, 1, 0);
    lookaround(uim_nointeraction);
    EXPECT_FALSE(still_running()) << "go stops at a door beside it";

    running(14, 10, 1, 0);
    lookaround(uim_nointeraction);
    EXPECT_TRUE(still_running()) << "a door on a diagonal is passed by";
}

TEST_F(LookAround, HostileNeighbourStopsGoButNotRunUnlessAhead)
{
    room(10, 5, 20, 10, true);
    running(14, 7, 1, 0);
    hostile_at(14, 8);
    ASSERT_TRUE(check_interrupt(level->monsters[14][8]));
    EXPECT_EQ(monster_nearby(), 1);
    lookaround(uim_displace);
    EXPECT_TRUE(still_running()) << "run is aggressive: a monster beside it does not stop it";

    running(14, 7, 1, 0);
    lookaround(uim_nointeraction);
    EXPECT_FALSE(still_running()) << "go stops next to a threat";

    running(14, 7, 0, 1);
    lookaround(uim_displace);
    EXPECT_FALSE(still_running()) << "run stops for a monster straight ahead";
}

TEST_F(LookAround, PeacefulOrSleepingMonstersAreNoThreat)
{
    room(10, 5, 20, 10, true);
    hero_at(14, 7);
    monst *mon = hostile_at(15, 7);
    mon->mpeaceful = 1;
    EXPECT_FALSE(check_interrupt(mon));
    mon->mpeaceful = 0;
    mon->msleeping = 1;
    EXPECT_FALSE(check_interrupt(mon));
    EXPECT_EQ(monster_nearby(), 0);
}

// With the travel-interrupt option, travel and autoexplore stop for a threat in view within
// 13 squares, not at 14, and the stop names it as in view: the watcher looks after every
// step, so a threat that stood in view all along stops every step, and says so each time.
TEST_F(LookAround, TravelStopsForAThreatInViewAndSaysWhich)
{
    flags.travel_interrupt = true;
    room(10, 5, 40, 10, true);
    hostile_at(30, 7);
    for (const int hero_x : {16, 17}) {
        SCOPED_TRACE(hero_x);
        client.forget_calls();
        running(hero_x, 7, -1, 0, occ_autoexplore);
        action_incomplete("exploring", occ_autoexplore);
        lookaround(uim_displace);
        const bool in_range = 30 - hero_x <= 13;
        EXPECT_EQ(still_running(), !in_range);
        EXPECT_EQ(client.messages(),
                  in_range ? std::vector<std::string>{"You stop exploring; a jackal is in view."}
                           : std::vector<std::string>{});
    }
}

// Of several threats in view the stop names the nearest, whatever the level's list holds
// first; of threats as near as each other, the one first in the list.
TEST_F(LookAround, TravelStopNamesTheNearestThreat)
{
    flags.travel_interrupt = true;
    room(10, 5, 40, 10, true);
    hostile_at(15, 7, PM_GIANT_RAT);  // at the door, behind the newt in the list
    hostile_at(24, 7, PM_NEWT);
    running(16, 7, 1, 0, occ_travel);
    action_incomplete("travelling", occ_travel);
    lookaround(uim_nointeraction);
    EXPECT_EQ(client.messages(),
              std::vector<std::string>{"You stop travelling; a giant rat is in view."});

    client.forget_calls();
    hostile_at(17, 7, PM_NEWT);  // as near as the rat, and now first in the list
    running(16, 7, 1, 0, occ_travel);
    action_incomplete("travelling", occ_travel);
    lookaround(uim_nointeraction);
    EXPECT_EQ(client.messages(), std::vector<std::string>{"You stop travelling; a newt is in view."});
}

}  // namespace
