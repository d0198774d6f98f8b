// Boulders pushed by the hero: onto the traps beyond them, against monsters, and under the
// rules of Sokoban.

#include <algorithm>
#include <iterator>

#include <gmock/gmock.h>

#include "attrib.h"
#include "gamestate.h"
#include "makemon.h"
#include "mon.h"
#include "mon_death.h"
#include "prop.h"
#include "step_fixture.h"
#include "trap.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Which rules a push follows depends on whether the hero's dungeon number equals the topology's
// Sokoban number. The fixture moves that number away from her for each test, lets a test move it
// onto her, and puts the old value back afterwards, since gamestate is global.
class BoulderPush : public step_fixture {
protected:
    void SetUp() override
    {
        step_fixture::SetUp();
        saved_sokoban_ = gamestate.topology.d_sokoban_dnum;
        // One more than the hero's own dungeon number, so the two differ: in dungeon 0 this gives
        // 1, and ordinary boulder rules apply.
        gamestate.topology.d_sokoban_dnum = xchar(u.uz.dnum + 1);
    }

    void TearDown() override
    {
        gamestate.topology.d_sokoban_dnum = saved_sokoban_;
        step_fixture::TearDown();
    }

    // A boulder the hero has seen, so that stepping at it pushes it.
    obj *seen_boulder(int x, int y)
    {
        // The remembered object is stored as its type plus one.
        lev_->locations[x][y].mem_obj = BOULDER + 1;
        return boulder_at(x, y);
    }

    // Lasts until TearDown, so a test that needs both rule sets must do its pushes outside Sokoban
    // first.
    void enter_sokoban() { gamestate.topology.d_sokoban_dnum = u.uz.dnum; }

    xchar saved_sokoban_ = 0;
};

// Each case pushes east from 12,7: the boulder leaves 13,7 for the trap at 14,7 and the hero
// follows to 13,7, so she must be put back before the next case.
TEST_F(BoulderPush, TrapsBeyondTakeTheBoulder)
{
    struct trap_case {
        int ttyp;
        const char *message;
        bool trap_stays;
    };
    // clang-format off
    const trap_case cases[] = {
        // trap              message                                                    trap stays
        {HOLE,               "The boulder falls into and plugs a hole in the floor!",   false},
        {TRAPDOOR,           "The boulder triggers and plugs a trap door in the floor!", false},
        {TELEPORTATION_TRAP, "You push the boulder and suddenly it disappears!",        true},
    };
    // clang-format on
    static_assert(std::size(cases) == 3);
    for (const trap_case &c : cases) {
        SCOPED_TRACE(c.message);
        // Without this, a message from an earlier case could satisfy the check.
        client.forget_calls();
        hero_at(12, 7);
        obj *boulder = seen_boulder(13, 7);
        trap *t = maketrap(lev_, 14, 7, c.ttyp, rng_main);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(step(DIR_E), 1);
        EXPECT_THAT(client.messages(), Contains(c.message));
        EXPECT_EQ(u.ux, 13);
        EXPECT_EQ(sobj_at(BOULDER, lev_, 13, 7), nullptr);
        EXPECT_EQ(sobj_at(BOULDER, lev_, 14, 7), nullptr);
        trap *left = t_at(lev_, 14, 7);
        EXPECT_EQ(left != nullptr, c.trap_stays);
        // Only a trap that stays leaves the boulder in existence, so its pointer is read only
        // here. It is on neither square, yet some list must still hold it. A plugged hole has used
        // it up.
        if (left) {
            EXPECT_TRUE(left->tseen);
            EXPECT_NE(boulder->where, OBJ_FREE);
            deltrap(lev_, left);
        }
    }
}

TEST_F(BoulderPush, ABoulderFillsThePitBeyond)
{
    seen_boulder(13, 7);
    maketrap(lev_, 14, 7, PIT, rng_main);
    EXPECT_EQ(step(DIR_E), 1);
    EXPECT_EQ(u.ux, 13);
    EXPECT_EQ(t_at(lev_, 14, 7), nullptr);
    EXPECT_EQ(sobj_at(BOULDER, lev_, 14, 7), nullptr);
}

TEST_F(BoulderPush, ALandMineMostlyGoesOffUnderTheBoulder)
{
    // With one push in ten sparing the mine, about 90 of 100 go off and 10 roll on. The chance of
    // none rolling on is 0.9 to the power 100, roughly 3 in 100,000.
    int went_off = 0, rolled_on = 0;
    for (int i = 0; i < 100; i++) {  // one push in ten leaves the mine be
        client.forget_calls();
        hero_at(12, 7);
        // Restored each round so that harm from the blasts cannot add up over the hundred pushes.
        u.uhp = u.uhpmax = 100;
        seen_boulder(13, 7);
        maketrap(lev_, 14, 7, LANDMINE, rng_main);
        step(DIR_E);
        const auto messages = client.messages();
        if (std::find(messages.begin(), messages.end(),
                      "KAABLAMM!!!  The boulder triggers a land mine.") != messages.end()) {
            went_off++;
            // An exploded mine may leave a pit or no trap at all. The fallback to PIT lets the
            // second outcome pass too.
            EXPECT_EQ(t_at(lev_, 14, 7) ? t_at(lev_, 14, 7)->ttyp : int(PIT), int(PIT));
        } else {
            rolled_on++;
            EXPECT_NE(sobj_at(BOULDER, lev_, 14, 7), nullptr);
            ASSERT_NE(t_at(lev_, 14, 7), nullptr);
            EXPECT_EQ(t_at(lev_, 14, 7)->ttyp, LANDMINE);
        }
        // Whatever the round left on the three squares must go, or it would get in the way of the
        // next push. Extracting unlinks the head of the pile, so the loop rereads it until the
        // square is empty.
        for (int x = 13; x <= 15; x++)
            while (obj *o = lev_->objects[x][7]) {
                obj_extract_self(o);
                dealloc_obj(o);
            }
        if (trap *t = t_at(lev_, 14, 7))
            deltrap(lev_, t);
    }
    EXPECT_GT(went_off, rolled_on);
    EXPECT_GT(rolled_on, 0);
}

