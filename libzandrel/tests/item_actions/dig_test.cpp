// Digging with a tool: the squares where no hole may be dug and what the hero is told there,
// the refusals of applying a pick or an axe, a wall dug through over several turns, the
// effort a dwarf at Expert makes, and fast digging's head start.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>

#include "dig.h"
#include "door_fixture.h"
#include "engrave.h"
#include "golevel.h"
#include "invent.h"
#include "mkobj.h"
#include "objchain.h"
#include "objclass.h"
#include "terrain_query.h"
#include "trap.h"
#include "u_init_kits.h"
#include "wield.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// Fixture for calling use_pick_axe directly, one simulated turn per call. The tool goes into the
// inventory and into the wielded slot, and a dig's progress is left in u and flags between calls,
// so a test can take one turn by hand, look at the effort so far, and then let dig_until_done
// carry on from there.
class Digging : public door_fixture {
protected:
    obj *wield(int otyp)
    {
        // The pointer kept is the one addinv returns, not the one passed to it. Enchantment, curse
        // and erosion are then set to plain values, so that the effort ranges the tests expect do
        // not depend on the state the tool was made in.
        obj *tool = addinv(mksobj(lev_, otyp, false, false, rng_main));
        tool->spe = 0;
        tool->cursed = tool->blessed = 0;
        tool->oeroded = tool->oeroded2 = 0;
        setuwep(tool);
        return tool;
    }

    void TearDown() override
    {
        // The wielded slot is emptied first, so it no longer points at a tool while the base
        // fixture takes the game down.
        setuwep(nullptr);
        door_fixture::TearDown();
    }

    // Applies the tool until the dig stops or the turns run out; the turns it took.
    int dig_until_done(obj *tool, zd_direction dir, int turns = 30)
    {
        const zd_cmd_arg arg = toward(dir);
        for (int turn = 1; turn <= turns; turn++) {
            // Clearing the occupation before every call means that finding occ_dig afterwards
            // shows this very turn kept the dig going, not an earlier one.
            flags.occupation = occ_none;
            int result = -1;
            EXPECT_TRUE(returns([&] { result = use_pick_axe(tool, &arg); }));
            // Later turns continue the same command, as the engine repeats it.
            turnstate.continue_message = false;
            // Ends when the dig is no longer the occupation, because it finished or was stopped,
            // or when the call took no time. The count includes the ending turn, so a dig that
            // ends on its first call gives 1. Running out gives the limit itself, which looks the
            // same as ending on the last turn.
            if (flags.occupation != occ_dig || result == 0)
                return turn;
        }
        return turns;
    }

    // The effort outlives a single call and goes back to 0 once a wall or hole is finished, which
    // the tests use as a sign of completion.
    int32_t effort() const { return u.uoccupation_progress[tos_dig]; }
};

// One obstacle for dig_check. The quiet field only chooses whether a digger is passed; the message
// field alone decides what is expected, so the high altar is tested without a digger and still has
// to be explained.
struct refusal_case {
    const char *what;
    std::function<void(struct level *, int, int)> make;
    bool quiet;  // tested as a wand breaking would, with no digger
    const char *message;  // null: refused without a word
};

