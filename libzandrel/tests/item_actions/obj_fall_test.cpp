// Objects falling to other levels: where the ways down of a square lead, objects landing on
// stairs, ladders and holes, heaps knocked down or carried along by the falling hero, and
// delivery onto a level that has not been made yet.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "golevel.h"
#include "golevel_fixture.h"
#include "invent.h"
#include "level.h"
#include "map_fixture.h"
#include "mkobj.h"
#include "obj_fall.h"
#include "objchain.h"
#include "objclass.h"
#include "rng.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "trap.h"

namespace {

// Works on real levels, made on demand, with helpers that put traps and objects on chosen squares.
// Falls are then caused through ship_object, impact_drop, deliver_object or goto_level, and the
// tests look for the objects on both the level they left and the one they reached.
class ObjectsFalling : public golevel_fixture {
protected:
    // A room square of the current level that holds no stairway, trap or object.
    static coord bare_floor(int skip = 0)
    {
        // The skip count drops only for squares that pass every other test, so bare_floor(0) and
        // bare_floor(1) differ as long as nothing is placed between the calls.
        for (int x = 1; x < map_cols - 1; x++)
            for (int y = 1; y < map_rows - 1; y++)
                if (level->locations[x][y].typ == ROOM && !On_stairs(xchar(x), xchar(y)) &&
                    !t_at(level, x, y) && !level->objects[x][y] && skip-- <= 0)
                    return {xchar(x), xchar(y)};
        // Records a failure without leaving the function, so some square still has to be returned.
        ADD_FAILURE() << "no bare floor";
        return {1, 1};
    }

    // Marked as seen because a trap the hero doesn't know is no way down to down_gate.
    static trap *seen_trap(coord at, int ttyp)
    {
        trap *t = maketrap(level, at.x, at.y, ttyp, rng_main);
        t->tseen = 1;
        return t;
    }

    static obj *floor_object(int otyp, coord at, int32_t quan = 1)
    {
        obj *o = mksobj(level, otyp, false, false, rng_main);
        o->quan = quan;
        place_object(o, level, at.x, at.y);
        return o;
    }

    static int count_on(const struct level *lev, int otyp)
    {
        // Adds up quantities instead of objects, so that stacks merging or splitting don't change
        // the total.
        int n = 0;
        for (const obj *o = lev->objlist; o; o = o->nobj)
            n += o->otyp == otyp ? int(o->quan) : 0;
        return n;
    }

    // Looks for the object in the pile at its own coordinates, which shows that its position and
    // the map's list agree.
    static bool lies_at(const struct level *lev, const obj *otmp)
    {
        for (const obj *o = lev->objects[otmp->ox][otmp->oy]; o; o = o->nexthere)
            if (o == otmp)
                return true;
        return false;
    }

    // Null until that level is made, which is also how tests show that nothing has fallen.
    static struct level *level_below() { return levels[ledger_no(&u.uz) + 1]; }
};

TEST_F(ObjectsFalling, EachWayDownLeadsToItsLevel)
{
    // All four squares are chosen before any trap is laid: a trap makes its square unfit and would
    // shift what the later skip counts select.
    const coord hole = bare_floor(0), trapdoor = bare_floor(1), hidden = bare_floor(2),
                plain = bare_floor(3);
    seen_trap(hole, HOLE);
    seen_trap(trapdoor, TRAPDOOR);
    maketrap(level, hidden.x, hidden.y, TRAPDOOR, rng_main)->tseen = 0;
    struct row {
        coord at;
        int kind;
        const char *words;
    };
    const row rows[] = {
        {{level->dnstair.sx, level->dnstair.sy}, gate_stairs, "down the stairs"},
        {hole, gate_hole, "through the hole"},
        {trapdoor, gate_hole, "through the trap door"},
        {hidden, gate_none, ""},
        {plain, gate_none, ""},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.words);
        EXPECT_EQ(down_gate(r.at.x, r.at.y), r.kind);
        // down_gate leaves its wording in the global gate_str, so it has to be read before the
        // next call.
        EXPECT_STREQ(gate_str, r.words);
    }
    coord cc;
    // The target comes back as a coordinate pair: x is the dungeon, y the level within it, and a y
    // of -1 means there is nowhere to fall.
    drop_to(&cc, gate_stairs);
    EXPECT_EQ(cc.x, 0);
    EXPECT_EQ(cc.y, 2);
    drop_to(&cc, gate_none);
    EXPECT_EQ(cc.y, -1);

