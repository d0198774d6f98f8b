// The views that sweep a level or replace the map: touch (`feel_location`), the redraw of
// every monster, object and trap, the engulfed, submerged and buried views, mimics that block
// sight, and the scratch memory of levels that keep none.

#include "display.h"

#include "display_effects.h"
#include "display_internal.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "monmove.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "prop_internal.h"
#include "terrain.h"
#include "terrain_query.h"
#include "vision.h"
#include "worm.h"
#include "worn.h"
#include "you.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t ball_felt = 0x1, chain_felt = 0x2;

// Process state of the special views; none of it is saved.
struct view_state {
    rm scratch;  // the memory of a square on a level without hero memory
    int scratch_x = -1, scratch_y = -1;
    int swallow_x = -1, swallow_y = -1;    // the last centre of the engulfed view
    int water_x = -1, water_y = -1;        // the last centre of the submerged view
    bool water_clear_pending = false;
    bool ground_clear_pending = false;
};

view_state views;

// Calls fn(x, y) for each on-map square of the 3 x 3 block around (cx, cy).
template <typename Fn>
void for_block(int cx, int cy, Fn fn)
{
    for (int y = cy - 1; y <= cy + 1; y++)
        for (int x = cx - 1; x <= cx + 1; x++)
            if (isok_position(x, y))
                fn(x, y);
}

// What a levitating hero can reach: the top of rock and closed doors, else a boulder. The
// floor is out of reach, so what is remembered on it stays, and stays drawn.
void feel_from_above(int x, int y)
{
    const rm &loc = level->locations[x][y];
    const bool closed_door = loc.typ == DOOR && (loc.flags & (door_closed | door_locked));
    if (loc.typ >= POOL && !closed_door)
        for (obj *o = level->objects[x][y]; o; o = o->nexthere)
            if (o->otyp == BOULDER) {
                map_object(o, true, true);
                return;
            }
    map_background_under_memory(x, y);
}

// The ball and chain the hero drags are noted as felt where the hero touched them. The note
// serves the blind hero's memory alone: a sighted hero feels its own square only when a redraw
// turns vision off, and that must leave the game as it was.
void note_ball_and_chain(int x, int y)
{
    obj *ball = u.utracked[tos_ball], *chain = u.utracked[tos_chain];
    if (!ball || !hero_blind())
        return;
    obj *top = level->objects[x][y];
    if (chain && chain->where == OBJ_FLOOR && chain->ox == x && chain->oy == y)
        u.bc_felt = top == chain ? (u.bc_felt | chain_felt) : (u.bc_felt & ~chain_felt);
    if (ball->where == OBJ_FLOOR && ball->ox == x && ball->oy == y)
        u.bc_felt = top == ball ? (u.bc_felt | ball_felt) : (u.bc_felt & ~ball_felt);
}

}  // namespace

void blank_cell(int x, int y) { dbuf_set(x, y, 0, 0, 0, 0, false, 0, 0, 0, 0); }

rm &memory_at(int x, int y)
{
    if (level->flags.hero_memory)
        return level->locations[x][y];
    if (views.scratch_x != x || views.scratch_y != y) {
        views.scratch = level->locations[x][y];
        views.scratch_x = x;
        views.scratch_y = y;
    }
    return views.scratch;
}

void forget_scratch_square() { views.scratch_x = views.scratch_y = -1; }

void feel_location(int x, int y)
{
    if (!isok_position(x, y) || !level)
        return;
    forget_scratch_square();
    monst *mon = level->monsters[x][y];
    if (mon && mon->mburied)
        mon = nullptr;
    if (memory_at(x, y).mem_invis && mon)
        return;
    if (u.uinwater && !on_water_level() && !is_pool(level, x, y))
        return;
    memory_at(x, y).mem_invis = 0;
    level->locations[x][y].seenv |= seenv_bit(u.ux, u.uy, x, y);
    if (!u_have_property(LEVITATION, any_reason, false) || on_air_level() || on_water_level()) {
        map_location(x, y, true, true);
        note_ball_and_chain(x, y);
    } else {
        feel_from_above(x, y);
    }
    if ((x == u.ux && y == u.uy) || !mon)
        return;
    const unsigned sense = msensem(&youmonst, mon);
    if (!(sense & ordinary_senses)) {
        // Touch does not silence a warning: the monster's square shows it, as a redraw does.
        if ((sense & SENSE_WARNING) && mon->mx == x && mon->my == y)
            display_warning(mon);
        return;
    }
    // Drawn as a redraw draws the square: a monster known by any sense but sight (telepathy
    // and a worn item's warning among them) carries the detected mark; x-ray vision reaching
    // a blind hero shows it plainly.
    const bool nonvisual = sense & ordinary_senses & ~visual_senses;
    display_monster(x, y, mon, nonvisual ? 2 : 0, true, mon->mx != x || mon->my != y);
}

