/*
 * Writes a square's terrain and flags and uncovers a hider there; only on the hero's current
 * level, outside level creation, does it then refresh sight blocking, dampness and the drawing.
 */
#include "terrain_change.h"

#include "display.h"
#include "gamestate.h"
#include "hiding_cover.h"
#include "level.h"
#include "terrain_query.h"
#include "vision.h"

bool change_terrain(struct level *lev, int x, int y, int typ)
{
    if (!in_playing_area(x, y))
        return false;
    return change_terrain(lev, x, y, typ, lev->locations[x][y].flags);
}

bool change_terrain(struct level *lev, int x, int y, int typ, unsigned flags)
{
    if (!in_playing_area(x, y))
        return false;
    rm &loc = lev->locations[x][y];
    // Taken before the terrain is overwritten, to compare with the new dampness below.
    const bool was_damp = is_damp_terrain(lev, x, y);
    loc.typ = schar(typ);
    loc.flags = flags;
    uncover_hider_at(lev, x, y);
    // Another level, or one being made, is seen afresh when the hero arrives.
    if (lev != level || in_mklev)
        return true;
    recheck_sight_block(x, y);
    if (is_damp_terrain(lev, x, y) != was_damp)
        dampness_changed(x, y);
    newsym(x, y);
    return true;
}
