// Putting the hero on the current level's stairs, or somewhere free when the level has
// none, and recognising the stairways of the current level.

#include "dungeon.h"

#include "checkpoint.h"
#include "end.h"
#include "gamestate.h"
#include "golevel.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "monst_types.h"
#include "objclass.h"
#include "rng.h"
#include "terrain.h"
#include "trap.h"

namespace {

// A random arrival square must be open floor with no monster standing on it.
bool badspot(xchar x, xchar y)
{
    schar typ = level->locations[x][y].typ;
    if (typ != CORR && typ != ROOM)
        return true;
    // A buried monster does not block the square; any other monster on it does.
    const monst *there = level->monsters[x][y];
    return there && !there->mburied;
}

bool on_stairway(const stairway &stairs, xchar x, xchar y)
{
    return stairs.sx == x && stairs.sy == y;
}

}  // namespace

void u_on_newpos(int x, int y)
{
    // The check comes before the narrowing to xchar, so an int too large for the map cannot wrap
    // round into a coordinate that looks valid.
    if (!isok_position(x, y))
        panic("placing player outside the map boundaries");
    u.ux = static_cast<xchar>(x);
    u.uy = static_cast<xchar>(y);
    // The steed shares the hero's square, so its own coordinates have to move in the same step.
    if (u.usteed) {
        u.usteed->mx = u.ux;
        u.usteed->my = u.uy;
    }
}

void u_on_upstairs()
{
    if (stairway_exists(level->upstair))
        u_on_newpos(level->upstair.sx, level->upstair.sy);
    else
        u_on_sstairs();
}

void u_on_dnstairs()
{
    if (stairway_exists(level->dnstair))
        u_on_newpos(level->dnstair.sx, level->dnstair.sy);
    else
        u_on_sstairs();
}

// This is also the fallback of u_on_upstairs and u_on_dnstairs when the level lacks the stairs
// they want.
void u_on_sstairs()
{
    if (stairway_exists(level->sstairs)) {
        u_on_newpos(level->sstairs.sx, level->sstairs.sy);
        return;
    }
    // Squares are drawn over the whole map, rock and walls included, so many tries may be
    // rejected. After 501 failures the game panics rather than leave the hero on a bad square.
    for (int tries = 0; tries < 501; tries++) {
        xchar x = static_cast<xchar>(rn2(map_cols));
        xchar y = static_cast<xchar>(rn2(map_rows));
        if (!badspot(x, y)) {
            u_on_newpos(x, y);
            return;
        }
    }
    panic("u_on_sstairs: could not relocate player!");
}

bool on_water_level() { return on_level(&u.uz, &gamestate.topology.d_water_level); }

bool on_air_level() { return on_level(&u.uz, &gamestate.topology.d_air_level); }

bool on_earth_level() { return on_level(&u.uz, &gamestate.topology.d_earth_level); }

// Existence is not asked here, as on_branch_stairs does: the answer relies on the coordinates of
// an absent stairway matching no square the caller asks about.
boolean On_stairs(xchar x, xchar y)
{
    return on_stairway(level->upstair, x, y) || on_stairway(level->dnstair, x, y) ||
           on_stairway(level->dnladder, x, y) || on_stairway(level->upladder, x, y) ||
           on_stairway(level->sstairs, x, y);
}

namespace {

bool on_branch_stairs()
{
    return stairway_exists(level->sstairs) && on_stairway(level->sstairs, u.ux, u.uy);
}

}  // namespace

void next_level(boolean at_stairs)
{
    if (at_stairs && on_branch_stairs()) {
        goto_level(&level->sstairs.tolev, at_stairs, false, false);
        return;
    }
    d_level below = {u.uz.dnum, static_cast<xchar>(u.uz.dlevel + 1)};
    // Without stairs the third argument is true, which is the falling flag in goto_hell, so the
    // hero arrives as one who fell.
    goto_level(&below, at_stairs, !at_stairs, false);
}

void prev_level(boolean at_stairs)
{
    if (at_stairs && on_branch_stairs()) {
        // Climbing the branch stairs of level 1 in dungeon 0 without the amulet ends the game.
        // With it, the hero goes on to the stairs' destination.
        if (u.uz.dnum == 0 && u.uz.dlevel == 1 && !carrying(AMULET_OF_ZADUZI)) {
            done(ESCAPED, nullptr);
            return;
        }
        goto_level(&level->sstairs.tolev, at_stairs, false, false);
        return;
    }
    d_level above = {u.uz.dnum, static_cast<xchar>(u.uz.dlevel - 1)};
    goto_level(&above, at_stairs, false, false);
}

void goto_hell(boolean at_stairs, boolean falling)
{
    // The target is level 1 of the valley's dungeon; the level number stored in d_valley_level is
    // not used.
    d_level valley = {gamestate.topology.d_valley_level.dnum, 1};
    goto_level(&valley, at_stairs, falling, false);
}
