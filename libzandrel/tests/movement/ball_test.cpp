// The ball and chain of a punished hero: the chain following steps, the ball dragged (and
// the step slowed), the jerk back over a pit, teleports, a landed ball pulling the hero, and
// the ball on the stairs and down a hole.

#include <gmock/gmock.h>

#include "ball.h"
#include "invent.h"
#include "objchain.h"
#include "read.h"
#include "rng.h"
#include "step_fixture.h"
#include "teleport.h"
#include "terrain.h"
#include "trap.h"
#include "wield.h"
#include "worn.h"

namespace {

// Compares the squares of the hero, the ball and the chain after a step, a teleport or a fall.
// SetUp punishes the hero, which puts ball and chain on the hero's square (12, 7), and layout can
// then spread them out. Positions are read from u.utracked at each check, so they are current even
// after the game has moved things. A square compares as one value, which lets a check name the
// whole position.
struct square {
    int x, y;
    bool operator==(const square &) const = default;
};
// GoogleTest finds this operator through the type's namespace and uses it to show both squares
// when a check fails.
std::ostream &operator<<(std::ostream &os, const square &s)
{
    return os << "(" << s.x << ", " << s.y << ")";
}

class Ball : public step_fixture {
protected:
    void SetUp() override
    {
        step_fixture::SetUp();
        flags.verbose = true;
        punish(nullptr);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use ball()
        // and chain() without looking for null.
        ASSERT_TRUE(is_punished());
    }
    void TearDown() override
    {
        // The test with the wielded ball can end with it still in hand. It is unwielded, taken
        // from the inventory and laid on the floor, in that order, before the punishment is
        // lifted.
        if (obj *ball = u.utracked[tos_ball]; ball && ball->where == OBJ_INVENT) {
            unwield_silently(ball);
            freeinv(ball);
            place_object(ball, lev_, u.ux, u.uy);
        }
        unpunish();
        while (lev_->lev_traps)
            deltrap(lev_, lev_->lev_traps);
        step_fixture::TearDown();
    }

    static obj *ball() { return u.utracked[tos_ball]; }
    static obj *chain() { return u.utracked[tos_chain]; }
    static square ball_at() { return {ball()->ox, ball()->oy}; }
    static square chain_at() { return {chain()->ox, chain()->oy}; }
    static square hero_at_now() { return {u.ux, u.uy}; }

    // Lays the ball and chain out afresh with the hero at (hx, hy).
    void layout(int hx, int hy, int bx, int by, int cx, int cy)
    {
        hero_at(hx, hy);
        movobj(ball(), xchar(bx), xchar(by));
        movobj(chain(), xchar(cx), xchar(cy));
    }

