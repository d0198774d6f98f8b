// The move pipeline: the movement commands, what a step becomes (resolve_uim), and the step
// itself up to the arrival on the new square.

#include "move.h"

#include "checkpoint.h"
#include "cmd.h"
#include "dig.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "monst_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "vision.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// A remembered object is stored in mem_obj as its object type plus one, so a boulder has to be
// compared in that form.
constexpr int remembered_boulder = BOULDER + 1;
// A monster perceived by none of these senses counts as unnoticed. Warning is added to the
// ordinary senses, so a monster known only by a warning is still noticed.
constexpr unsigned noticing_senses = ordinary_senses | SENSE_WARNING;

bool is_moveonly() { return last_command_was("moveonly"); }

const char *occupation_verb(occupation occ)
{
    return occ == occ_move ? "running" : occ == occ_search ? "searching" : "waiting";
}

// Prints why the step is refused and returns uia_halt, so the callers can return its result
// directly as their decision.
u_interaction_attempt blocking_message(const monst *mon)
{
    const unsigned senses = msensem(&youmonst, mon);
    const bool halluc = u_have_property(HALLUC, any_reason, false);
    // A monster reached by none of the noticing senses is not named, so the message does not give
    // away what stands there.
    if (!(senses & noticing_senses))
        pline(msgc_cancelled, "You sense something in the way.");
    else if (!halluc && mon->data == &mons[PM_GREEN_DRAGON])
        pline(msgc_cancelled, "A huge green fierce dragon bars the way!");
    else if (!halluc && mon->data == &mons[PM_GARTER_SNAKE])
        pline(msgc_cancelled, "A tiny green fierce snake bars the way!");
    else
        pline(msgc_cancelled, "%s blocks your way.",
              msgupcasefirst(mon->mtame ? y_monnam(mon) : a_monnam(mon)));
    return uia_halt;
}

// Only a "y" attacks. The prompt is given 'n' as its default, and any other answer halts the step.
u_interaction_attempt ask_attack(const monst *mon)
{
    return yn_function(msgprintf("Really attack %s?", mon_nam(mon)), ynchars, 'n') == 'y'
               ? uia_attack
               : uia_halt;
}

// Table A: nothing there, or a monster treated as nothing (mon null) or hallucinated.
u_interaction_attempt table_a(u_interaction_mode uim, const monst *mon, bool weird_attack)
{
    // This relies on the order of the modes: uim_attackhostile and everything above it attack.
    // Below it, a hallucinated monster blocks, then weird_attack halts, and an empty suspicious
    // square is searched, or entered without pickup under uim_nointeraction.
    if (uim >= uim_attackhostile)
        return uia_attack;
    if (mon)
        return blocking_message(mon);
    if (weird_attack) {
        pline(msgc_cancelled, "You stop; you don't want to risk attacking something.");
        return uia_halt;
    }
    return uim == uim_nointeraction ? uia_move_nopickup : uia_search;
}

// Table C: a displaceable or talkable monster.
u_interaction_attempt table_c(u_interaction_mode uim, const monst *mon, bool displaceable,
                              bool weird_attack)
{
    switch (uim) {
    case uim_displace:
        return displaceable && !weird_attack ? uia_displace : blocking_message(mon);
    case uim_pacifist:
    case uim_attackhostile:
    case uim_standard:
        // A monster that cannot be displaced is talkable here, since resolve_monster passes on no
        // other kind. A priest by sound only mutters, and others start a chat. With weird_attack
        // set, both swapping and talking turn into a blocked way.
        if (!displaceable && !weird_attack) {
            if (mon->data->msound == MsPriest) {
                pline(msgc_cancelled, "The priest%s mutters a prayer.",
                      mon->female ? "ess" : "");
                return uia_halt;
            }
            return uia_chat;
        }
        return displaceable && !weird_attack ? uia_displace : blocking_message(mon);
    case uim_traditional:
        return ask_attack(mon);
    case uim_indiscriminate:
        return uia_attack;
    // The modes left over, such as uim_nointeraction and uim_onlyitems, neither swap nor talk, so
    // the monster just blocks.
    default:
        return blocking_message(mon);
    }
}

