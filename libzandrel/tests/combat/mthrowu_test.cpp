// Monsters attacking at range on a lit open level: a monster throwing daggers at the hero
// when lined up and holding back when not, missiles reaching the hero and other monsters,
// iron bars, and the lines a monster may fire along.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "combat_fixture.h"
#include "display.h"
#include "map_fixture.h"
#include "mon_death.h"
#include "mthrowu.h"
#include "objchain.h"
#include "permonst.h"
#include "prop.h"
#include "terrain.h"
#include "turnloop.h"
#include "weapon_mon.h"

namespace {

class MonsterMissiles : public combat_fixture {
protected:
    void SetUp() override
    {
        combat_fixture::SetUp();
        open_game_log();
    }

    // A hostile hill orc at (x, y) that knows where the hero is, carrying n daggers.
    monst *archer_at(int x, int y, int n)
    {
        monst *orc = monster_at(PM_HILL_ORC, x, y, 30);
        orc->mux = u.ux;
        orc->muy = u.uy;
        obj *daggers = save_roundtrip::new_object(DAGGER);
        daggers->quan = n;
        add_to_minv(orc, daggers);
        return orc;
    }

    static int32_t daggers_of(const monst *mon)
    {
        const obj *o = m_carrying(mon, DAGGER);
        return o ? o->quan : 0;
    }

