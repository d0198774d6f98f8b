// Traps: making and converting trap records with the side effects of their kinds, the
// poisoned-spikes rule, and every kind of trap the hero steps onto through the move command.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "invent.h"
#include "mkobj.h"
#include "move.h"
#include "objclass.h"
#include "region.h"
#include "terrain_query.h"
#include "trap_fixture.h"
#include "trap_hero_internal.h"
#include "turnloop.h"

using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

// Exercises trap records and the hero's encounters with traps. The first suite makes, converts and
// deletes traps and checks the side effects: terrain dug out, the hero freed or still held, a
// boulder placed on a clear line. The parameterized suite walks the hero east through domovecmd
// onto one trap per case and hands whatever trap is left on the square to that case's check. The
// last suite calls dotrap directly on traps under the hero. Making a trap on an occupied square
// converts the record already there, so many tests delete a trap before making the next.
class TrapRecord : public trap_fixture {};

TEST_F(TrapRecord, NewHoleIsSeenAndEveryOtherNewTrapIsNot)
{
    for (int typ = ARROW_TRAP; typ <= STINKING_CLOUD_TRAP; typ++) {
        SCOPED_TRACE(typ);
        trap *t = maketrap(lev_, 12, 6, typ, rng_main);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ttyp, typ);
        EXPECT_EQ(t->tseen, typ == HOLE);
        // A dungeon number of -1 marks a trap that has no destination yet.
        EXPECT_EQ(t->dst.dnum, -1);
        // Without this the next maketrap would convert the old record, and the loop would no
        // longer test new traps.
        deltrap(lev_, t);
    }
    EXPECT_EQ(count_traps(), 0);
}

TEST_F(TrapRecord, ConvertingReusesTheRecordButNeverAPortalOrVibratingSquare)
{
    trap *first = maketrap(lev_, 12, 6, ARROW_TRAP, rng_main);
    EXPECT_EQ(maketrap(lev_, 12, 6, DART_TRAP, rng_main), first);
    EXPECT_EQ(count_traps(), 1);
    for (int fixed : {MAGIC_PORTAL, VIBRATING_SQUARE}) {
        maketrap(lev_, 13, 6, fixed, rng_main);
        // A refused conversion returns null and leaves the old kind in place, so callers have to
        // expect null even on an ordinary square.
        EXPECT_EQ(maketrap(lev_, 13, 6, PIT, rng_main), nullptr);
        EXPECT_EQ(t_at(lev_, 13, 6)->ttyp, fixed);
        deltrap(lev_, t_at(lev_, 13, 6));
    }
}

TEST_F(TrapRecord, ConvertingAHoldingTrapFreesTheHeroUnlessTheKindStays)
{
    trap *t = maketrap(lev_, u.ux, u.uy, BEAR_TRAP, rng_main);
    u.utrap = 5;
    u.utraptype = UTT_BEAR_TRAP;
    // Remaking the same kind keeps the count of 5; only the change to a pit afterwards sets it to
    // 0, with the record t reused.
    maketrap(lev_, u.ux, u.uy, BEAR_TRAP, rng_main);
    EXPECT_EQ(u.utrap, 5u);
    maketrap(lev_, u.ux, u.uy, PIT, rng_main);
    EXPECT_EQ(u.utrap, 0u);
    EXPECT_EQ(t->ttyp, PIT);
    u.utrap = 3;
    // Being stuck in lava does not depend on the trap record, so turning the pit into a web leaves
    // the count of 3 alone.
    u.utraptype = UTT_LAVA;
    maketrap(lev_, u.ux, u.uy, WEB, rng_main);
    EXPECT_EQ(u.utrap, 3u);
}

// A trap changed on another level, at the square whose coordinates the hero's has, holds
// nobody: the hero held on her own level stays held.
TEST_F(TrapRecord, ConvertingATrapOnAnotherLevelLeavesTheHeroHeld)
{
    maketrap(lev_, u.ux, u.uy, BEAR_TRAP, rng_main);
    u.utrap = 5;
    u.utraptype = UTT_BEAR_TRAP;
    d_level below = lev_->z;
    below.dlevel++;
    struct level *other = alloc_level(&below);
    maketrap(other, u.ux, u.uy, BEAR_TRAP, rng_main);
    maketrap(other, u.ux, u.uy, PIT, rng_main);
    EXPECT_EQ(u.utrap, 5u);
    // The second level belongs to the test, so its trap and then the level itself are released
    // here.
    deltrap(other, other->lev_traps);
    delete other;
}

