// Stairs, dungeon branches, random traps and the branch portals of a level being made.

#include "mklev.h"

#include "checkpoint.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messages.h"
#include "mkmaze.h"
#include "mkroom.h"
#include "monst_types.h"
#include "move.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "sp_lev_format.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"

namespace {

// Trap kinds named here.
enum : int {
    // trap_square_ok tests pit to trap door as one range, 11 to 14, so those four have to stay
    // adjacent.
    trap_arrow = 1, trap_dart = 2, trap_rock = 3, trap_bear = 5, trap_landmine = 6,
    trap_rolling_boulder = 7, trap_sleep_gas = 8, trap_rust = 9, trap_fire = 10, trap_pit = 11,
    trap_spiked_pit = 12, trap_hole = 13, trap_door = 14, trap_vibrating = 15, trap_tele = 16,
    trap_level_tele = 17, trap_web = 19, trap_statue = 20, trap_poly = 23, trap_stinking = 24,
};

// A bounded search keeps a room whose squares are all taken from hanging the generator.
constexpr int branch_square_tries = 1000;

// Filters the random draw alone; a kind passed to mktrap as num skips it. Kinds under default are
// allowed everywhere, so the loop in random_trap_kind comes to an end.
bool trap_allowed(struct level *lev, int kind)
{
    const int difficulty = level_difficulty(&lev->z);
    const auto &topo = gamestate.topology;
    switch (kind) {
    case trap_rock:
        return difficulty > 3 || !in_dungeon_of(&lev->z, &topo.d_medusa_level);
    case trap_landmine: return difficulty > 5;
    case trap_rolling_boulder:
    case trap_sleep_gas: return difficulty > 1;
    case trap_fire:
    case trap_stinking: return In_hell(&lev->z);
    case trap_spiked_pit: return difficulty > 4;
    // One hole in seven is kept, and the draw is not made where nothing can fall through.
    case trap_hole: return can_fall_thru(lev) && !mklev_rn2(7, lev);
    case trap_vibrating:
    case magic_portal_trap: return false;
    case trap_tele: return !lev->flags.noteleport;
    case trap_level_tele: return difficulty > 4 && !lev->flags.noteleport;
    case trap_web: return difficulty > 6;
    case trap_statue:
    case trap_poly: return difficulty > 7;
    default: return true;
    }
}

int random_trap_kind(struct level *lev)
{
    if (is_rogue_level(lev)) {
        constexpr int rogue_kinds[] = {trap_bear, trap_arrow, trap_dart, trap_door,
                                       trap_pit,  trap_sleep_gas, trap_rust};
        return rogue_kinds[mklev_rn2(7, lev)];
    }
    if (In_hell(&lev->z) && !mklev_rn2(5, lev))
        return trap_fire;
    int kind;
    do
        kind = mklev_rn2(max_trap_kind, lev) + 1;
    while (!trap_allowed(lev, kind));
    return kind;
}

bool trap_square_ok(struct level *lev, int x, int y, int kind)
{
    if (occupied(lev, x, y))
        return false;
    // Kinds 11 to 14 are refused on a square with a boulder; the others may share it.
    return kind < trap_pit || kind > trap_door || !sobj_at(BOULDER, lev, x, y);
}

// A room for a branch: one that holds neither stairs when there are enough rooms.
mkroom *find_branch_room(struct level *lev)
{
    if (lev->nroom <= 2)
        return &lev->rooms[mklev_rn2(lev->nroom, lev)];
    mkroom *croom = nullptr;
    // After 100 draws the last room stands, even with stairs in it. mkstairs has to run before
    // place_branch for this search to steer clear of the stairs.
    for (int tryct = 0; tryct < 100; tryct++) {
        croom = &lev->rooms[mklev_rn2(lev->nroom, lev)];
        if (croom != lev->dnstairs_room && croom != lev->upstairs_room &&
            croom->rtype == RTYPE_ORDINARY)
            break;
    }
    return croom;
}

bool branch_square_ok(struct level *lev, coord c)
{
    const int typ = lev->locations[c.x][c.y].typ;
    return !occupied(lev, c.x, c.y) && (typ == CORR || typ == ROOM);
}

// The first free floor square of the level, for a room that had none to offer.
bool any_free_floor(struct level *lev, coord &c)
{
    for (int x = 1; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++) {
            c = {xchar(x), xchar(y)};
            if (branch_square_ok(lev, c))
                return true;
        }
    return false;
}

// croom comes back as the room drawn, or null on a level without rooms. Squares are tried at
// random in that room, then in order over the whole level; if that fails too, the square mazexy
// gives is taken untested.
coord choose_branch_square(struct level *lev, mkroom *&croom)
{
    coord m;
    if (!lev->nroom) {
        croom = nullptr;
        mazexy(lev, &m);
        return m;
    }
    croom = find_branch_room(lev);
    const enum rng stream = rng_for_level(&lev->z);
    for (int tries = 0; tries < branch_square_tries; tries++) {
        if (!somexy(lev, croom, &m, stream))
            impossible("Can't place branch!");
        else if (branch_square_ok(lev, m))
            return m;
    }
    impossible("Can't place branch!");
    if (!any_free_floor(lev, m))
        mazexy(lev, &m);
    return m;
}

}  // namespace

