// The end of a step: whether the hero can move at all, the square's own test, the ball and
// regions, the move itself with the steed, where a long walk stops, hiding, and the arrival.

#include "hack_step_internal.h"

#include "ball.h"
#include "dig.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "invent_look.h"
#include "leash.h"
#include "level.h"
#include "messages.h"
#include "mondata.h"
#include "permonst.h"
#include "prop.h"
#include "region.h"
#include "ride.h"
#include "terrain.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "vision.h"
#include "worn.h"

namespace {

// Autoexplore halts where the way narrows: rock counts 1 and a boulder 3 on each side.
bool in_narrow_place()
{
    constexpr int sides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    int score = 0;
    for (const auto &d : sides) {
        const int x = u.ux + d[0], y = u.uy + d[1];
        if (!isok_position(x, y))
            continue;
        if (level->locations[x][y].typ <= SCORR)
            score += 1;
        if (sobj_at(BOULDER, level, x, y))
            score += 3;
    }
    return score > 2;
}

bool digs_when_blocked(const step_state &s)
{
    return flags.autodig && s.uim != uim_nointeraction && s.thismove != occ_autoexplore &&
           s.thismove != occ_move &&
           (is_pick(which_armor(&youmonst, os_wep)) || hero_digs_naturally());
}

}  // namespace

int step_rooted(step_state &)
{
    const move_info &mv = turnstate.move;
    if (u.usteed && (mv.dx || mv.dy) && stucksteed(false)) {
        action_completed();
        return 1;
    }
    if (hero_form()->mmove != 0)
        return step_goes_on;
    const bool aloft = hero_has(LEVITATION) || on_plane_of_air() ||
                       on_level(&u.uz, &gamestate.topology.d_water_level);
    pline(msgc_cancelled1, "You are rooted %s.", aloft ? "in place" : "to the ground");
    action_completed();
    return 1;
}

int step_trapped(step_state &)
{
    if (!u.utrap)
        return step_goes_on;
    u_struggle_in_trap(turnstate.move.dx, turnstate.move.dy);
    return 1;
}

// The square itself must let the hero in; rock may be dug into instead.
int step_test_square(step_state &s)
{
    const move_info &mv = turnstate.move;
    const uint32_t bites_before = chewing_bites();
    if (test_move(u.ux, u.uy, mv.dx, mv.dy, 0, TEST_MOVE_ACT, &s.cache))
        return step_goes_on;
    if (digs_when_blocked(s))
        return use_pick_axe(which_armor(&youmonst, os_wep), &s.newarg);
    action_completed();
    // A tunnelling form that chewed at the rock spent its turn.
    return chewing_bites() != bites_before;
}

int step_drag_and_regions(step_state &s)
{
    ball_step &d = s.drag;
    if (hero_punished() &&
        !drag_ball(s.x, s.y, &d.control, &d.bx, &d.by, &d.cx, &d.cy, &d.slowed, true))
        return 1;
    return in_out_region(level, s.x, s.y) ? step_goes_on : 1;
}

// The hero (and the steed beneath) takes the square; a displaced pet takes the old one.
int step_move_hero(step_state &s)
{
    u_on_newpos(s.x, s.y);
    if (u.usteed)
        exercise_steed();
    if (s.uia == uia_displace && s.mon)
        domove_swap_with_pet(s.mon, s.x, s.y);
    return step_goes_on;
}

// A run stops at doors, in rock and at furniture; autoexplore in narrow places and at
// landmarks it has not yet stood on.
int step_stop_where_due(step_state &s)
{
    reset_occupations(true);
    const int typ = level->locations[u.ux][u.uy].typ;
    if (s.thismove == occ_move && (typ == DOOR || typ <= SCORR || is_furniture_terrain(typ)))
        action_completed();
    const bool first_visit = !level->locations[u.ux][u.uy].mem_stepped;
    if (s.thismove == occ_autoexplore &&
        ((first_visit && tell_landmark_underfoot()) || in_narrow_place()))
        action_completed();
    return step_goes_on;
}

bool tell_landmark_underfoot()
{
    const int bg = level->locations[u.ux][u.uy].mem_bg;
    if (!((bg >= S_upstair && bg <= S_dnsstair) || bg == S_altar ||
          (bg >= S_bench && bg <= S_fountain)))
        return false;
    if (const char *feature_line = feature_here_line())
        pline(msgc_info, "%s", feature_line);
    return true;
}

int step_hiding(step_state &)
{
    const bool moved = u.ux != u.ux0 || u.uy != u.uy0;
    const permonst *form = hero_form();
    if (form->mflags1 & FlConceal)
        u.uundetected = level->objects[u.ux][u.uy] != nullptr;
    else if (form->mlet == McEel)
        u.uundetected = is_pool(level, u.ux, u.uy) &&
                        !on_level(&u.uz, &gamestate.topology.d_water_level);
    else if (moved)
        u.uundetected = 0;
    if (moved && youmonst.m_ap_type) {
        youmonst.m_ap_type = 0;
        youmonst.mappearance = 0;
        newsym(u.ux, u.uy);
    }
    return step_goes_on;
}

int step_arrive(step_state &s)
{
    check_leash(u.ux0, u.uy0);
    if (u.ux != u.ux0 || u.uy != u.uy0) {
        u.umoved = true;
        newsym(u.ux0, u.uy0);
        turnstate.vision_full_recalc = true;
        vision_recalc(0);
        // The water view follows the hero now: its own update waits for the end of the turn.
        if (u.uinwater)
            under_water(0);
        invocation_message();
    }
    const ball_step &d = s.drag;
    if (hero_punished())
        move_bc(0, d.control, d.bx, d.by, d.cx, d.cy);
    spoteffects(true);
    if (d.slowed)
        helpless(2, hr_moving, "dragging an iron ball", nullptr);
    return 1;
}
