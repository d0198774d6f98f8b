// The open ground before a step: thin air, ice underfoot, staggering into rock, water
// friction, a trap seen ahead and a creature holding the hero. Each may end the step.

#include "hack_step_internal.h"

#include <algorithm>
#include <cstdlib>

#include "attrib.h"
#include "cmd.h"
#include "display.h"
#include "drawing.h"
#include "encumbrance.h"
#include "level.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "o_init.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "terrain_query.h"
#include "trap.h"
#include "travel.h"
#include "turnloop.h"
#include "water.h"
#include "worn.h"

namespace {

constexpr uint32_t permanent_source_bits = 0xff000000u;
constexpr int most_directions_tried = 52;

bool airborne() { return hero_has(LEVITATION) || hero_has(FLYING); }

// On the Plane of Air a walker (not a flier) loses its footing three times in four.
int tumble_in_thin_air()
{
    if (!on_plane_of_air() || !rn2(4) || airborne())
        return step_goes_on;
    switch (rn2(3)) {
    case 0:
        pline(msgc_failrandom, "You tumble in place.");
        exercise(A_DEX, false);
        break;
    case 1: pline(msgc_failrandom, "You can't control your movements very well."); break;
    default:
        pline(msgc_failrandom, "It's hard to walk in thin air.");
        exercise(A_DEX, true);
        break;
    }
    action_completed();
    return 1;
}

bool safe_on_ice()
{
    const obj *boots = which_armor(&youmonst, os_armf);
    const permonst *form = hero_form();
    return (boots && boots->otyp == find_skates()) || (youmonst.mintrinsics & MR_COLD) ||
           hero_has(FLYING) || form->mlet == McEye || (form->mflags1 & FlCling) ||
           form->mlet == McVortex || form == &mons[PM_AIR_ELEMENTAL];
}

// Ice makes the hero fumble for a turn now and then; anywhere else that fumbling ends.
void slip_on_ice()
{
    uint32_t &fumbling = u.uintrinsic[FUMBLING];
    if (hero_has(LEVITATION) || !is_ice(level, u.ux, u.uy) || safe_on_ice()) {
        fumbling &= ~reason_bit(os_outside);
        return;
    }
    if (!rn2(hero_has(COLD_RES) ? 3 : 2))
        fumbling = (fumbling & permanent_source_bits) | reason_bit(os_outside) | 1;
}

bool into_remembered_rock(int x, int y)
{
    if (!isok_position(x, y))
        return true;
    const rm &loc = level->locations[x][y];
    return loc.mem_bg >= S_stone && loc.mem_bg <= S_trwall && bad_rock(hero_form(), xchar(x), xchar(y));
}

// A stunned or confused walker heading into the unknown or into rock reels another way.
int stagger(const step_state &s)
{
    if (!s.moving || !(hero_is_stunned() || hero_is_confused()))
        return step_goes_on;
    move_info &mv = turnstate.move;
    for (int tries = 1; into_remembered_rock(u.ux + mv.dx, u.uy + mv.dy); tries++) {
        if (!(hero_is_stunned() || hero_is_confused()))
            return step_goes_on;
        if (tries >= most_directions_tried) {
            action_completed();
            const int x = u.ux + mv.dx, y = u.uy + mv.dy;
            if (isok_position(x, y)) {
                feel_location(x, y);
                pline(msgc_yafm, "Oof! You walk into something hard.");
            }
            return 1;
        }
        confdir(&mv.dx, &mv.dy);
    }
    return step_goes_on;
}

int drift_in_water()
{
    move_info &mv = turnstate.move;
    if (!u.uinwater)
        return step_goes_on;
    water_friction(&mv.dx, &mv.dy);
    if (!mv.dx && !mv.dy) {
        action_completed();
        return 1;
    }
    return step_goes_on;
}

// A long walk stops short of a trap the hero knows of; a single step walks on into it.
int halt_at_seen_trap(const step_state &s)
{
    const trap *t = t_at(level, s.x, s.y);
    if (!t || !t->tseen || t->ttyp == VIBRATING_SQUARE)
        return step_goes_on;
    action_completed();
    if (s.thismove == occ_none && turnstate.continue_message)
        return step_goes_on;
    if (s.thismove == occ_autoexplore)
        autoexplore_msg("a trap");
    return 0;
}

int distmin(int x0, int y0, int x1, int y1) { return std::max(std::abs(x1 - x0), std::abs(y1 - y0)); }

void pull_free(const monst *holder)
{
    pline(msgc_actionok, "You pull free from %s.", mon_nam(holder));
    u.ustuck = nullptr;
}

// A hero held by a creature elsewhere than the target tries to break free.
int break_free_of_holder(const step_state &s)
{
    monst *holder = u.ustuck;
    if (!holder || (s.x == holder->mx && s.y == holder->my))
        return step_goes_on;
    if (distmin(u.ux, u.uy, holder->mx, holder->my) > 1) {
        u.ustuck = nullptr;
        return step_goes_on;
    }
    if (sticks(hero_form())) {
        pline(msgc_statusend, "You release %s.", mon_nam(holder));
        u.ustuck = nullptr;
        return step_goes_on;
    }
    const int draw = rn2(!holder->mcanmove ? 8 : 40);
    if (draw < 3) {
        pull_free(holder);
        return step_goes_on;
    }
    if (draw == 3 && !holder->mcanmove) {
        holder->mfrozen = 1;
        holder->msleeping = 0;
    }
    const bool lets_go = holder->mtame && !holder->mconf &&
                         !(hero_has(CONFLICT) && !hero_has(STORMPRONE));
    if (lets_go) {
        pull_free(holder);
        return step_goes_on;
    }
    pline(msgc_failrandom, "You cannot escape from %s!", mon_nam(holder));
    action_completed();
    return 1;
}

}  // namespace

int step_over_open_ground(step_state &s)
{
    if (const int r = tumble_in_thin_air(); r != step_goes_on)
        return r;
    slip_on_ice();
    if (const int r = stagger(s); r != step_goes_on)
        return r;
    if (const int r = drift_in_water(); r != step_goes_on)
        return r;
    s.x = xchar(u.ux + turnstate.move.dx);
    s.y = xchar(u.uy + turnstate.move.dy);
    if (!isok_position(s.x, s.y)) {
        action_completed();
        return 0;
    }
    if (const int r = halt_at_seen_trap(s); r != step_goes_on)
        return r;
    if (const int r = break_free_of_holder(s); r != step_goes_on)
        return r;
    s.mon = level->monsters[s.x][s.y];
    if (s.mon && s.mon->mburied)
        s.mon = nullptr;
    return step_goes_on;
}
