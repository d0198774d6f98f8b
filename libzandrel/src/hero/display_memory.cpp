// The hero's memory of each square and what the square shows now: `newsym` decides between
// sight, touch, the senses and memory, the map_* calls record one layer, and the display_*
// calls draw creatures, which never enter the memory.

#include "display.h"

#include "display_internal.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messages.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "prop_internal.h"
#include "region.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "terrain_query.h"
#include "vision.h"
#include "worn.h"
#include "zandrel_types.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int hallucinated_species = num_species + 1;  // mem_obj_mn of a dreamt-up figure
constexpr int warning_base = num_species + 1;           // mon of warning level 0

// Trap kinds whose trapped monster shows the trap under it.
constexpr int bear_trap = 5, pit = 11, spiked_pit = 12, web = 19;

bool hallucinating() { return u_have_property(HALLUC, any_reason, false) != 0; }

// Submerged off the Water level, the hero's view is the water around it.
bool in_water_view()
{
    return u.uinwater && !on_level(&u.uz, &gamestate.topology.d_water_level);
}

// The engulfed and submerged views stand in for the map: a square they hide is recorded but
// not drawn, and shows when the map comes back.
bool hidden_by_view(int x, int y)
{
    if (u.uswallow)
        return true;
    return in_water_view() &&
           !(is_pool(level, x, y) && std::abs(x - u.ux) <= 1 && std::abs(y - u.uy) <= 1);
}

// The look remembered on a square is drawn again unless the caller asks for a new one; a
// command that takes no time always keeps it, for a new look would be written to the memory.
bool keeps_remembered_look(bool reroll) { return !reroll || program_state.in_zero_time_command; }

bool shows_species(int otyp) { return otyp == CORPSE || otyp == STATUE || otyp == FIGURINE; }

// The remembered layers with a creature on top.
void show_creature(int x, int y, int mon, int monflags)
{
    const rm &mem = memory_at(x, y);
    dbuf_set(x, y, mem.mem_bg, mem.mem_trap, mem.mem_obj, mem.mem_obj_mn, false, mon, monflags,
             0, dbuf_branding(level, x, y));
}

void show_remembered(int x, int y)
{
    const rm &mem = memory_at(x, y);
    dbuf_set(x, y, mem.mem_bg, mem.mem_trap, mem.mem_obj, mem.mem_obj_mn, mem.mem_invis, 0, 0, 0,
             dbuf_branding(level, x, y));
}

trap *trap_at(int x, int y)
{
    for (trap *t = level->lev_traps; t; t = t->ntrap)
        if (t->tx == x && t->ty == y)
            return t;
    return nullptr;
}

// Pools hide what lies in them from a hero above water; lava hides it always.
bool hidden_under_liquid(int x, int y)
{
    return (is_pool(level, x, y) && !u.uinwater) || is_lava(level, x, y);
}

bool warned_of_species(const monst *mon)
{
    return (mworn_warntype(&youmonst) & mon->data->mflags2) != 0;
}

// The object a monster disguised as one pretends to be.
obj disguise_shape(int x, int y, const monst *mon)
{
    obj shape = zeroobj;
    shape.otyp = int16_t(mon->mappearance);
    shape.ox = int8_t(x);
    shape.oy = int8_t(y);
    shape.corpsenm = shows_species(shape.otyp) ? PM_TENGU : NON_PM;
    return shape;
}

// The disguise of a monster the hero does not see through.
void show_disguise(int x, int y, monst *mon)
{
    switch (mon->m_ap_type) {
    case M_AP_OBJECT: {
        // Shown with the unseen-monster marker, which the memory keeps: drawn from memory,
        // the square shows it too.
        obj shape = disguise_shape(x, y, mon);
        map_object(&shape, false, false);
        if (!hidden_by_view(x, y))
            show_remembered(x, y);
        return;
    }
    case M_AP_MONSTER: {
        memory_at(x, y).mem_invis = 0;
        const int pm = hallucinating() ? hallucination_draw(num_species) : int(mon->mappearance);
        show_creature(x, y, pm + 1, mon->mtame ? MON_TAME : mon->mpeaceful ? MON_PEACEFUL : 0);
        return;
    }
    default:
        if (mon->m_ap_type != M_AP_FURNITURE)
            impossible("display_monster:  bad m_ap_type value [ = %d ]", int(mon->m_ap_type));
        rm &mem = memory_at(x, y);
        mem.mem_bg = mon->mappearance;
        mem.mem_door_l = mem.mem_door_t = 0;
        show_remembered(x, y);
    }
}