    // On the stronghold level a hole leads to the valley, even though that lies in another
    // dungeon.
    gamestate.topology.d_stronghold_level = u.uz;
    gamestate.topology.d_valley_level = {1, 3};
    drop_to(&cc, gate_hole);
    EXPECT_EQ(cc.x, 1);
    EXPECT_EQ(cc.y, 3);
    // The stronghold is moved off this level first, or its special exit would hide the rule for
    // the bottom level.
    gamestate.topology.d_stronghold_level = {-1, -1};
    u.uz.dlevel = main_levels;  // a hole on the bottom level leads nowhere
    drop_to(&cc, gate_hole);
    EXPECT_EQ(cc.y, -1);
    drop_to(&cc, gate_stairs);
    EXPECT_EQ(cc.y, main_levels + 1);
    // The hero never really left level 1, so the number is put back to match the level that is
    // loaded.
    u.uz.dlevel = 1;
}

TEST_F(ObjectsFalling, ALadderTakesABoulderToTheLevelBelowWhichIsMadeForIt)
{
    const coord at = bare_floor();
    level->dnladder = {at.x, at.y, {0, 2}, 0};
    ASSERT_EQ(level_below(), nullptr);
    obj *boulder = floor_object(BOULDER, at);
    // The boulder is taken off the floor first, because ship_object gets a loose object. When it
    // returns true, the object has already been placed below.
    obj_extract_self(boulder);
    EXPECT_TRUE(ship_object(boulder, at.x, at.y, false));
    struct level *below = level_below();
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(boulder->where, OBJ_FLOOR);
    EXPECT_EQ(boulder->olev, below);
    EXPECT_TRUE(lies_at(below, boulder));
    int monsters = 0;
    for (const monst *m = below->monlist; m; m = m->nmon)
        monsters++;
    EXPECT_GE(monsters, 3) << "the new level is peopled";
}

TEST_F(ObjectsFalling, StairsKeepMostObjectsAndSendTheRestToTheUpStairsBelow)
{
    const coord stairs{level->dnstair.sx, level->dnstair.sy};
    int fell = 0;
    for (int i = 0; i < 30; i++) {
        obj *rock = mksobj(level, ROCK, false, false, rng_main);
        // False leaves the rock with the caller, who has to place it. After true it may have
        // merged into a stack below, so its pointer isn't used again.
        if (ship_object(rock, stairs.x, stairs.y, false))
            fell++;
        else
            place_object(rock, level, stairs.x, stairs.y);
    }
    EXPECT_GT(fell, 0);
    EXPECT_LT(fell, 30);
    struct level *below = level_below();
    ASSERT_NE(below, nullptr);
    // Each lands at the foot of the stairs and scatters at most two squares from there.
    int near_upstairs = 0;
    for (const obj *o = below->objlist; o; o = o->nobj)
        if (o->otyp == ROCK && std::abs(o->ox - below->upstair.sx) <= 2 &&
            std::abs(o->oy - below->upstair.sy) <= 2)
            near_upstairs += int(o->quan);
    // The new level may have rocks of its own near the stairs, so the count can exceed the number
    // that fell.
    EXPECT_GE(near_upstairs, fell);
}

TEST_F(ObjectsFalling, TheBallStaysAndABoulderPlugsNoHole)
{
    const coord ladder = bare_floor(0), hole = bare_floor(1);
    level->dnladder = {ladder.x, ladder.y, {0, 2}, 0};
    obj *ball = mksobj(level, HEAVY_IRON_BALL, false, false, rng_main);
    // Marks the ball as the one tied to the hero, which keeps it from falling even where a ladder
    // would take other objects.
    u.utracked[tos_ball] = ball;
    EXPECT_FALSE(ship_object(ball, ladder.x, ladder.y, false));
    u.utracked[tos_ball] = nullptr;
    place_object(ball, level, ladder.x, ladder.y);

    // The boulder is refused at the hole and stays with the test, which then puts it on the floor.
    seen_trap(hole, HOLE);
    obj *boulder = mksobj(level, BOULDER, false, false, rng_main);
    EXPECT_FALSE(ship_object(boulder, hole.x, hole.y, false));
    place_object(boulder, level, hole.x, hole.y);
    EXPECT_EQ(level_below(), nullptr) << "nothing fell, so nothing was made";
}

