// The hero's teleports within a level: where a teleport may land, the move itself, the
// controlled and random forms, vault teleporters, the "teleport" command and portals.

#include "teleport.h"

#include "attrib.h"
#include "ball.h"
#include "display.h"
#include "display_effects.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "golevel.h"
#include "hunger.h"
#include "invent.h"
#include "leash.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkroom.h"
#include "mon_names.h"
#include "mondata.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "potion.h"
#include "prompts.h"
#include "prop.h"
#include "region.h"
#include "rng.h"
#include "spell.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "track.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "you.h"
#include "zandrel_types.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Moves the hero by teleport, from choosing a square to settling everything that depends on the
// hero's position. teleds makes each move within the level, while safe_teleds, tele_impl and
// vault_tele pick the square and test it with u_teleok first. dotele tries a known trap underfoot,
// then the inborn ability, then the spell, and stops at the first that applies. The command
// functions return 1 when time was used and 0 when it was not. domagicportal instead passes the
// trap's destination to schedule_goto.
constexpr int teleportitis_ability = -3;
constexpr int safe_tries = 401, safe_tries_avoiding_traps = 201;

// Hiding survives a teleport only where the form can still hide.
void stop_hiding_unless_covered(int nux, int nuy)
{
    const permonst *form = youmonst.data;
    if (form->mflags1 & FlConceal) {
        // Such a form stays hidden only if some object lies on the new square; an eel, below,
        // needs water there.
        u.uundetected = level->objects[nux][nuy] != nullptr;
    } else if (form->mlet == McEel) {
        u.uundetected = is_pool(level, nux, nuy);
    } else {
        u.uundetected = 0;
        if (form->mlet == McMimic)
            youmonst.m_ap_type = 0;
    }
}

bool strong_enough(const char *purpose)
{
    // Both limits are inclusive: nutrition of 100 or strength of 5 is refused, while 101 and 6
    // pass.
    if (u.uhunger <= 100 || acurr(A_STR) <= 5) {
        pline(msgc_cancelled1, "You lack the strength %s.", purpose);
        return false;
    }
    return true;
}

// The energy a teleport at will costs, from the teleport-away spell's level.
int teleport_energy_cost() { return objects[SPE_TELEPORT_AWAY].oc_oc2 * 7 / 2 - 2; }

bool energy_enough(const char *purpose)
{
    // Energy equal to the cost is not enough: at a cost of 19, the hero needs 20.
    if (u.uen <= teleport_energy_cost()) {
        pline(msgc_cancelled1, "You lack the energy %s.", purpose);
        return false;
    }
    return true;
}

bool too_burdened_to_concentrate()
{
    return check_capacity("Your concentration falters from carrying so much.") != 0;
}

// The spell slot of a known teleport-away spell, or -1.
int teleport_spell_slot()
{
    // Confusion makes a known spell count as missing, and dotele then ends in its refusal message.
    if (!objects[SPE_TELEPORT_AWAY].oc_name_known || u_have_property(CONFUSION, any_reason, false))
        return -1;
    for (int i = 0; i < max_spells; i++)
        if (spl_book[i].sp_id == SPE_TELEPORT_AWAY)
            return i;
    return -1;
}

// Step 1 of the command: jumping into the teleportation trap the hero stands on. -1 when
// the hero did not jump.
int jump_into_trap()
{
    trap *t = t_at(level, u.ux, u.uy);
    if (!t || !t->tseen || t->ttyp != TELEPORTATION_TRAP)
        return -1;
    // Copied because deltrap below removes the trap, after which t must not be read.
    const bool once = t->once;
    if (once) {
        pline(msgc_hint, "This is a vault teleport, usable once only.");
        // Declining returns -1 rather than 0, so dotele goes on to the ability and the spell.
        if (yn_function("Jump in?", ynchars, 'n') == 'n')
            return -1;
        // The trap is spent before next_to_u is asked, so it is gone even when the hero only
        // shudders.
        deltrap(level, t);
        newsym(u.ux, u.uy);
    }
    pline(msgc_occstart, "You %s onto the teleportation trap.", locomotion(youmonst.data, "jump"));
    if (once) {
        if (next_to_u())
            vault_tele();
        else
            pline(msgc_failcurse, "You shudder for a moment.");
    } else if (!tele_impl(false, true)) {
        return 0;
    }
    next_to_u();
    return 1;
}

int teleport_at_will()
{
    constexpr const char *purpose = "to teleport";
    // The tests stop at the first failure, so just one refusal is printed, and the failed attempt
    // still takes time.
    if (!strong_enough(purpose) || !energy_enough(purpose) || too_burdened_to_concentrate())
        return 1;
    u.uen -= teleport_energy_cost();
    if (!tele_impl(false, true))
        return 0;
    next_to_u();
    // strong_enough asked for more than this same 100 before the teleport began.
    morehungry(100);
    return 1;
}