TEST_F(TrapRecord, PitsDigTheFloorAccordingToTheTerrain)
{
    struct dig_case {
        schar before;
        schar after;
    };
    // Each pair is the terrain before and after digging: STONE becomes CORR and VWALL becomes
    // DOOR, for example, while POOL stays as it was.
    const dig_case cases[] = {{ROOM, ROOM}, {FOUNTAIN, ROOM}, {STONE, CORR}, {SCORR, CORR},
                              {VWALL, DOOR}, {SDOOR, DOOR}, {POOL, POOL}};
    for (const dig_case &c : cases) {
        SCOPED_TRACE(int(c.before));
        put(30, 3, c.before);
        // A nonzero value is planted so that the check for 0 below shows the flags were really
        // cleared, even where the terrain type stays the same.
        lev_->locations[30][3].flags = 3;
        deltrap(lev_, maketrap(lev_, 30, 3, HOLE, rng_main));
        EXPECT_EQ(lev_->locations[30][3].typ, c.after);
        EXPECT_EQ(lev_->locations[30][3].flags, 0u);
    }
    // On a maze level a dug wall turns into room floor, whereas the VWALL case above turned into a
    // door.
    lev_->flags.is_maze_lev = 1;
    put(30, 3, HWALL);
    deltrap(lev_, maketrap(lev_, 30, 3, PIT, rng_main));
    EXPECT_EQ(lev_->locations[30][3].typ, ROOM);
}

// A pit dug through the wall opens the view beyond it, as a reload would see it.
TEST_F(TrapRecord, APitDugThroughAWallOpensTheViewBeyond)
{
    put(22, 7, CORR);  // the room's east wall stands at 21
    // couldsee answers from the last recalculation, so vision is computed once with the wall
    // intact and again after the pit is dug.
    vision_recalc(0);
    ASSERT_FALSE(couldsee(22, 7));
    maketrap(lev_, 21, 7, PIT, rng_main);
    vision_recalc(0);
    EXPECT_TRUE(couldsee(22, 7));
}

TEST_F(TrapRecord, WalledInRollingBoulderTrapKeepsItsOwnSquareAndNoBoulder)
{
    room(40, 10, 40, 10, true);  // one square of floor
    trap *t = maketrap(lev_, 40, 10, ROLLING_BOULDER_TRAP, rng_main);
    EXPECT_EQ(t->launch.x, 40);
    EXPECT_EQ(t->launch.y, 10);
    // The far end of the roll is packed with x in the low byte and y above it: 40 | (10 << 8) is
    // 2600. Here both ends are the trap's own square.
    EXPECT_EQ(t->vl, uint16_t(40 | (10 << 8)));
    EXPECT_EQ(sobj_at(BOULDER, lev_, 40, 10), nullptr);
}

TEST_F(TrapRecord, RollingBoulderTrapInARoomPlacesItsBoulderOnALineThroughTheTrap)
{
    room(30, 2, 60, 18, true);
    trap *t = maketrap(lev_, 45, 10, ROLLING_BOULDER_TRAP, rng_main);
    const int lx = t->launch.x - 45, ly = t->launch.y - 10;
    ASSERT_TRUE(lx || ly);
    EXPECT_NE(sobj_at(BOULDER, lev_, t->launch.x, t->launch.y), nullptr);
    // Distance counts diagonal steps as one, so it is the larger offset: a launch point at (51,
    // 13) lies 6 squares from the trap.
    const int dist = std::max(std::abs(lx), std::abs(ly));
    EXPECT_GE(dist, 2);
    EXPECT_LE(dist, 8);
    // The far end lies as far the other way.
    EXPECT_EQ(int(t->vl & 0xff) - 45, -lx);
    // The two ends mirror each other through the trap: a launch at (49, 14) needs its far end at
    // (41, 6).
    EXPECT_EQ(int(t->vl >> 8) - 10, -ly);
}

// A boulder that meets a monster is dealt with where it has rolled to, whatever square an
// earlier flight left as the hit position: the hero sees the blow, and the boulder stays on
// its line.
TEST_F(TrapRecord, ARollingBoulderMeetsAMonsterOnTheSquareItReached)
{
    spawn(PM_JACKAL, 15, 9);
    mksobj_at(BOULDER, lev_, 12, 9, false, false, rng_main);
    const coord stale = {25, 7};  // rock beyond the room's east wall
    bhitpos = stale;
    launch_obj(BOULDER, 12, 9, 19, 9, LAUNCH_ROLL);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("the jackal")));
    EXPECT_EQ(sobj_at(BOULDER, lev_, stale.x, stale.y), nullptr);
    // The boulder may stop anywhere from the jackal's column to the end of its path, so the
    // squares are summed; a total of 1 means it was neither lost nor doubled.
    int on_line = 0;
    for (int x = 15; x <= 19; x++)
        on_line += sobj_at(BOULDER, lev_, x, 9) != nullptr;
    EXPECT_EQ(on_line, 1);
}

