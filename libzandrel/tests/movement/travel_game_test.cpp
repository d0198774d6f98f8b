// Travel and autoexplore in whole games, on small walled-in layouts carved around the hero:
// the only way on through a diagonal squeeze that the load forbids; a creature that will not
// make way, a pool or a door known to be locked on the way, walked round or named, or costing
// the press a turn; autoexplore giving up on a locked door, leaving a trap underfoot and
// saying what landmark the hero covers. The client repeats an unfinished action as a
// player's does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing.h"
#include "terrain_query.h"
#include "game_stages.h"
#include "gamestate.h"
#include "invent.h"
#include "makemon.h"
#include "mkobj.h"
#include "mon_death.h"
#include "objchain.h"
#include "permonst.h"
#include "trap.h"
#include "vision.h"

namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char *seed = "TravelGameSeedTT";
constexpr const char *nowhere = "Nowhere else around here can be automatically explored.";

// Offsets from the hero's square.
struct offset {
    int dx, dy;
};

class TravelGame : public game_stages {
protected:
    void SetUp() override
    {
        client.repeat_unfinished(100);
        start("Valkyrie", "human", "female", "neutral", seed);
    }

    // Walls the hero in at a fixed place with stone, remembered as seen, with no creature,
    // object or trap in it; carve() then opens the layout.
    void enclose_hero()
    {
        hx_ = 30;
        hy_ = 10;
        for (int x = hx_ - 4; x <= hx_ + 10; x++)
            for (int y = hy_ - 3; y <= hy_ + 3; y++) {
                rm &loc = level->locations[x][y];
                loc = rm{};
                loc.typ = STONE;
                loc.mem_bg = S_stone;
                loc.seenv = 0xff;
                if (monst *mon = level->monsters[x][y])
                    mongone(mon);
                while (obj *o = level->objects[x][y]) {
                    obj_extract_self(o);
                    dealloc_obj(o);
                }
                if (trap *t = t_at(level, x, y))
                    deltrap(level, t);
            }
        carve({0, 0}, ROOM, true);
        level->locations[hx_][hy_].mem_stepped = 1;
        teleds(hx_, hy_, false);
        u.uhp = u.uhpmax = 100;
    }

    // A square of the layout; a known one is remembered as it is, an unknown one not at all.
    void carve(offset at, schar typ, bool known, unsigned door = 0)
    {
        rm &loc = level->locations[hx_ + at.dx][hy_ + at.dy];
        loc.typ = typ;
        loc.flags = door;
        loc.lit = known;
        loc.mem_bg = !known             ? S_unexplored
                     : typ == CORR      ? S_corr
                     : typ == DOOR      ? S_vcdoor
                     : typ == POOL      ? S_pool
                                        : S_room;
        loc.mem_door_l = known && typ == DOOR;
        loc.seenv = known ? 0xff : 0;
    }

    // Vision sees the new walls before the command is planned.
    static void look_again()
    {
        vision_reset();
        turnstate.vision_full_recalc = true;
        vision_recalc(0);
    }

    // Runs setup after the walls went up, then travel to the target or, with none,
    // autoexplore; check sees what was said.
    void command_after(std::optional<offset> target, std::function<void()> setup,
                       std::function<void(const std::vector<std::string> &)> check)
    {
        auto mark = std::make_shared<size_t>(0);
        stage([this, target, setup, mark] {
            enclose_hero();
            setup();
            look_again();
            *mark = client.calls().size();
            if (target) {
                zd_cmd_arg arg{};
                arg.argtype = ARG_POS;
                arg.pos = {xchar(hx_ + target->dx), xchar(hy_ + target->dy)};
                client.command("travel", arg);
            } else {
                client.command("autoexplore");
            }
        });
        stage([this, check, mark] { check(said_since(*mark)); });
    }

    bool hero_at(offset at) const { return u.ux == hx_ + at.dx && u.uy == hy_ + at.dy; }

    int hx_ = 0, hy_ = 0;
};

TEST_F(TravelGame, ALoadThatBarsTheOnlySqueezeIsNamed)
{
    // The way on leaves the hero's square diagonally between two stone corners, then runs
    // east; travel knows the corridor, autoexplore has never seen past its first square.
    struct squeeze_case {
        const char *command;
        bool heavy;
    };
    const squeeze_case cases[] = {
        {"autoexplore", true}, {"travel", true}, {"autoexplore", false}, {"travel", false}};
    for (const squeeze_case &c : cases) {
        const bool travelling = std::string(c.command) == "travel";
        command_after(
            travelling ? std::optional<offset>({6, 1}) : std::nullopt,
            [this, c, travelling] {
                carve({1, 1}, CORR, true);
                for (int dx = 2; dx <= 6; dx++)
                    carve({dx, 1}, CORR, travelling);
                if (c.heavy) {
                    obj *rocks = mksobj(level, ROCK, false, false, rng_main);
                    rocks->quan = 70;
                    rocks->owt = weight(rocks);
                    addinv(rocks);
                }
            },
            [this, c](const std::vector<std::string> &said) {
                SCOPED_TRACE(std::string(c.command) + (c.heavy ? ", heavy" : ", light"));
                if (c.heavy) {
                    EXPECT_THAT(said, Contains("You are carrying too much to get through."));
                    EXPECT_THAT(said, Not(Contains(nowhere)));
                    EXPECT_TRUE(hero_at({0, 0}));
                } else {
                    EXPECT_FALSE(hero_at({0, 0})) << "a light load squeezes through";
                }
                for (obj *o = invent; o; o = o->nobj)
                    if (o->otyp == ROCK) {
                        useupall(o);
                        break;
                    }
            });
    }
    play();
}