TEST_F(ObjectsFalling, ARockLandingOnAHoleNeverKnocksBouldersDown)
{
    const coord hole = bare_floor();
    seen_trap(hole, HOLE);
    floor_object(BOULDER, hole);
    floor_object(BOULDER, hole);
    obj *rock = floor_object(ROCK, hole);
    // Each knock is left to chance, so it is repeated forty times to give a boulder every
    // opportunity to fall.
    for (int i = 0; i < 40; i++)
        impact_drop(rock, hole.x, hole.y, 0);
    EXPECT_EQ(count_on(level, BOULDER), 2);
    EXPECT_EQ(level_below(), nullptr);
}

// A heap beside the hero that a new hole swallows is drawn as it is left, as a reload would.
TEST_F(ObjectsFalling, AHeapInSightThatFallsIsRedrawn)
{
    // A negative x means that no square has been found yet, and both loops stop as soon as it
    // changes.
    coord hole{-1, -1};
    for (int dx = -1; dx <= 1 && hole.x < 0; dx++)
        for (int dy = -1; dy <= 1 && hole.x < 0; dy++) {
            const int x = u.ux + dx, y = u.uy + dy;
            if ((dx || dy) && level->locations[x][y].typ == ROOM && !t_at(level, x, y))
                hole = {xchar(x), xchar(y)};
        }
    ASSERT_GE(hole.x, 0) << "no floor beside the stairs";
    // Lets the hero see the neighbouring squares even in the dark; vision is then recalculated so
    // that the check on cansee holds.
    u.nv_range = 1;
    vision_reset();
    vision_recalc(0);
    doredraw();
    ASSERT_TRUE(cansee(hole.x, hole.y));
    seen_trap(hole, HOLE);
    floor_object(DAGGER, hole);
    // Draws the dagger on its square now, so that a picture left over after the fall would show up
    // as a difference.
    newsym(hole.x, hole.y);
    // Each knock sends the dagger down one time in three.
    for (int i = 0; i < 40 && level->objects[hole.x][hole.y]; i++)
        impact_drop(nullptr, hole.x, hole.y, 0);
    // Forty failures at two in three each are less likely than one in a million, so the pile
    // should be gone by now.
    ASSERT_EQ(level->objects[hole.x][hole.y], nullptr);
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(ObjectsFalling, TheHeapFallsWithTheHeroAndLandsAtHisFeet)
{
    const coord hole = bare_floor();
    u.ux = hole.x, u.uy = hole.y;
    seen_trap(hole, HOLE);
    for (int i = 0; i < 12; i++)
        floor_object(i % 2 ? DAGGER : ARROW, hole);
    // The total before the fall; what stayed and what arrived have to add up to it again, so
    // nothing is lost or doubled on the way.
    const int before = count_on(level, DAGGER) + count_on(level, ARROW);
    d_level below{0, 2};
    goto_level(&below, false, true, false);
    ASSERT_EQ(u.uz.dlevel, 2);
    // Objects on their way between levels wait in this list, and it has to be empty once the hero
    // has landed.
    EXPECT_EQ(turnstate.migrating_objs, nullptr);
    // The global level now means the one below, so the level he left is looked up by its number.
    const struct level *above = levels[ledger_no(&below) - 1];
    const int stayed = count_on(above, DAGGER) + count_on(above, ARROW);
    const int arrived = count_on(level, DAGGER) + count_on(level, ARROW);
    EXPECT_GT(arrived, 0);
    EXPECT_EQ(stayed + arrived, before);
    int at_feet = 0;
    for (const obj *o = level->objects[u.ux][u.uy]; o; o = o->nexthere)
        at_feet += int(o->quan);
    EXPECT_EQ(at_feet, arrived);
}

TEST_F(ObjectsFalling, DeliveryToAnUnmadeLevelPutsTheObjectOnAGoodSquareThere)
{
    const d_level deep{0, 5};
    ASSERT_EQ(levels[ledger_no(&deep)], nullptr);
    obj *pole = floor_object(HALBERD, bare_floor());
    // The halberd is still lying on the first level when it is handed over, so deliver_object has
    // to move it as well as make the level it goes to.
    deliver_object(pole, deep.dnum, deep.dlevel, gate_hole);
    struct level *made = levels[ledger_no(&deep)];
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(pole->olev, made);
    EXPECT_TRUE(isok_position(pole->ox, pole->oy));
    EXPECT_TRUE(accessible_terrain(made->locations[pole->ox][pole->oy].typ));
    EXPECT_TRUE(lies_at(made, pole));
    EXPECT_NE(pole->olev, level);
}

}  // namespace