    // Matches whole messages, not parts of them, among those kept since the last forget_calls.
    bool said(const std::string &text) const
    {
        for (const std::string &m : client.messages())
            if (m == text)
                return true;
        return false;
    }
};

TEST_F(Ball, PunishmentLaysBallAndChainAtTheHero)
{
    EXPECT_EQ(ball_at(), (square{12, 7}));
    EXPECT_EQ(chain_at(), (square{12, 7}));
    EXPECT_EQ(ball()->spe, 1);
    EXPECT_EQ(bc_order(), BC_ORDER_CHAIN_ON_TOP);
    // A hero already punished gets a heavier ball instead of a second one.
    punish(nullptr);
    EXPECT_TRUE(said("Your iron ball gets heavier."));
}

TEST_F(Ball, StepsWithinReachMoveTheChainOnly)
{
    EXPECT_EQ(step(DIR_E), 1);
    EXPECT_EQ(chain_at(), (square{12, 7})) << "within squared distance 2 nothing moves";
    // The squared distance to the ball grows from 1 to 4, past the limit of 2, so the chain moves
    // up to the square between them.
    EXPECT_EQ(step(DIR_E), 1);
    EXPECT_EQ(hero_at_now(), (square{14, 7}));
    EXPECT_EQ(chain_at(), (square{13, 7})) << "the chain lies between hero and ball";
    EXPECT_EQ(ball_at(), (square{12, 7}));
    EXPECT_EQ(turnstate.helpless_timers[hr_moving], 0u);
}

TEST_F(Ball, SteppingBeyondTheBallDragsItAndSlowsTheStep)
{
    // The hero starts at squared distance 4 from the ball, still within reach. The step east makes
    // it 9, and the ball has to follow.
    layout(14, 7, 12, 7, 13, 7);
    EXPECT_EQ(step(DIR_E), 1);
    EXPECT_EQ(hero_at_now(), (square{15, 7}));
    EXPECT_EQ(ball_at(), (square{13, 7})) << "the ball comes to the chain's old square";
    EXPECT_EQ(chain_at(), (square{14, 7})) << "the chain to the hero's old square";
    EXPECT_GT(turnstate.helpless_timers[hr_moving], 0u);
}

TEST_F(Ball, ChainInRockOnTheDiagonalFallsBackToDragging)
{
    layout(13, 9, 12, 7, 12, 8);
    // After the step to (14, 9) the chain would belong at (13, 8), midway to the ball at (12, 7).
    // With a wall there, ball and chain are dragged along the hero's path instead.
    put(13, 8, VWALL);
    EXPECT_EQ(step(DIR_E), 1);
    EXPECT_EQ(hero_at_now(), (square{14, 9}));
    EXPECT_EQ(ball_at(), (square{12, 8}));
    EXPECT_EQ(chain_at(), (square{13, 9}));
    EXPECT_GT(turnstate.helpless_timers[hr_moving], 0u);
}

TEST_F(Ball, ChainOverAPitJerksTheHeroBack)
{
    layout(13, 7, 11, 7, 12, 7);
    // The step to column 14 drags the ball from column 11 to the chain's old square, which is now
    // a pit.
    maketrap(lev_, 12, 7, PIT, rng_main);
    EXPECT_EQ(step(DIR_E), 1);
    EXPECT_TRUE(said("You are jerked back by the iron ball!"));
    EXPECT_EQ(ball_at(), (square{12, 7}));
    EXPECT_NE(hero_at_now(), (square{14, 7})) << "the step is refused";
}

TEST_F(Ball, TheHeroJerkedBackSeesFromTheChainsSquare)
{
    const xchar saved_sokoban = gamestate.topology.d_sokoban_dnum;
    gamestate.topology.d_sokoban_dnum = xchar(u.uz.dnum + 1);  // no air currents into the pit
    youmonst.data = &mons[PM_CAVE_SPIDER];  // clings, so it always escapes the seen pit
    // This wall stands straight between (12, 7) and (12, 5), so a view worked out from the hero's
    // new square cannot include the far one.
    put(12, 6, HWALL);
    layout(13, 7, 11, 7, 12, 7);
    seetrap(maketrap(lev_, 12, 7, PIT, rng_main));
    EXPECT_EQ(step(DIR_E), 1);
    // Put back before the assertions, because a failed ASSERT leaves the test at once.
    gamestate.topology.d_sokoban_dnum = saved_sokoban;
    ASSERT_TRUE(said("You are jerked back by the iron ball!"));
    ASSERT_EQ(hero_at_now(), (square{12, 7}));
    EXPECT_FALSE(cansee(12, 5)) << "the wall above the hero hides the square beyond it";
}

TEST_F(Ball, ATeleportJerkedBackLeavesNoHeroOnTheChainsSquare)
{
    const xchar saved_sokoban = gamestate.topology.d_sokoban_dnum;
    gamestate.topology.d_sokoban_dnum = xchar(u.uz.dnum + 1);  // no air currents into the pit
    youmonst.data = &mons[PM_CAVE_SPIDER];  // clings, so it always escapes the seen pit
    layout(13, 7, 11, 7, 12, 7);
    seetrap(maketrap(lev_, 12, 7, PIT, rng_main));
    // Brings the screen up to date first, so that a difference found afterwards comes from the
    // teleport.
    flush_screen();
    teleds(14, 7, true);
    gamestate.topology.d_sokoban_dnum = saved_sokoban;
    ASSERT_TRUE(said("You are jerked back by the iron ball!"));
    // Unlike the step above, the teleport still ends on its target, although the jerk goes by way
    // of the chain's square.
    EXPECT_EQ(hero_at_now(), (square{14, 7}));
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(Ball, TeleportFarAwayBringsBallAndChainAlong)
{
    teleds(19, 10, false);
    EXPECT_EQ(hero_at_now(), (square{19, 10}));
    EXPECT_EQ(ball_at(), (square{19, 10}));
    EXPECT_EQ(chain_at(), (square{19, 10}));
}

TEST_F(Ball, TeleportWithinReachOfTheBallOnlyMovesTheChain)
{
    // The target is at squared distance 4 from the ball, the same place two steps east lead to,
    // and the outcome is the same.
    teleds(14, 7, false);
    EXPECT_EQ(hero_at_now(), (square{14, 7}));
    EXPECT_EQ(ball_at(), (square{12, 7}));
    EXPECT_EQ(chain_at(), (square{13, 7}));
}

TEST_F(Ball, ALandedBallPullsTheHeroOneShortOrIntoAPit)
{
    movobj(ball(), 16, 7);
    // The last two arguments are the direction of flight, here east. The hero ends one square
    // behind the ball, 16 - 1 = 15.
    drop_ball(16, 7, 1, 0);
    EXPECT_EQ(hero_at_now(), (square{15, 7})) << "onto plain floor the hero stops short";
    EXPECT_EQ(chain_at(), (square{15, 7}));

    maketrap(lev_, 18, 7, PIT, rng_main);
    movobj(ball(), 18, 7);
    drop_ball(18, 7, 1, 0);
    EXPECT_EQ(hero_at_now(), (square{18, 7})) << "into a pit the hero is pulled along";
}

TEST_F(Ball, WieldedBallLosesGripAndDragsDownstairs)
{
    int dragged = 0;
    // Being dragged is a matter of chance, so several fixed seeds are tried and at least one must
    // lead to it. The grip is lost with all of them.
    constexpr const char *seeds[] = {"AAAAAAAAAAAAAAAA", "BBBBBBBBBBBBBBBB", "CCCCCCCCCCCCCCCC",
                                     "DDDDDDDDDDDDDDDD", "EEEEEEEEEEEEEEEE", "FFFFFFFFFFFFFFFF"};
    for (const char *seed : seeds) {
        SCOPED_TRACE(seed);
        ASSERT_TRUE(seed_rng_from_base64(seed));
        // Losing the grip can leave the ball outside the inventory, so it is picked up again
        // before the next round.
        if (ball()->where != OBJ_INVENT) {
            obj_extract_self(ball());
            addinv(ball());
        }
        setuwep(ball());
        client.forget_calls();
        u.uhp = u.uhpmax = 50;
        drag_down();
        EXPECT_TRUE(said("You lose your grip on the iron ball."));
        if (said("The iron ball drags you downstairs!")) {
            dragged++;
            // The drag costs 1 to 6 of the 50 hit points.
            EXPECT_GE(u.uhp, 44);
            EXPECT_LE(u.uhp, 49);
        } else {
            EXPECT_EQ(u.uhp, 50);
        }
    }
    EXPECT_GT(dragged, 0);
}

TEST_F(Ball, FallingBallIsStoppedByAHardHelmet)
{
    obj *helmet = mksobj(lev_, DWARVISH_IRON_HELM, false, false, rng_main);
    addinv(helmet);
    setworn(helmet, slot_bit(os_armh));
    hero_at(15, 7);
    // A fall does not always bring the helmet's message, hence the repeats. Hit points are
    // refilled before each fall, so the 47 below shows the loss of 3 from the last one alone.
    for (int tries = 0; tries < 10 && !said("Fortunately, you are wearing a hard helmet."); tries++) {
        u.uhp = u.uhpmax = 50;
        ballfall();
    }
    EXPECT_TRUE(said("Fortunately, you are wearing a hard helmet."));
    EXPECT_EQ(u.uhp, 47);
    setnotworn(helmet);
}

}  // namespace