TEST_F(TravelGame, WhatTheStepRefusesIsWalkedRoundOrNamed)
{
    // East of the hero, in a row of floor to the target, stands a peaceful watchman who
    // cannot move, or lies a pool or a door known to be locked. Rows beside him make a
    // street as short round him; a way round the others starts west of the hero and comes
    // back along a row below, longer than the few steps a pool or a door costs.
    enum class obstacle { watchman, pool, locked_door };
    enum class around { street, long_way, none };
    struct refused_case {
        const char *command;
        obstacle what;
        around way;
        const char *refusal;  // what the step says when there is no way round
    };
    // clang-format off
    const refused_case cases[] = {
        {"travel",      obstacle::watchman,    around::street,   nullptr},
        {"travel",      obstacle::watchman,    around::none,     "blocks your way."},
        {"autoexplore", obstacle::watchman,    around::none,     "blocks your way."},
        {"travel",      obstacle::pool,        around::long_way, nullptr},
        {"travel",      obstacle::pool,        around::none,     "You never learned to swim!"},
        {"travel",      obstacle::locked_door, around::long_way, nullptr},
        {"travel",      obstacle::locked_door, around::none,     "That door is closed."},
    };
    // clang-format on
    for (const refused_case &c : cases) {
        const bool travelling = std::string(c.command) == "travel";
        command_after(
            travelling ? std::optional<offset>({6, 0}) : std::nullopt,
            [this, c, travelling] {
                for (int dx = 1; dx <= 6; dx++)
                    carve({dx, 0}, ROOM, travelling || dx == 1);
                if (c.way == around::street)
                    for (int dx = 0; dx <= 6; dx++) {
                        carve({dx, -1}, ROOM, true);
                        carve({dx, 1}, ROOM, true);
                    }
                if (c.way == around::long_way) {
                    for (int dx = -3; dx <= 6; dx++)
                        carve({dx, 2}, ROOM, true);
                    for (int dx = -3; dx <= -1; dx++)
                        carve({dx, 0}, ROOM, true);
                    carve({-3, 1}, ROOM, true);
                    carve({6, 1}, ROOM, true);
                }
                if (c.what != obstacle::watchman) {
                    if (c.what == obstacle::pool)
                        carve({1, 0}, POOL, true);
                    else
                        carve({1, 0}, DOOR, true, D_LOCKED);
                    return;
                }
                monst *watchman = makemon(&mons[PM_WATCHMAN], level, hx_ + 1, hy_, 0);
                ASSERT_NE(watchman, nullptr);
                watchman->mpeaceful = 1;
                watchman->mcanmove = 0;
                watchman->mfrozen = 100;
            },
            [this, c](const std::vector<std::string> &said) {
                SCOPED_TRACE(std::string(c.command) + ", obstacle " + std::to_string(int(c.what)) +
                             (c.way == around::none ? ", no way round" : ", a way round"));
                if (c.way != around::none) {
                    EXPECT_TRUE(hero_at({6, 0})) << "travel reaches the target";
                } else {
                    EXPECT_TRUE(hero_at({0, 0}));
                    EXPECT_THAT(said, Contains(HasSubstr(c.refusal)));
                    EXPECT_THAT(said, Not(Contains(nowhere)));
                }
                if (monst *watchman = level->monsters[hx_ + 1][hy_])
                    mongone(watchman);
            });
    }
    play();
}

TEST_F(TravelGame, AutoexploreGivesUpOnADoorItKnowsIsLocked)
{
    // A door east of the hero, its lock known; the room behind it has been seen and borders
    // on squares never seen.
    for (const unsigned door : {D_LOCKED, D_CLOSED}) {
        for (int press = 0; press < 2; press++)
            command_after(
                std::nullopt,
                [this, door] {
                    carve({1, 0}, DOOR, true, door);
                    for (int dx = 2; dx <= 4; dx++)
                        carve({dx, 0}, ROOM, true);
                    carve({5, 0}, ROOM, false);
                },
                [door](const std::vector<std::string> &said) {
                    if (door == D_LOCKED) {
                        EXPECT_THAT(said, Not(Contains("That door is closed.")));
                        EXPECT_THAT(said, Contains(nowhere));
                    } else {
                        EXPECT_THAT(said, Contains(AnyOf("The door opens.", "The door resists!")));
                    }
                });
    }
    play();
}

