// The Plane of Earth around a digging hero: the ceiling caves in, or a cave opens up.

#include "dig.h"

#include "display.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "permonst.h"
#include "prop.h"
#include "teleport.h"
#include "terrain.h"
#include "terrain_change.h"
#include "trap.h"
#include "vision.h"

namespace {

// Rebuilds the surroundings of a hero on the Plane of Earth, filling them with stone or opening
// them as floor. mkcavearea first asks whether the area was lit, while the old squares can still
// answer, then runs cave_ring for the near and the far ring, and each ring passes its squares to
// mkcavepos. Together the rings cover the block five columns wide and three rows high around the
// hero, whose own square is handled last.
bool area_was_lit()
{
    const rm &here = level->locations[u.ux][u.uy];
    if (here.typ == ROOM && here.waslit)
        return true;
    for (int x = u.ux - 2; x <= u.ux + 2; x++)
        for (int y = u.uy - 1; y <= u.uy + 1; y++)
            if (isok_position(x, y) && level->locations[x][y].waslit)
                return true;
    return false;
}

void mkcavepos(int x, int y, bool waslit, bool rockit)
{
    rm &loc = level->locations[x][y];
    if (rockit) {
        // A collapse leaves squares that are already solid, and squares with a trap, as they are.
        if (loc.typ < POOL || t_at(level, x, y))
            return;
        monst *mon = level->monsters[x][y];
        // Monsters that cannot pass through walls are moved away before the square turns to stone,
        // so none is left inside it.
        if (mon && !mon->mburied && !(mon->data->mflags1 & FlWallwalk))
            rloc(mon, false);
    } else if (loc.typ == ROOM) {
        return;
    }
    loc.seenv = 0;
    loc.lit = !rockit;
    if (waslit)
        loc.waslit = !rockit;
    loc.horizontal = 0;
    // The square is marked as in sight at once, because the full vision recalculation only comes
    // after both rings are done.
    viz_array[y][x] |= IN_SIGHT;
    change_terrain(level, x, y, rockit ? STONE : ROOM, 0);
    if (hero_has(BLINDED))
        feel_location(x, y);
}

void cave_ring(int ring, bool waslit, bool rockit)
{
    for (int dx = -ring; dx <= ring; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            // Ring 1 is the eight neighbours; ring 2 the squares two columns out.
            if ((ring == 1 && !dx && !dy) || (ring == 2 && dx != -2 && dx != 2))
                continue;
            const int x = u.ux + dx, y = u.uy + dy;
            if (in_playing_area(x, y))
                mkcavepos(x, y, waslit, rockit);
        }
    // Shows each ring with a pause of its own, so the change spreads outwards.
    flush_screen();
    windowprocs.win_delay();
}

}  // namespace

void mkcavearea(bool rockit)
{
    const bool waslit = area_was_lit();
    rm &here = level->locations[u.ux][u.uy];
    if (rockit)
        pline(msgc_consequence, "Crash!  The ceiling collapses around you!");
    else
        pline(msgc_consequence, "A mysterious force %s cave around you!",
              here.typ == CORR ? "creates a" : "extends the");
    windowprocs.win_pause(P_MESSAGE);
    cave_ring(1, waslit, rockit);
    cave_ring(2, waslit, rockit);
    // The rings skip the hero's square, so its type is still the original one here. A collapse
    // leaves it alone, and a new cave turns a corridor into floor.
    if (!rockit && here.typ == CORR) {
        if (waslit)
            here.waslit = 1;
        change_terrain(level, u.ux, u.uy, ROOM);
    }
    turnstate.vision_full_recalc = true;
}
