// Moving a drawbridge: raising and lowering it by magic or music, and destroying it, with
// what each does to the two squares and the creatures and objects on them.

#include "dbridge.h"

#include "dbridge_internal.h"
#include "display.h"
#include "do_drop.h"
#include "dungeon.h"
#include "engrave.h"
#include "explode.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkmaze.h"
#include "mkobj.h"
#include "mon_liquid.h"
#include "mon_react.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "you.h"

namespace {

// Raises, lowers and destroys a drawbridge, which takes up two squares: the span at (x, y) and the
// wall or gateway that get_wall_for_db finds from it. Each operation first checks the span's
// terrain and returns quietly if it does not fit. Raising and lowering then announce the move,
// change both terrains, deal with the occupants and clear away objects, traps and engravings.
// Destroying replaces the span with what lay under it, scatters chains and lets debris strike
// whoever is there. Messages depend on what the hero can see or hear.
constexpr unsigned ice_over_moat = 0x10;
constexpr int debris_wake_distance = 500;
constexpr unsigned chain_scatter_flags = 6;

int dist2(int x0, int y0, int x1, int y1)
{
    return (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
}

bool hero_nearer_to(int wx, int wy, int x, int y)
{
    // Strictly nearer: at equal distances the answer is false, so a bridge being lowered is then
    // said to be coming down.
    return dist2(u.ux, u.uy, wx, wy) < dist2(u.ux, u.uy, x, y);
}

// The position is checked before the map is indexed, so coordinates off the map give false.
bool is_span(int x, int y, int typ) { return isok_position(x, y) && level->locations[x][y].typ == typ; }

void clear_traps_and_engravings(int x, int y)
{
    if (trap *t = t_at(level, x, y))
        deltrap_freeing_hero(level, t);
    del_engr_at(level, x, y);
}

void announce_move(int x, int y, int wx, int wy, const char *verb, bool coming)
{
    if (cansee(x, y) || cansee(wx, wy))
        pline(msgc_actionok, "You see a drawbridge %s %s!", coming ? "coming" : "going", verb);
    else if (canhear())
        pline(msgc_actionok, "You hear chains rattling and gears turning.");
}

// Both occupants in turn; the wall is read again, as the span's occupant may be there now.
void move_occupants(int x, int y, int wx, int wy)
{
    // Entry 0 is the creature on the span and entry 1 the one at the wall.
    bridge_occupants occ = read_occupants(x, y, wx, wy);
    do_entity(occ, occ.e[0]);
    set_entity(wx, wy, occ.e[1]);
    do_entity(occ, occ.e[1]);
}

void fall_into_moat_or_lava(int x, int y, int wx, int wy, bool lava)
{
    // Read before change_terrain replaces the type. A raised bridge is seen to fall at the wall's
    // square, a lowered one at the span's.
    const bool raised = level->locations[x][y].typ == DRAWBRIDGE_UP;
    const int nx = raised ? wx : x, ny = raised ? wy : y;
    const char *body = lava ? "lava" : waterbody_name(xchar(nx), xchar(ny));
    if (cansee(nx, ny))
        pline(msgc_consequence, raised ? "The portcullis of the drawbridge falls into the %s!"
                                       : "The drawbridge collapses into the %s!",
              body);
    else
        You_hear(msgc_levelsound, "a loud *SPLASH*!");
    change_terrain(level, x, y, lava ? LAVAPOOL : MOAT, 0);
    // The boulder now lies over liquid, so it is taken off the map and offered to flooreffects; it
    // goes back only if that returns false.
    if (obj *boulder = sobj_at(BOULDER, level, x, y)) {
        obj_extract_self(boulder);
        if (!flooreffects(boulder, x, y, "fall"))
            place_object(boulder, level, x, y);
    }
}

void scatter_chains(int x, int y, int wx, int wy)
{
    // Between 0 and 5 chains, each starting on the span or at the wall with equal chance.
    for (int n = rn2(6); n > 0; n--) {
        const bool on_span = rn2(2);
        const int cy = on_span ? y : wy;
        const int cx = on_span ? x : wx;
        obj *chain = mksobj_at(IRON_CHAIN, level, cx, cy, true, false, rng_main);
        scatter(cx, cy, 1, chain_scatter_flags, chain);
    }
}

// Steps 6 and 7 of destroying: the wall's occupant is blown apart, the span's hit by debris.
void debris_hits(bridge_occupants &occ)
{
    entity &wall = occ.e[1];
    if (wall.edata && !automiss(wall)) {
        if (e_inview(wall))
            pline(hit_channel(wall), "%s blown apart by flying debris.", E_phrase(wall, "are"));
        e_died(occ, wall, e_inview(wall) ? 3 : 2, death_crushing, "an exploding drawbridge");
    }
    entity &span = occ.e[0];
    if (!span.edata)
        return;
    if (!e_missed(span, true)) {
        const bool silly = span.emon != &youmonst && u_have_property(HALLUC, any_reason, false);
        if (e_inview(span))
            pline(hit_channel(span), silly ? "%s into some heavy metal!" : "%s hit by a huge chunk of metal!",
                  E_phrase(span, silly ? "get" : "are"));
        else if (!is_pool(level, span.ex, span.ey))
            You_hear(msgc_levelsound, "a crushing sound.");
        e_died(occ, span, e_inview(span) ? 3 : 2, death_crushing, "a collapsing drawbridge");
    }
    // Checked whether or not the debris hit, because the span may now be water or lava. The hero
    // gets spoteffects, and a monster still alive gets minliquid.
    if (span.emon == &youmonst)
        spoteffects(false);
    else if (span.edata && span.emon->mhp > 0)
        minliquid(span.emon);
}

void note_castle_bridge()
{
    if (on_level(&u.uz, &gamestate.topology.d_stronghold_level))
        u.uevent.uopened_dbridge = 1;
}

}  // namespace

void close_drawbridge(int x, int y)
{
    if (!is_span(x, y, DRAWBRIDGE_DOWN))
        return;
    int wx = x, wy = y;
    get_wall_for_db(&wx, &wy);
    // A hero in the span's row or column and not under water sees the bridge coming up, whichever
    // square is nearer. For example, a hero at (12,9) is in line with a span at (12,5).
    const bool in_line = (u.ux == x || u.uy == y) && !u.uinwater;
    announce_move(x, y, wx, wy, "up", in_line || hero_nearer_to(wx, wy, x, y));
    const int dir = int(level->locations[x][y].flags & DB_DIR);
    // The wall runs across the direction of the bridge, so a bridge to the north or south needs a
    // horizontal one.
    level->locations[wx][wy].horizontal = dir == DB_NORTH || dir == DB_SOUTH;
    // Both squares get their new terrain before the occupants are dealt with.
    change_terrain(level, x, y, DRAWBRIDGE_UP);
    change_terrain(level, wx, wy, DBWALL, wall_nondiggable);
    move_occupants(x, y, wx, wy);
    // Asked while the objects are still there; the loop below empties the square.
    if (level->objects[x][y])
        You_hear(msgc_levelsound, "smashing and crushing.");
    for (const coord c : {coord{xchar(x), xchar(y)}, coord{xchar(wx), xchar(wy)}}) {
        // Must come before delallobj, which would leave nothing on the square to revive.
        revive_nasty(c.x, c.y, nullptr);
        delallobj(c.x, c.y);
        clear_traps_and_engravings(c.x, c.y);
        newsym(c.x, c.y);
    }
}

void open_drawbridge(int x, int y)
{
    if (!is_span(x, y, DRAWBRIDGE_UP))
        return;
    int wx = x, wy = y;
    get_wall_for_db(&wx, &wy);
    announce_move(x, y, wx, wy, "down", !hero_nearer_to(wx, wy, x, y));
    change_terrain(level, x, y, DRAWBRIDGE_DOWN);
    change_terrain(level, wx, wy, DOOR, D_NODOOR);
    move_occupants(x, y, wx, wy);
    revive_nasty(x, y, nullptr);
    // Only the span is emptied. Objects at the wall's square, now an open doorway, are left alone,
    // though traps and engravings go from both.
    delallobj(x, y);
    for (const coord c : {coord{xchar(x), xchar(y)}, coord{xchar(wx), xchar(wy)}}) {
        clear_traps_and_engravings(c.x, c.y);
        newsym(c.x, c.y);
    }
    note_castle_bridge();
}

void destroy_drawbridge(int x, int y)
{
    if (!is_span(x, y, DRAWBRIDGE_UP) && !is_span(x, y, DRAWBRIDGE_DOWN))
        return;
    int wx = x, wy = y;
    get_wall_for_db(&wx, &wy);
    // Read now, because the terrain change below overwrites the flags that hold it.
    const int under = int(level->locations[x][y].flags & DB_UNDER);
    if (under == DB_ICE || under == DB_FLOOR) {
        if (cansee(x, y))
            pline(msgc_consequence, "The drawbridge disintegrates!");
        else
            You_hear(msgc_levelsound, "a loud *CRASH*!");
        change_terrain(level, x, y, under == DB_ICE ? ICE : ROOM,
                       under == DB_ICE ? ice_over_moat : 0);
    } else {
        fall_into_moat_or_lava(x, y, wx, wy, under == DB_LAVA);
    }
    wake_nearto(x, y, debris_wake_distance);
    change_terrain(level, wx, wy, DOOR, D_NODOOR);
    clear_traps_and_engravings(x, y);
    clear_traps_and_engravings(wx, wy);
    bridge_occupants occ = read_occupants(x, y, wx, wy);
    scatter_chains(x, y, wx, wy);
    newsym(x, y);
    newsym(wx, wy);
    note_castle_bridge();
    debris_hits(occ);
}