TEST_F(TravelGame, AutoexploreLeavesASeenTrapTheHeroStandsOn)
{
    // The hero stands on a trap he knows; floor east of him borders on squares never seen.
    for (const int kind : {SQUEAKY_BOARD, SLEEPING_GAS_TRAP, ARROW_TRAP})
        command_after(
            std::nullopt,
            [this, kind] {
                for (int dx = 1; dx <= 3; dx++)
                    carve({dx, 0}, ROOM, true);
                carve({4, 0}, ROOM, false);
                maketrap(level, hx_, hy_, kind, rng_main)->tseen = 1;
            },
            [this, kind](const std::vector<std::string> &) {
                SCOPED_TRACE(kind);
                EXPECT_FALSE(hero_at({0, 0}));
            });
    play();
}

TEST_F(TravelGame, AutoexploreStoppedOnStairsInTheDarkSaysSo)
{
    // A dark room never seen, with the down stairs two squares east: the hero covers them
    // on the map when autoexplore stops there, so the stop names them.
    command_after(
        std::nullopt,
        [this] {
            for (int dx = 1; dx <= 4; dx++)
                carve({dx, 0}, dx == 2 ? STAIRS : ROOM, false);
            level->dnstair.sx = xchar(hx_ + 2);
            level->dnstair.sy = xchar(hy_);
        },
        [this](const std::vector<std::string> &said) {
            EXPECT_TRUE(hero_at({2, 0}));
            EXPECT_THAT(said, Contains("There is a staircase down here."));
            EXPECT_THAT(said, Not(Contains(nowhere)));
        });
    play();
}

TEST_F(TravelGame, AutoexploreWithNothingLeftSaysWhatTheHeroStandsOn)
{
    // Walled in on a square he has stood on, the hero has nothing left to explore; he covers
    // the stairs under him on the map, but not the floor.
    for (const schar typ : {STAIRS, ROOM})
        command_after(
            std::nullopt,
            [this, typ] {
                carve({0, 0}, typ, true);
                if (typ == STAIRS) {
                    level->dnstair.sx = xchar(hx_);
                    level->dnstair.sy = xchar(hy_);
                }
            },
            [typ](const std::vector<std::string> &said) {
                SCOPED_TRACE(typ);
                EXPECT_THAT(said, Contains(nowhere));
                if (typ == STAIRS)
                    EXPECT_THAT(said, Contains("There is a staircase down here."));
                else
                    EXPECT_THAT(said, Not(Contains(HasSubstr("There is"))));
            });
    play();
}

// Where the hero's actions stand: the turn, and the actions the hero took in it.
std::pair<uint32_t, uint32_t> action_clock() { return {uint32_t(moves), uint32_t(flags.actions)}; }

TEST_F(TravelGame, OnlyAPeacefulCreatureOnTheWayCostsATurn)
{
    // A puppy that cannot move stands east of the hero: for autoexplore on the nearest square
    // worth exploring, room on both sides of it; for travel in a passage that leads to the
    // target and nowhere else. A peaceful one gets a turn to move off, as the next press would
    // plan the same step; a hostile one halts the hero with no time passing, so that it gets
    // no free blows.
    for (const bool peaceful : {true, false})
        for (const bool travelling : {false, true}) {
            auto clock_before = action_clock();
            command_after(
                travelling ? std::optional<offset>({2, 0}) : std::nullopt,
                [this, peaceful, travelling, &clock_before] {
                    if (travelling) {
                        carve({1, 0}, ROOM, true);
                        carve({2, 0}, ROOM, true);
                    } else {
                        for (int dy = -1; dy <= 1; dy++) {
                            carve({1, dy}, ROOM, true);
                            carve({2, dy}, ROOM, false);
                        }
                    }
                    monst *puppy = makemon(&mons[PM_PUPPY], level, hx_ + 1, hy_, 0);
                    ASSERT_NE(puppy, nullptr);
                    puppy->mpeaceful = peaceful;
                    puppy->mcanmove = 0;
                    puppy->mfrozen = 100;
                    clock_before = action_clock();
                },
                [this, peaceful, travelling, &clock_before](const std::vector<std::string> &said) {
                    SCOPED_TRACE(peaceful ? "peaceful" : "hostile");
                    SCOPED_TRACE(travelling ? "travel" : "autoexplore");
                    EXPECT_THAT(said, Contains("A puppy blocks your way."));
                    EXPECT_EQ(action_clock() != clock_before, peaceful) << "time passed";
                    if (monst *puppy = level->monsters[hx_ + 1][hy_])
                        mongone(puppy);
                });
        }
    play();
}

}  // namespace