int cast_teleport(int slot, const zd_cmd_arg *arg)
{
    constexpr const char *purpose = "for a teleport spell";
    // Energy is only tested here and not deducted; the casting itself is left to spelleffects.
    if (!strong_enough(purpose) || !energy_enough(purpose) || too_burdened_to_concentrate())
        return 1;
    return spelleffects(slot, true, arg);
}

// Asks where to go; false when the player cancelled.
bool choose_target(coord &cc)
{
    char question[160];
    // The two inserts are both filled or both empty: a rider reads "do you and" plus the steed's
    // name. A very long name is cut to fit the buffer.
    std::snprintf(question, sizeof question, "To what position do you%s%s want to be teleported?",
                  u.usteed ? " and " : "", u.usteed ? mon_nam(u.usteed) : "");
    pline(msgc_uiprompt, "%s", question);
    // A travelcc holding map_cols or map_rows lies off the map, so the cursor then starts on the
    // hero.
    if (flags.travelcc.x != map_cols && flags.travelcc.y != map_rows)
        cc = flags.travelcc;
    else
        cc = {u.ux, u.uy};
    return getpos(&cc, false, "the teleport target", false) != ZDCR_CLIENT_CANCEL;
}

// The ball and chain follow a teleport that stays within their reach.
void drag_ball_to(xchar x, xchar y, bool allow_drag)
{
    int control;
    xchar ballx, bally, chainx, chainy;
    bool cause_delay;
    // The locals are outputs of drag_ball, and are used only when it returns true.
    if (drag_ball(x, y, &control, &ballx, &bally, &chainx, &chainy, &cause_delay, allow_drag))
        move_bc(0, control, ballx, bally, chainx, chainy);
}

}  // namespace

bool u_teleok(int x, int y, bool trapok, bool wizard_tele)
{
    // Without trapok any trap rules the square out, seen or not. wizard_tele lifts only the
    // arrival-area rule; the square must still be a good position.
    return (trapok || !t_at(level, x, y)) && goodpos(level, x, y, &youmonst, 0) &&
           (wizard_tele || tele_jump_ok(level, u.ux, u.uy, x, y)) && in_out_region(level, x, y);
}

void teleds(int nux, int nuy, bool allow_drag)
{
    const obj *ball = u.utracked[tos_ball];
    const bool ball_active = ball && (ball->where == OBJ_FLOOR || ball->where == OBJ_INVENT);
    // Range is the larger of the two axis distances: with the ball at (10, 10), a landing at (12,
    // 11) is 2 away and in range, while (13, 10) is not. A carried ball never counts as in range.
    const bool ball_in_range = ball_active && ball->where == OBJ_FLOOR &&
                               std::max(std::abs(nux - ball->ox), std::abs(nuy - ball->oy)) <= 2;
    if (ball_active && !ball_in_range &&
        (!allow_drag || std::max(std::abs(nux - u.ux), std::abs(nuy - u.uy)) > 1)) {
        // Clearing allow_drag records that ball and chain were lifted. It skips the dragging below
        // and makes the later test call placebc exactly when unplacebc ran, so the two tests must
        // be changed together.
        allow_drag = false;
        unplacebc();
    }
    u.utrap = 0;
    u.ustuck = nullptr;
    u.ux0 = u.ux;
    u.uy0 = u.uy;
    // Judged by the landing square, whose coordinates are passed in because the hero has not moved
    // yet.
    stop_hiding_unless_covered(nux, nuy);
    if (u.uswallow) {
        u.uswldtim = 0;
        u.uswallow = 0;
        doredraw();
    }
    if (ball_active && (ball_in_range || allow_drag)) {
        drag_ball_to(xchar(nux), xchar(nuy), allow_drag);
        // A ball that jerked the hero back moved it (and what it fell into may have moved it
        // again): the square left is the one it stands on now.
        u.ux0 = u.ux;
        u.uy0 = u.uy;
    }
    u_on_newpos(nux, nuy);
    fill_pit(level, u.ux0, u.uy0);
    if (ball_active && !ball_in_range && !allow_drag)
        placebc();
    initrack();
    update_player_regions(level);
    newsym(u.ux0, u.uy0);
    see_monsters(false);
    turnstate.vision_full_recalc = true;
    action_interrupted();
    // Sight is worked out at once, so that the effects of arriving are met with the view from the
    // new square.
    vision_recalc(0);
    // The water view follows the hero now: its own update waits for the end of the turn.
    if (u.uinwater)
        under_water(0);
    // Comes after position, ball and display are settled, because what the square sets off may
    // move the hero again.
    spoteffects(true);
    invocation_message();
}

