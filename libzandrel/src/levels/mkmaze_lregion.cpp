// Level regions placed with growing tolerance (stairs, branch, portal and arrival areas), and
// the names of bodies of water.

#include "mkmaze.h"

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
#include "terrain.h"
#include "trap.h"

namespace {

constexpr int magic_portal = 18, vibrating_square = 15;
constexpr int max_urgency = 7;

bool in_exclusion(int x, int y, int nlx, int nly, int nhx, int nhy)
{
    return x >= nlx && x <= nhx && y >= nly && y <= nhy;
}

bool refuses_at_urgency(struct level *lev, int x, int y, bool excluded, int urgency)
{
    if (trap *t = t_at(lev, x, y)) {
        if (t->ttyp == magic_portal || t->ttyp == vibrating_square)
            return true;
        deltrap(lev, t);
    }
    const schar typ = lev->locations[x][y].typ;
    return (excluded && urgency <= 5) || invocation_pos(&lev->z, xchar(x), xchar(y)) ||
           typ == STAIRS || typ == LADDER || (typ == LAVAPOOL && urgency > 6) ||
           (typ == STONE && urgency > 4) || (is_wall_terrain(typ) && urgency > 3) ||
           (is_pool_terrain(typ) && urgency > 2) || (typ == ALTAR && urgency != 1);
}

}  // namespace

bool put_lregion_here(struct level *lev, xchar x, xchar y, xchar nlx, xchar nly, xchar nhx,
                      xchar nhy, int rtype, int urgency, const d_level *dest)
{
    if (!isok_position(x, y))
        return false;
    const bool excluded = in_exclusion(x, y, nlx, nly, nhx, nhy);
    const schar typ = lev->locations[x][y].typ;
    const bool good = !occupied(lev, x, y) && !excluded &&
                      (typ == ROOM || typ == AIR || (typ == CORR && lev->flags.is_maze_lev));
    if (!good && (urgency == 0 || refuses_at_urgency(lev, x, y, excluded, urgency)))
        return false;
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
    for (int urgency = 1; urgency <= max_urgency; urgency++) {
        for (int x = lx; x <= hx; x++)
            for (int y = ly; y <= hy; y++)
                if (put_lregion_here(lev, xchar(x), xchar(y), nlx, nly, nhx, nhy, rtype,
                                     urgency, dest))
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