TEST_F(BoulderPush, AMonsterBeyondHoldsTheBoulderBack)
{
    obj *boulder = seen_boulder(13, 7);
    monst *mon = makemon(&mons[PM_JACKAL], lev_, 14, 7, 0);
    ASSERT_NE(mon, nullptr);
    step(DIR_E);
    EXPECT_EQ(boulder->ox, 13);
    EXPECT_THAT(client.messages(), Contains("There's a jackal on the other side."));
    mongone(mon);
    dmonsfree(lev_);
}

// Heard behind the boulder, the monster is marked as unseen; a warning of it, which a redraw
// shows over the marker, is what the hero is shown at once.
TEST_F(BoulderPush, AMonsterHeardBeyondIsDrawnAsARedrawDrawsIt)
{
    // The weight keeps the hero from entering the boulder's square when the push fails.
    obj *load = addinv(mksobj(lev_, HEAVY_IRON_BALL, false, false, rng_main));  // no squeezing past
    for (const bool warned : {false, true}) {
        SCOPED_TRACE(warned ? "warned of it" : "not warned");
        u.uintrinsic[WARNING] = warned ? reason_bit(os_outside) : 0;
        seen_boulder(13, 7);
        monst *mon = makemon(&mons[PM_OGRE], lev_, 14, 7, 0);
        ASSERT_NE(mon, nullptr);
        mon->mpeaceful = 0;
        mon->msleeping = 1;  // stays where it is heard
        // Brings the display up to date with the new warning state before the push is made.
        doredraw();
        step(DIR_E);
        EXPECT_THAT(client.messages(), Contains("You hear a monster behind the boulder."));
        EXPECT_TRUE(lev_->locations[14][7].mem_invis);
        EXPECT_EQ(square_unlike_redraw(), "");
        // Cells are indexed row first, so this is square 14,7. The level remembers the unseen
        // marker in both rounds, but the first recorded flush shows it only when no warning covers
        // it.
        EXPECT_EQ(bool(recorded_flushes()[0].cells[7][14].invis), !warned);  // as play showed it
        mongone(mon);
        dmonsfree(lev_);
        // The marker outlives the monster and would otherwise carry over into the warned round.
        lev_->locations[14][7].mem_invis = 0;
    }
    u.uintrinsic[WARNING] = 0;
    freeinv(load);
    dealloc_obj(load);
}

TEST_F(BoulderPush, SokobanBouldersDoNotRollDiagonally)
{
    enter_sokoban();
    // The hero starts at 12,7, so a step southeast meets this boulder and would send it on to
    // 14,9.
    obj *boulder = seen_boulder(13, 8);
    step(DIR_SE);
    EXPECT_EQ(boulder->ox, 13);
    EXPECT_EQ(boulder->oy, 8);
    EXPECT_THAT(client.messages(), Contains("The boulder won't roll diagonally on this floor."));
}

TEST_F(BoulderPush, SqueezingPastAStuckBoulderIsGuiltyOnlyInSokoban)
{
    // The order matters, because entering Sokoban is not undone between rounds.
    for (const bool sokoban : {false, true}) {
        SCOPED_TRACE(sokoban ? "Sokoban" : "elsewhere");
        client.forget_calls();
        if (sokoban)
            enter_sokoban();
        hero_at(19, 7);
        obj *boulder = seen_boulder(20, 7);  // against the east wall
        const int32_t guilt_before = u.uconduct[conduct_sokoban_guilt];
        step(DIR_E);
        EXPECT_EQ(boulder->ox, 20);
        EXPECT_THAT(client.messages(),
                    Contains("However, you can squeeze yourself into a small opening."));
        // Comparing the rise with the flag checks both directions: guilt must grow in Sokoban and
        // must not grow elsewhere.
        EXPECT_EQ(u.uconduct[conduct_sokoban_guilt] > guilt_before, sokoban);
        obj_extract_self(boulder);
        dealloc_obj(boulder);
    }
}

TEST_F(BoulderPush, TheLevelTeleporterOfThePlanesCannotTakeTheBoulder)
{
    const d_level saved_astral = gamestate.topology.d_astral_level;
    // Naming the hero's own level as the Astral Plane puts the push under the endgame's rules.
    // TearDown restores only the Sokoban number, so this test puts the level back itself.
    gamestate.topology.d_astral_level = u.uz;
    obj *boulder = seen_boulder(13, 7);
    maketrap(lev_, 14, 7, LEVEL_TELEPORTER, rng_main);
    step(DIR_E);
    EXPECT_THAT(client.messages(), Contains("The boulder strains, but fails to escape the plane."));
    // The failed teleporter is used up, and the boulder comes to rest on its square.
    EXPECT_EQ(t_at(lev_, 14, 7), nullptr);
    EXPECT_EQ(boulder->ox, 14);
    gamestate.topology.d_astral_level = saved_astral;
}

}  // namespace
