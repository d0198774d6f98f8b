// Long worms: the body following the head, growing and shrinking, laying out a body, and
// cutting the worm.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "objclass.h"
#include "worm_fixture.h"

#include <vector>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class Worm : public worm_fixture {
protected:
    // A long worm at (x, y) with a body of one segment: its head.
    monst *worm_at(int x, int y)
    {
        monst *worm = spawn(PM_LONG_WORM, x, y);
        worm->wormno = uint8_t(get_wormno(lev_));
        initworm(worm, 0);
        return worm;
    }

    // The worm steps one square east and its body follows.
    void step_east(monst *worm)
    {
        lev_->monsters[worm->mx][worm->my] = nullptr;
        place_monster(worm, worm->mx + 1, worm->my);
        worm_move(worm);
    }

    // A worm whose body lies on columns x .. x + body - 1 of row y, its head east of it.
    monst *straight_worm(int x, int y, int body)
    {
        monst *worm = worm_at(x, y);
        for (int i = 0; i < body; i++) {
            lev_->wgrowtime[worm->wormno] = 0;
            step_east(worm);
        }
        return worm;
    }

    std::vector<std::pair<int, int>> body_of(const monst *worm)
    {
        std::vector<std::pair<int, int>> squares;
        walk_wsegs(worm, [&](xchar x, xchar y) { squares.emplace_back(x, y); });
        return squares;
    }

    // Takes the worm and its body off the level; the fixture frees the record.
    void forget(monst *worm)
    {
        wormgone(worm);
        lev_->monsters[worm->mx][worm->my] = nullptr;
        worm->deadmonster = 1;
    }

    int living_worms() const
    {
        int n = 0;
        for (const monst *m = lev_->monlist; m; m = m->nmon)
            n += !m->deadmonster && m->data == &mons[PM_LONG_WORM];
        return n;
    }
};

TEST_F(Worm, TheBodyFollowsTheHeadAndGrowsOnlyAtItsGrowthTime)
{
    monst *worm = worm_at(11, 7);
    EXPECT_EQ(count_wsegs(worm), 0);
    worm->mhp = worm->mhpmax = 10;
    step_east(worm);  // growth time 0: the first move always grows
    EXPECT_EQ(count_wsegs(worm), 1);
    EXPECT_EQ(lev_->monsters[11][7], worm);
    EXPECT_EQ(worm->mhp, 13);
    EXPECT_EQ(worm->mhpmax, 13);
    const int32_t growtime = lev_->wgrowtime[worm->wormno];
    EXPECT_GE(growtime, int32_t(moves) + 1);
    EXPECT_LE(growtime, int32_t(moves) + 5);

    step_east(worm);  // before the growth time: the tail follows
    EXPECT_EQ(count_wsegs(worm), 1);
    EXPECT_EQ(lev_->monsters[11][7], nullptr);
    EXPECT_EQ(lev_->monsters[12][7], worm);
    EXPECT_EQ(worm->mhp, 13);

    moves = uint32_t(growtime);
    step_east(worm);
    EXPECT_EQ(count_wsegs(worm), 2);
    EXPECT_GE(lev_->wgrowtime[worm->wormno], growtime + 3);
    EXPECT_LE(lev_->wgrowtime[worm->wormno], growtime + 17);
}

TEST_F(Worm, GrowingStopsAtFiveHundredHitPoints)
{
    monst *worm = worm_at(11, 7);
    worm->mhp = worm->mhpmax = 499;
    step_east(worm);
    EXPECT_EQ(worm->mhp, 500);
    EXPECT_EQ(worm->mhpmax, 500);
    lev_->wgrowtime[worm->wormno] = 0;
    step_east(worm);
    EXPECT_EQ(worm->mhp, 500);
}

TEST_F(Worm, AWormThatCannotMoveShrinksAndWeakens)
{
    monst *worm = straight_worm(11, 7, 2);
    worm->mhp = 2;
    worm_nomove(worm);
    EXPECT_EQ(count_wsegs(worm), 1);
    EXPECT_EQ(lev_->monsters[11][7], nullptr);
    EXPECT_EQ(worm->mhp, 1);
    worm_nomove(worm);
    worm_nomove(worm);  // only the head left: nothing more to drop
    EXPECT_EQ(count_wsegs(worm), 0);
    EXPECT_EQ(worm->mhp, 1);
}

TEST_F(Worm, ARandomBodyLiesOnGoodSquaresNextToEachOther)
{
    monst *worm = spawn(PM_LONG_WORM, 15, 7);
    worm->wormno = uint8_t(get_wormno(lev_));
    initworm(worm, 4);
    place_worm_tail_randomly(worm, 15, 7, rng_main);
    const auto body = body_of(worm);
    ASSERT_LE(body.size(), 4u);
    std::pair<int, int> prev{15, 7};
    for (auto it = body.rbegin(); it != body.rend(); ++it) {
        EXPECT_LE(std::abs(it->first - prev.first), 1);
        EXPECT_LE(std::abs(it->second - prev.second), 1);
        EXPECT_EQ(lev_->monsters[it->first][it->second], worm);
        prev = *it;
    }
    EXPECT_EQ(lev_->wheads[worm->wormno]->wx, 15);

    // Taken off the map, the body is kept unplaced and can be laid out again.
    remove_worm(worm);
    EXPECT_EQ(lev_->monsters[15][7], nullptr);
    for (const auto &[x, y] : body)
        EXPECT_EQ(lev_->monsters[x][y], nullptr);
    EXPECT_TRUE(body_of(worm).empty());
}

