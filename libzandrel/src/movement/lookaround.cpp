// Watching runs, travel and autoexplore: after each step, whether the hero stops, goes on or
// turns to follow a corridor; and the threat test that interrupts other long actions.

#include "move.h"

#include <algorithm>
#include <cstdlib>

#include "drawing.h"
#include "dungeon.h"
#include "flag.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "mon_names.h"
#include "mhitm.h"
#include "monmove.h"
#include "permonst.h"
#include "prop.h"
#include "prop_internal.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"

namespace {

// Decides after each step of a run, travel or autoexplore whether the hero goes on. lookaround
// builds a watch from the occupation and interaction mode, tests the square ahead and distant
// threats, then passes the neighbours to watch_creature and watch_terrain, which end the action or
// add ways on to one corridor_scan. If nothing ends the action, that record either stops the run
// at a fork or changes turnstate.move to follow a bend. check_interrupt is the shared test for a
// threat, used also by monster_nearby.
constexpr int threat_range = 13;
constexpr unsigned threat_senses = SENSE_SIGHT | SENSE_SEE_INVIS | SENSE_INFRAVISION |
                                   SENSE_TELEPATHY | SENSE_XRAY | SENSE_DETECTION |
                                   SENSE_WARN_OF_MON | SENSE_COVETOUS | SENSE_GOLD | SENSE_SCENT;

int dist2(int x0, int y0, int x1, int y1) { return (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0); }

bool disguised_as_scenery(const monst *mon)
{
    return mon->m_ap_type == M_AP_FURNITURE || mon->m_ap_type == M_AP_OBJECT;
}

bool disguised_as_closed_door(const monst *mon)
{
    return mon->m_ap_type == M_AP_FURNITURE &&
           (mon->mappearance == S_vcdoor || mon->mappearance == S_hcdoor);
}

monst *creature_at(int x, int y)
{
    monst *mon = level->monsters[x][y];
    return mon && !mon->mburied ? mon : nullptr;
}

// The run watcher's view of one step: what the occupation and mode make of the neighbours.
struct watch {
    // Set for an interacting move outside travel and autoexplore. Closed doors and seen traps can
    // then count as ways on, and a threat beside the hero does not stop the run.
    bool aggressive;
    bool branching;
    bool exploring;  // travel or autoexplore
    int ahead_x, ahead_y;
};

// The corridor squares found around the hero and the best one to turn into.
struct corridor_scan {
    int count = 0;
    int best_d = 9;
    int best_x = 0, best_y = 0;
    bool best_occupied = false;
    bool no_turn = false;
    int first_x = 0, first_y = 0;

    void add(const watch &w, int x, int y)
    {
        if (level->locations[u.ux][u.uy].typ == ROOM)
            return;
        if (!w.branching) {
            count++;
            return;
        }
        // Squared distance from the square ahead. For a hero at 10,10 heading for 11,10, the
        // squares 11,11 and 10,11 give 1 and 2 and count; 9,11 gives 5 and lies too far back.
        const int d = dist2(x, y, w.ahead_x, w.ahead_y);
        if (d > 2)
            return;
        // Two ways that share no edge are a real fork, as with 10,9 and 10,11, where dist2 is 4;
        // no turn is then taken.
        if (count == 1 && dist2(x, y, first_x, first_y) != 1)
            no_turn = true;
        if (d < best_d) {
            best_d = d;
            best_x = x;
            best_y = y;
            best_occupied = creature_at(x, y) != nullptr;
        }
        if (count == 0) {
            first_x = x;
            first_y = y;
        }
        count++;
    }
};

// What a neighbour's terrain means for the run: true when the action was completed.
bool watch_terrain(const watch &w, int x, int y, corridor_scan &corridors)
{
    const rm &loc = level->locations[x][y];
    const bool ahead = x == w.ahead_x && y == w.ahead_y;
    const bool behind = x == u.ux - turnstate.move.dx && y == u.uy - turnstate.move.dy;
    const monst *mon = creature_at(x, y);
    const bool closed_door = (loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED))) ||
                             (mon && disguised_as_closed_door(mon));
    // Relies on the order of the terrain types, where nothing up to SCORR is a way on. The square
    // just left is skipped too, or a plain corridor would look like a fork.
    if (behind || loc.typ <= SCORR || loc.typ == ROOM || loc.typ == AIR || loc.typ == CLOUD)
        return false;
    if (closed_door) {
        // Doors can't be entered diagonally, so only one straight beside the hero matters.
        if (w.exploring || (x != u.ux && y != u.uy))
            return false;
        if (!w.aggressive) {
            action_completed();
            return true;
        }
        corridors.add(w, x, y);
        return false;
    }
    if (loc.typ == CORR) {
        corridors.add(w, x, y);
        return false;
    }
    const trap *t = t_at(level, x, y);
    if (t && t->tseen) {
        if (w.aggressive)
            corridors.add(w, x, y);
        else if (ahead) {
            action_completed();
            return true;
        }
        return false;
    }
    if (is_pool(level, x, y) || is_lava(level, x, y)) {
        const bool above = u_have_property(LEVITATION, any_reason, false) ||
                           u_have_property(FLYING, any_reason, false) ||
                           (youmonst.data && (youmonst.data->mflags1 & FlCling));
        if (!above && ahead) {
            action_completed();
            return true;
        }
        return false;
    }
    if (w.aggressive)
        corridors.add(w, x, y);
    return false;
}

