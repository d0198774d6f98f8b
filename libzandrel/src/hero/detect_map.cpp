// Magic mapping, clairvoyance and the premapped Sokoban levels, and the area effects that
// find hidden things around the hero or open what is locked and hidden.

#include "detect.h"

#include "dbridge.h"
#include "detect_internal.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "zandrel_types.h"

#include <algorithm>

namespace {

constexpr int statue_trap = 20;
constexpr int open_radius = 12;
constexpr int explosion_wake_distance = 11 * 11;
constexpr int vicinity_cols = 9, vicinity_rows = 5;

bool is_door_symbol(int bg) { return bg >= S_vodoor && bg <= S_hcdoor; }

// Shows the mapped squares of the block; the hero is out of the water view meanwhile. A view
// that replaces the map, under water or inside an engulfer, comes back after a look at it.
void map_block(int lx, int ly, int hx, int hy, bool showtraps)
{
    const bool was_underwater = u.uinwater;
    u.uinwater = 0;
    for (int x = lx; x <= hx; x++)
        for (int y = ly; y <= hy; y++)
            show_map_spot(x, y, showtraps);
    u.uinwater = was_underwater;
    if (!level->flags.hero_memory || u.uinwater || u.uswallow) {
        flush_screen();
        windowprocs.win_pause(P_MAP);
        doredraw();
    }
}

// A secret corridor becomes an ordinary one.
void open_secret_corridor(int x, int y) { change_terrain(level, x, y, CORR); }

// ---- Finding

void reveal_hidden_monster(monst *mon, int x, int y, int *count)
{
    const rm &mem = level->locations[x][y];
    if (mon->m_ap_type && !mem.mem_invis) {
        // Drawn again by the square's own rules, as every later redraw draws it: a monster
        // seen through its disguise, or the monster it pretends to be, replaces the marker.
        map_invisible(x, y);
        newsym(x, y);
        ++*count;
    }
    if (mon->mundetected && ((mon->data->mflags1 & FlHide) || mon->data->mlet == McEel)) {
        mon->mundetected = 0;
        newsym(x, y);
        ++*count;
    }
    if (!msensem(&youmonst, mon) && !level->locations[x][y].mem_invis)
        map_invisible(x, y);
}

void findone(int x, int y, void *arg)
{
    int *count = static_cast<int *>(arg);
    rm &loc = level->locations[x][y];
    if (loc.typ == SDOOR || loc.typ == SCORR) {
        if (loc.typ == SDOOR)
            cvt_sdoor_to_door(level, x, y);
        else
            open_secret_corridor(x, y);
        magic_map_background(x, y, false);
        newsym(x, y);
        ++*count;
    } else if (trap *t = t_at(level, x, y)) {
        // Drawn alone, the trap would hide the hero, a monster or objects on it: no redraw
        // follows here as it does after a detection picture.
        sense_trap(t, 0, 0, false);
        newsym(x, y);
    } else if (monst *mon = detection::unburied_monster_at(x, y)) {
        if (cansee(x, y))
            reveal_hidden_monster(mon, x, y, count);
    } else if (loc.mem_invis) {
        // The marker shows a monster that is no longer there.
        unmap_object(x, y);
        loc.mem_invis = 0;
        newsym(x, y);
        ++*count;
    }
}

// ---- Opening

bool is_box(const obj *o) { return o->otyp == LARGE_BOX || o->otyp == CHEST; }

void explode_door(int x, int y)
{
    const int dx = x - u.ux, dy = y - u.uy;
    if (dx * dx + dy * dy <= 2)
        b_trapped("door", 0);
    else
        pline_once(msgc_levelsound, "You %s an explosion!",
                   cansee(x, y) ? "see" : canhear() ? "hear" : "feel the shock of");
    wake_nearto(x, y, explosion_wake_distance);
}

// A door that was closed, locked or secret opens, or blows up when trapped.
bool open_door(rm &loc, int x, int y)
{
    const bool secret = loc.typ == SDOOR;
    if (secret)
        cvt_sdoor_to_door(level, x, y);
    if (loc.typ != DOOR)
        return false;
    const bool shut = loc.flags & (D_CLOSED | D_LOCKED);
    if (!shut && !secret)
        return false;
    unsigned state = loc.flags;
    if (shut && (loc.flags & D_TRAPPED)) {
        explode_door(x, y);
        state = D_NODOOR;
    } else if (shut) {
        state = D_ISOPEN;
    }
    change_terrain(level, x, y, DOOR, state);
    return true;
}

void openone(int x, int y, void *arg)
{
    int *count = static_cast<int *>(arg);
    for (obj *o = level->objects[x][y]; o; o = o->nexthere)
        if (is_box(o) && o->olocked) {
            o->olocked = 0;
            ++*count;
        }
    rm &loc = level->locations[x][y];
    int bx = x, by = y;
    if (loc.typ == SDOOR || loc.typ == DOOR) {
        *count += open_door(loc, x, y);
    } else if (loc.typ == SCORR) {
        open_secret_corridor(x, y);
        newsym(x, y);
        ++*count;
    } else if (trap *t = t_at(level, x, y)) {
        if (!t->tseen && t->ttyp != statue_trap) {
            t->tseen = 1;
            newsym(x, y);
            ++*count;
        }
    } else if (find_drawbridge(&bx, &by) && level->locations[bx][by].typ == DRAWBRIDGE_UP) {
        open_drawbridge(bx, by);
        ++*count;
    }
}

}  // namespace

