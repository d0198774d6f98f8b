// One step of the hero (domove): reading the direction, carrying out what the step became,
// escaping holders, testing the square, moving and arriving.

#include "move.h"

#include "attrib.h"
#include "ball.h"
#include "checkpoint.h"
#include "cmd.h"
#include "detect.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "engrave.h"
#include "flag.h"
#include "gamestate.h"
#include "golevel.h"
#include "hunger.h"
#include "invent.h"
#include "leash.h"
#include "level.h"
#include "level_types.h"
#include "lock.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "talk.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "travel.h"
#include "turnloop.h"
#include "uhitm.h"
#include "vision.h"
#include "water.h"
#include "you.h"
#include "zandrel_types.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int capacity_stressed = 2, capacity_overloaded = 5;
constexpr uint32_t weak_from_hunger = 3;
constexpr int vibrating_square_trap = 15;
constexpr unsigned noticing_senses = ordinary_senses | SENSE_WARNING;

bool hero_polymorphed() { return u.mtimedone > 0; }
bool hero_punished() { return u.utracked[tos_ball] != nullptr; }

// Where a punished hero's step sends the ball and chain, and whether dragging slows it.
struct ball_step {
    int control = 0;
    xchar bx = 0, by = 0, cx = 0, cy = 0;
    bool slowed = false;
};

int distmin(int x0, int y0, int x1, int y1) { return std::max(std::abs(x1 - x0), std::abs(y1 - y0)); }

const char *subject_pronoun(const monst *mon)
{
    constexpr const char *pronouns[] = {"he", "she", "it"};
    return pronouns[pronoun_gender(mon) % 3];
}

// Step 1: the direction of this step into turnstate.move; false when there is none.
bool read_direction(const zd_cmd_arg *arg, occupation thismove, schar *dz)
{
    move_info &mv = turnstate.move;
    *dz = 0;
    if (thismove == occ_move)
        mv.stepped_on[u.ux][u.uy] = true;
    if (!(thismove == occ_move && (mv.dx || mv.dy)) &&
        !getargdir(arg, nullptr, &mv.dx, &mv.dy, dz))
        return false;
    if (!turnstate.intended_dx && !turnstate.intended_dy) {
        turnstate.intended_dx = mv.dx;
        turnstate.intended_dy = mv.dy;
    }
    return true;
}

// Step 4: plans the next step of travel or autoexplore into turnstate.move; false when the
// step ends here.
bool plan_exploration_step(occupation thismove, const test_move_cache &cache)
{
    move_info &mv = turnstate.move;
    if (thismove == occ_autoexplore) {
        const char *refusal = cache.blind ? "You can't see where you're going!"
                              : u.uz.dnum == gamestate.topology.d_sokoban_dnum
                                  ? "You somehow know the layout of this place without exploring."
                              : u.uhs >= weak_from_hunger ? "You feel too weak from hunger to explore."
                                                          : nullptr;
        if (refusal) {
            pline(msgc_cancelled, "%s", refusal);
            action_completed();
            return false;
        }
        u.tx = u.ux;
        u.ty = u.uy;
        if (!findtravelpath(unexplored))
            pline(msgc_cancelled, "Nowhere else around here can be automatically explored.");
    } else if (!findtravelpath(nullptr)) {
        findtravelpath(couldsee_func);
    }
    turnstate.intended_dx = mv.dx;
    turnstate.intended_dy = mv.dy;
    return true;
}

// Step 8: the load may stop the step before it starts; true when it did.
bool too_loaded(bool moving)
{
    const int cap = calc_capacity(0);
    if (cap >= capacity_overloaded) {
        pline(msgc_cancelled1, "You collapse under your load.");
        return true;
    }
    const bool low_hp = hero_polymorphed() ? (u.mh < 5 && u.mh != u.mhmax)
                                 : (u.uhp < 10 && u.uhp != u.uhpmax);
    if (cap >= capacity_stressed && low_hp && moving) {
        pline(msgc_cancelled1, "You don't have enough stamina to move.");
        exercise(A_CON, false);
        return true;
    }
    return false;
}