TEST_F(TrapRecord, FloorTrapsComeOutOfTheFloorAndFreeTheHero)
{
    trap *pit = maketrap(lev_, u.ux, u.uy, PIT, rng_main);
    u.utrap = 4;
    EXPECT_TRUE(delfloortrap(lev_, pit));
    EXPECT_EQ(u.utrap, 0u);
    // An arrow trap is not part of the floor, so it is refused and stays; it is the one trap
    // counted at the end.
    EXPECT_FALSE(delfloortrap(lev_, maketrap(lev_, 12, 6, ARROW_TRAP, rng_main)));
    EXPECT_FALSE(delfloortrap(lev_, nullptr));
    EXPECT_EQ(count_traps(), 1);
}

TEST_F(TrapRecord, SpikesArePoisonedOnlyDeepAndTheSameEveryTime)
{
    trap *t = maketrap(lev_, 12, 6, SPIKED_PIT, rng_main);
    // Depth 7 is too shallow whatever the seed is, so a plain false can be expected.
    at_depth(7);
    EXPECT_FALSE(spikes_are_poisoned(lev_, t));
    at_depth(12);
    const int32_t seed = int32_t(u.ubirthday % 65535) + gameseed_long() % 65535 + 12 + 3 * 6;
    // Either condition is enough: a seed of 16 qualifies because 16 % 7 is 2, a seed of 20 because
    // it is a multiple of 10, and 13 meets neither.
    const bool expected = seed % 7 <= 2 || seed % 10 == 0;
    EXPECT_EQ(spikes_are_poisoned(lev_, t), expected);
    // The second call guards against a fresh random draw each time the spikes are asked about.
    EXPECT_EQ(spikes_are_poisoned(lev_, t), expected);
    // A pit made by the hero has no poison, even at the depth where others may.
    t->madeby_u = 1;
    EXPECT_FALSE(spikes_are_poisoned(lev_, t));
}

TEST_F(TrapRecord, ClearPathStopsAtRockAndClosedDoors)
{
    coord cc = {12, 7};
    // On success the coordinate moves to the end of the path, 12 + 5 = 17. On failure it stays at
    // its start, as the next call shows.
    EXPECT_TRUE(isclearpath(lev_, &cc, 5, 1, 0));
    EXPECT_EQ(cc.x, 17);
    cc = {17, 7};
    EXPECT_FALSE(isclearpath(lev_, &cc, 5, 1, 0));  // the east wall
    EXPECT_EQ(cc.x, 17);
    put(21, 7, DOOR);
    lev_->locations[21][7].flags = D_CLOSED;
    // Three steps from column 18 end exactly on the closed door at 21, so a door blocks even as
    // the last square.
    cc = {18, 7};
    EXPECT_FALSE(isclearpath(lev_, &cc, 3, 1, 0));
}

// Column 0 is never part of the playing area: a rolling boulder never waits there.
TEST_F(TrapRecord, ClearPathNeverReachesColumn0)
{
    for (int x = 0; x <= 3; x++)
        put(x, 7, ROOM);
    coord cc = {3, 7};
    EXPECT_TRUE(isclearpath(lev_, &cc, 2, -1, 0));
    cc = {3, 7};
    // Two steps west from column 3 end on column 1 and are clear. A third would end on column 0,
    // which is refused even though its terrain was set to floor.
    EXPECT_FALSE(isclearpath(lev_, &cc, 3, -1, 0));
}

// ---- The hero steps onto each kind of trap

struct hero_trap_case {
    const char *name;
    int ttyp;
    const char *message;  // a message the step shows, or null
    // Receives the trap found on the square after the step, or null if it is gone; left empty when
    // the message alone is tested.
    std::function<void(const trap *after)> check;
};