// Checks run from least to most knowledge of the monster: hallucination first, then a monster not
// sensed, then its attitude. Only tame, displaceable or talkable monsters reach table_c.
u_interaction_attempt resolve_monster(u_interaction_mode uim, const monst *mon,
                                      bool weird_attack)
{
    const unsigned senses = msensem(&youmonst, mon);
    if (u_have_property(HALLUC, any_reason, false))
        return table_a(uim, mon, weird_attack);
    // Worm tails and disguises count as sensed here although noticing_senses lacks them. For a
    // monster not even sensed that way, attitude is ignored and the mode alone decides.
    if (!(senses & (noticing_senses | SENSE_WORM_TAIL | SENSE_DISGUISE)))
        return uim >= uim_attackhostile && uim <= uim_indiscriminate ? uia_attack
                                                                     : blocking_message(mon);
    const bool quest_guardian = mon->data->msound == MsGuardian;
    const bool displaceable = mon->mtame || (mon->mpeaceful && quest_guardian);
    const bool talkable = !displaceable && mon->mpeaceful && (mon->data->mflags2 & FlPeaceful);
    if (!displaceable && !talkable) {
        // A hostile monster is attacked from uim_attackhostile up. An ordinary peaceful one needs
        // a higher mode than that: uim_indiscriminate attacks at once, and the others above
        // uim_attackhostile ask first.
        if (!mon->mpeaceful)
            return uim >= uim_attackhostile ? uia_attack : blocking_message(mon);
        if (uim <= uim_attackhostile)
            return blocking_message(mon);
        return uim == uim_indiscriminate ? uia_attack : ask_attack(mon);
    }
    return table_c(uim, mon, displaceable, weird_attack);
}

// Step 11 of the decision: what the hero remembers of the square. True when it refuses.
bool remembered_terrain_refuses(xchar x, xchar y)
{
    // The target square is judged by the remembered background, not by the real terrain, so a
    // refusal reveals nothing the hero has not already seen.
    const rm &loc = level->locations[x][y];
    const bool lava = loc.mem_bg == S_lava;
    const bool water = loc.mem_bg == S_pool || loc.mem_bg == S_water;
    const bool airborne = u_have_property(LEVITATION, any_reason, false) ||
                          u_have_property(FLYING, any_reason, false) ||
                          (hero_form()->mflags1 & FlCling);
    const bool swims = u.uintrinsic[SWIMMING] != 0;
    // The real terrain under the hero is tested as well: a hero already standing in water or lava
    // is not held back from another such square.
    if (!airborne && (lava || (water && !swims)) && !is_pool(level, u.ux, u.uy) &&
        !is_lava(level, u.ux, u.uy) && !u_have_property(WWALKING, any_reason, false)) {
        const bool seen = cansee(x, y);
        pline(msgc_cancelled, "%s",
              !seen  ? "As far as you can remember, it's not safe to stand there."
              : lava ? "That lava looks rather dangerous..."
                     : "You never learned to swim!");
        pline(msgc_controlhelp, "(Use the 'moveonly' command to move there anyway.)");
        return true;
    }
    // The range test needs the stone and wall symbols to stay contiguous from S_stone to S_trwall.
    // Wielding a pick lifts the refusal, as the step may then become digging.
    if (loc.mem_bg >= S_stone && loc.mem_bg <= S_trwall && bad_rock(hero_form(), x, y) &&
        !is_pick(which_armor(&youmonst, os_wep))) {
        // A wall in plain view refuses the step without a word; the hint is for walls known only
        // from memory.
        if (!cansee(x, y))
            pline(msgc_controlhelp, "Use the 'moveonly' command to move into a remembered wall.");
        return true;
    }
    return false;
}

u_interaction_attempt resolve_terrain(u_interaction_mode uim, xchar x, xchar y)
{
    // The moveonly command skips the memory check, which is what makes the hint printed by
    // remembered_terrain_refuses work.
    if (!is_moveonly() && remembered_terrain_refuses(x, y))
        return uia_halt;
    if (uim == uim_nointeraction)
        return uia_move_nopickup;
    const rm &loc = level->locations[x][y];
    if (loc.mem_obj == remembered_boulder)
        return uia_pushboulder;
    const bool remembered_closed = loc.mem_bg == S_vcdoor || loc.mem_bg == S_hcdoor;
    if (remembered_closed && uim != uim_traditional) {
        // Without mem_door_l the door is simply tried. With it the real door flags decide: a
        // locked door gives an ordinary move instead of an opening attempt, and a square that is
        // no longer a DOOR falls through to the plain move below.
        if (!loc.mem_door_l)
            return uia_opendoor;
        if (loc.typ == DOOR)
            return (loc.flags & D_LOCKED) ? uia_move_pickup : uia_opendoor;
    }
    return uia_move_pickup;
}

}  // namespace