// A seen creature next to the hero: true when it stops the action.
bool watch_creature(const watch &w, int x, int y)
{
    monst *mon = creature_at(x, y);
    if (!mon || disguised_as_scenery(mon) || mon->mundetected ||
        !(msensem(&youmonst, mon) & (SENSE_SIGHT | SENSE_SEE_INVIS)))
        return false;
    const bool ahead = x == w.ahead_x && y == w.ahead_y;
    // Straight ahead even a peaceful creature ends a run, since it stands in the way; travel and
    // autoexplore stop only for threats.
    if ((!w.aggressive && check_interrupt(mon)) || (ahead && !w.exploring)) {
        action_completed();
        return true;
    }
    return false;
}

// A threat in view within 13 squares interrupts travel with the travel-interrupt option.
// The stop names the nearest one, the one the player sees coming; of equals, the first.
const monst *threat_in_view()
{
    const monst *nearest = nullptr;
    // One more than the range, so that the strict comparison below lets in 13 and refuses 14.
    int nearest_distance = threat_range + 1;
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster || !isok_position(mon->mx, mon->my))
            continue;
        const int distance = std::max(std::abs(mon->mx - u.ux), std::abs(mon->my - u.uy));
        if (distance < nearest_distance && couldsee(mon->mx, mon->my) && check_interrupt(mon)) {
            nearest = mon;
            nearest_distance = distance;
        }
    }
    return nearest;
}

}  // namespace

// Rules out monsters that pass for scenery, lie hidden or can't attack or move now, and then asks
// whether the hero senses what is left. A peaceful monster still counts while the hero
// hallucinates; one that the hero's own square scares off does not.
bool check_interrupt(monst *mon)
{
    if (disguised_as_scenery(mon) || (mon->mundetected && (mon->data->mflags1 & FlHide)))
        return false;
    if (mon->mpeaceful && !u_have_property(HALLUC, any_reason, false))
        return false;
    if (noattacks(mon->data) || mon->msleeping || !mon->mcanmove || mon->data->mmove == 0)
        return false;
    if (onscary(u.ux, u.uy, mon))
        return false;
    return (msensem(&youmonst, mon) & threat_senses) != 0;
}

// Needs no clear line as threat_in_view does, only a neighbour that check_interrupt accepts;
// buried monsters drop out through creature_at.
int monster_nearby()
{
    for (int x = u.ux - 1; x <= u.ux + 1; x++)
        for (int y = u.uy - 1; y <= u.uy + 1; y++) {
            if ((x == u.ux && y == u.uy) || !isok_position(x, y))
                continue;
            if (monst *mon = creature_at(x, y); mon && check_interrupt(mon))
                return 1;
        }
    return 0;
}

void lookaround(u_interaction_mode uim)
{
    move_info &mv = turnstate.move;
    const occupation occ = flags.occupation;
    const bool exploring = occ == occ_travel || occ == occ_autoexplore;
    const bool moving = occ == occ_move || exploring;
    const bool grid_bug = youmonst.data == &mons[PM_GRID_BUG];
    const watch w{.aggressive = uim != uim_nointeraction && !exploring,
                  .branching = flags.corridorbranch || occ == occ_travel,
                  .exploring = exploring,
                  .ahead_x = u.ux + mv.dx,
                  .ahead_y = u.uy + mv.dy};
    if (grid_bug && mv.dx && mv.dy) {
        action_completed();
        return;
    }
    // A square already stepped on would lead the hero round in circles. The map check must come
    // first, as the coordinates index stepped_on.
    if (isok_position(w.ahead_x, w.ahead_y) && mv.stepped_on[w.ahead_x][w.ahead_y]) {
        action_interrupted();
        return;
    }
    if (moving && !w.aggressive && flags.travel_interrupt) {
        // The threat may have stood in view all along: only the monster's own move can
        // tell that it came into view.
        if (const monst *threat = threat_in_view()) {
            action_interrupted_because(msgprintf("%s is in view", a_monnam(threat)));
            return;
        }
    }
    // Blindness skips only the look at the neighbours; the threat test above has already run, as
    // monsters can be sensed without sight.
    if (!moving || u_have_property(BLINDED, any_reason, false))
        return;
    corridor_scan corridors;
    for (int x = u.ux - 1; x <= u.ux + 1; x++)
        for (int y = u.uy - 1; y <= u.uy + 1; y++) {
            if ((x == u.ux && y == u.uy) || !isok_position(x, y))
                continue;
            if (grid_bug && x != u.ux && y != u.uy)
                continue;
            if (watch_creature(w, x, y) || watch_terrain(w, x, y, corridors))
                return;
        }
    if (!w.branching) {
        // The square behind is not counted, so two or more mean a choice of ways.
        if (corridors.count >= 2)
            action_completed();
        return;
    }
    // A best distance of 0 means the way runs straight on and needs no turn. For a hero at 10,10
    // heading east, ways at 10,11 and 11,11 give count 2 and best_d 1, so the step becomes dx 1,
    // dy 1; 10,11 alone makes it dx 0, dy 1.
    if (!corridors.no_turn && !corridors.best_occupied && corridors.best_d != 0 &&
        (corridors.count == 1 || (corridors.count == 2 && corridors.best_d == 1))) {
        mv.dx = schar(corridors.best_x - u.ux);
        mv.dy = schar(corridors.best_y - u.uy);
    }
}
