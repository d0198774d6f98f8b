// Level regions placed with growing tolerance (stairs, branch, portal and arrival areas), and
// the names of bodies of water.

#include "mkmaze.h"

#include <algorithm>
#include <cstring>

#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mklev.h"
#include "monst_types.h"
#include "move.h"
#include "rng.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "trap.h"

namespace {

// The urgencies at which a square that is not good may take a region, from the least bad
// square to the worst: floor first, then an altar, water, walls and other solid terrain
// such as rock, the exclusion area and lava; last, a square that neither is nor borders
// ground the hero can stand on, since stairs there are never reached.
constexpr int floor_urgency = 1, altar_urgency = 2, water_urgency = 3, solid_urgency = 4,
              excluded_urgency = 5, lava_urgency = 6, isolated_urgency = 7, never_urgency = 8;
constexpr int max_urgency = isolated_urgency;

// A rectangle of squares, corners included; empty when lx > hx.
struct area {
    int lx, ly, hx, hy;
    bool contains(int x, int y) const { return x >= lx && x <= hx && y >= ly && y <= hy; }
    bool operator==(const area &) const = default;
};

constexpr area no_area = {0, 0, -1, -1};

bool touches_open_ground(const struct level *lev, int x, int y)
{
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            const int nx = x + dx, ny = y + dy;
            if (in_playing_area(nx, ny) && accessible_terrain(lev->locations[nx][ny].typ))
                return true;
        }
    return false;
}

int terrain_urgency(const struct level *lev, int x, int y)
{
    const schar typ = lev->locations[x][y].typ;
    if (!touches_open_ground(lev, x, y))
        return isolated_urgency;
    if (typ == LAVAPOOL)
        return lava_urgency;
    if (is_pool_terrain(typ))
        return water_urgency;
    if (!accessible_terrain(typ))
        return solid_urgency;
    return typ == ALTAR ? altar_urgency : floor_urgency;
}

int urgency_needed(struct level *lev, int x, int y, bool excluded)
{
    const trap *t = t_at(lev, x, y);
    const schar typ = lev->locations[x][y].typ;
    if ((t && (t->ttyp == MAGIC_PORTAL || t->ttyp == VIBRATING_SQUARE)) ||
        invocation_pos(&lev->z, xchar(x), xchar(y)) || typ == STAIRS || typ == LADDER)
        return never_urgency;
    return std::max(terrain_urgency(lev, x, y), excluded ? excluded_urgency : floor_urgency);
}

// The first square of the area, scanning column by column, that is not in skipped and takes
// the region at this urgency.
bool place_in(struct level *lev, const area &squares, const area &skipped,
              const area &excluded, int rtype, int urgency, const d_level *dest)
{
    for (int x = squares.lx; x <= squares.hx; x++)
        for (int y = squares.ly; y <= squares.hy; y++)
            if (!skipped.contains(x, y) &&
                put_lregion_here(lev, xchar(x), xchar(y), xchar(excluded.lx),
                                 xchar(excluded.ly), xchar(excluded.hx), xchar(excluded.hy),
                                 rtype, urgency, dest))
                return true;
    return false;
}

// The rings around the area, nearest first, within columns 1 to 78: in each ring, the best
// square the hero could reach.
bool place_beyond(struct level *lev, const area &within, const area &excluded, int rtype,
                  const d_level *dest)
{
    for (area inner = within;;) {
        const area outer = {std::max(inner.lx - 1, 1), std::max(inner.ly - 1, 0),
                            std::min(inner.hx + 1, map_cols - 1),
                            std::min(inner.hy + 1, map_rows - 1)};
        if (outer == inner)
            return false;
        for (int urgency = 1; urgency < isolated_urgency; urgency++)
            if (place_in(lev, outer, inner, excluded, rtype, urgency, dest))
                return true;
        inner = outer;
    }
}

}  // namespace

