// The invocation area: the rings opened around the vibrating square, what they clear and
// light, the stairs under the hero, and the squares past the map's edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "checkpoint.h"
#include "gamestate.h"
#include "invent.h"
#include "map_fixture.h"
#include "mklev.h"
#include "mkobj.h"
#include "save.h"
#include "trap.h"
#include "vision_internal.h"

namespace {

constexpr int cx = 40, cy = 10;

// The ring that opens (dx, dy): the columns move out every ring, the rows at every ring but
// the third.
int ring_of(int dx, int dy)
{
    const int ady = std::abs(dy);
    return std::max(std::abs(dx), ady <= 2 ? ady : ady + 1);
}

class Invoke : public map_fixture {
protected:
    void SetUp() override
    {
        map_fixture::SetUp();
        room(cx - 12, cy - 8, cx + 12, cy + 8, false);
        gamestate.inv_pos = {xchar(cx), xchar(cy)};
        hero_at(cx, cy);
    }

    void TearDown() override
    {
        u.uintrinsic[BLINDED] = 0;
        // The rings leave traps and objects on the level: freed with it.
        const int ledger = ledger_no(&lev_->z);
        levels[ledger] = lev_;
        freelev(ledger);
        lev_ = nullptr;
        map_fixture::TearDown();
    }

    void put_boulder(int dx, int dy)
    {
        mksobj_at(BOULDER, lev_, cx + dx, cy + dy, false, false, rng_main);
    }

    int invoke()
    {
        return run_checkpointed([] { mkinvokearea(); return 0; }, [](int s) { return s; });
    }
};

TEST_F(Invoke, RingsBecomeFloorFireAndMoatWithStairsUnderTheHero)
{
    ASSERT_EQ(invoke(), 0);
    EXPECT_EQ(lev_->locations[cx][cy].typ, STAIRS);
    for (int dx = -8; dx <= 8; dx++)
        for (int dy = -7; dy <= 7; dy++) {
            if (!dx && !dy)
                continue;
            const int x = cx + dx, y = cy + dy, ring = ring_of(dx, dy);
            SCOPED_TRACE(testing::Message() << "square " << x << "," << y << " ring " << ring);
            const rm &sq = lev_->locations[x][y];
            const trap *t = t_at(lev_, x, y);
            EXPECT_EQ(sq.typ, ring == 4 || ring == 5 ? MOAT : ROOM);
            EXPECT_EQ(t != nullptr, ring == 1);
            if (t) {
                EXPECT_TRUE(t->ttyp == FIRE_TRAP && t->tseen);
            }
            // The opened squares are lit and in sight at once; the outer ring only could be.
            EXPECT_EQ(bool(sq.lit), ring < 6);
            if (ring <= 6) {
                EXPECT_EQ(bits(x, y) & (IN_SIGHT | COULD_SEE),
                          ring < 6 ? (IN_SIGHT | COULD_SEE) : COULD_SEE);
            }
        }
    EXPECT_EQ(client.messages().back(), "You are standing at the top of a stairwell leading down!");
    EXPECT_TRUE(turnstate.vision_full_recalc);
}

TEST_F(Invoke, BouldersLeaveRocksOnlyWhereFloorIsMadeAndTrapsGo)
{
    put_boulder(2, 0);     // ring 2: floor, rocks stay
    put_boulder(2, 0);     // a second boulder there goes without rocks
    put_boulder(-4, 1);    // ring 4: moat, nothing stays
    put_boulder(0, 1);     // ring 1: fire, nothing stays
    maketrap(lev_, cx, cy + 3, ARROW_TRAP, rng_main);  // ring 4
    maketrap(lev_, cx + 3, cy, ARROW_TRAP, rng_main);  // ring 3
    ASSERT_EQ(invoke(), 0);
    for (auto [dx, dy] : {std::pair{2, 0}, {-4, 1}, {0, 1}})
        EXPECT_EQ(sobj_at(BOULDER, lev_, cx + dx, cy + dy), nullptr) << dx << "," << dy;
    // Only the first boulder is broken up; the second goes whole.
    const obj *rocks = lev_->objects[cx + 2][cy];
    ASSERT_NE(rocks, nullptr);
    EXPECT_EQ(rocks->otyp, ROCK);
    EXPECT_EQ(rocks->nexthere, nullptr);
    EXPECT_EQ(sobj_at(ROCK, lev_, cx - 4, cy + 1), nullptr);
    EXPECT_EQ(sobj_at(ROCK, lev_, cx, cy + 1), nullptr);
    EXPECT_EQ(t_at(lev_, cx, cy + 3), nullptr);
    EXPECT_EQ(t_at(lev_, cx + 3, cy), nullptr);
}

// Unseen, the rings still open the rock they cross: sight passes there as a rebuild finds.
TEST_F(Invoke, ABlindHeroFeelsItWithoutTheSquaresBeingLit)
{
    put(cx + 3, cy + 1, STONE);
    u.uintrinsic[BLINDED] = 5;
    hero_at(cx, cy);
    ASSERT_FALSE(vision_state.clear[cy + 1][cx + 3]);
    ASSERT_EQ(invoke(), 0);
    EXPECT_TRUE(vision_state.clear[cy + 1][cx + 3]);
    const auto said = client.messages();
    EXPECT_NE(std::find(said.begin(), said.end(), "The entire dungeon seems to be tearing apart!"),
              said.end());
    EXPECT_EQ(said.back(), "You feel the stones reassemble below you!");
    EXPECT_EQ(lev_->locations[cx][cy].typ, STAIRS);
    EXPECT_EQ(lev_->locations[cx + 5][cy].typ, MOAT);
    EXPECT_FALSE(lev_->locations[cx + 2][cy].lit);
}

TEST_F(Invoke, SquaresPastTheEdgeAreReportedNearAndIgnoredFar)
{
    room(1, 3, 12, 17, true);
    gamestate.inv_pos = {2, xchar(cy)};
    hero_at(2, cy);
    ASSERT_EQ(invoke(), 0);
    EXPECT_EQ(lev_->locations[2][cy].typ, STAIRS);
    const std::string log = trouble_log();
    EXPECT_NE(log.find("mkinvpos: <0,10> (2) off map edge!"), std::string::npos) << log;
    EXPECT_NE(log.find("mkinvpos: <-2,10> (4) off map edge!"), std::string::npos) << log;
    EXPECT_EQ(log.find("(5) off map edge"), std::string::npos) << log;
}

TEST_F(Invoke, StairsAlreadyAtTheCentreIsAPanic)
{
    lev_->locations[cx][cy].typ = STAIRS;
    EXPECT_NE(invoke(), 0);
    EXPECT_NE(trouble_log().find("mkinvpos: can't put two sets of stairs in same place."),
              std::string::npos);
}

}  // namespace
