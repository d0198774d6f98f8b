// The hero's helplessness and the bookkeeping of actions that span several turns: starting,
// ending and interrupting them, the tracked objects they go on with, conduct counting and
// the Constitution-based healing the regeneration steps share.

#include "turnloop.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "attrib.h"
#include "display.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "obj_types.h"
#include "permonst.h"
#include "pray.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "vision.h"
#include "you.h"

namespace {

// Each helplessness reason owns one slot in three parallel arrays of turnstate: a timer, a cause
// and an end message. Starting a reason fills its slot, settles which other reasons may stand
// beside it and redraws sight if needed; ending it empties the slot and then undoes what came with
// the state. Both interrupt the current action. Multi-turn actions run on flags.incomplete,
// flags.interrupted and the text in u.uwhybusy, which together decide whether stopping is worth a
// message.
constexpr int hunger_fainting = 4;  // u.uhs
constexpr int hunger_fainted = 5;

// Falling asleep, fainting or being paralysed ends being afraid, mimicking, busy, engraving
// and praying; being afraid, moving, mimicking, busy or engraving ends praying.
constexpr int ended_by_unconscious = hm_afraid | hm_mimicking | hm_busy | hm_engraving |
                                     hm_praying;
constexpr int ended_by_distraction = hm_praying;
// The masks are pinned by value, so renumbering an hm_ flag stops the build: praying is 256, and
// the other four add 232 to make 488.
static_assert(ended_by_unconscious == 488 && ended_by_distraction == 256);

// Takes a bit index but returns a mask. Moving is missing from the unconscious mask, so falling
// asleep does not end it, and praying itself excludes nothing.
int excluded_by(int reason)
{
    int bit = 1 << reason;
    if (bit & (hm_asleep | hm_fainted | hm_paralyzed))
        return ended_by_unconscious;
    if (bit & (hm_afraid | hm_moving | hm_mimicking | hm_busy | hm_engraving))
        return ended_by_distraction;
    return 0;
}

const char *default_end_message(helpless_reason reason)
{
    switch (reason) {
    case hr_asleep:
        return "You wake up.";
    case hr_fainted:
        return "You come to.";
    case hr_paralyzed:
        return "You can move again.";
    default:
        return "";
    }
}

void copy_text(char (&dest)[256], const char *text)
{
    // Text beyond 255 characters is cut off, and null is stored as an empty string.
    std::snprintf(dest, sizeof dest, "%s", text ? text : "");
}

void redraw_after_sight_change()
{
    vision_recalc(0);
    see_monsters(false);
    see_objects(false);
}

void end_disguise()
{
    youmonst.m_ap_type = 0;
    youmonst.mappearance = 0;
    newsym(u.ux, u.uy);
}

// What ending one reason brings about beyond clearing it.
void after_helplessness_ends(int reason)
{
    // The hunger state drops back to fainting only if it still says fainted; a value changed in
    // the meantime is kept.
    if (reason == hr_mimicking)
        end_disguise();
    else if (reason == hr_fainted && u.uhs == hunger_fainted)
        u.uhs = hunger_fainting;
    else if (reason == hr_praying) {
        prayer_done();
        if (u.uinvulnerable) {
            impossible("prayer_done did not clear invulnerability");
            u.uinvulnerable = 0;
        }
    }
}

// Clears one reason's timer, cause and end message, showing the message first when asked.
void clear_helplessness(int reason, bool show_end_message, msg_channel msgc)
{
    turnstate.helpless_timers[reason] = 0;
    turnstate.helpless_causes[reason][0] = '\0';
    char *endmsg = turnstate.helpless_endmsgs[reason];
    if (show_end_message && *endmsg)
        pline(msgc, "%s", endmsg);
    *endmsg = '\0';
}

// The marker is recognised by its address alone, so it must be ruled out before a tracked object's
// location is tested.
bool is_marker(const obj *otmp) { return otmp == &zeroobj; }

bool in_inventory(const obj *otmp) { return otmp->where == OBJ_INVENT; }

void forget_tracked(int slot)
{
    u.utracked[slot] = nullptr;
    u.uoccupation_progress[slot] = 0;
}

}  // namespace

// ---- Helplessness

void helpless(int turns, helpless_reason reason, const char *cause, const char *endmsg)
{
    if (turns < 0) {
        impossible("Helpless for negative time; using absolute value instead");
        // Negating INT_MIN would overflow, so it becomes INT_MAX.
        turns = turns == INT_MIN ? INT_MAX : -turns;
    }
    uint32_t &timer = turnstate.helpless_timers[reason];
    // The longer spell wins: with 5 turns left, a request for 3 changes neither timer, cause nor
    // message. A request for 0 turns always ends here.
    if (timer >= uint32_t(turns))
        return;
    action_interrupted();
    timer = uint32_t(turns);
    copy_text(turnstate.helpless_causes[reason], cause);
    copy_text(turnstate.helpless_endmsgs[reason], endmsg ? endmsg : default_end_message(reason));
    // The cause is what makes the hero count as helpless, and so blind: sight goes after it.
    if (reason == hr_asleep || reason == hr_fainted)
        redraw_after_sight_change();
    // An empty message, unlike null, keeps the ended reasons from showing their stored end
    // messages.
    cancel_helplessness(excluded_by(reason), "");
    // A state that an existing one excludes cannot begin: praying while asleep is cancelled.
    for (int other = 0; other < num_helpless_reasons; other++)
        if (u_helpless(1 << other) && (excluded_by(other) & (1 << reason))) {
            cancel_helplessness(1 << reason, "");
            break;
        }
}