TEST_F(Digging, SquaresWhereNoHoleMayBeDugSayWhy)
{
    const int x = 12, y = 6;
    // clang-format off
    const refusal_case cases[] = {
        {"stairs",   [](struct level *l, int a, int b) { l->locations[a][b].typ = STAIRS;
                                                          l->upstair = {xchar(a), xchar(b), {0, 0}, 1}; },
         false, "The stairs are too hard to dig in."},
        {"ladder",   [](struct level *l, int a, int b) { l->locations[a][b].typ = LADDER;
                                                          l->dnladder = {xchar(a), xchar(b), {0, 2}, 0}; },
         false, "The ladder resists your effort."},
        {"throne",   [](struct level *l, int a, int b) { l->locations[a][b].typ = THRONE; },
         false, "The throne is too hard to break apart."},
        {"altar",    [](struct level *l, int a, int b) { l->locations[a][b].typ = ALTAR; },
         false, "The altar is too hard to break apart."},
        {"high altar, quietly", [](struct level *l, int a, int b) { l->locations[a][b].typ = ALTAR;
                                                                     l->locations[a][b].flags = 16; },
         true, "The altar is too hard to break apart."},
        {"boulder",  [](struct level *l, int a, int b) { mksobj_at(BOULDER, l, a, b, false, false, rng_main); },
         false, "There isn't enough room to dig in here."},
        {"portal",   [](struct level *l, int a, int b) { maketrap(l, a, b, MAGIC_PORTAL, rng_main); },
         false, "The floor here is too hard to dig in."},
        {"hard wall", [](struct level *l, int a, int b) { l->locations[a][b].typ = VWALL;
                                                          l->locations[a][b].flags = wall_nondiggable; },
         false, "The floor here is too hard to dig in."},
        {"pit, quietly",  [](struct level *l, int a, int b) { maketrap(l, a, b, PIT, rng_main); },
         true, nullptr},
        {"pool, quietly", [](struct level *l, int a, int b) { l->locations[a][b].typ = POOL; },
         true, nullptr},
    };
    // clang-format on
    for (const refusal_case &c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one square, so each make function builds on the bare floor that the
        // clean-up at the end of the previous pass restored.
        c.make(lev_, x, y);
        client.forget_calls();
        EXPECT_FALSE(dig_check(c.quiet ? nullptr : &youmonst, msgc_cancelled1, x, y));
        if (c.message) {
            EXPECT_THAT(client.messages(), Contains(c.message));
        } else {
            // Silence means no message at all, which is why the calls recorded so far are
            // forgotten just before the check.
            EXPECT_TRUE(client.messages().empty());
        }
        // Back to bare floor for the next case.
        while (trap *t = t_at(lev_, x, y))
            deltrap(lev_, t);
        // Each object is unlinked before it is freed, and the loop then reads the head of the pile
        // again instead of following a pointer inside freed memory.
        while (obj *o = lev_->objects[x][y]) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
        lev_->locations[x][y].typ = ROOM;
        lev_->locations[x][y].flags = 0;
        // The stairs and ladder cases also moved the level's stairway records here. Left in place,
        // they would still mark the square after its terrain is floor again.
        lev_->upstair = lev_->dnladder = stairway{no_stairway_x, 0, {0, 0}, 0};
    }
    // The same square is accepted once bare, so the refusals above came from the obstacles and not
    // from the place.
    EXPECT_TRUE(dig_check(&youmonst, msgc_cancelled1, x, y));
}

TEST_F(Digging, ApplyingRefusesWhereTheToolCannotWork)
{
    put(14, 7, IRONBARS);
    struct apply_case {
        int otyp;
        zd_direction dir;
        const char *message;
    };
    const apply_case cases[] = {
        {PICK_AXE, DIR_UP, "You can't reach the ceiling."},
        {PICK_AXE, DIR_W, "Clang!"},
        {PICK_AXE, DIR_E, "You swing your pick-axe through thin air."},
        {AXE, DIR_DOWN, "Your axe merely scratches the floor."},
        {AXE, DIR_N, "You swing your axe through thin air."},
    };
    for (const apply_case &c : cases) {
        SCOPED_TRACE(c.message);
        obj *tool = wield(c.otyp);
        client.forget_calls();
        const zd_cmd_arg arg = toward(c.dir);
        EXPECT_TRUE(returns([&] { use_pick_axe(tool, &arg); }));
        EXPECT_THAT(client.messages(), Contains(c.message));
        EXPECT_NE(flags.occupation, occ_dig);
        // Unwield, take out of the inventory, then free: in this order neither the wielded slot
        // nor the inventory chain is left pointing at a freed tool, and the next case starts
        // without it.
        setuwep(nullptr);
        freeinv(tool);
        dealloc_obj(tool);
    }
    // A wall that may not be dug stops the dig on its first turn.
    hero_at(10, 7);
    // The hero at x 10 faces the wall at x 9. Only the flag makes this wall different from the one
    // that is dug through in the next test.
    lev_->locations[9][7].flags = wall_nondiggable;
    obj *pick = wield(PICK_AXE);
    client.forget_calls();
    dig_until_done(pick, DIR_W);
    EXPECT_THAT(client.messages(), Contains("This wall is too hard to dig into."));
    EXPECT_EQ(lev_->locations[9][7].typ, VWALL);
}

TEST_F(Digging, AWallGivesWayAfterSeveralTurnsAndOnlyTheFirstSwingIsTold)
{
    hero_at(10, 7);
    obj *pick = wield(PICK_AXE);
    const int turns = dig_until_done(pick, DIR_W);
    EXPECT_GT(turns, 1);
    const rm &loc = lev_->locations[9][7];
    EXPECT_EQ(loc.typ, DOOR);
    // The mask leaves just the door's state to compare, so other bits in the same field cannot
    // upset the check. A dug wall becomes an empty doorway.
    EXPECT_EQ(loc.flags & D_STATE_MASK, D_NODOOR);
    EXPECT_EQ(effort(), 0);
    const auto said = client.messages();
    EXPECT_THAT(said, Contains("You start digging."));
    // The dig took more than one turn, yet the line appears once. The helper clears
    // continue_message after each turn, so the later turns count as the same command and are not
    // announced as a resumed dig either.
    EXPECT_EQ(std::count(said.begin(), said.end(), "You hit the rock with all your might."), 1);
    EXPECT_THAT(said, Contains("You make an opening in the wall."));
    EXPECT_THAT(said, Not(Contains("You continue digging.")));
}