// A disguise seen through still leaves what it pretends to be in memory.
void remember_disguise(int x, int y, monst *mon)
{
    if (mon->m_ap_type == M_AP_OBJECT) {
        obj shape = disguise_shape(x, y, mon);
        map_object(&shape, false, false);
    } else if (mon->m_ap_type == M_AP_FURNITURE) {
        rm &mem = memory_at(x, y);
        mem.mem_bg = mon->mappearance;
        mem.mem_door_l = mem.mem_door_t = 0;
    }
}

void newsym_out_of_sight(int x, int y, monst *mon, unsigned sense, bool reroll)
{
    if (x == u.ux && y == u.uy) {
        // A hero always knows where it stands, even blind and without telepathy.
        feel_location(x, y);
        display_self();
        return;
    }
    const bool at_head = mon && mon->mx == x && mon->my == y;
    if (at_head && (sense & (ordinary_senses | SENSE_DISGUISE))) {
        const bool visual = sense & (visual_senses | SENSE_DISGUISE);
        display_monster(x, y, mon, visual ? 0 : 2, reroll, false);
    } else if (at_head && (sense & SENSE_WARNING)) {
        display_warning(mon);
    } else {
        show_remembered(x, y);
    }
}

// The square under a creature in sight. A disguise as an object seen then writes the object
// memory itself, so the look it is remembered by survives the square's own bare memory:
// cleared, a hallucinated disguise would be dreamt anew by every redraw.
void map_under_creature(int x, int y, const monst *mon, bool visual, bool reroll)
{
    rm &mem = memory_at(x, y);
    const uint32_t look = mem.mem_obj, species = mem.mem_obj_mn;
    map_location(x, y, false, reroll);
    if (visual && mon->m_ap_type == M_AP_OBJECT && !mem.mem_obj) {
        mem.mem_obj = look;
        mem.mem_obj_mn = species;
    }
}

void newsym_in_sight(int x, int y, monst *mon, unsigned sense, bool reroll)
{
    const int32_t region_effect = visible_region_effect_at(level, x, y);
    rm &loc = level->locations[x][y];
    loc.waslit = loc.lit;
    const bool at_head = mon && mon->mx == x && mon->my == y;
    if (x == u.ux && y == u.uy) {
        // Drawn whether the hero senses itself or not: it knows where it stands.
        map_location(x, y, false, reroll);
        display_self();
    } else if (mon && !at_head && mon->data == &mons[PM_LONG_WORM] && !mon->mburied &&
               (!m_has_property(mon, INVIS, any_reason, false) ||
                u_have_property(SEE_INVIS, any_reason, false))) {
        map_location(x, y, false, reroll);
        display_monster(x, y, mon, 0, reroll, true);
    } else if (at_head && (sense & (ordinary_senses | SENSE_DISGUISE))) {
        const bool visual = sense & (visual_senses | SENSE_DISGUISE);
        if (mon->mtrapped && visual)
            if (trap *t = trap_at(x, y))
                if (t->ttyp == bear_trap || t->ttyp == pit || t->ttyp == spiked_pit ||
                    t->ttyp == web)
                    t->tseen = 1;
        map_under_creature(x, y, mon, visual, reroll);
        display_monster(x, y, mon, visual ? 1 : 2, reroll, false);
    } else if (at_head && (sense & SENSE_WARNING)) {
        // A warning marks where the monster is: a tail segment shows the square itself.
        display_warning(mon);
    } else if (memory_at(x, y).mem_invis) {
        show_remembered(x, y);
    } else {
        map_location(x, y, true, reroll);
    }
    if (region_effect && loc.typ >= DOOR)
        dbuf_set_effect(x, y, region_effect);
}

}  // namespace

int hallucination_draw(int n)
{
    return program_state.in_zero_time_command ? rn2_on_display_rng(n) : rn2_on_rng(n, rng_main);
}

void newsym(int x, int y) { newsym_core(x, y, false); }

