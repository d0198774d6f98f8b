// Trap records: making a trap with the side effects of its kind (dug floors, a boulder at
// its launch site, a statue), finding and removing traps, and the hero learning of them.
// What a trap does when it goes off is in trap_hero and trap_monster.

#include "trap.h"

#include "bury.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_death.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap_internal.h"

namespace {

// The eight directions, clockwise from west, as the shared direction tables order them.
constexpr schar dir_dx[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
constexpr schar dir_dy[8] = {0, -1, -1, -1, 0, 1, 1, 1};

constexpr int mm_nocountbirth = 0x40;
// The first draw counts towards this limit, so there are at most 49 redraws, and a unicorn still
// standing after the last one is kept.
constexpr int statue_redraws = 50;
constexpr int shop_repair_cost = 200;

bool is_door_or_wall(const rm &loc)
{
    return loc.typ == DOOR || loc.typ == SDOOR || is_wall_terrain(loc.typ);
}

// The boulder of a rolling-boulder trap waits at distance 4..8 in a direction whose run both
// ways is clear; the search shortens the distance after every round of eight directions.
void set_up_rolling_boulder(struct level *lev, trap *ttmp, enum rng stream)
{
    const xchar x = ttmp->tx, y = ttmp->ty;
    int distance = 4 + rn2_on_rng(5, stream);
    int dir = rn2_on_rng(8, stream);
    coord cc = {x, y}, bcc = {x, y};
    bool found = false;
    for (int tries = 0; distance >= 2 && !found;) {
        // Both ends start afresh on each try, because isclearpath moves the coordinate it is given
        // when its run is clear. A clear forward run with a blocked backward run would otherwise
        // leave cc displaced.
        cc = {x, y};
        bcc = {x, y};
        const int ex = x + dir_dx[dir] * distance, ey = y + dir_dy[dir] * distance;
        // An end off the map passes here only to keep is_pool and is_lava from being asked about
        // it; isclearpath then turns it down. For a trap at (20,10) with dir 0 and distance 5, the
        // ends are (15,10) for the boulder and (25,10) opposite.
        const bool end_is_dry = ex < 0 || ex >= map_cols || ey < 0 || ey >= map_rows ||
                                (!is_pool(lev, ex, ey) && !is_lava(lev, ex, ey));
        if (end_is_dry && isclearpath(lev, &cc, distance, dir_dx[dir], dir_dy[dir]) &&
            isclearpath(lev, &bcc, distance, schar(-dir_dx[dir]), schar(-dir_dy[dir]))) {
            obj *boulder = mksobj(lev, BOULDER, true, false, rng_main);
            boulder->quan = 1;
            boulder->owt = uint32_t(weight(boulder));
            place_object(boulder, lev, cc.x, cc.y);
            stackobj(boulder);
            found = true;
            break;
        }
        dir = (dir + 1) % 8;
        // With a starting distance of 4, tries 1 to 8 use 4, the next eight use 3 and the last
        // eight use 2, after which the loop gives up.
        if (++tries % 8 == 0)
            distance--;
    }
    // Without a clear line there is no boulder, and both ends fall back to the trap's own square.
    // The reset matters because the last try may have moved cc alone.
    if (!found)
        cc = bcc = {x, y};
    ttmp->launch = cc;
    ttmp->vl = pack_coord(bcc);
    if (lev == level)
        newsym(cc.x, cc.y);
}

// Pits, holes and trap doors dig the floor: shop damage, then the terrain they leave.
void dig_trap_floor(struct level *lev, trap *ttmp)
{
    const xchar x = ttmp->tx, y = ttmp->ty;
    rm &loc = lev->locations[x][y];
    const bool door_or_wall = is_door_or_wall(loc);
    // A spiked pit in plain shop floor records no damage, while the other kinds record it at cost
    // 0. The full cost applies only when a door or wall is broken outside the monsters' turn.
    if (lev == level && *in_rooms(lev, x, y, RTYPE_SHOP) &&
        (ttmp->ttyp != SPIKED_PIT || door_or_wall))
        add_damage(x, y, door_or_wall && !flags.mon_moving ? shop_repair_cost : 0);
    // Kinds below ROOM that match no branch, an ordinary door among them, keep their type. A wall
    // or secret door needs a passable replacement, which depends on the level: room floor in a
    // maze, corridor in a cavern, a doorway elsewhere.
    int floor = loc.typ;
    if (loc.typ >= ROOM)
        floor = ROOM;
    else if (loc.typ == STONE || loc.typ == SCORR)
        floor = CORR;
    else if (is_wall_terrain(loc.typ) || loc.typ == SDOOR)
        floor = lev->flags.is_maze_lev       ? ROOM
                : lev->flags.is_cavernous_lev ? CORR
                                              : DOOR;
    change_terrain(lev, x, y, floor, 0);
    unearth_objs(lev, x, y);
}

bool is_unicorn(int mndx)
{
    return mons[mndx].mlet == McUnicorn && (mons[mndx].mflags2 & FlJewels);
}

void set_up_statue_trap(struct level *lev, const trap *ttmp, enum rng stream)
{
    // Only this first draw uses the caller's stream. Redraws come from rng_main, so the number of
    // unicorns rejected does not shift the caller's sequence here.
    int mndx = rndmonnum(&lev->z, stream);
    for (int draws = 1; draws < statue_redraws && is_unicorn(mndx); draws++)
        mndx = rndmonnum(&lev->z, rng_main);
    obj *statue =
        mkcorpstat(STATUE, nullptr, &mons[mndx], lev, ttmp->tx, ttmp->ty, false, rng_main);
    // This monster exists only to supply the statue's contents: it is made with off-map
    // coordinates, stripped and then removed. If it cannot be made, the statue simply stays
    // without these items.
    monst *mon = makemon(&mons[statue->corpsenm], lev, map_cols, map_rows, mm_nocountbirth);
    if (!mon)
        return;
    // Extracting an item takes it off the head of minvent, which is what advances the loop. The
    // worn mask is cleared first, since nobody wears the item inside the statue.
    while (obj *item = mon->minvent) {
        item->owornmask = 0;
        obj_extract_self(item);
        add_to_container(statue, item);
    }
    statue->owt = uint32_t(weight(statue));
    mongone(mon);
}

// Converting a trap that holds the hero: whether the kind's set-up still runs.
enum class hold_rule { full_setup, skip_setup, terrain_only };

bool hero_stands_on(const struct level *lev, const trap *ttmp)
{
    return lev == level && u.ux == ttmp->tx && u.uy == ttmp->ty;
}

// Besides choosing the rule, this may release the hero. A hero in a pit stays held if it becomes a
// spiked pit, but turning it into a web clears u.utrap and runs the full set-up.
hold_rule keep_or_free_held_hero(const struct level *lev, const trap *ttmp, int typ)
{
    if (!u.utrap || !hero_stands_on(lev, ttmp))
        return hold_rule::full_setup;
    switch (u.utraptype) {
    case UTT_BEAR_TRAP:
        if (typ == BEAR_TRAP)
            return hold_rule::skip_setup;
        break;
    case UTT_WEB:
        if (typ == WEB)
            return hold_rule::skip_setup;
        break;
    case UTT_PIT:
        if (typ == PIT || typ == SPIKED_PIT)
            return hold_rule::terrain_only;
        break;
    default:
        return hold_rule::full_setup;  // lava, floor and ice keep holding the hero
    }
    u.utrap = 0;
    return hold_rule::full_setup;
}

}  // namespace

// Kinds count from 1 and the table from 0, so kind 1 reads element 0. Kind 0 and numbers past the
// last kind give the plain word.
const char *trap_name(int ttyp)
{
    return ttyp >= 1 && ttyp <= max_trap_kind ? trapexplain[size_t(ttyp - 1)] : "trap";
}

trap *t_at(struct level *lev, int x, int y)
{
    for (trap *t = lev->lev_traps; t; t = t->ntrap)
        if (t->tx == x && t->ty == y)
            return t;
    return nullptr;
}

// Frees the record, so the caller's pointer is dead afterwards. Walking the links rather than the
// records lets the head of the list be removed like any other entry.
void deltrap(struct level *lev, trap *ttmp)
{
    for (trap **p = &lev->lev_traps; *p; p = &(*p)->ntrap)
        if (*p == ttmp) {
            *p = ttmp->ntrap;
            delete ttmp;
            return;
        }
    impossible("deltrap: trap not on its level's list");
}

// A trap already on the square is converted in place, keeping its address and list position. A
// vibrating square or magic portal is never replaced: the result is then null and nothing has
// changed, so callers must check it.
trap *maketrap(struct level *lev, int x, int y, int typ, enum rng stream)
{
    trap *ttmp = t_at(lev, x, y);
    hold_rule rule = hold_rule::full_setup;
    const bool is_new = !ttmp;
    if (ttmp) {
        if (ttmp->ttyp == VIBRATING_SQUARE || ttmp->ttyp == MAGIC_PORTAL)
            return nullptr;
        rule = keep_or_free_held_hero(lev, ttmp, typ);
    } else {
        ttmp = new trap{};
        ttmp->tx = xchar(x);
        ttmp->ty = xchar(y);
        ttmp->launch = {-1, -1};
    }
    // The kind is stored before the set-up runs because dig_trap_floor reads it from the record.
    ttmp->ttyp = uint16_t(typ);
    if (rule == hold_rule::terrain_only) {
        dig_trap_floor(lev, ttmp);
    } else if (rule == hold_rule::full_setup) {
        switch (typ) {
        case ROLLING_BOULDER_TRAP: set_up_rolling_boulder(lev, ttmp, stream); break;
        case PIT:
        case SPIKED_PIT:
        case HOLE:
        case TRAPDOOR: dig_trap_floor(lev, ttmp); break;
        case STATUE_TRAP: set_up_statue_trap(lev, ttmp, stream); break;
        default: break;
        }
    }
    // These resets also apply to a converted trap, so a caller that wants madeby_u, once or a
    // destination must set it after this call.
    ttmp->tseen = typ == HOLE;
    ttmp->once = 0;
    ttmp->madeby_u = 0;
    ttmp->dst = {-1, -1};
    // A new trap joins the list only now, so t_at does not find it during its own set-up.
    if (is_new) {
        ttmp->ntrap = lev->lev_traps;
        lev->lev_traps = ttmp;
    }
    return ttmp;
}

void deltrap_freeing_hero(struct level *lev, trap *ttmp)
{
    if (hero_stands_on(lev, ttmp)) {
        u.utrap = 0;
        u.utraptype = 0;
    }
    deltrap(lev, ttmp);
}

bool delfloortrap(struct level *lev, trap *ttmp)
{
    if (!ttmp)
        return false;
    switch (ttmp->ttyp) {
    case SQUEAKY_BOARD: case BEAR_TRAP: case LANDMINE: case FIRE_TRAP: case PIT:
    case SPIKED_PIT: case HOLE: case TRAPDOOR: case TELEPORTATION_TRAP: case LEVEL_TELEPORTER:
    case WEB: case MAGIC_TRAP: case ANTI_MAGIC_FIELD: break;
    default: return false;
    }
    // The trapped monster must be released while the record still exists to give its square.
    if (monst *mon = lev->monsters[ttmp->tx][ttmp->ty];
        mon && !mon->mburied && !hero_stands_on(lev, ttmp))
        mon->mtrapped = 0;
    deltrap_freeing_hero(lev, ttmp);
    return true;
}

// Turns the trap into one stack of cnt objects on its square and frees the record. The position is
// copied and madeby_u read before that, so deltrap has to stay last.
void cnv_trap_obj(struct level *lev, int otyp, int cnt, trap *ttmp)
{
    obj *item = mksobj(lev, superioritem(nullptr, otyp), true, false, rng_main);
    item->quan = cnt;
    item->owt = uint32_t(weight(item));
    // Only darts keep the poison a disarmed trap's missiles may have been made with.
    if (otyp != DART)
        item->otrapped = 0;  // a weapon's poisoned bit
    const xchar x = ttmp->tx, y = ttmp->ty;
    place_object(item, lev, x, y);
    if (ttmp->madeby_u)
        sellobj(item, x, y);
    stackobj(item);
    if (lev == level)
        newsym(x, y);
    deltrap(lev, ttmp);
}

void seetrap(trap *ttmp)
{
    if (ttmp->tseen)
        return;
    ttmp->tseen = 1;
    map_trap(ttmp, true, true);
    newsym(ttmp->tx, ttmp->ty);
}

// Unlike seetrap, this maps and redraws the trap even when it was already known.
void feeltrap(trap *ttmp)
{
    ttmp->tseen = 1;
    map_trap(ttmp, true, false);
    newsym(ttmp->tx, ttmp->ty);
}

// Tests the squares after the start, up to and including the end: from (10,5) with distance 3 and
// dx 1 these are x 11, 12 and 13. Only success writes the end to cc.
bool isclearpath(struct level *lev, coord *cc, int distance, schar dx, schar dy)
{
    int x = cc->x, y = cc->y;
    while (distance-- > 0) {
        x += dx;
        y += dy;
        if (!in_playing_area(x, y) || lev->locations[x][y].typ < POOL)
            return false;
        if (closed_door_at(lev, x, y))
            return false;
    }
    cc->x = xchar(x);
    cc->y = xchar(y);
    return true;
}

// The answer is computed from the hero's birthday, the game seed and the square instead of being
// stored in the trap. At depth 10 the quotient is 2: seed 23 leaves 2 by 7 and is poisoned, seed
// 20 leaves 6 but passes as a multiple of 10, and seed 25 fails both. From depth 30 the first test
// always succeeds, as does a negative remainder at any depth that reaches it.
bool spikes_are_poisoned(struct level *lev, const trap *ttmp)
{
    const int lev_depth = depth(&lev->z);
    if (lev_depth < 8 || ttmp->madeby_u)
        return false;
    // Both remainders keep the sign of their dividend, as 32-bit arithmetic gives them.
    const int32_t seed = int32_t(u.ubirthday % 65535) + (gameseed_long() % 65535) + ttmp->tx +
                         3 * ttmp->ty;
    if (lev_depth / 5 >= seed % 7)
        return true;
    return seed % 10 == 0;
}
