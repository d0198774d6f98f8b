// Straight paths and the creatures knocked along them: walk_path with its step checks, the
// hero hurtling backwards through the air, and a monster knocked back by a blow.

#include "dothrow.h"

#include <cstdlib>

#include "attrib.h"
#include "display.h"
#include "dothrow_internal.h"
#include "drawing.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "engrave.h"
#include "invent.h"
#include "level.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monmove.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objnam.h"
#include "permonst.h"
#include "region.h"
#include "rng.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "you.h"

namespace {

bool in_sokoban() { return u.uz.dnum == gamestate.topology.d_sokoban_dnum; }

// A diagonal squeeze between two squares that block the hero's form.
bool squeeze_blocked(int x, int y)
{
    // Only a move that changes both coordinates can squeeze. The two squares tested are the
    // orthogonal neighbours shared by the old and new positions, so this must run while u.ux and
    // u.uy still hold the square being left.
    return x != u.ux && y != u.uy && bad_rock(youmonst.data, u.ux, xchar(y)) &&
           bad_rock(youmonst.data, xchar(x), u.uy);
}

// Damage runs from 1 to range + 2, where range is what is left of the flight: with 3 squares to go
// the hero loses 1 to 5 points, so an early crash tends to hurt more than a late one.
void collide(int range, const char *killer)
{
    losehp(rn2_on_rng(range + 2, rng_main) + 1, killer_msg(DIED, killer));
}

// Step 4 of hurtle_step: the terrain stops the hero; false when the hero may go on.
bool terrain_stops_hero(int x, int y, int range)
{
    // A hero who can pass this square skips all the obstacles below, bars and boulders included.
    // One who has the property but is refused here goes on through the checks and is stopped at
    // the latest by the "smack into something" case.
    if (hero_has(PASSES_WALLS) && may_passwall(level, xchar(x), xchar(y)))
        return false;
    const int typ = level->locations[x][y].typ;
    if (typ <= SCORR || closed_door(level, x, y)) {
        pline(msgc_badidea, "Ouch!");
        const bool tree = typ == TREE || (typ == STONE && level->flags.arboreal);
        collide(range, tree ? "bumping into a tree"
                       : typ <= SCORR ? "bumping into a wall"
                                      : "bumping into a door");
        return true;
    }
    if (typ == IRONBARS) {
        pline(msgc_badidea, "You crash into some iron bars.  Ouch!");
        collide(range, "crashing into iron bars");
        return true;
    }
    if (const obj *boulder = sobj_at(BOULDER, level, x, y)) {
        pline(msgc_badidea, "You bump into a %s.  Ouch!", xname(boulder));
        collide(range, "bumping into a boulder");
        return true;
    }
    // Reached only when may_passwall refused the square and no wall, door, bars or boulder
    // explained it. Such a hero is stopped here without exception.
    if (hero_has(PASSES_WALLS)) {
        pline(msgc_badidea, "You smack into something!");
        collide(range, "touching the edge of the universe");
        return true;
    }
    // A small hero with a light load slips through the gap, and the function then returns false.
    // In Sokoban hurtle_step makes the same squeeze test again and stops that hero too.
    if (squeeze_blocked(x, y)) {
        const bool laden = invent && inv_weight() + weight_cap() > 600;
        if (laden || youmonst.data->msize >= MzLarge) {
            pline(msgc_badidea, "You %sget forcefully wedged into a crevice.",
                  laden ? "and all your belongings " : "");
            collide(range, "wedging into a narrow crevice");
            return true;
        }
    }
    return false;
}

// Step 8 of hurtle_step: the trap at the new square; false when the flight ends.
bool hurtle_over_trap(trap *ttmp, int *range)
{
    // Only a portal ends the flight at once. A vibrating square or fire trap takes effect and the
    // flight goes on, while traps that reach the message below are merely passed over.
    switch (ttmp->ttyp) {
    case MAGIC_PORTAL: dotrap(ttmp, 0); return false;
    case VIBRATING_SQUARE:
        pline(msgc_discoverportal, "The ground vibrates as you pass it.");
        dotrap(ttmp, 0);
        return true;
    case FIRE_TRAP: dotrap(ttmp, 0); return true;
    case PIT:
    case SPIKED_PIT:
    case HOLE:
    case TRAPDOOR:
        // Pits and holes catch a flying hero only in Sokoban. The step still counts as made, since
        // the hero is already on the trap's square; the zeroed range makes the next call of
        // hurtle_step refuse to move.
        if (in_sokoban()) {
            dotrap(ttmp, 0);
            *range = 0;
            return true;
        }
        break;
    default: break;
    }
    // Trap types are numbered from 1 and the table of names from 0, hence the subtraction. Nothing
    // is said of a trap the hero has not seen.
    if (ttmp->tseen)
        pline(msgc_nonmongood, ttmp->ttyp == FALLING_ROCK_TRAP ? "You avoid triggering %s."
                                                                 : "You pass right over %s.",
              an(trapexplain[ttmp->ttyp - 1]));
    return true;
}

}  // namespace