// Step 10's holder rule; true when the hero stays held.
bool still_held(xchar x, xchar y)
{
    monst *holder = u.ustuck;
    if (!holder || (x == holder->mx && y == holder->my))
        return false;
    if (distmin(u.ux, u.uy, holder->mx, holder->my) > 1) {
        u.ustuck = nullptr;
        return false;
    }
    if (sticks(hero_form())) {
        pline(msgc_statusend, "You release %s.", mon_nam(holder));
        u.ustuck = nullptr;
        return false;
    }
    const int draw = rn2(!holder->mcanmove ? 8 : 40);
    if (draw >= 3) {
        if (draw == 3 && !holder->mcanmove) {
            holder->mfrozen = 1;
            holder->msleeping = 0;
        }
        const bool lets_go = holder->mtame && !holder->mconf &&
                             !(u_have_property(CONFLICT, any_reason, false) &&
                               !u_have_property(STORMPRONE, any_reason, false));
        if (!lets_go) {
            pline(msgc_failrandom, "You cannot escape from %s!", mon_nam(holder));
            return true;
        }
    }
    pline(msgc_actionok, "You pull free from %s.", mon_nam(holder));
    u.ustuck = nullptr;
    return false;
}

// Step 10's redirection of a stunned or confused step into the unknown or into walls.
bool confused_into_rock(schar *dx, schar *dy)
{
    auto bad = [](int x, int y) {
        return !isok_position(x, y) ||
               (level->locations[x][y].mem_bg >= S_stone &&
                level->locations[x][y].mem_bg <= S_trwall && bad_rock(hero_form(), x, y));
    };
    for (int tries = 1; bad(u.ux + *dx, u.uy + *dy); tries++) {
        if (tries >= 52 || !(hero_is_stunned() || hero_is_confused())) {
            if (tries < 52)
                return false;
            const int x = u.ux + *dx, y = u.uy + *dy;
            if (isok_position(x, y)) {
                feel_location(x, y);
                pline(msgc_yafm, "Oof! You walk into something hard.");
            }
            return true;
        }
        confdir(dx, dy);
    }
    return false;
}

// Steps 13 to 17 for a monster met on the target; -1 when the step goes on to step 18.
int meet_monster(monst *mon, u_interaction_attempt uia, xchar x, xchar y)
{
    const move_info &mv = turnstate.move;
    const unsigned senses = msensem(&youmonst, mon);
    const bool hides = (mon->mundetected && (mon->data->mflags1 & FlHide));
    if (hides && !(senses & (noticing_senses | SENSE_WORM_TAIL)) && uia != uia_attack)
        return -1;
    if (uia != uia_displace && uia != uia_attack) {
        pline(msgc_yafm, "You bump into %s.", mon_nam(mon));
        map_invisible(x, y);
        action_completed();
        return 1;
    }
    gethungry();
    if (uia == uia_attack) {
        const attack_check_status r = attack_monster(mon, mv.dx, mv.dy, true);
        if (r == ac_cancel)
            return 0;
        if (r != ac_continue)
            return 1;
        pline(msgc_substitute, "You miss wildly and stumble forwards.");
        return -1;
    }
    const int draw = rn2(7);
    const bool undisplaceable = hero_punished() ||
                                mon->data == &mons[PM_LONG_WORM] ||
                                mon->data == &mons[PM_BABY_LONG_WORM] ||
                                mon->data == &mons[PM_LONG_WORM_TAIL];
    const bool in_rock = is_solid_terrain(level->locations[u.ux][u.uy].typ) ||
                         level->locations[u.ux][u.uy].typ == TREE;
    if ((in_rock && !(mon->data->mflags1 & FlWallwalk)) || draw == 0 || undisplaceable) {
        monflee(mon, rnd(6), false, false);
        pline(undisplaceable || in_rock ? msgc_cancelled1 : msgc_failrandom,
              "You stop.  %s is in the way!", msgupcasefirst(y_monnam(mon)));
    } else if ((!mon->mcanmove || mon->data->mmove == 0) && rn2(6)) {
        pline(msgc_failrandom, "%s doesn't seem to move!", Monnam(mon));
    } else if (!mon->mtame && !(mon->mpeaceful && mon->data->msound == MsGuardian)) {
        pline(msgc_failrandom, "You bump into %s.  %s's apparently unwilling to swap places.",
              mon_nam(mon), msgupcasefirst(subject_pronoun(mon)));
    } else {
        return -1;
    }
    action_completed();
    return 1;
}

// Step 23: where a run stops.
void stop_run_at_features()
{
    const int typ = level->locations[u.ux][u.uy].typ;
    if (flags.occupation == occ_move &&
        (typ == DOOR || typ <= SCORR || (typ >= STAIRS && typ <= MAGIC_CHEST)))
        action_completed();
}

}  // namespace