void newsym_core(int x, int y, bool reroll)
{
    if (!isok_position(x, y)) {
        impossible("Trying to create new symbol at position: (%d,%d)", x, y);
        return;
    }
    if (!level) {
        impossible("Calling newsym without a valid level.");
        return;
    }
    if (in_mklev)
        return;
    forget_scratch_square();
    if (hidden_by_view(x, y)) {
        if (u.uswallow && x == u.ux && y == u.uy)
            display_self();
        return;
    }
    // Blind under water, the hero feels only its own square; the water around it is blank.
    if (in_water_view() && !(x == u.ux && y == u.uy) &&
        u_have_property(BLINDED, any_reason, false)) {
        blank_cell(x, y);
        return;
    }
    monst *mon = level->monsters[x][y];
    if (mon && mon->mburied)
        mon = nullptr;
    const unsigned sense = mon ? msensem(&youmonst, mon) : 0;
    if (cansee(x, y))
        newsym_in_sight(x, y, mon, sense, reroll);
    else
        newsym_out_of_sight(x, y, mon, sense, reroll);
}

void map_background(int x, int y, bool show)
{
    rm &mem = memory_at(x, y);
    mem.mem_bg = back_to_cmap(level, x, y);
    if (mem.mem_bg < S_vodoor || mem.mem_bg > S_hcdoor)
        mem.mem_door_l = mem.mem_door_t = 0;
    if (show && !hidden_by_view(x, y))
        dbuf_set(x, y, mem.mem_bg, 0, 0, 0, false, 0, 0, 0, dbuf_branding(level, x, y));
}

void map_background_under_memory(int x, int y)
{
    map_background(x, y, false);
    if (!hidden_by_view(x, y))
        show_remembered(x, y);
}

void magic_map_background(int x, int y, bool show)
{
    map_background(x, y, false);
    rm &mem = memory_at(x, y);
    const bool door = mem.mem_bg >= S_vodoor && mem.mem_bg <= S_hcdoor;
    mem.mem_door_l = mem.mem_door_t = door;
    if (show && !hidden_by_view(x, y))
        dbuf_set(x, y, mem.mem_bg, 0, 0, 0, false, 0, 0, 0, dbuf_branding(level, x, y));
}

void map_trap(trap *t, bool show, bool reroll)
{
    const int x = t->tx, y = t->ty;
    rm &mem = memory_at(x, y);
    int kind = t->ttyp;
    if (hallucinating())
        kind = keeps_remembered_look(reroll) && isok_position(x, y) && mem.mem_trap
                   ? int(mem.mem_trap)
                   : 1 + hallucination_draw(max_trap_kind);
    mem.mem_trap = kind;
    if (show && !hidden_by_view(x, y))
        dbuf_set(x, y, mem.mem_bg, kind, 0, 0, false, 0, 0, 0, dbuf_branding(level, x, y));
}

void map_object(obj *o, bool show, bool reroll)
{
    const int x = o->ox, y = o->oy;
    rm &mem = memory_at(x, y);
    const bool dreaming = hallucinating();
    int otyp = o->otyp;
    int species = 1;
    if (dreaming && keeps_remembered_look(reroll) && isok_position(x, y) && mem.mem_obj) {
        // The whole remembered look, species too: it may have been seen while not dreaming.
        otyp = int(mem.mem_obj) - 1;
        species = mem.mem_obj_mn;
    } else {
        if (dreaming)
            otyp = 1 + hallucination_draw(num_object_types - 1);
        if (shows_species(otyp))
            species = dreaming ? hallucinated_species : o->corpsenm + 1;
    }
    mem.mem_obj = otyp + 1;
    mem.mem_obj_mn = species;
    if (show && !hidden_by_view(x, y))
        dbuf_set(x, y, mem.mem_bg, mem.mem_trap, otyp + 1, species, false, 0, 0, 0,
                 dbuf_branding(level, x, y));
}

void map_invisible(int x, int y)
{
    if (x == u.ux && y == u.uy)
        return;
    const bool remembered = level->flags.hero_memory;
    if (remembered)
        memory_at(x, y).mem_invis = 1;
    // Drawn by the square's own rules, as every redraw draws it: a monster sensed there
    // shows as what is sensed, a warning for one, and the marker waits in memory.
    newsym(x, y);
    // A level without memory keeps no marker, yet the moment shows it over what the square
    // shows now, until the square is drawn again.
    if (!remembered && !hidden_by_view(x, y) && !dbuf_get_mon(x, y))
        dbuf_set_marker(x, y);
}