const hero_trap_case hero_trap_cases[] = {
    {"arrow", ARROW_TRAP, "An arrow shoots out at you!",
     [](const trap *t) { EXPECT_TRUE(t && t->once && t->tseen); }},
    {"dart", DART_TRAP, "A little dart shoots out at you!",
     [](const trap *t) { EXPECT_TRUE(t && t->once); }},
    {"falling_rock", FALLING_ROCK_TRAP, "A trap door in the ceiling opens and a rock falls on your head!",
     [](const trap *) {
         EXPECT_NE(sobj_at(ROCK, level, u.ux, u.uy), nullptr);
         // The rock takes at least 2 of the hero's 40 hit points.
         EXPECT_LE(u.uhp, 40 - 2);
     }},
    {"squeaky_board", SQUEAKY_BOARD, "A board beneath you squeaks loudly.",
     [](const trap *t) { EXPECT_TRUE(t && t->tseen); }},
    {"bear_trap", BEAR_TRAP, "A bear trap closes on your foot!",
     [](const trap *) {
         EXPECT_EQ(u.utraptype, UTT_BEAR_TRAP);
         EXPECT_GE(u.utrap, 4u);
         EXPECT_LE(u.utrap, 7u);
     }},
    {"land_mine", LANDMINE, "KAABLAMM!!!  You triggered a land mine!",
     [](const trap *t) {
         ASSERT_NE(t, nullptr);
         // The explosion turns the mine's record into a pit, and the hero ends up held in it.
         EXPECT_EQ(t->ttyp, PIT);
         EXPECT_EQ(u.utraptype, UTT_PIT);
         EXPECT_GT(u.uintrinsic[LWOUNDED_LEGS], 40u);
         EXPECT_GT(u.uintrinsic[RWOUNDED_LEGS], 40u);
     }},
    {"rolling_boulder", ROLLING_BOULDER_TRAP, "Click! You trigger a rolling boulder trap!", nullptr},
    {"sleeping_gas", SLEEPING_GAS_TRAP, "A cloud of gas puts you to sleep!",
     [](const trap *) { EXPECT_TRUE(u_helpless(hm_asleep)); }},
    {"rust", RUST_TRAP, nullptr,
     [](const trap *t) { EXPECT_TRUE(t && t->tseen); }},
    {"fire", FIRE_TRAP, "A tower of flame erupts from the floor!", nullptr},
    {"pit", PIT, "You fall into a pit!",
     [](const trap *) {
         EXPECT_EQ(u.utraptype, UTT_PIT);
         EXPECT_GE(u.utrap, 2u);
         EXPECT_LE(u.utrap, 7u);
         EXPECT_LT(u.uhp, 40);
     }},
    {"spiked_pit", SPIKED_PIT, "You land on a set of sharp iron spikes!",
     [](const trap *) { EXPECT_EQ(u.utraptype, UTT_PIT); }},
    {"vibrating_square", VIBRATING_SQUARE, nullptr,
     [](const trap *t) { EXPECT_TRUE(t && t->tseen); }},
    {"magic_portal", MAGIC_PORTAL, nullptr, [](const trap *t) { EXPECT_TRUE(t && t->tseen); }},
    {"web", WEB, "You stumble into a spider web!",
     [](const trap *) {
         EXPECT_EQ(u.utraptype, UTT_WEB);
         EXPECT_GE(u.utrap, 1u);  // Strength 16 holds for 1 or 2 turns
         EXPECT_LE(u.utrap, 2u);
         EXPECT_GE(youmonst.mslowed, 5);
     }},
    {"statue", STATUE_TRAP, nullptr, [](const trap *t) { EXPECT_EQ(t, nullptr); }},
    {"anti_magic", ANTI_MAGIC_FIELD, "You feel your magical energy drain away!",
     [](const trap *) { EXPECT_EQ(u.uen, 2); }},
    {"polymorph", POLYMORPH_TRAP, "You step onto a polymorph trap, and change comes over you.",
     [](const trap *t) { EXPECT_EQ(t, nullptr); }},
    {"stinking_cloud", STINKING_CLOUD_TRAP, "A noxious cloud billows up from the floor!",
     [](const trap *t) {
         EXPECT_NE(t, nullptr);
         // Asserted rather than expected, because the lines after it read regions[0].
         ASSERT_EQ(level->n_regions, 1);
         EXPECT_TRUE(inside_region(level->regions[0], u.ux, u.uy));
         EXPECT_GE(level->regions[0]->arg, 4);
     }},
};

class HeroTrap : public trap_fixture, public ::testing::WithParamInterface<hero_trap_case> {
protected:
    void SetUp() override
    {
        trap_fixture::SetUp();
        at_depth(3);
        // The anti-magic case relies on this start: it expects 4 points of energy to fall to 2.
        u.uen = 4;
        u.uenmax = 20;
    }
};