TEST_F(Digging, OnlyADigUnderWayCountsAsDigging)
{
    hero_at(10, 7);
    obj *pick = wield(PICK_AXE);
    const zd_cmd_arg arg = toward(DIR_W);
    EXPECT_FALSE(is_digging());
    ASSERT_TRUE(returns([&] { use_pick_axe(pick, &arg); }));
    EXPECT_TRUE(is_digging());
    // The effort spent on the wall is still there, but another occupation is enough to make
    // is_digging false: it goes by what the hero is doing now, not by work left unfinished.
    for (occupation other : {occ_lock, occ_trap, occ_search, occ_none}) {
        SCOPED_TRACE(int(other));
        flags.occupation = other;
        EXPECT_FALSE(is_digging());
    }
}

TEST_F(Digging, ADwarfAtExpertDigsAPitAtOnceAndAHoleOnTheFourthOrFifthTurn)
{
    become("Archeologist", "dwarf");
    // Attributes, level, damage bonus and skill are all pinned because the narrow effort range
    // checked below depends on them.
    set_attributes(10);
    u.ulevel = 3;  // past the low-level to-hit bonus
    u.udaminc = 0;
    u.weapon_skills[P_PICK_AXE].skill = P_EXPERT;
    obj *pick = wield(PICK_AXE);
    // Something holds the hero, so the finished hole does not take him to a level this
    // small game does not have.
    u.ustuck = spawn(PM_HILL_ORC, 16, 7);

    const zd_cmd_arg down = toward(DIR_DOWN);
    EXPECT_TRUE(returns([&] { use_pick_axe(pick, &down); }));
    // One turn is worth 60 to 68, which is already enough for a pit. Four turns add up to 240 to
    // 272 and five to 300 to 340, so chance decides whether the hole comes on the fourth turn or
    // the fifth.
    EXPECT_GE(effort(), 60);
    EXPECT_LE(effort(), 68);
    const trap *pit = t_at(lev_, u.ux, u.uy);
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(pit->ttyp, PIT);
    EXPECT_THAT(client.messages(), Contains("You dig a pit in the floor."));
    EXPECT_NE(flags.occupation, occ_dig) << "the pit stops the dig";

    turnstate.continue_message = false;
    // The 1 is the turn that dug the pit, taken by hand above. The helper counts only the turns
    // after it.
    const int turns = 1 + dig_until_done(pick, DIR_DOWN);
    EXPECT_TRUE(turns == 4 || turns == 5) << turns;
    // The trap is looked up afresh, since the pit's pointer need not still be good once the square
    // holds a hole.
    const trap *hole = t_at(lev_, u.ux, u.uy);
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->ttyp, HOLE);
    EXPECT_TRUE(hole->madeby_u);
    EXPECT_EQ(effort(), 0);
    u.ustuck = nullptr;
}

TEST_F(Digging, FastDiggingStartsFromTwentyAndTriplesTheTurnsEffort)
{
    hero_at(10, 7);
    u.uintrinsic[FAST_DIGGING] = 1000;
    obj *pick = wield(PICK_AXE);
    const zd_cmd_arg west = toward(DIR_W);
    EXPECT_TRUE(returns([&] { use_pick_axe(pick, &west); }));
    EXPECT_GE(effort(), 20 + 3);
    // Without the head start of 20, what remains must be a multiple of three: a turn worth 11
    // points gives 20 + 33 = 53, and 33 leaves no remainder.
    EXPECT_EQ((effort() - 20) % 3, 0);
}

TEST_F(Digging, GoingDownWithAutodigdownDigsWhereThereIsNoWayDown)
{
    obj *pick = wield(PICK_AXE);
    ASSERT_NE(pick, nullptr);
    int result = -1;
    EXPECT_TRUE(returns([&] { result = dodown(true); }));
    // A refused descent takes no time and returns 0. With both options set, the same call on the
    // same square returns 1 and leaves digging as the occupation.
    EXPECT_EQ(result, 0);
    EXPECT_THAT(client.messages(), Contains("You can't go down here."));

    flags.autodig = flags.autodigdown = true;
    client.forget_calls();
    EXPECT_TRUE(returns([&] { result = dodown(true); }));
    EXPECT_EQ(result, 1);
    EXPECT_THAT(client.messages(), Contains("You start digging downward."));
    EXPECT_EQ(flags.occupation, occ_dig);
    // The options are switched off again because flags is global and would carry them into later
    // code.
    flags.autodig = flags.autodigdown = false;
}

}  // namespace