void map_location(int x, int y, bool show, bool reroll)
{
    const bool hidden = hidden_under_liquid(x, y);
    obj *top = hidden ? nullptr : level->objects[x][y];
    trap *t = hidden ? nullptr : trap_at(x, y);
    if (t && !t->tseen)
        t = nullptr;
    if (!level->flags.hero_memory) {
        if (top)
            map_object(top, show, reroll);
        else if (t)
            map_trap(t, show, reroll);
        else
            map_background(x, y, show);
        return;
    }
    rm &mem = memory_at(x, y);
    if (top)
        map_object(top, false, reroll);
    else
        mem.mem_obj = mem.mem_obj_mn = 0;
    if (t)
        map_trap(t, false, reroll);
    else
        mem.mem_trap = 0;
    map_background(x, y, false);
    if (show && !hidden_by_view(x, y))
        show_remembered(x, y);
}

void display_monster(int x, int y, monst *mon, int sightflags, bool reroll, bool worm_tail)
{
    (void)reroll;  // a monster's hallucinated look is drawn anew every time
    if (mon->m_ap_type) {
        const bool sees_through = u_have_property(PROT_FROM_SHAPE_CHANGERS, any_reason, false) ||
                                  (msensem(&youmonst, mon) & (ordinary_senses & ~visual_senses));
        if (!sees_through) {
            // Out of sight, a disguise shows nothing of its own: the square shows its memory,
            // as every redraw shows it, and never what the cell held before.
            if (sightflags == 1)
                show_disguise(x, y, mon);
            else if (!hidden_by_view(x, y))
                show_remembered(x, y);
            return;
        }
        if (sightflags == 1)
            remember_disguise(x, y, mon);
    }
    const bool dreaming = hallucinating();
    int pm = worm_tail ? PM_LONG_WORM_TAIL : monsndx(mon->data);
    if (dreaming)
        pm = hallucination_draw(num_species);
    int monflags = sightflags == 2 ? MON_DETECTED : 0;
    if (!dreaming)
        monflags |= mon->mtame ? MON_TAME : mon->mpeaceful ? MON_PEACEFUL : 0;
    memory_at(x, y).mem_invis = 0;
    show_creature(x, y, pm + 1, monflags);
}

void display_warning(monst *mon)
{
    const int x = mon->mx, y = mon->my;
    if (warned_of_species(mon)) {
        const int pm = hallucinating() ? hallucination_draw(num_species) : monsndx(mon->data);
        show_creature(x, y, pm + 1, 0);
        return;
    }
    int warning = std::min(mon->m_lev / 4, num_warning_levels - 1);
    if (hallucinating())
        warning = 1 + hallucination_draw(num_warning_levels - 1);
    show_creature(x, y, warning_base + warning, MON_WARNING);
}

void display_self()
{
    const int x = u.ux, y = u.uy;
    if (u.usteed && (msensem(&youmonst, u.usteed) & visual_senses)) {
        const int pm = hallucinating() ? hallucination_draw(num_species)
                                       : monsndx(u.usteed->data);
        show_creature(x, y, pm + 1, MON_RIDDEN);
        return;
    }
    const rm &mem = memory_at(x, y);
    const int16_t branding = dbuf_branding(level, x, y);
    switch (youmonst.m_ap_type) {
    case M_AP_FURNITURE:
        dbuf_set(x, y, int(youmonst.mappearance), 0, 0, 0, false, 0, 0, 0, branding);
        return;
    case M_AP_OBJECT:
        dbuf_set(x, y, mem.mem_bg, mem.mem_trap, int(youmonst.mappearance) + 1, 0, false, 0, 0,
                 0, branding);
        return;
    case M_AP_MONSTER:
        show_creature(x, y, int(youmonst.mappearance) + 1, 0);
        return;
    default:
        break;
    }
    int pm = u.umonnum;
    if (u.umonnum == u.umonster && flags.showrace)
        pm = u.ufemale && urace.femalenum != NON_PM ? urace.femalenum : urace.malenum;
    show_creature(x, y, pm + 1, 0);
}

void unmap_object(int x, int y)
{
    if (!level->flags.hero_memory)
        return;
    rm &mem = level->locations[x][y];
    mem.mem_obj = mem.mem_obj_mn = 0;
    mem.mem_invis = 0;
}

void clear_memory_glyph(int x, int y, int to)
{
    rm &mem = memory_at(x, y);
    mem.mem_bg = to;
    mem.mem_trap = mem.mem_obj = mem.mem_obj_mn = 0;
    mem.mem_invis = mem.mem_stepped = 0;
    mem.mem_door_l = mem.mem_door_t = 0;
}
