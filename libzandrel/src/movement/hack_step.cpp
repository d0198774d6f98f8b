// One step of the hero (domove): the helpers of the step in the order they run, from
// reading the direction through what the step becomes to the arrival on the new square.

#include "hack_step_internal.h"

#include "attrib.h"
#include "checkpoint.h"
#include "cmd.h"
#include "detect.h"
#include "encumbrance.h"
#include "engrave.h"
#include "gamestate.h"
#include "golevel.h"
#include "level.h"
#include "lock.h"
#include "messages.h"
#include "prop.h"
#include "rng.h"
#include "talk.h"
#include "travel.h"
#include "turnloop.h"

namespace {

constexpr uint32_t weak_from_hunger = 3;

// The direction of this step into turnstate.move (0, 0 when there is none).
int step_read_direction(step_state &s)
{
    move_info &mv = turnstate.move;
    if (s.thismove == occ_move)
        mv.stepped_on[u.ux][u.uy] = true;
    if (!(s.thismove == occ_move && (mv.dx || mv.dy)) &&
        !getargdir(s.arg, nullptr, &mv.dx, &mv.dy, &s.dz))
        mv.dx = mv.dy = s.dz = 0;
    if (!turnstate.intended_dx && !turnstate.intended_dy) {
        turnstate.intended_dx = mv.dx;
        turnstate.intended_dy = mv.dy;
    }
    return step_goes_on;
}

// A step up or down is the stairs command.
int step_vertical(step_state &s)
{
    if (!s.dz)
        return step_goes_on;
    action_completed();
    return s.dz > 0 ? dodown(true) : doup();
}

int step_spinning_head(step_state &s)
{
    const bool long_walk =
        s.thismove == occ_travel || s.thismove == occ_autoexplore || s.thismove == occ_move;
    if (!long_walk || !(hero_is_stunned() || hero_is_confused()))
        return step_goes_on;
    pline(msgc_cancelled, "Your head is spinning too badly to %s.",
          s.thismove == occ_autoexplore ? "explore" : s.thismove == occ_travel ? "travel" : "run");
    action_completed();
    return 0;
}

// Travel and autoexplore choose the direction of their next step now.
int step_plan_exploration(step_state &s)
{
    move_info &mv = turnstate.move;
    if (s.thismove == occ_autoexplore) {
        const char *refusal = s.cache.blind ? "You can't see where you're going!"
                              : u.uz.dnum == gamestate.topology.d_sokoban_dnum
                                  ? "You somehow know the layout of this place without exploring."
                              : u.uhs >= weak_from_hunger ? "You feel too weak from hunger to explore."
                                                          : nullptr;
        if (refusal) {
            pline(msgc_cancelled, "%s", refusal);
            action_completed();
            return 0;
        }
        u.tx = u.ux;
        u.ty = u.uy;
        if (!findtravelpath(unexplored)) {
            pline(msgc_cancelled, "Nowhere else around here can be automatically explored.");
            tell_landmark_underfoot();
        }
    } else if (s.thismove == occ_travel) {
        if (!findtravelpath(nullptr))
            findtravelpath(couldsee_func);
    } else {
        return step_goes_on;
    }
    turnstate.intended_dx = mv.dx;
    turnstate.intended_dy = mv.dy;
    return step_goes_on;
}

int step_no_direction(step_state &)
{
    if (turnstate.move.dx || turnstate.move.dy)
        return step_goes_on;
    action_completed();
    return 0;
}

// Travel and autoexplore would plan the same halted step at once: a peaceful creature in the
// way gets a turn to move off, or no press would ever get past it. A hostile one stops them
// with no time passing, so that it gets no free blows; terrain that halts travel stays.
bool planner_waits_out(const step_state &s)
{
    if (s.thismove != occ_autoexplore && s.thismove != occ_travel)
        return false;
    const int x = u.ux + turnstate.intended_dx, y = u.uy + turnstate.intended_dy;
    const monst *mon = isok_position(x, y) ? level->monsters[x][y] : nullptr;
    if (mon && !mon->mburied)
        return mon->mpeaceful || mon->mtame;
    return s.thismove == occ_autoexplore;
}

// What the step becomes, judged on the square the player asked for.
int step_decide(step_state &s)
{
    arg_from_delta(turnstate.move.dx, turnstate.move.dy, 0, &s.newarg);
    if (!turnstate.intended_dx && !turnstate.intended_dy)
        impossible("Intending to move to your own location?");
    const xchar tx = u.uswallow ? u.ux : xchar(u.ux + turnstate.intended_dx);
    const xchar ty = u.uswallow ? u.uy : xchar(u.uy + turnstate.intended_dy);
    s.uia = resolve_uim(s.uim, u.uswallow, tx, ty);
    return step_goes_on;
}

// Doors, chat and search are commands of their own; a boulder is pushed before the hero
// follows it.
int step_carry_out_decision(step_state &s)
{
    switch (s.uia) {
    case uia_opendoor: return doopen(&s.newarg);
    case uia_chat: return dotalk(&s.newarg);
    case uia_search: return dosearch(&s.newarg);
    case uia_halt:
        if (!planner_waits_out(s))
            return 0;
        action_completed();
        return 1;
    case uia_pushboulder:
        moverock(turnstate.move.dx, turnstate.move.dy);
        s.cache.instead_of_pushing_boulder = true;
        s.uia = uia_move_nopickup;
        s.moving = false;
        return step_goes_on;
    case uia_attack: s.moving = false; return step_goes_on;
    default: return step_goes_on;
    }
}

// The engraving underfoot smudges, and the load may keep the hero from stepping at all.
int step_wipe_and_weigh(step_state &s)
{
    u_wipe_engr(rnd(5));
    if (on_plane_of_air())
        return step_goes_on;
    const int cap = calc_capacity(0);
    if (cap >= enc_overloaded) {
        pline(msgc_cancelled1, "You collapse under your load.");
        action_completed();
        return 1;
    }
    const bool low_hp = hero_polymorphed() ? (u.mh < 5 && u.mh != u.mhmax)
                                           : (u.uhp < 10 && u.uhp != u.uhpmax);
    if (cap >= enc_stressed && low_hp && s.moving) {
        pline(msgc_cancelled1, "You don't have enough stamina to move.");
        exercise(A_CON, false);
        action_completed();
        return 1;
    }
    return step_goes_on;
}

// Inside an engulfer every step goes at the engulfer.
int step_engulfed_target(step_state &s)
{
    if (!u.uswallow)
        return step_over_open_ground(s);
    turnstate.move.dx = turnstate.move.dy = 0;
    s.x = u.ux = u.ustuck->mx;
    s.y = u.uy = u.ustuck->my;
    s.mon = u.ustuck;
    return step_goes_on;
}

// A run looks ahead before each step and may stop short.
int step_watch_run(step_state &)
{
    if (!last_command_was("run"))
        return step_goes_on;
    lookaround(uim_displace);
    if (!flags.interrupted)
        return step_goes_on;
    turnstate.move.dx = turnstate.move.dy = 0;
    return 0;
}

int step_remember_origin(step_state &s)
{
    u.ux0 = u.ux;
    u.uy0 = u.uy;
    bhitpos = {s.x, s.y};
    return step_goes_on;
}

using step_helper = int (*)(step_state &);

// The helpers of one step, in the order they run.
constexpr step_helper step_helpers[] = {
    step_read_direction,      step_vertical,           step_spinning_head,
    step_plan_exploration,    step_no_direction,       step_decide,
    step_carry_out_decision,  step_wipe_and_weigh,     step_engulfed_target,
    step_watch_run,           step_remember_origin,    step_at_empty_square,
    step_past_unnoticed_hider, step_bump_into_unknown, step_exertion,
    step_displace_or_attack,  step_rooted,             step_trapped,
    step_test_square,         step_drag_and_regions,   step_move_hero,
    step_stop_where_due,      step_hiding,             step_arrive,
};

}  // namespace

int domove(const zd_cmd_arg *arg, u_interaction_mode uim, occupation thismove)
{
    step_state s{};
    s.arg = arg;
    s.uim = uim;
    s.thismove = thismove;
    init_test_move_cache(&s.cache);
    for (step_helper helper : step_helpers)
        if (const int result = helper(s); result != step_goes_on)
            return result;
    return 1;
}