// Counts the invocation position as taken too, so whatever is placed through this check keeps off
// it.
bool occupied(struct level *lev, int x, int y)
{
    const int typ = lev->locations[x][y].typ;
    return t_at(lev, x, y) || is_furniture_terrain(typ) || is_solid_terrain(typ) ||
           typ == LAVAPOOL || is_pool(lev, x, y) || invocation_pos(&lev->z, xchar(x), xchar(y));
}

void mkstairs(struct level *lev, int x, int y, bool up, mkroom *croom)
{
    if (!x && !y) {
        impossible("mkstairs: suspicious stair attempt at <%d,%d>", x, y);
        return;
    }
    if (!isok_position(x, y)) {
        impossible("mkstairs: bogus stair attempt at <%d,%d>", x, y);
        return;
    }
    // No stairs lead up from a dungeon's first level or down from its last; the call returns
    // quietly and records nothing.
    if ((dunlev(&lev->z) == 1 && up) ||
        (dunlev(&lev->z) == dunlevs_in_dungeon(&lev->z) && !up))
        return;
    stairway &stairs = up ? lev->upstair : lev->dnstair;
    stairs.sx = xchar(x), stairs.sy = xchar(y), stairs.up = up;
    (up ? lev->upstairs_room : lev->dnstairs_room) = croom;
    lev->locations[x][y].typ = STAIRS;
    lev->locations[x][y].flags = up ? 1 : 2;
}

void place_branch(struct level *lev, branch *br, int x, int y)
{
    if (!br || mklev_gen().made_branch ||
        on_level(&lev->z, &gamestate.topology.d_stronghold_level))
        return;
    mkroom *croom = nullptr;
    // map_cols is one past the last column and asks for a square to be chosen; mk_advcal_portal
    // passes it, and y is then ignored.
    if (x == map_cols) {
        const coord m = choose_branch_square(lev, croom);
        x = m.x, y = m.y;
    } else {
        for (int i = 0; i < lev->nroom; i++)
            if (inside_room(&lev->rooms[i], xchar(x), xchar(y))) {
                croom = &lev->rooms[i];
                break;
            }
    }
    if (!isok_position(x, y))
        panic("placing dungeon branch outside the map bounds");
    if (!x && !y) {
        impossible("suspicious attempt to place dungeon branch at (0, 0)");
        return;
    }
    // Tells which end of the branch lies here; the other is the destination. Further down,
    // BRANCH_CONNECTION leaves out the stairs at end1 and BRANCH_ONE_WAY those at end2.
    const bool at_end1 = on_level(&br->end1, &lev->z);
    const d_level dest = at_end1 ? br->end2 : br->end1;
    if (br->type == BRANCH_PORTAL) {
        mkportal(lev, xchar(x), xchar(y), dest.dnum, dest.dlevel);
    } else if (!(at_end1 ? br->type == BRANCH_CONNECTION : br->type == BRANCH_ONE_WAY)) {
        // end1_up describes end1, so it is inverted at the other end: when it is true, the stairs
        // at end2 lead down and get flags 2.
        const bool up = at_end1 ? br->end1_up : !br->end1_up;
        lev->sstairs = {xchar(x), xchar(y), dest, char(up)};
        lev->sstairs_room = croom;
        lev->locations[x][y].typ = STAIRS;
        lev->locations[x][y].flags = up ? 1 : 2;
    }
    // Set even when this end gets no stairs, so later calls for the level return at once.
    mklev_gen().made_branch = true;
}

