// A tunnelling monster digs out the square it has just moved to: doors break, rock becomes
// corridor (perhaps leaving a boulder or rock), trees fall, walls open.

#include "hole.h"

#include "checkpoint.h"
#include "detect.h"
#include "display.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "messages.h"
#include "mkobj.h"
#include "monmove.h"
#include "move.h"
#include "objclass.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "dig_internal.h"

namespace {

// Digs out the square a monster stands on and reports whether that killed it. mdig_tunnel sorts
// the square by terrain and hands it to one helper, for doors, for rock and trees, or for walls.
// True can come only from break_door, when the door's trap was deadly, so a caller has to test the
// result before using the monster again.
bool in_shop(int x, int y) { return *in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP) != 0; }

// A closed door gives way; true when its trap killed the monster.
bool break_door(monst *mtmp, rm &loc, int x, int y)
{
    if (in_shop(x, y))
        add_damage(xchar(x), xchar(y), 0);
    if (!(loc.flags & D_TRAPPED)) {
        change_terrain(level, x, y, DOOR, D_BROKEN);
        // The roll stands before the verbosity test, so rng_main advances whether or not the
        // message can appear.
        if (!rn2_on_rng(3, rng_main) && flags.verbose)
            pline(msgc_levelsound, "You feel an unexpected draft.");
        return false;
    }
    change_terrain(level, x, y, DOOR, D_NODOOR);
    if (mb_trapped(mtmp))
        return true;
    newsym(x, y);
    return false;
}

void tunnel_rock(const rm &loc, int x, int y, int r)
{
    // loc is the live square, so its type has to be tested before change_terrain alters it. Plain
    // stone on an arboreal level is handled like a tree.
    if (loc.typ == TREE || (loc.typ == STONE && level->flags.arboreal)) {
        change_terrain(level, x, y, ROOM);
        if (r < 4)
            rnd_treefruit_at(x, y);
        return;
    }
    change_terrain(level, x, y, CORR);
    // Of the 12 values r can have, 0 leaves a boulder, 1 to 3 leave a rock and 4 to 11 leave
    // nothing.
    if (r < 4)
        mksobj_at(r == 0 ? BOULDER : ROCK, level, x, y, true, false, rng_main);
}

void tunnel_wall(int x, int y)
{
    if (flags.verbose && !rn2_on_rng(5, rng_main))
        You_hear(msgc_levelsound, "%s",
                 hero_has(HALLUC) ? "someone playing Asteroids!" : "crashing rock.");
    if (in_shop(x, y))
        add_damage(xchar(x), xchar(y), 0);
    open_dug_wall(x, y);
}

}  // namespace

bool mdig_tunnel(monst *mtmp)
{
    const int r = rn2_on_rng(12, rng_main);
    const int x = mtmp->mx, y = mtmp->my;
    rm &loc = level->locations[x][y];
    // Converting a secret door comes first. Because loc is a reference, the door test below
    // already sees the new type.
    if (loc.typ == SDOOR)
        cvt_sdoor_to_door(level, x, y);
    if (loc.typ == DOOR) {
        if (loc.flags & (D_CLOSED | D_LOCKED))
            return break_door(mtmp, loc, x, y);
        return false;
    }
    if (loc.typ >= POOL)
        return false;
    if (!may_dig(level, xchar(x), xchar(y))) {
        impossible("mdig_tunnel:  %s at (%d,%d) is undiggable",
                   is_wall_terrain(loc.typ) ? "wall" : "stone", x, y);
        return false;
    }
    if (loc.typ == STONE || loc.typ == TREE || loc.typ == SCORR)
        tunnel_rock(loc, x, y, r);
    else
        tunnel_wall(x, y);
    newsym(x, y);
    return false;
}
