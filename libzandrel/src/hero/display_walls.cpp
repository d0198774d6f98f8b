// Wall joining: the wall mode of every wall square, computed once from the rock around it
// when a level is finished, and the wall symbol chosen from that mode and from the
// directions the hero has seen the square from.

#include "display.h"

#include "terrain_query.h"

namespace {

struct offset {
    int dx, dy;
};

bool solid(struct level *lev, int x, int y, offset d) { return check_pos(lev, x + d.dx, y + d.dy, 1); }

void set_mode(rm &loc, unsigned mode) { loc.flags = (loc.flags & ~wall_mode_mask) | mode; }

// A straight wall: which side is rock, when only one is.
unsigned straight_mode(struct level *lev, int x, int y, bool horizontal)
{
    const bool a = horizontal ? solid(lev, x, y, {0, -1}) : solid(lev, x, y, {-1, 0});
    const bool b = horizontal ? solid(lev, x, y, {0, +1}) : solid(lev, x, y, {+1, 0});
    return a == b ? 0 : a ? 1 : 2;
}

// A corner with the three neighbours outside it (a, b, c) and the one inside it (d).
unsigned corner_mode(struct level *lev, int x, int y, offset a, offset b, offset c, offset d)
{
    if (solid(lev, x, y, d))
        return 2;
    return solid(lev, x, y, a) && solid(lev, x, y, b) && solid(lev, x, y, c) ? 1 : 0;
}

// A T wall: the weight of its one solid neighbour, 0 for none or several.
unsigned twall_mode(struct level *lev, int x, int y, offset w1, offset w2, offset w3)
{
    const offset around[] = {w1, w2, w3};
    unsigned mode = 0, count = 0;
    for (unsigned weight = 1; weight <= 3; weight++)
        if (solid(lev, x, y, around[weight - 1])) {
            mode = weight;
            count++;
        }
    return count > 1 ? 0 : mode;
}

unsigned crosswall_mode(struct level *lev, int x, int y)
{
    const bool p = solid(lev, x, y, {-1, -1}), q = solid(lev, x, y, {+1, -1});
    const bool r = solid(lev, x, y, {+1, +1}), s = solid(lev, x, y, {-1, +1});
    const int count = p + q + r + s;
    if (count >= 2)
        return count == 2 && p && r ? 5 : count == 2 && q && s ? 6 : 0;
    if (count == 1)
        return p ? 1 : q ? 2 : r ? 3 : 4;
    return 0;
}

// The mode of one square, or -1 when its terrain has none.
int wall_mode_of(struct level *lev, int x, int y)
{
    const rm &loc = lev->locations[x][y];
    switch (loc.typ) {
    case VWALL: return int(straight_mode(lev, x, y, false));
    case HWALL: return int(straight_mode(lev, x, y, true));
    case SDOOR: return int(straight_mode(lev, x, y, loc.horizontal));
    case TLCORNER: return int(corner_mode(lev, x, y, {-1, -1}, {0, -1}, {-1, 0}, {+1, +1}));
    case TRCORNER: return int(corner_mode(lev, x, y, {0, -1}, {+1, -1}, {+1, 0}, {-1, +1}));
    case BLCORNER: return int(corner_mode(lev, x, y, {0, +1}, {-1, +1}, {-1, 0}, {+1, -1}));
    case BRCORNER: return int(corner_mode(lev, x, y, {+1, 0}, {+1, +1}, {0, +1}, {-1, -1}));
    case TUWALL: return int(twall_mode(lev, x, y, {0, +1}, {+1, -1}, {-1, -1}));
    case TDWALL: return int(twall_mode(lev, x, y, {0, -1}, {-1, +1}, {+1, +1}));
    case TLWALL: return int(twall_mode(lev, x, y, {+1, 0}, {-1, -1}, {-1, +1}));
    case TRWALL: return int(twall_mode(lev, x, y, {-1, 0}, {+1, +1}, {+1, -1}));
    case CROSSWALL: return int(crosswall_mode(lev, x, y));
    default: return -1;
    }
}

}  // namespace

int check_pos(struct level *lev, int x, int y, int which)
{
    if (x < 0 || y < 0 || x >= map_cols || y >= map_rows)
        return which;
    const int typ = lev->locations[x][y].typ;
    return typ < POOL || typ == CORR ? which : 0;
}

void set_wall_state_at(struct level *lev, int x, int y)
{
    if (const int mode = wall_mode_of(lev, x, y); mode >= 0)
        set_mode(lev->locations[x][y], unsigned(mode));
}

int highest_wall_mode(int typ)
{
    switch (typ) {
    case VWALL: case HWALL:
    case TLCORNER: case TRCORNER: case BLCORNER: case BRCORNER: return 2;
    case TUWALL: case TDWALL: case TLWALL: case TRWALL: return 3;
    case CROSSWALL: return 6;
    default: return -1;
    }
}

void set_wall_state(struct level *lev)
{
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            set_wall_state_at(lev, x, y);
}