void mktrap(struct level *lev, int num, int mazeflag, mkroom *croom, const coord *tm)
{
    if (tm && is_pool(lev, tm->x, tm->y))
        return;
    int kind = num > 0 && num <= max_trap_kind ? num : random_trap_kind(lev);
    // Covers a requested kind and the rogue level's list, neither of which has been through
    // trap_allowed.
    if ((kind == trap_hole || kind == trap_door) && !can_fall_thru(lev))
        kind = trap_rock;
    coord m;
    // A given square is used as it is, apart from the water test above. Drawn squares have to pass
    // trap_square_ok, and after 200 failures no trap is made.
    if (tm) {
        m = *tm;
    } else {
        const enum rng stream = rng_for_level(&lev->z);
        int tryct = 0;
        do {
            if (++tryct > 200)
                return;
            if (mazeflag)
                mazexy(lev, &m);
            else if (!somexy(lev, croom, &m, stream))
                return;
        } while (!trap_square_ok(lev, m.x, m.y, kind));
    }
    trap *ttmp = maketrap(lev, m.x, m.y, kind, rng_for_level(&lev->z));
    // The spider comes with the web; either creation may yield null, and then nothing more is
    // done.
    if (ttmp && kind == trap_web)
        if (monst *spider = makemon(&mons[PM_GIANT_SPIDER], lev, m.x, m.y, MKMON_RNG_ALL_LEVEL))
            if (mklev_may_sleep(spider))
                spider->msleeping = 1;
}

namespace {

// The end of the branch into dname that level generation places; null when it is placed
// already, or when the fixed end is elsewhere and this level has a branch of its own.
branch *movable_branch_end(const char *dname, const d_level &fixed, const d_level &here,
                           d_level *&end)
{
    branch *br = dungeon_branch(dname);
    // end points into the branch record itself, so the caller's later assignment to *end is what
    // places the branch.
    if (on_level(&br->end1, &fixed)) {
        end = &br->end2;
    } else {
        end = &br->end1;
        if (Is_branchlev(&here))
            return nullptr;
    }
    // A dungeon number below n_dgns means that this end already lies in a real dungeon.
    return end->dnum < n_dgns ? nullptr : br;
}

bool portal_allowed_on(const d_level &here)
{
    const auto &topo = gamestate.topology;
    return in_dungeon_of(&here, &topo.d_oracle_level) &&
           !at_dgn_entrance(&here, "The Quest") && depth(&here) < depth(&topo.d_medusa_level);
}

}  // namespace

void mk_knox_portal(struct level *lev, int x, int y)
{
    d_level *end;
    branch *br = movable_branch_end("Vive Vivudi", gamestate.topology.d_knox_level, lev->z, end);
    if (!br)
        return;
    // Two eligible levels in three are passed over, except in debug mode. The branch then stays
    // unplaced, so a level made later can still take it.
    if (mklev_rn2(3, lev) && !flags.debug)
        return;
    if (!portal_allowed_on(lev->z) || depth(&lev->z) <= 10)
        return;
    *end = lev->z;
    // *end has to be written first: place_branch compares the branch's ends with lev->z to find
    // which one is here.
    insert_branch(br, true);
    place_branch(lev, br, x, y);
}

// Works from u.uz, not lev->z, so lev has to be the level the player is on; place_branch looks for
// its end by lev->z.
bool mk_advcal_portal(struct level *lev)
{
    if (mklev_gen().made_branch)
        return false;
    d_level *end;
    branch *br = movable_branch_end("Advent Calendar", gamestate.topology.d_advcal_level, u.uz, end);
    if (!br || !portal_allowed_on(u.uz))
        return false;
    *end = u.uz;
    insert_branch(br, true);
    place_branch(lev, br, map_cols, map_rows);
    return true;
}
