#pragma once
// What the units of the hero's step share: the state of one step as it passes from helper to
// helper, and the helpers that live outside hack_step.cpp.

#include "move.h"
#include "gamestate.h"
#include "you.h"

struct monst;

// A step helper's answer when the step goes on to the next helper; any other answer ends
// the step with that result (1 when game time passed).
inline constexpr int step_goes_on = -1;

// Where a punished hero's step sends the ball and chain, and whether dragging slows it.
struct ball_step {
    int control = 0;
    xchar bx = 0, by = 0, cx = 0, cy = 0;
    bool slowed = false;
};

struct step_state {
    const zd_cmd_arg *arg;
    u_interaction_mode uim;
    occupation thismove;
    test_move_cache cache{};
    schar dz = 0;
    zd_cmd_arg newarg{};  // the step's direction, for the commands it may turn into
    u_interaction_attempt uia = uia_move_nopickup;
    bool moving = true;  // a walk, not an attack or a boulder push
    xchar x = 0, y = 0;  // the target square
    monst *mon = nullptr;  // the creature on it
    bool as_if_empty = false;  // the creature there does not stop the walk
    ball_step drag;
};

inline bool hero_punished() { return u.utracked[tos_ball] != nullptr; }
inline bool hero_polymorphed() { return u.mtimedone > 0; }
inline bool on_plane_of_air() { return on_level(&u.uz, &gamestate.topology.d_air_level); }

// The hazards of the open ground before the step: thin air, ice, staggering, water, a seen
// trap, a holder; and the creature on the target (hack_step_hazards.cpp).
int step_over_open_ground(step_state &s);

// Meeting the creature on the target, or an empty square (hack_step_meet.cpp).
int step_at_empty_square(step_state &s);
int step_past_unnoticed_hider(step_state &s);
int step_bump_into_unknown(step_state &s);
int step_exertion(step_state &s);
int step_displace_or_attack(step_state &s);

// From the square's test to the arrival (hack_step_finish.cpp).
int step_rooted(step_state &s);
int step_trapped(step_state &s);
int step_test_square(step_state &s);
int step_drag_and_regions(step_state &s);
int step_move_hero(step_state &s);
int step_stop_where_due(step_state &s);
// Stairs, a ladder, an altar, a bench, a throne, a sink or a fountain that the hero remembers
// under itself, which it covers on the map: says what it is; false when there is none.
bool tell_landmark_underfoot();
int step_hiding(step_state &s);
int step_arrive(step_state &s);