int domove(const zd_cmd_arg *arg, u_interaction_mode uim, occupation thismove)
{
    test_move_cache cache;
    init_test_move_cache(&cache);
    schar dz;
    if (!read_direction(arg, thismove, &dz))
        return 0;
    move_info &mv = turnstate.move;
    if (dz) {
        // A vertical step is the stairs command.
        action_completed();
        return dz > 0 ? dodown(true) : doup();
    }
    const bool exploring = thismove == occ_travel || thismove == occ_autoexplore;
    if ((hero_is_stunned() || hero_is_confused()) && (exploring || thismove == occ_move)) {
        pline(msgc_cancelled, "Your head is spinning too badly to %s.",
              thismove == occ_autoexplore ? "explore" : thismove == occ_travel ? "travel" : "run");
        action_completed();
        return 0;
    }
    if (exploring && !plan_exploration_step(thismove, cache))
        return 0;
    if (!mv.dx && !mv.dy) {
        action_completed();
        return 0;
    }
    zd_cmd_arg newarg;
    arg_from_delta(mv.dx, mv.dy, 0, &newarg);
    if (!turnstate.intended_dx && !turnstate.intended_dy)
        impossible("Intending to move to your own location?");
    const xchar tx = u.uswallow ? u.ux : xchar(u.ux + turnstate.intended_dx);
    const xchar ty = u.uswallow ? u.uy : xchar(u.uy + turnstate.intended_dy);
    u_interaction_attempt uia = resolve_uim(uim, u.uswallow, tx, ty);
    bool moving = true;
    switch (uia) {
    case uia_opendoor: return doopen(&newarg);
    case uia_chat: return dotalk(&newarg);
    case uia_search: return dosearch(&newarg);
    case uia_halt: return 0;
    case uia_pushboulder:
        moverock(mv.dx, mv.dy);
        cache.instead_of_pushing_boulder = true;
        uia = uia_move_nopickup;
        moving = false;
        break;
    case uia_attack: moving = false; break;
    default: break;
    }
    u_wipe_engr(rnd(5));
    if (too_loaded(moving)) {
        action_completed();
        return 1;
    }
    xchar x, y;
    monst *mon;
    if (u.uswallow) {
        mv.dx = mv.dy = 0;
        x = u.ustuck->mx;
        y = u.ustuck->my;
        mon = u.ustuck;
    } else {
        if (moving && (hero_is_stunned() || hero_is_confused()) &&
            confused_into_rock(&mv.dx, &mv.dy)) {
            action_completed();
            return 1;
        }
        if (u.uinwater) {
            water_friction(&mv.dx, &mv.dy);
            if (!mv.dx && !mv.dy) {
                action_completed();
                return 1;
            }
        }
        x = xchar(u.ux + mv.dx);
        y = xchar(u.uy + mv.dy);
        if (!isok_position(x, y)) {
            action_completed();
            return 0;
        }
        const trap *t = t_at(level, x, y);
        if (t && t->tseen && t->ttyp != vibrating_square_trap) {
            if (thismove != occ_none || !turnstate.continue_message) {
                action_completed();
                return 0;
            }
            action_completed();
        }
        if (still_held(x, y)) {
            action_completed();
            return 1;
        }
        mon = level->monsters[x][y];
        if (mon && mon->mburied)
            mon = nullptr;
    }
    u.ux0 = u.ux;
    u.uy0 = u.uy;
    bhitpos = {x, y};
    if (!mon) {
        if (uia == uia_attack)
            return domove_attackmon_at_empty(x, y, mv.dx, mv.dy);
    } else {
        const int met = meet_monster(mon, uia, x, y);
        if (met >= 0)
            return met;
    }
    if (u.utrap) {
        u_struggle_in_trap(mv.dx, mv.dy);
        return 1;
    }
    const uint32_t bites_before = chewing_bites();
    if (!test_move(u.ux, u.uy, mv.dx, mv.dy, 0, TEST_MOVE_ACT, &cache)) {
        action_completed();
        return chewing_bites() != bites_before;
    }
    ball_step drag;
    if (hero_punished() && !drag_ball(x, y, &drag.control, &drag.bx, &drag.by, &drag.cx,
                                      &drag.cy, &drag.slowed, true))
        return 1;
    u.ux = x;
    u.uy = y;
    if (uia == uia_displace && mon)
        domove_swap_with_pet(mon, x, y);
    reset_occupations(true);
    stop_run_at_features();
    check_leash(u.ux0, u.uy0);
    if (u.ux != u.ux0 || u.uy != u.uy0) {
        u.umoved = true;
        newsym(u.ux0, u.uy0);
        turnstate.vision_full_recalc = true;
        vision_recalc(0);
    }
    if (hero_punished())
        move_bc(0, drag.control, drag.bx, drag.by, drag.cx, drag.cy);
    spoteffects(true);
    if (drag.slowed)
        helpless(2, hr_moving, "dragging an iron ball", nullptr);
    return 1;
}