bool safe_teleds(bool allow_drag)
{
    for (int tries = 0; tries < safe_tries; tries++) {
        const int x = rn2(map_cols);
        const int y = rn2(map_rows);
        // Tries 0 to 200 refuse trapped squares and tries 201 to 400 accept them, so a trap is
        // risked only when the level offers little else.
        if (u_teleok(x, y, tries >= safe_tries_avoiding_traps, false)) {
            teleds(x, y, allow_drag);
            return true;
        }
    }
    return false;
}

int tele_impl(bool wizard_tele, bool run_next_to_u)
{
    if (level->flags.noteleport && !wizard_tele) {
        pline(msgc_hint, "A mysterious force prevents you from teleporting!");
        return 1;
    }
    if (u.uintrinsic[BLINDED] == 0)
        make_blinded(0, false);
    // One time in three the teleport fails here, for wizard_tele as well. The die is rolled only
    // when the amulet or the tower applies.
    if ((carrying(AMULET_OF_ZADUZI) || On_W_tower_level(&u.uz)) && !rn2(3)) {
        pline(msgc_failrandom, "You feel disoriented for a moment.");
        return 1;
    }
    // Being stunned takes control away even from a hero who has it.
    const bool controlled = u_have_property(TELEPORT_CONTROL, any_reason, false) &&
                            !u_have_property(STUNNED, any_reason, false);
    if (!controlled && !wizard_tele) {
        safe_teleds(false);
        return 1;
    }
    // Unlike the amulet test that follows, this one also binds wizard_tele.
    if (u_helpless(hm_unconscious)) {
        pline(msgc_notresisted, "Being unconscious, you cannot control your teleport.");
        safe_teleds(false);
        return 1;
    }
    if (carrying(AMULET_OF_ZADUZI) && !wizard_tele) {
        pline(msgc_notresisted, "A mysterious force disrupts your control.");
        safe_teleds(false);
        return 1;
    }
    coord cc;
    // Cancelling the prompt is the only way to get 0; every other outcome uses the turn.
    if (!choose_target(cc))
        return 0;
    // tele passes false because tele_trap has already asked next_to_u; jump_into_trap and
    // teleport_at_will leave the question to this line.
    if (run_next_to_u && !next_to_u()) {
        pline(msgc_failcurse, "You shudder for a moment.");
    } else if (u_teleok(cc.x, cc.y, false, wizard_tele)) {
        teleds(cc.x, cc.y, false);
    } else {
        pline(msgc_yafm, "Sorry...");
        safe_teleds(false);
    }
    return 1;
}

int tele() { return tele_impl(false, false); }

void vault_tele()
{
    mkroom *vault = search_special(level, RTYPE_VAULT);
    coord c;
    // somexy must fill c before u_teleok reads it. One square is drawn; if it is unsuitable there
    // is no second draw, and tele takes over.
    if (vault && somexy(level, vault, &c, rng_main) && u_teleok(c.x, c.y, false, false)) {
        teleds(c.x, c.y, false);
        return;
    }
    tele();
}

int dotele(const zd_cmd_arg *arg)
{
    const int jumped = jump_into_trap();
    // A cancelled jump gives 0 and ends the command here; only -1 lets the other means be tried.
    if (jumped >= 0)
        return jumped;
    if (supernatural_ability_available(teleportitis_ability))
        return teleport_at_will();
    const int slot = teleport_spell_slot();
    if (slot >= 0)
        return cast_teleport(slot, arg);
    pline(msgc_cancelled, u_have_property(TELEPORT, any_reason, false)
                              ? "You are not able to teleport at will."
                              : "You don't know that spell.");
    return 0;
}

void tele_trap(trap *trap)
{
    const bool resisted = u_have_property(ANTIMAGIC, any_reason, false);
    // The endgame blocks the trap for everyone, but the shield is shown only when the hero's own
    // resistance did it.
    if (In_endgame(&u.uz) || resisted) {
        if (resisted)
            shieldeff(u.ux, u.uy);
        pline(msgc_nonmongood, "You feel a wrenching sensation.");
    } else if (!next_to_u()) {
        pline(msgc_nonmongood, "You shudder for a moment.");
    } else if (trap->once) {
        // The position is saved first, since newsym needs it once the trap has been deleted.
        const xchar x = trap->tx, y = trap->ty;
        deltrap(level, trap);
        newsym(x, y);
        vault_tele();
    } else {
        tele();
    }
}

void domagicportal(trap *trap)
{
    if (!next_to_u()) {
        pline(msgc_failcurse, "You shudder for a moment.");
        return;
    }
    pline_implied(msgc_branchchange, "You activated a magic portal!");
    // In the endgame a portal works only for a hero carrying the amulet; elsewhere it is not asked
    // for.
    if (In_endgame(&u.uz) && !carrying(AMULET_OF_ZADUZI)) {
        pline(msgc_hint, "You feel dizzy for a moment, but nothing happens...");
        return;
    }
    schedule_goto(&trap->dst, false, false, 1,
                  "You feel dizzy for a moment, but the sensation passes.", nullptr);
}