// ---- Mapping

void show_map_spot(int x, int y, bool showtraps)
{
    if (hero_is_confused() && rn2(7))
        return;
    if (showtraps)
        if (trap *t = t_at(level, x, y)) {
            sense_trap(t, 0, 0, false);
            newsym(x, y);  // as in findone
        }
    rm &loc = level->locations[x][y];
    if (loc.typ == ROOM)
        return;
    loc.seenv = 0xff;
    if (loc.typ == SCORR)
        open_secret_corridor(x, y);
    if (level->flags.hero_memory) {
        magic_map_background(x, y, false);
        newsym(x, y);
    } else {
        magic_map_background(x, y, true);
    }
}

void do_mapping(bool showtraps) { map_block(0, 0, map_cols - 1, map_rows - 1, showtraps); }

void do_vicinity_map()
{
    map_block(std::max(0, u.ux - vicinity_cols), std::max(0, u.uy - vicinity_rows),
              std::min(map_cols - 1, u.ux + vicinity_cols),
              std::min(map_rows - 1, u.uy + vicinity_rows), false);
}

void sokoban_detect(struct level *lev)
{
    const bool dreaming = detection::hero_hallucinating();
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++) {
            rm &loc = lev->locations[x][y];
            loc.seenv = 0xff;
            loc.waslit = 1;
            loc.mem_bg = back_to_cmap(lev, x, y);
            loc.mem_door_l = loc.mem_door_t = is_door_symbol(loc.mem_bg);
            for (obj *o = lev->objects[x][y]; o; o = o->nexthere)
                if (o->otyp == BOULDER) {
                    loc.mem_obj = (dreaming ? rnd(num_object_types - 1) : BOULDER) + 1;
                    loc.mem_obj_mn = 1;
                }
        }
    for (trap *t = lev->lev_traps; t; t = t->ntrap) {
        t->tseen = 1;
        lev->locations[t->tx][t->ty].mem_trap = dreaming ? rnd(max_trap_kind) : t->ttyp;
    }
}

// ---- Finding and opening

void cvt_sdoor_to_door(struct level *lev, int x, int y)
{
    rm &loc = lev->locations[x][y];
    unsigned state = D_NODOOR;
    if (!on_level(&lev->z, &gamestate.topology.d_rogue_level)) {
        state = loc.flags & (D_LOCKED | D_TRAPPED);
        if (!(state & D_LOCKED))
            state |= D_CLOSED;
    }
    change_terrain(lev, x, y, DOOR, state);
}

int findit(int radius)
{
    if (u.uswallow)
        return 0;
    int count = 0;
    if (radius == -1) {
        for (int x = 0; x < map_cols; x++)
            for (int y = 0; y < map_rows; y++)
                findone(x, y, &count);
    } else {
        do_clear_area(u.ux, u.uy, radius, findone, &count);
    }
    return count;
}

int openit()
{
    if (u.uswallow) {
        monst *engulfer = u.ustuck;
        if (engulfer->data->mflags1 & FlAnimal) {
            if (hero_blind())
                pline(msgc_actionok, "Its mouth opens!");
            else
                pline(msgc_actionok, "%s opens its mouth!", Monnam(engulfer));
        }
        expels(engulfer, engulfer->data, true);
        return -1;
    }
    int count = 0;
    do_clear_area(u.ux, u.uy, open_radius, openone, &count);
    return count;
}