// The sweeps show nothing while the hero is made, before the first level exists.
void see_monsters(bool reroll)
{
    if (!level)
        return;
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster || !isok_position(mon->mx, mon->my))
            continue;
        newsym_core(mon->mx, mon->my, reroll);
        if (mon->wormno)
            see_wsegs(mon);
    }
    if (!u.usteed)
        newsym_core(u.ux, u.uy, reroll);
}

void see_objects(bool reroll)
{
    if (!level)
        return;
    for (obj *o = level->objlist; o; o = o->nobj)
        if (isok_position(o->ox, o->oy) && level->objects[o->ox][o->oy] == o)
            newsym_core(o->ox, o->oy, reroll);
}

void see_traps(bool reroll)
{
    if (!level)
        return;
    for (trap *t = level->lev_traps; t; t = t->ntrap)
        if (isok_position(t->tx, t->ty) && memory_at(t->tx, t->ty).mem_trap)
            newsym_core(t->tx, t->ty, reroll);
}

void swallowed(int first)
{
    if (first) {
        cls();
    } else if (views.swallow_x >= 0) {
        for_block(views.swallow_x, views.swallow_y, [](int x, int y) { dbuf_set_effect(x, y, 0); });
        blank_cell(views.swallow_x, views.swallow_y);
    }
    const int engulfer = u.ustuck ? monsndx(u.ustuck->data) : 0;
    for_block(u.ux, u.uy, [&](int x, int y) {
        if (x == u.ux && y == u.uy)
            return;
        // Positions count the eight neighbours row by row, whether or not they are on the map.
        const int dx = x - u.ux + 1, dy = y - u.uy + 1;
        const int position = dy * 3 + dx - (dy * 3 + dx > 4 ? 1 : 0);
        dbuf_set_effect(x, y, swallow_to_effect(engulfer, position));
    });
    display_self();
    views.swallow_x = u.ux;
    views.swallow_y = u.uy;
}

void under_water(int mode)
{
    if (on_water_level() || u.uswallow)
        return;
    if (mode == 1 || views.water_clear_pending) {
        cls();
        views.water_clear_pending = false;
    } else if (mode == 2) {
        views.water_clear_pending = true;
        return;
    } else if (views.water_x >= 0) {
        for_block(views.water_x, views.water_y, blank_cell);
    }
    for_block(u.ux, u.uy, [](int x, int y) {
        if (is_pool(level, x, y))
            newsym(x, y);
    });
    views.water_x = u.ux;
    views.water_y = u.uy;
}

void under_ground(int mode)
{
    if (u.uswallow)
        return;
    if (mode == 1 || views.ground_clear_pending) {
        cls();
        views.ground_clear_pending = false;
    } else if (mode == 2) {
        views.ground_clear_pending = true;
        return;
    }
    newsym(u.ux, u.uy);
}

void set_mimic_blocking()
{
    if (!level)
        return;
    const bool see_invisible = u_have_property(SEE_INVIS, any_reason, false) != 0;
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster || !m_has_property(mon, INVIS, any_reason, false))
            continue;
        const bool door = mon->m_ap_type == M_AP_FURNITURE &&
                          (mon->mappearance == S_vcdoor || mon->mappearance == S_hcdoor);
        const bool boulder = mon->m_ap_type == M_AP_OBJECT && mon->mappearance == BOULDER;
        if (!door && !boulder)
            continue;
        if (see_invisible)
            block_point(mon->mx, mon->my);
        else
            unblock_point(mon->mx, mon->my);
    }
}
