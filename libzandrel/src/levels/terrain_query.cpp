// Terrain predicates that see through raised drawbridges, and finding and creating a
// drawbridge's two squares. Moving a drawbridge is dbridge.cpp's.

#include "terrain_query.h"

#include "checkpoint.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "terrain.h"

namespace {

// What lies under a raised span, or -1 when the square is no raised span.
int under_raised_span(const rm &loc)
{
    return loc.typ == DRAWBRIDGE_UP ? int(loc.flags & DB_UNDER) : -1;
}

bool on_juiblex_level(const struct level *lev)
{
    return on_level(&lev->z, &gamestate.topology.d_juiblex_level);
}

// The neighbour of (x, y) one step in the drawbridge direction dir.
void step_towards(int dir, int *x, int *y)
{
    switch (dir) {
    case DB_NORTH: (*y)--; break;
    case DB_SOUTH: (*y)++; break;
    case DB_EAST: (*x)++; break;
    default: (*x)--; break;
    }
}

}  // namespace

bool is_pool(const struct level *lev, int x, int y)
{
    if (!isok_position(x, y))
        return false;
    const rm &loc = lev->locations[x][y];
    if (loc.typ == POOL || loc.typ == MOAT || loc.typ == WATER)
        return true;
    return under_raised_span(loc) == DB_MOAT && !on_juiblex_level(lev);
}

bool is_moat(const struct level *lev, int x, int y)
{
    if (!isok_position(x, y) || on_juiblex_level(lev))
        return false;
    const rm &loc = lev->locations[x][y];
    return loc.typ == MOAT || under_raised_span(loc) == DB_MOAT;
}

bool is_lava(const struct level *lev, int x, int y)
{
    if (!isok_position(x, y))
        return false;
    const rm &loc = lev->locations[x][y];
    return loc.typ == LAVAPOOL || under_raised_span(loc) == DB_LAVA;
}

bool is_ice(const struct level *lev, int x, int y)
{
    if (!isok_position(x, y))
        return false;
    const rm &loc = lev->locations[x][y];
    return loc.typ == ICE || under_raised_span(loc) == DB_ICE;
}

bool is_puddle(const struct level *lev, int x, int y)
{
    return isok_position(x, y) && lev->locations[x][y].typ == PUDDLE;
}

bool is_damp_terrain(const struct level *lev, int x, int y)
{
    return is_puddle(lev, x, y) || is_pool(lev, x, y);
}

bool is_db_wall(int x, int y)
{
    if (!isok_position(x, y)) {
        impossible("is_db_wall(%d,%d) not ok.", x, y);
        return false;
    }
    return level->locations[x][y].typ == DBWALL;
}

int drawbridge_wall_direction(int x, int y)
{
    if (!isok_position(x, y)) {
        impossible("drawbridge_wall_direction(%d,%d) not ok.", x, y);
        return -1;
    }
    const int typ = level->locations[x][y].typ;
    if (typ != DOOR && typ != DBWALL)
        return -1;
    // The span beside the wall, and the direction that span must have for this wall.
    struct neighbour {
        int dx, dy, dir;
    };
    constexpr neighbour neighbours[] = {{1, 0, DB_WEST}, {-1, 0, DB_EAST}, {0, -1, DB_SOUTH},
                                        {0, 1, DB_NORTH}};
    for (const neighbour &n : neighbours) {
        const int sx = x + n.dx, sy = y + n.dy;
        if (!isok_position(sx, sy))
            continue;
        const rm &span = level->locations[sx][sy];
        if (span.typ == DRAWBRIDGE_UP || span.typ == DRAWBRIDGE_DOWN) {
            if (int(span.flags & DB_DIR) == n.dir)
                return n.dir;
        }
    }
    return -1;
}

bool find_drawbridge(int *x, int *y)
{
    if (!isok_position(*x, *y))
        return false;
    const int typ = level->locations[*x][*y].typ;
    if (typ == DRAWBRIDGE_UP || typ == DRAWBRIDGE_DOWN)
        return true;
    const int dir = drawbridge_wall_direction(*x, *y);
    if (dir < 0)
        return false;
    // Back from the wall to its span: the opposite of the span's direction.
    constexpr int opposite[] = {DB_SOUTH, DB_NORTH, DB_WEST, DB_EAST};
    step_towards(opposite[dir], x, y);
    return true;
}

void get_wall_for_db(int *x, int *y)
{
    if (isok_position(*x, *y))
        step_towards(int(level->locations[*x][*y].flags & DB_DIR), x, y);
}

bool create_drawbridge(struct level *lev, int x, int y, int dir, bool flag)
{
    if (dir < DB_NORTH || dir > DB_WEST) {
        impossible("bad direction in create_drawbridge");
        dir = DB_WEST;
    }
    int wx = x, wy = y;
    step_towards(dir, &wx, &wy);
    // Both squares come from a level file: neither may lie off the map.
    if (!isok_position(x, y) || !isok_position(wx, wy))
        return false;
    rm &span = lev->locations[x][y];
    rm &wall = lev->locations[wx][wy];
    if (!is_wall_terrain(wall.typ))
        return false;
    const bool was_lava = span.typ == LAVAPOOL;
    const bool east_west = dir == DB_EAST || dir == DB_WEST;
    if (flag) {
        span.typ = DRAWBRIDGE_DOWN;
        wall.typ = DOOR;
        wall.flags = 0;  // no door
    } else {
        span.typ = DRAWBRIDGE_UP;
        wall.typ = DBWALL;
        wall.flags = wall_nondiggable;
    }
    span.flags = uint32_t(dir | (was_lava ? DB_LAVA : DB_MOAT));
    span.horizontal = east_west;
    wall.horizontal = !east_west;
    return true;
}