    bool said(const char *part) const
    {
        const auto msgs = client.messages();
        return std::any_of(msgs.begin(), msgs.end(),
                           [&](const std::string &m) { return m.find(part) != std::string::npos; });
    }
};

TEST_F(MonsterMissiles, ALinedUpMonsterThrowsAtTheHero)
{
    // at distance 11 a monster always lets fly
    monst *orc = archer_at(u.ux + 11, u.uy, 3);
    thrwmq(orc, u.ux, u.uy);
    EXPECT_EQ(daggers_of(orc), 2);
    EXPECT_TRUE(said("throws a dagger!"));
    EXPECT_TRUE(said("You are hit by a dagger") || said("You are almost hit by a dagger."));
}

// An archer the hero cannot see gives no warning of its volley, so the stop of the hero's
// multi-turn action says what came at it; a blind hero does not see what it was.
TEST_F(MonsterMissiles, AMissileFromAnUnseenArcherSaysWhatStoppedTheHero)
{
    for (const bool blind : {false, true}) {
        SCOPED_TRACE(blind);
        client.forget_calls();
        monst *orc = archer_at(u.ux + 11, u.uy, 1);
        orc->minvis = orc->perminvis = 1;
        if (blind)
            u.uintrinsic[BLINDED] |= reason_bit(os_outside);
        flags.interrupted = false;
        action_incomplete("exploring", occ_autoexplore);
        thrwmq(orc, u.ux, u.uy);
        EXPECT_FALSE(said("throws"));
        EXPECT_TRUE(said(blind ? "You stop exploring; something flies at you."
                               : "You stop exploring; a dagger flies at you."));
        u.uintrinsic[BLINDED] = 0;
        mongone(orc);
    }
}

TEST_F(MonsterMissiles, AMonsterOutOfLineHoldsItsFire)
{
    struct offset {
        int dx, dy;
    };
    for (const offset o : {offset{2, 1}, offset{12, 0}, offset{5, 3}}) {
        SCOPED_TRACE(o.dx * 100 + o.dy);
        client.forget_calls();
        monst *orc = archer_at(u.ux + o.dx, u.uy + o.dy, 3);
        const int hp = u.uhp;
        thrwmq(orc, u.ux, u.uy);
        EXPECT_EQ(daggers_of(orc), 3);
        EXPECT_FALSE(said("throws"));
        EXPECT_EQ(u.uhp, hp);
        mongone(orc);
    }
}

TEST_F(MonsterMissiles, APeacefulMonsterDoesNotFireThroughTheHero)
{
    monst *shooter = archer_at(u.ux - 3, u.uy, 3);
    monst *victim = monster_at(PM_HILL_ORC, u.ux + 3, u.uy);
    shooter->mpeaceful = 1;
    EXPECT_FALSE(qlined_up(shooter, victim->mx, victim->my, false, false));
    shooter->mpeaceful = 0;
    EXPECT_TRUE(qlined_up(shooter, victim->mx, victim->my, false, false));
}

TEST_F(MonsterMissiles, BreathNeedsRoomAndACancelledSpitterOnlyRattles)
{
    monst *breather = archer_at(u.ux + 5, u.uy + 5, 1);
    monst *near = monster_at(PM_HILL_ORC, breather->mx + 2, breather->my);
    const attack fire_breath{AtBreath, AdFire, 4, 6};
    EXPECT_EQ(breamq(breather, near->mx, near->my, &fire_breath), 0);
    EXPECT_TRUE(client.messages().empty());

    monst *spitter = archer_at(u.ux + 3, u.uy, 1);
    spitter->mcan = 1;
    const attack spit{AtSpit, AdBlind, 0, 0};
    EXPECT_EQ(spitmq(spitter, u.ux, u.uy, &spit), 0);
    EXPECT_TRUE(said("A dry rattle comes from"));
}

TEST_F(MonsterMissiles, LinesAreStraightAndAtMostElevenSquares)
{
    struct line_case {
        int dx, dy;
        bool lined;
    };
    constexpr line_case cases[] = {{11, 0, true}, {12, 0, false}, {0, -5, true}, {4, 4, true},
                                   {-3, 3, true},  {2, 1, false}, {0, 0, false}};
    for (const line_case &c : cases) {
        SCOPED_TRACE(c.dx * 100 + c.dy);
        EXPECT_EQ(linedup(xchar(u.ux + c.dx), xchar(u.uy + c.dy), u.ux, u.uy), c.lined);
        EXPECT_EQ(tbx, c.dx);
        EXPECT_EQ(tby, c.dy);
    }
}

TEST_F(MonsterMissiles, FindingNoTargetClearsTheStep)
{
    monst *lonely = monster_at(PM_HILL_ORC, 40, 15);
    lonely->mpeaceful = 1;
    tbx = tby = 3;
    EXPECT_EQ(mfind_target(lonely, false), nullptr);
    EXPECT_EQ(tbx, 0);
    EXPECT_EQ(tby, 0);
}

TEST_F(MonsterMissiles, AHostileMonsterTargetsTheHeroItSeesInLine)
{
    monst *orc = archer_at(u.ux + 4, u.uy + 4, 1);
    EXPECT_EQ(mfind_target(orc, false), &youmonst);
    EXPECT_EQ(tbx, -4);
    EXPECT_EQ(tby, -4);
}

TEST_F(MonsterMissiles, AMissileHitsTheMonsterInItsWay)
{
    monst *thrower = archer_at(u.ux, u.uy + 5, 1);
    monst *target = monster_at(PM_HILL_ORC, u.ux + 3, u.uy + 5, 200);
    target->mcanmove = 0;  // an easy target: the hit is all but sure
    obj *dagger = m_carrying(thrower, DAGGER);
    dagger->spe = 0;
    int hits = 0;
    for (int i = 0; i < 10; i++) {
        obj *one = save_roundtrip::new_object(DAGGER);
        const int before = target->mhp;
        m_throw(thrower, thrower->mx, thrower->my, 1, 0, 8, one, true);
        hits += target->mhp < before;
    }
    EXPECT_GE(hits, 8);
}

// A missile that comes to rest is drawn where it lies, as a reload or a replay draws it from
// the hero's memory: under the monster that let it slip, and on the square where its flight
// ran out, which its flying symbol never reached.
TEST_F(MonsterMissiles, AMissileThatComesToRestIsShownWhereItLies)
{
    struct resting_case {
        const char *what;
        void (*rest)(monst *thrower, obj *missile);
        int dx;  // where it lies, east of the thrower
    };
    const resting_case cases[] = {
        {"slipped from the thrower's hand",
         [](monst *thrower, obj *missile) { drop_throw(missile, false, thrower->mx, thrower->my); },
         0},
        {"out of range on an empty square",
         [](monst *thrower, obj *missile) {
             m_throw(thrower, thrower->mx, thrower->my, 1, 0, 3, missile, true);
         },
         3},
    };
    for (const resting_case &c : cases) {
        SCOPED_TRACE(c.what);
        monst *orc = archer_at(u.ux + 2, u.uy + 4, 1);
        doredraw();
        ASSERT_EQ(square_unlike_redraw(), "");
        c.rest(orc, save_roundtrip::new_object(DAGGER));
        ASSERT_NE(sobj_at(DAGGER, level, orc->mx + c.dx, orc->my), nullptr);
        EXPECT_EQ(square_unlike_redraw(), "");
        delallobj(orc->mx + c.dx, orc->my);
        mongone(orc);
    }
}

// A boulder that hits a monster and rolls on was put down under it for the hit, and the
// square must not go on showing it.
TEST_F(MonsterMissiles, ABoulderThatRollsOnLeavesNothingShownBehind)
{
    monst *orc = monster_at(PM_HILL_ORC, u.ux + 3, u.uy + 3);
    bhitpos = coord{orc->mx, orc->my};
    bool rolled_on = false;
    for (int tries = 0; tries < 50 && !rolled_on; tries++) {
        orc->mhp = orc->mhpmax = 500;
        doredraw();
        obj *boulder = save_roundtrip::new_object(BOULDER);
        rolled_on = ohitmon(orc, boulder, nullptr, -1, false) == 0;
        if (!rolled_on) {  // a miss stops it
            delallobj(orc->mx, orc->my);
            continue;
        }
        EXPECT_EQ(boulder->where, OBJ_FREE);
        EXPECT_EQ(square_unlike_redraw(), "");
        dealloc_obj(boulder);
    }
    EXPECT_TRUE(rolled_on);
}

TEST_F(MonsterMissiles, IronBarsStopDaggersButNotArrows)
{
    obj *dagger = save_roundtrip::new_object(DAGGER);
    obj *arrow = save_roundtrip::new_object(ARROW);
    EXPECT_TRUE(hits_bars(&dagger, u.ux + 1, u.uy, false, -1));
    EXPECT_TRUE(said("Clonk!"));
    EXPECT_FALSE(hits_bars(&arrow, u.ux + 1, u.uy, false, -1));
    ASSERT_NE(dagger, nullptr);
    dealloc_obj(dagger);
    dealloc_obj(arrow);
}

TEST_F(MonsterMissiles, AHallucinatingHeroHitByARockIsAlreadyStoned)
{
    u.uintrinsic[HALLUC] = 100;
    obj *rock = save_roundtrip::new_object(ROCK);
    const int hp = u.uhp;
    const int hits = thitu(100, 5, rock, nullptr);
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(said("You are already stoned."));
    EXPECT_EQ(u.uhp, hp);
    EXPECT_EQ(thitu(100, 1, nullptr, "boomerang"), 1);
    EXPECT_TRUE(said("You are hit by a boomerang"));
    dealloc_obj(rock);
}

TEST_F(MonsterMissiles, ANamedMissileIsNamedWithItsArticle)
{
    // a trap's arrow is named by the trap, the object only carries the damage
    obj *arrow = save_roundtrip::new_object(ARROW);
    for (int hits = 0; hits == 0;)
        hits = thitu(100, 1, arrow, "arrow");
    EXPECT_TRUE(said("You are hit by an arrow."));
    EXPECT_FALSE(said("You are hit by arrow"));
    dealloc_obj(arrow);
}

TEST_F(MonsterMissiles, UsingUpOneItemShrinksTheStackThenFreesIt)
{
    monst *orc = archer_at(20, 15, 2);
    obj *daggers = m_carrying(orc, DAGGER);
    orc->mw = daggers;
    daggers->owornmask = 1 << os_wep;
    m_useup(orc, daggers);
    EXPECT_EQ(daggers_of(orc), 1);
    EXPECT_EQ(orc->mw, daggers);
    m_useup(orc, daggers);
    EXPECT_EQ(m_carrying(orc, DAGGER), nullptr);
    EXPECT_EQ(orc->mw, nullptr);
}

}  // namespace
