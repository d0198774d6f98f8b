// The invocation area: when the invocation succeeds, the rings of squares around the
// vibrating square are opened (floor, a ring of fire traps, a moat) ring by ring on screen,
// and stairs down appear under the hero.

#include "checkpoint.h"
#include "display.h"
#include "drawing.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mklev.h"
#include "mon_liquid.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "vision.h"
#include "zandrel_types.h"
#include "zap.h"

namespace {

constexpr int rings = 6;

// Rocks stay behind only where the square becomes plain floor.
void clear_boulders(int x, int y, int dist)
{
    bool make_rocks = dist != 1 && dist != 4 && dist != 5;
    while (obj *boulder = sobj_at(BOULDER, level, x, y)) {
        if (make_rocks) {
            fracture_rock(boulder);
            make_rocks = false;
        } else {
            delobj(boulder);
        }
    }
}

// The square is shown as it now is, lit and in sight, without waiting for vision.
void reveal_square(int x, int y, int dist)
{
    rm &sq = level->locations[x][y];
    sq.seenv = 0;
    sq.flags = 0;
    sq.horizontal = 0;
    sq.waslit = 1;
    if (dist < rings)
        sq.lit = 1;
    clear_memory_glyph(x, y, S_unexplored);
    viz_array[y][x] = dist < rings ? char(IN_SIGHT | COULD_SEE) : COULD_SEE;
}

void set_ring_terrain(int x, int y, int dist)
{
    switch (dist) {
    case 0:
    case 2:
    case 3:
    case 6: change_terrain(level, x, y, ROOM); break;
    case 4:
    case 5:
        change_terrain(level, x, y, MOAT);
        if (monst *mon = level->monsters[x][y]; mon && !mon->mburied)
            minliquid(mon);
        break;
    case 1:
        if (!is_pool(level, x, y)) {
            change_terrain(level, x, y, ROOM);
            if (trap *fire = maketrap(level, x, y, FIRE_TRAP, rng_main))
                fire->tseen = 1;
        }
        break;
    default: impossible("mkinvpos called with dist %d", dist); break;
    }
}

void mkinvpos(int x, int y, int dist)
{
    if (x < 1 || x > map_cols - 1 || y < 1 || y > map_rows - 1) {
        if (dist > 4)
            return;
        impossible("mkinvpos: <%d,%d> (%d) off map edge!", x, y, dist);
        if (dist == 0)
            panic("mkinvpos: stairs would be placed off the map.");
        return;
    }
    if (level->locations[x][y].typ == STAIRS) {
        impossible("mkinvpos: <%d,%d> (%d) is already stairs.", x, y, dist);
        if (dist == 0)
            panic("mkinvpos: can't put two sets of stairs in same place.");
        return;
    }
    if (trap *ttmp = t_at(level, x, y))
        deltrap(level, ttmp);
    clear_boulders(x, y, dist);
    if (!hero_blind())
        reveal_square(x, y, dist);
    set_ring_terrain(x, y, dist);
    newsym(x, y);
}

// Rings 1..6 around the centre; at ring 3 only the columns move out, so the area is wider
// than it is high.
void open_rings(int cx, int cy)
{
    int xmin = cx, xmax = cx, ymin = cy, ymax = cy;
    mkinvpos(cx, cy, 0);
    for (int dist = 1; dist <= rings; dist++) {
        xmin--, xmax++;
        if (dist != 3) {
            ymin--, ymax++;
            for (int x = xmin + 1; x < xmax; x++) {
                mkinvpos(x, ymin, dist);
                mkinvpos(x, ymax, dist);
            }
        }
        for (int y = ymin; y <= ymax; y++) {
            mkinvpos(xmin, y, dist);
            mkinvpos(xmax, y, dist);
        }
        flush_screen();
        windowprocs.win_delay();
    }
}

}  // namespace

void mkinvokearea()
{
    pline(msgc_levelsound, "The floor shakes violently under you!");
    pline_implied(msgc_levelsound, hero_blind() ? "The entire dungeon seems to be tearing apart!"
                                                : "The walls around you begin to bend and crumble!");
    windowprocs.win_pause(P_MESSAGE);
    open_rings(gamestate.inv_pos.x, gamestate.inv_pos.y);
    pline(msgc_levelsound, hero_blind() ? "You feel the stones reassemble below you!"
                                        : "You are standing at the top of a stairwell leading down!");
    mkstairs(level, u.ux, u.uy, false, nullptr);
    newsym(u.ux, u.uy);
    turnstate.vision_full_recalc = true;
}