TEST_F(Worm, AWormThatIsGoneLeavesNoSquareOfItsBodyNamingIt)
{
    monst *worm = straight_worm(11, 7, 4);
    const std::vector<std::pair<int, int>> body = body_of(worm);
    ASSERT_EQ(body.size(), 4u);
    for (const auto &[x, y] : body)
        ASSERT_EQ(lev_->monsters[x][y], worm);

    wormgone(worm);
    for (const auto &[x, y] : body)
        EXPECT_EQ(lev_->monsters[x][y], nullptr) << x << "," << y;
    EXPECT_EQ(worm->wormno, 0);
    lev_->monsters[worm->mx][worm->my] = nullptr;
    worm->deadmonster = 1;
}

TEST_F(Worm, HittingTheTailSegmentOnlyShortensTheWorm)
{
    obj *sword = object_at(LONG_SWORD, 30, 15);
    monst *worm = straight_worm(11, 7, 4);
    for (int i = 0; i < 100 && count_wsegs(worm) == 4; i++)
        cutworm(worm, 11, 7, sword);
    EXPECT_EQ(count_wsegs(worm), 3);
    EXPECT_EQ(lev_->monsters[11][7], nullptr);
    EXPECT_EQ(living_worms(), 1);

    // The head is never cut.
    for (int i = 0; i < 50; i++)
        cutworm(worm, worm->mx, worm->my, sword);
    EXPECT_EQ(count_wsegs(worm), 3);
}

TEST_F(Worm, ALevelFiveWormCutInHalfMakesTwoLevelThreeWorms)
{
    obj *sword = object_at(LONG_SWORD, 30, 15);
    bool split = false;
    for (int attempt = 0; attempt < 200 && !split; attempt++) {
        monst *worm = straight_worm(11, 7, 4);
        worm->m_lev = 5;
        worm->mhp = worm->mhpmax = 40;
        client.forget_calls();
        while (count_wsegs(worm) == 4)
            cutworm(worm, 13, 7, sword);
        // Either way the worm keeps the part behind its head.
        EXPECT_EQ(count_wsegs(worm), 1);
        EXPECT_EQ(lev_->monsters[14][7], worm);
        monst *piece = lev_->monsters[13][7];
        if (piece && piece != worm) {
            split = true;
            EXPECT_THAT(client.messages(), Contains(HasSubstr("in half.")));
            EXPECT_EQ(piece->m_lev, 3);
            EXPECT_EQ(worm->m_lev, 3);
            EXPECT_EQ(piece->data, &mons[PM_LONG_WORM]);
            EXPECT_EQ(count_wsegs(piece), 2);
            EXPECT_EQ(lev_->monsters[11][7], piece);
            EXPECT_LE(worm->mhp, worm->mhpmax);
            forget(piece);
        } else {
            EXPECT_THAT(client.messages(), Contains(HasSubstr("cut part of the tail off")));
            EXPECT_EQ(lev_->monsters[11][7], nullptr);
        }
        forget(worm);
    }
    EXPECT_TRUE(split);
}

TEST_F(Worm, WithAllWormNumbersTakenCutPiecesAreAlwaysLost)
{
    obj *sword = object_at(LONG_SWORD, 30, 15);
    monst *worm = straight_worm(11, 7, 3);
    std::vector<int> placeholders;  // worm numbers taken by bodies of no monster
    for (int n = 1; n < max_worms; n++)
        if (!lev_->wheads[n]) {
            lev_->wheads[n] = lev_->wtails[n] = new wseg{nullptr, 0, 0};
            placeholders.push_back(n);
        }
    EXPECT_EQ(get_wormno(lev_), 0);
    for (int i = 0; i < 200 && count_wsegs(worm) == 3; i++)
        cutworm(worm, 12, 7, sword);
    EXPECT_EQ(count_wsegs(worm), 1);
    EXPECT_EQ(living_worms(), 1);
    EXPECT_EQ(lev_->monsters[11][7], nullptr);
    EXPECT_EQ(lev_->monsters[12][7], nullptr);

    // A new long worm then gets no body.
    monst *bodiless = spawn(PM_LONG_WORM, 20, 9);
    bodiless->wormno = uint8_t(get_wormno(lev_));
    initworm(bodiless, 3);
    EXPECT_EQ(count_wsegs(bodiless), 0);
    for (int n : placeholders) {
        delete lev_->wheads[n];
        lev_->wheads[n] = lev_->wtails[n] = nullptr;
    }
}

TEST_F(Worm, TheTailAttacksTheHeroFromEverySegmentNextToIt)
{
    monst *worm = straight_worm(u.ux - 2, u.uy + 1, 3);  // body below x-2..x, head at x+1
    worm->mux = u.ux;
    worm->muy = u.uy;
    u.uhp = u.uhpmax = 200;
    EXPECT_EQ(wormhitu(worm), 0);
    // The body segments below x-1 and x are next to the hero; the head attacks on its own.
    EXPECT_EQ(attacks_by(worm), 2);

    client.forget_calls();
    worm->mux = mu_unknown_x;
    EXPECT_EQ(wormhitu(worm), 0);
    EXPECT_EQ(attacks_by(worm), 0);
}

}  // namespace
