// Searching the squares around the hero for secret doors and corridors, hidden monsters and
// traps, by command or automatically each turn.

#include "detect.h"

#include "artifact.h"
#include "detect_internal.h"
#include "display.h"
#include "drawing.h"
#include "level.h"
#include "messagechannel.h"
#include "messages.h"
#include "move.h"
#include "objclass.h"
#include "objnam.h"
#include "rng.h"
#include "terrain_change.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "worn.h"
#include "zandrel_types.h"

#include <algorithm>

namespace {

constexpr int statue_trap = 20;
// With this cap, 7 - fund in dosearch0 stays at 2 or more, so rnl gets a usable range.
constexpr int best_search_bonus = 5;
constexpr int lenses_bonus = 2;

// How much the hero's wielded searching artifact and lenses help: 0 .. 5.
int search_bonus()
{
    const obj *lenses = which_armor(&youmonst, os_tool);
    const bool sees_through_lenses =
        lenses && lenses->otyp == LENSES && !hero_blind();
    const obj *weapon = which_armor(&youmonst, os_wep);
    // A searching weapon at +4 worn with lenses gives 4 + 2 = 6, capped to 5. Without such a
    // weapon the lenses alone give 2.
    if (weapon && weapon->oartifact && spec_ability(weapon, SPFX_SEARCH))
        return std::min(weapon->spe + (sees_through_lenses ? lenses_bonus : 0),
                        best_search_bonus);
    return sees_through_lenses ? lenses_bonus : 0;
}

void redraw_found(int x, int y, bool by_touch)
{
    if (by_touch)
        feel_location(x, y);
    else
        newsym(x, y);
}

// stop ends the whole search turn, not just the work on this square.
enum class search_result { go_on, stop };

// Looks for a hidden monster or trap on a square without secret terrain.
search_result search_square(int x, int y, bool automatic, bool *marker_left)
{
    if (!automatic) {
        // True just for a monster that was neither sensed nor marked before, so a known one raises
        // no second alarm.
        if (reveal_monster_at(x, y, false)) {
            const monst *mon = level->monsters[x][y];
            pline(msgc_youdiscover, mon && mon->m_ap_type ? "You think there's a mimic there."
                                                          : "You sense a monster nearby!");
            return search_result::stop;
        }
        // The marker is there after the redraw, so the monster is still known by it alone;
        // dosearch0 reports this once after its loop.
        if (level->locations[x][y].mem_invis)
            *marker_left = true;
    }
    trap *t = t_at(level, x, y);
    // An unseen trap is noticed on a roll of 0. The tests before it keep the roll from being made
    // where there is nothing to find.
    if (!t || t->tseen || rnl(8))
        return search_result::go_on;
    action_interrupted();
    // A trap of this kind interrupts the hero but is neither shown nor named.
    if (t->ttyp == statue_trap)
        return search_result::stop;
    find_trap(t);
    return search_result::go_on;
}

}  // namespace

int dosearch0(int aflag)
{
    const bool automatic = aflag != 0;
    if (u.uswallow) {
        if (!automatic)
            pline(msgc_cancelled1, "What are you looking for?  The exit?");
        return 1;
    }
    const int fund = search_bonus();
    const bool by_touch = hero_blind() && !automatic;
    bool marker_left = false;
    for (int x = u.ux - 1; x <= u.ux + 1; x++)
        for (int y = u.uy - 1; y <= u.uy + 1; y++) {
            if (!isok_position(x, y) || (x == u.ux && y == u.uy))
                continue;
            if (by_touch)
                feel_location(x, y);
            rm &loc = level->locations[x][y];
            if (loc.typ == SDOOR || loc.typ == SCORR) {
                // The bonus shrinks the range: rnl(7) without help, rnl(2) at the full 5. A miss
                // also skips the monster and trap checks for this square.
                if (rnl(7 - fund))
                    continue;
                if (loc.typ == SDOOR)
                    cvt_sdoor_to_door(level, x, y);
                else
                    change_terrain(level, x, y, CORR);
                action_completed();
                redraw_found(x, y, by_touch);
            } else if (search_square(x, y, automatic, &marker_left) == search_result::stop) {
                // Squares later in the scan are not searched this time, and the message about a
                // remaining monster is skipped.
                return 1;
            }
        }
    if (marker_left) {
        action_completed();
        pline(msgc_actionok, "There's still a monster there.");
    }
    return 1;
}

int dosearch(const zd_cmd_arg *arg)
{
    limited_turns(arg, occ_search);
    return dosearch0(0);
}

void find_trap(trap *found)
{
    const int x = found->tx, y = found->ty;
    int kind = found->ttyp;
    if (detection::hero_hallucinating()) {
        // Read before redraw_found can touch the square, so a hallucinating hero is told the kind
        // the map already remembers. With none remembered, the kind is a random one from 1 to
        // max_trap_kind.
        const int remembered = level->locations[x][y].mem_trap;
        kind = remembered ? remembered : 1 + rn2(max_trap_kind);
    }
    found->tseen = 1;
    redraw_found(x, y, hero_blind());
    const rm &mem = level->locations[x][y];
    const char *name = an(trapexplain[kind - 1]);
    if (!mem.mem_obj && !mem.mem_invis) {
        pline(msgc_youdiscover, "You find %s.", name);
        return;
    }
    // Something remembered on top would hide the trap: show it alone for a moment.
    detection_view view;
    map_trap(found, true, false);
    view.draw_hero();
    pline(msgc_youdiscover, "You find %s.", name);
    view.finish();
}

bool reveal_monster_at(int x, int y, bool unhide)
{
    if (!isok_position(x, y))
        return false;
    rm &mem = level->locations[x][y];
    monst *mon = detection::unburied_monster_at(x, y);
    if (!mon) {
        mem.mem_invis = 0;
        newsym(x, y);
        return false;
    }
    // Saved before the marker is cleared below, because the result depends on it.
    const bool had_marker = mem.mem_invis;
    const unsigned senses = msensem(&youmonst, mon);
    // Wider than the test for the marker below: a monster known by warning counts as sensed, so
    // the result is false, even where the ordinary senses miss it and a marker is drawn.
    const bool sensed = senses & (ordinary_senses | SENSE_WORM_TAIL | SENSE_WARNING);
    mem.mem_invis = 0;
    if (unhide)
        mon->msleeping = 0;
    if (!(senses & ordinary_senses)) {
        // A square other than the monster's own position holds part of its tail. A tail segment in
        // plain view needs no marker.
        const bool tail_here = mon->mx != x || mon->my != y;
        const bool tail_seen =
            tail_here && cansee(x, y) &&
            (!m_has_property(mon, INVIS, any_reason, false) ||
             u_have_property(SEE_INVIS, any_reason, false));
        if (!tail_seen)
            map_invisible(x, y);
    }
    newsym(x, y);
    return !sensed && !had_marker;
}