// Weakens the configured mode for running and repeated moves, so that they neither attack nor ask.
// For example, uim_indiscriminate becomes uim_displace and uim_traditional becomes uim_onlyitems.
u_interaction_mode exploration_interaction_status()
{
    switch (flags.interaction_mode) {
    case uim_nointeraction:
    case uim_onlyitems:
    case uim_displace:
        return flags.interaction_mode;
    case uim_forcefight:
        return uim_nointeraction;
    case uim_traditional:
        return uim_onlyitems;
    default:
        return uim_displace;
    }
}

// Counts the turns of a command given a limit. With a limit of 3, the first two calls mark the
// action incomplete and the third prints the finish message, resets the count and completes it.
// The callers move after this returns, so the last counted turn still takes its step.
void limited_turns(const zd_cmd_arg *arg, occupation occ)
{
    int32_t &progress = u.uoccupation_progress[tos_limit];
    // The count lives in the hero's state between turns, so it is cleared here before counting,
    // even for a command without a limit.
    if (turnstate.continue_message)
        progress = 0;
    if (!(arg->argtype & ARG_LIMIT))
        return;
    const char *verb = occupation_verb(occ);
    if (++progress < arg->limit) {
        action_incomplete(verb, occ);
        return;
    }
    progress = 0;
    pline(msgc_actionok, "You finish %s.", verb);
    action_completed();
}

u_interaction_attempt resolve_uim(u_interaction_mode uim, bool weird_attack, xchar x, xchar y)
{
    if (!isok_position(x, y)) {
        pline(msgc_cancelled, "You pull back. That's the end of the world!");
        return uia_halt;
    }
    // Tested before the monster is looked up, so a forced fight attacks an empty square too.
    if (uim == uim_forcefight)
        return uia_attack;
    monst *mon = level->monsters[x][y];
    if (mon && mon->mburied)
        mon = nullptr;
    if (!mon) {
        if (level->locations[x][y].mem_invis || weird_attack)
            return table_a(uim, nullptr, weird_attack);
        return resolve_terrain(uim, x, y);
    }
    const unsigned senses = msensem(&youmonst, mon);
    // The middle test tells a monster's own position from a square it merely extends over, such as
    // a worm's tail.
    const bool unseen_spot = !cansee(x, y) || (mon->mx == x && mon->my == y) ||
                             (mon->minvis && !u_have_property(SEE_INVIS, any_reason, false));
    // A monster the hero has not noticed gets the same answers as an empty square, so the decision
    // does not betray it.
    if (unseen_spot && !(senses & noticing_senses)) {
        if (level->locations[x][y].mem_invis || weird_attack)
            return table_a(uim, nullptr, weird_attack);
        return resolve_terrain(uim, x, y);
    }
    return resolve_monster(uim, mon, weird_attack);
}

int domovecmd(const zd_cmd_arg *arg)
{
    // A move with a limit, or one continued past its first turn, uses the weakened mode. Only a
    // fresh single step uses the full configured mode.
    const bool weakened = (arg->argtype & ARG_LIMIT) || !turnstate.continue_message;
    limited_turns(arg, occ_move);
    return domove(arg, weakened ? exploration_interaction_status() : flags.interaction_mode,
                  occ_none);
}

int domovecmd_nopickup(const zd_cmd_arg *arg)
{
    limited_turns(arg, occ_move);
    return domove(arg, uim_nointeraction, occ_none);
}

int dorun(const zd_cmd_arg *arg)
{
    // The run is marked unfinished before the step, so whatever the step decides about the run
    // comes later.
    action_incomplete("running", occ_move);
    return domove(arg, exploration_interaction_status(), occ_move);
}

int dogo(const zd_cmd_arg *arg)
{
    action_incomplete("running", occ_move);
    return domove(arg, uim_nointeraction, occ_move);
}

int dofight(const zd_cmd_arg *arg) { return domove(arg, uim_forcefight, occ_none); }