// Steps one square at a time along the longer axis and lets err decide when the shorter one moves
// too. From (0,0) to (5,2) err goes 2, 4, 6, 3, 5, and the visits are (1,0), (2,0), (3,1), (4,1),
// (5,2). The source square is not checked, and a path of no length returns true without calling
// check_proc.
bool walk_path(coord *src_cc, coord *dest_cc, bool (*check_proc)(void *, int, int), void *arg)
{
    int x = src_cc->x, y = src_cc->y;
    const int dx = std::abs(dest_cc->x - x), dy = std::abs(dest_cc->y - y);
    const int sx = dest_cc->x < x ? -1 : 1, sy = dest_cc->y < y ? -1 : 1;
    // On an exact diagonal minor equals steps, so err reaches the limit at every step and both
    // axes move together. That is the case for the diagonal throws of hurtle and mhurtle.
    const bool x_major = dx >= dy;
    const int steps = x_major ? dx : dy, minor = x_major ? dy : dx;
    int err = 0;  // starts at 0: the minor axis moves at the end of each run
    for (int i = 0; i < steps; i++) {
        const int prev_x = x, prev_y = y;
        err += minor;
        if (x_major)
            x += sx;
        else
            y += sy;
        // One subtraction is enough: err is below steps before each addition, and minor is never
        // larger than steps.
        if (err >= steps) {
            err -= steps;
            if (x_major)
                y += sy;
            else
                x += sx;
        }
        // On refusal dest_cc is overwritten with the last square that was accepted, or with the
        // source when the first step fails.
        if (!check_proc(arg, x, y)) {
            dest_cc->x = xchar(prev_x);
            dest_cc->y = xchar(prev_y);
            return false;
        }
    }
    return true;
}

// arg points to the squares left to fly, a count that this function lowers and that lasts from one
// call to the next. The checks come first, and the hero is moved only after all of them pass.
bool hurtle_step(void *arg, int x, int y)
{
    int *range = static_cast<int *>(arg);
    // The bounds test must precede the others, because they index the level's arrays with x and y.
    if (!in_playing_area(x, y)) {
        pline(msgc_yafm, "You feel the spirits holding you back.");
        return false;
    }
    if (!in_out_region(level, xchar(x), xchar(y)) || *range == 0)
        return false;
    if (terrain_stops_hero(x, y, *range))
        return false;
    if (monst *mon = level->monsters[x][y]; mon && !mon->mburied) {
        pline(msgc_badidea, "You bump into %s.", a_monnam(mon));
        wakeup(mon, true);
        return false;
    }
    // This catches the light hero whom terrain_stops_hero lets through, and does no damage.
    if (in_sokoban() && squeeze_blocked(x, y)) {
        pline(msgc_cancelled1, "You come to an abrupt halt!");
        return false;
    }
    // The old position is kept so that its square can be redrawn once the hero has left it. Vision
    // is recalculated and the screen flushed at each step, which makes the flight visible square
    // by square.
    const int ox = u.ux, oy = u.uy;
    u.ux = xchar(x);
    u.uy = xchar(y);
    newsym(ox, oy);
    vision_recalc(1);
    flush_screen();
    if (trap *ttmp = t_at(level, x, y); ttmp && !hurtle_over_trap(ttmp, range))
        return false;
    // The first test keeps a range zeroed by a trap from going negative. The delay is left out
    // after the last square: a range of 3 pauses at 2 and at 1, but not at 0.
    if (*range > 0 && --*range > 0)
        windowprocs.win_delay();
    return true;
}