bool put_lregion_here(struct level *lev, xchar x, xchar y, xchar nlx, xchar nly, xchar nhx,
                      xchar nhy, int rtype, int urgency, const d_level *dest)
{
    if (!in_playing_area(x, y))
        return false;
    const bool excluded = area{nlx, nly, nhx, nhy}.contains(x, y);
    const schar typ = lev->locations[x][y].typ;
    const bool good = !occupied(lev, x, y) && !excluded &&
                      (typ == ROOM || typ == AIR || (typ == CORR && lev->flags.is_maze_lev));
    if (!good) {
        if (urgency < urgency_needed(lev, x, y, excluded))
            return false;
        // A trap makes way only for a region that takes its square.
        if (trap *t = t_at(lev, x, y))
            deltrap(lev, t);
    }
    switch (rtype) {
    case LR_DOWNSTAIR:
    case LR_UPSTAIR: mkstairs(lev, x, y, rtype == LR_UPSTAIR, nullptr); break;
    case LR_PORTAL:
        if (dest)
            mkportal(lev, x, y, dest->dnum, dest->dlevel);
        break;
    case LR_BRANCH: place_branch(lev, Is_branchlev(&lev->z), x, y); break;
    case LR_TELE:
    case LR_UPTELE:
    case LR_DOWNTELE:
        if (monst *mon = lev->monsters[x][y]; mon && !mon->mburied) {
            if (urgency == 0)
                return false;
            rloc(mon, false);
        }
        u_on_newpos(x, y);
        break;
    default: break;
    }
    return true;
}

void place_lregion(struct level *lev, xchar lx, xchar ly, xchar hx, xchar hy, xchar nlx,
                   xchar nly, xchar nhx, xchar nhy, int rtype, const d_level *dest)
{
    const char *what = msgprintf("type %d in region (%d,%d,%d,%d) but not in (%d,%d,%d,%d)",
                                 rtype, lx, ly, hx, hy, nlx, nly, nhx, nhy);
    if (lx == map_cols) {
        if (rtype == LR_BRANCH && lev->nroom) {
            place_branch(lev, Is_branchlev(&lev->z), map_cols, map_rows);
            return;
        }
        lx = 1, hx = map_cols - 1, ly = 1, hy = map_rows - 1;
    }
    const int start_urgency = (lx == hx && ly == hy) ? 1 : 0;
    for (int tries = 0; tries < 200; tries++) {
        const xchar x = xchar(lx + mklev_rn2(hx - lx + 1, lev));
        const xchar y = xchar(ly + mklev_rn2(hy - ly + 1, lev));
        if (put_lregion_here(lev, x, y, nlx, nly, nhx, nhy, rtype, start_urgency, dest))
            return;
    }
    const area within = {lx, ly, hx, hy};
    for (int urgency = 1; urgency <= max_urgency; urgency++) {
        // An area with nothing the hero could reach (a strip of rock beside a cave) gives
        // way to the nearest square beyond it that she can.
        if (urgency == isolated_urgency &&
            place_beyond(lev, within, {nlx, nly, nhx, nhy}, rtype, dest))
            return;
        if (place_in(lev, within, no_area, {nlx, nly, nhx, nhy}, rtype, urgency, dest))
            return;
        pline(msgc_debug, "Difficulty placing lregion %s at urgency %d.", what, urgency);
    }
    impossible("Couldn't place lregion %s!", what);
}

const char *waterbody_name(xchar x, xchar y)
{
    if (!level || !isok_position(x, y))
        return "drink";
    const schar typ = level->locations[x][y].typ;
    switch (typ) {
    case LAVAPOOL: return "lava";
    case ICE: return "ice";
    case MOAT: return "moat";
    case POOL: return "pool of water";
    case WATER:
    case PUDDLE: return "water";
    default:
        return on_level(&level->z, &gamestate.topology.d_juiblex_level) ? "swamp" : "water";
    }
}

const char *a_waterbody(xchar x, xchar y)
{
    const char *name = waterbody_name(x, y);
    for (const char *countable : {"drink", "moat", "pool of water", "swamp"})
        if (!std::strcmp(name, countable))
            return msgcat("a ", name);
    return name;
}