TEST_P(HeroTrap, SteppingOntoAnUnseenTrapSetsItOff)
{
    const hero_trap_case &c = GetParam();
    maketrap(lev_, 16, 7, c.ttyp, rng_main);
    zd_cmd_arg arg{};
    arg.argtype = ARG_DIR;
    arg.dir = DIR_E;
    // The movement direction is global state, so whatever an earlier move left there is cleared
    // before the command runs.
    turnstate.move.dx = turnstate.move.dy = 0;
    domovecmd(&arg);
    ASSERT_EQ(u.ux, 16);
    if (c.message) {
        EXPECT_THAT(client.messages(), Contains(c.message));
    }
    // The square is searched again instead of keeping maketrap's pointer, since some kinds, such
    // as the polymorph trap, are gone after they go off.
    if (c.check)
        c.check(t_at(lev_, 16, 7));
}

INSTANTIATE_TEST_SUITE_P(Trap, HeroTrap, ::testing::ValuesIn(hero_trap_cases),
                         [](const auto &info) { return std::string(info.param.name); });

class HeroKnownTrap : public trap_fixture {};

TEST_F(HeroKnownTrap, LevitatingHeroFloatsOverAKnownPit)
{
    trap *t = maketrap(lev_, u.ux, u.uy, PIT, rng_main);
    t->tseen = 1;
    u.uintrinsic[LEVITATION] = reason_bit(os_outside);
    dotrap(t, 0);
    EXPECT_THAT(client.messages(), Contains("You float over a pit."));
    EXPECT_EQ(u.utrap, 0u);
}

TEST_F(HeroKnownTrap, InSokobanALevitatingHeroStillFallsIntoThePit)
{
    // Giving Sokoban the number of the hero's own dungeon makes the current level count as part of
    // it.
    gamestate.topology.d_sokoban_dnum = u.uz.dnum;
    trap *t = maketrap(lev_, u.ux, u.uy, PIT, rng_main);
    t->tseen = 1;
    u.uintrinsic[LEVITATION] = reason_bit(os_outside);
    dotrap(t, 0);
    EXPECT_THAT(client.messages(), Contains("Air currents pull you down into a pit!"));
    EXPECT_EQ(u.utraptype, UTT_PIT);
    EXPECT_GT(u.utrap, 0u);
}

TEST_F(HeroKnownTrap, StrongHeroTearsThroughAWebAndWeakerOneIsHeldOneTurn)
{
    struct web_case {
        int strength;
        bool torn;
    };
    // The two strengths lie on either side of the limit: 69 destroys the web and leaves her free,
    // 68 leaves it whole and holds her for 1 turn.
    for (const web_case &c : {web_case{69, true}, web_case{68, false}}) {
        SCOPED_TRACE(c.strength);
        u.acurr.a[A_STR] = u.amax.a[A_STR] = schar(c.strength);
        trap *t = maketrap(lev_, u.ux, u.uy, WEB, rng_main);
        dotrap(t, 0);
        EXPECT_EQ(t_at(lev_, u.ux, u.uy) == nullptr, c.torn);
        EXPECT_EQ(u.utrap, c.torn ? 0u : 1u);
        // A torn web has already been removed, so only the surviving one is deleted.
        if (!c.torn)
            deltrap(lev_, t);
    }
    EXPECT_THAT(client.messages(), Contains("You tear through a web!"));
}

TEST_F(HeroKnownTrap, SpentArrowTrapSometimesJustClicks)
{
    int clicks = 0, shots = 0;
    for (int i = 0; i < 200; i++) {
        trap *t = maketrap(lev_, u.ux, u.uy, ARROW_TRAP, rng_main);
        t->once = t->tseen = 1;
        u.uintrinsic[FUMBLING] = reason_bit(os_outside);  // no escaping the known trap
        client.forget_calls();
        dotrap(t, 0);
        // A trap that merely clicks disappears, so its absence counts as a click and its presence
        // as a shot.
        if (t_at(lev_, u.ux, u.uy))
            shots++;
        else
            clicks++;
        // Hit points are restored each round so that the arrows cannot kill her before the 200
        // rounds are over.
        u.uhp = 40;
    }
    // The counts add up to 200, so more than 150 shots means fewer than 50 clicks: clicking has to
    // happen but stay the exception.
    EXPECT_GT(clicks, 2);
    EXPECT_GT(shots, 150);
}

}  // namespace