// The monster's counterpart of hurtle_step, with the monster itself as arg. An unsuitable square
// simply ends the flight: this step deals no collision damage and gives no message.
bool mhurtle_step(void *arg, int x, int y)
{
    monst *mon = static_cast<monst *>(arg);
    if (!goodpos(level, x, y, mon, 0) || !m_in_out_region(mon, xchar(x), xchar(y)))
        return false;
    // The old map entry is cleared while mx and my still name it; otherwise the monster would stay
    // listed on two squares.
    level->monsters[mon->mx][mon->my] = nullptr;
    newsym(mon->mx, mon->my);
    place_monster(mon, x, y);
    newsym(x, y);
    set_apparxy(mon);
    mintrap(mon);
    // a monster that a trap killed or sent away must not be walked on
    return !mon->deadmonster && mon->dlevel == level && mon->mhp > 0 &&
           level->monsters[x][y] == mon;
}

void hurtle(int dx, int dy, int range, bool)
{
    // A ball that is being carried does not hold the hero back; one lying anywhere else cancels
    // the flight.
    const obj *ball = u.utracked[tos_ball];
    if (ball && ball->where != OBJ_INVENT) {
        pline(msgc_yafm, "You feel a tug from the iron ball.");
        action_completed();
        return;
    }
    if (u.utrap) {
        const char *what = u.utraptype == UTT_WEB ? "web"
                           : u.utraptype == UTT_LAVA ? "lava"
                           : u.utraptype == UTT_IN_FLOOR ? surface(u.ux, u.uy)
                           : u.utraptype == UTT_IN_ICE ? "ice"
                                                       : "trap";
        pline(msgc_yafm, "You are anchored by the %s.", what);
        action_completed();
        return;
    }
    // Only the direction counts, so an offset of (-3,0) with range 4 leads exactly four squares to
    // the left.
    dx = sgn(dx);
    dy = sgn(dy);
    if (!range || (!dx && !dy) || u.ustuck)
        return;
    helpless(range, hr_moving, "moving through the air", nullptr);
    pline(msgc_substitute, "You %s in the opposite direction.", range > 1 ? "hurtle" : "float");
    // Lowering the total to the current shot ends the volley: at shot 1 of 3, n becomes 1.
    if (m_shot.i < m_shot.n) {
        pline_implied(msgc_consequence, "You stop %sing after the first %s.",
                      m_shot.s ? "shoot" : "throw", m_shot.s ? "shot" : "toss");
        m_shot.n = m_shot.i;
    }
    sokoban_guilt();
    coord src{u.ux, u.uy};
    // The destination is fixed from the full range here, before hurtle_step starts counting the
    // same variable down through the pointer.
    coord dest{xchar(u.ux + dx * range), xchar(u.uy + dy * range)};
    walk_path(&src, &dest, hurtle_step, &range);
}

void mhurtle(monst *mon, int dx, int dy, int range)
{
    // A longer freeze already running is kept. Freeze and stun are set before the tests below, so
    // they also apply to a monster that is too big, trapped or holding the hero and does not move.
    if (!mon->mfrozen)
        mon->mfrozen = 1;
    mon->mstun = 1;
    dx = sgn(dx);
    dy = sgn(dy);
    if (mon->data->msize > MzLarge || mon == u.ustuck || mon->mtrapped || !range ||
        (!dx && !dy))
        return;
    coord src{mon->mx, mon->my};
    coord dest{xchar(mon->mx + dx * range), xchar(mon->my + dy * range)};
    walk_path(&src, &dest, mhurtle_step, mon);
}
