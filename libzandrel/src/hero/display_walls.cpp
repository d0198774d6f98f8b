// Wall joining: the wall mode of every wall square, computed once from the rock around it
// when a level is finished, and the wall symbol chosen from that mode and from the
// directions the hero has seen the square from.

#include "display.h"

#include "terrain_query.h"

namespace {

// Squares off the map count as solid, because check_pos returns `which` for them, so a wall on the
// map's edge joins as if rock lay beyond it.
bool solid(struct level *lev, int x, int y) { return check_pos(lev, x, y, 1); }

// Only the bits under wall_mode_mask change; the square's other flags survive.
void set_mode(rm &loc, unsigned mode) { loc.flags = (loc.flags & ~wall_mode_mask) | mode; }

// The mode of one square, or -1 when its terrain has none.
int wall_mode_of(struct level *lev, int x, int y)
{
    const rm &loc = lev->locations[x][y];
    // clang-format off
    switch (loc.typ) {
    case VWALL:     return set_wall(lev, x, y, false);
    case HWALL:     return set_wall(lev, x, y, true);
    case SDOOR:     return set_wall(lev, x, y, loc.horizontal);
    // For a corner, the first three squares lie outside the angle and the last is the diagonal
    // square inside it.
    case TLCORNER:  return set_corn(lev, x - 1, y - 1, x, y - 1, x - 1, y, x + 1, y + 1);
    case TRCORNER:  return set_corn(lev, x, y - 1, x + 1, y - 1, x + 1, y, x - 1, y + 1);
    case BLCORNER:  return set_corn(lev, x, y + 1, x - 1, y + 1, x - 1, y, x + 1, y - 1);
    case BRCORNER:  return set_corn(lev, x + 1, y, x + 1, y + 1, x, y + 1, x - 1, y - 1);
    // For a T wall, the first square lies beyond the flat side and the other two are the diagonals
    // beside the stem.
    case TUWALL:    return set_twall(lev, x, y + 1, x + 1, y - 1, x - 1, y - 1);
    case TDWALL:    return set_twall(lev, x, y - 1, x - 1, y + 1, x + 1, y + 1);
    case TLWALL:    return set_twall(lev, x + 1, y, x - 1, y - 1, x - 1, y + 1);
    case TRWALL:    return set_twall(lev, x - 1, y, x + 1, y + 1, x + 1, y - 1);
    case CROSSWALL: return set_crosswall(lev, x, y);
    default:        return -1;
    }
    // clang-format on
}

}  // namespace

int check_pos(struct level *lev, int x, int y, int which)
{
    if (x < 0 || y < 0 || x >= map_cols || y >= map_rows)
        return which;
    const int typ = lev->locations[x][y].typ;
    // Returning `which` rather than a plain yes lets set_twall use the result as a weight.
    return typ < POOL || typ == CORR ? which : 0;
}

int set_wall(struct level *lev, int x, int y, bool horizontal)
{
    const bool a = horizontal ? solid(lev, x, y - 1) : solid(lev, x - 1, y);
    const bool b = horizontal ? solid(lev, x, y + 1) : solid(lev, x + 1, y);
    // Rock on both sides or on neither gives 0, rock only above or to the left gives 1, and rock
    // only below or to the right gives 2.
    return a == b ? 0 : a ? 1 : 2;
}

int set_corn(struct level *lev, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    // The inner square is tested first, so it gives 2 even when all three outer squares are solid
    // too.
    if (solid(lev, x4, y4))
        return 2;
    return solid(lev, x1, y1) && solid(lev, x2, y2) && solid(lev, x3, y3) ? 1 : 0;
}

int set_twall(struct level *lev, int x1, int y1, int x2, int y2, int x3, int y3)
{
    const int weights[] = {check_pos(lev, x1, y1, 1), check_pos(lev, x2, y2, 2),
                           check_pos(lev, x3, y3, 3)};
    int mode = 0, count = 0;
    for (int weight : weights)
        if (weight) {
            mode = weight;
            count++;
        }
    // One solid square gives its own weight: with only the second solid the weights are 0, 2, 0
    // and the mode is 2. Two or more give 0.
    return count > 1 ? 0 : mode;
}

int set_crosswall(struct level *lev, int x, int y)
{
    // The corners run clockwise from the top left: p, q, r, s.
    const bool p = solid(lev, x - 1, y - 1), q = solid(lev, x + 1, y - 1);
    const bool r = solid(lev, x + 1, y + 1), s = solid(lev, x - 1, y + 1);
    const int count = p + q + r + s;
    if (count >= 2)
        return count == 2 && p && r ? 5 : count == 2 && q && s ? 6 : 0;
    if (count == 1)
        return p ? 1 : q ? 2 : r ? 3 : 4;
    return 0;
}

void set_wall_state_at(struct level *lev, int x, int y)
{
    // Other terrain gives -1 and must be left alone, since the same flags hold the state of a door
    // on a DOOR square.
    if (const int mode = wall_mode_of(lev, x, y); mode >= 0)
        set_mode(lev->locations[x][y], unsigned(mode));
}

// These limits must agree with what set_wall, set_corn, set_twall and set_crosswall can return.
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

// The order of squares does not matter: neighbours are read only for their terrain type, and only
// flags are written.
void set_wall_state(struct level *lev)
{
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            set_wall_state_at(lev, x, y);
}