void cancel_helplessness(int mask, const char *msg)
{
    // Taken before anything is cleared, so that sight is redrawn only when the last unconscious
    // reason goes; waking while still fainted redraws nothing.
    bool was_unconscious = u_helpless(hm_unconscious);
    action_interrupted();
    bool ended_any = false;
    for (int reason = 0; reason < num_helpless_reasons; reason++) {
        if (!(mask & (1 << reason)))
            continue;
        // The timer cannot decide this: the per-turn countdown has already brought it to zero when
        // it asks for the reason to end.
        if (!u_helpless(1 << reason)) {
            if (turnstate.helpless_timers[reason])
                impossible("Helpless with time but no cause at index %d", reason);
            continue;
        }
        clear_helplessness(reason, !msg, msgc_statusheal);
        ended_any = true;
        after_helplessness_ends(reason);
    }
    if (ended_any && msg && *msg)
        pline(msgc_statusheal, "%s", msg);
    if (was_unconscious && !u_helpless(hm_unconscious))
        redraw_after_sight_change();
}

void cancel_mimicking(const char *msg)
{
    // Unlike the general cancel, this leaves the current action uninterrupted and reports on a
    // different message channel.
    if (!u_helpless(hm_mimicking))
        return;
    clear_helplessness(hr_mimicking, !msg, msgc_statusend);
    end_disguise();
    if (msg && *msg)
        pline(msgc_statusend, "%s", msg);
}

bool canhear() { return !u_helpless(hm_unconscious); }

// ---- Actions that span several turns

void action_incomplete(const char *reason, occupation ocode)
{
    copy_text(u.uwhybusy, reason);
    flags.incomplete = true;
    flags.occupation = ocode;
}

void action_completed()
{
    // Clearing this keeps a later interruption from announcing that a finished action was stopped.
    flags.incomplete = false;
    flags.interrupted = true;
    flags.occupation = occ_none;
}

void action_interrupted() { action_interrupted_because(nullptr); }

void action_interrupted_because(const char *cause)
{
    // Setting interrupted below makes this message appear once, however many interruptions follow.
    if (flags.incomplete && !flags.interrupted) {
        if (cause)
            pline(msgc_interrupted, "You stop %s; %s.", u.uwhybusy, cause);
        else
            pline(msgc_interrupted, "You stop %s.", u.uwhybusy);
    }
    flags.interrupted = true;
}

void action_interrupted_by(const monst *mon)
{
    action_interrupted_because(msgprintf("%s comes into view", a_monnam(mon)));
}

void one_occupation_turn(int (*callback)(), const char *gerund, occupation ocode)
{
    // Recorded before the callback runs, so an interruption inside it can already name the action.
    // A callback result of zero means finished.
    action_incomplete(gerund, ocode);
    if (!callback())
        action_completed();
}

void reset_occupations(bool u_changed_location)
{
    if (u_changed_location) {
        u.utracked[tos_trap] = nullptr;
        u.utracked[tos_lock] = nullptr;
        for (int slot : {tos_trap, tos_dig, tos_lock})
            u.uoccupation_progress[slot] = 0;
    }
    for (int slot = tos_first_equip; slot <= tos_last_equip; slot++) {
        const obj *tracked = u.utracked[slot];
        if (tracked && !is_marker(tracked) && !in_inventory(tracked))
            forget_tracked(slot);
    }
    // A box is unlocked where it lies: one that went elsewhere, or into the pack, is let go.
    const obj *box = u.utracked[tos_lock];
    // The box is kept only while it is with the hero and outside the pack. Letting it go here
    // leaves the unlocking progress as it was.
    if (box && !is_marker(box) && !(obj_with_u(box) && !in_inventory(box)))
        u.utracked[tos_lock] = nullptr;
}

// ---- Conduct and healing

void break_conduct(player_conduct conduct)
{
    // The post-increment makes the test true only at a count of zero, so the turn of the first
    // breach is never overwritten.
    if (!u.uconduct[conduct]++)
        u.uconduct_time[conduct] = int32_t(moves);
    if (conduct != conduct_vegetarian)
        return;
    bool monk = urole.malenum == PM_MONK;
    bool sylph = urace.malenum == PM_SYLPH;
    if (monk || sylph) {
        pline(msgc_alignbad, "You feel guilty.");
        adjalign(-1);
    }
}

void constitution_based_healing(int minlevel)
{
    int con = acurr(A_CON);
    int heal = 1;
    // With Constitution 16, level 12 and minlevel 9, the roll of 1 to 16 is capped at 3.
    // Constitution 12 or less, or a level not above minlevel, heals 1 point.
    if (con > 12 && u.ulevel > minlevel)
        heal = std::min(1 + rn2_on_rng(con, rng_main), u.ulevel - minlevel);
    u.uhp = std::min(u.uhp + heal, u.uhpmax);
}

bool terrain_hides_ground(int typ)
{
    switch (typ) {
    case LAVAPOOL:
    case THRONE:
    case ALTAR:
    case ICE:
    case DRAWBRIDGE_DOWN:
    case AIR:
        return true;
    default:
        return false;
    }
}
