// The two ends of a turn: the refresh before the next command (senses, status, looking
// around after a move, the moon and Friday the 13th) and the turn boundary, which reports
// per-turn state that outlived its turn, clears it and writes the turn to the game log.

#include "turnloop.h"

#include <cstring>
#include <string_view>

#include "attrib.h"
#include "botl.h"
#include "calendar.h"
#include "checkpoint.h"
#include "cmd.h"
#include "detect.h"
#include "display.h"
#include "dungeon.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "invent_look.h"
#include "level_types.h"
#include "log.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "prop.h"
#include "rng.h"
#include "travel.h"
#include "vision.h"
#include "worn.h"
#include "you.h"

namespace {

// The leftovers of the per-turn state are reported under the unit that declares that state.

constexpr int new_moon = 0;
constexpr int full_moon = 4;

bool has(youprop prop) { return u_have_property(prop, any_reason, false) != 0; }

void refresh_senses_after_move()
{
    if (has(CLAIRVOYANT) && !In_endgame(&u.uz) && moves % 15 == 0 &&
        !rn2_on_rng(2, rng_main))
        do_vicinity_map();
    if (has(HALLUC)) {
        see_monsters(true);
        see_objects(true);
        see_traps(true);
        if (u.uswallow)
            swallowed(0);
    } else {
        // Scent, x-ray, infravision and telepathy all reach as far as the hero stands from
        // each monster, so a monster sensed a moment ago may be sensed no more.
        see_monsters(false);
    }
}

// The name of the last command stored for "repeat"; "" when there is none.
std::string_view last_command()
{
    const char *name = command_at(flags.last_cmd).name;
    return name ? name : "";
}

void look_around_after_move(std::string_view last)
{
    if (last == "move")
        lookaround(flags.interaction_mode);
    else if (last == "moveonly" || last == "go" || last == "travel")
        lookaround(uim_nointeraction);
    else if (last == "run" || last == "autoexplore")
        lookaround(uim_displace);
    else if (monster_nearby())
        action_interrupted();
}

void moon_and_friday(bool loading_game, bool after_welcome)
{
    int phase = phase_of_the_moon();
    int old_phase = int(flags.moonphase);
    bool notable_change = false;
    if (phase != old_phase) {
        if (phase == full_moon)
            change_luck(1);
        else if (old_phase == full_moon)
            change_luck(-1);
        notable_change = phase == full_moon || phase == new_moon || old_phase == full_moon ||
                         old_phase == new_moon;
        flags.moonphase = uint32_t(phase);
    }
    bool friday = friday_13th();
    bool friday_changed = friday != bool(flags.friday13);
    if (friday_changed) {
        change_luck(friday ? -1 : 1);
        flags.friday13 = friday;
    }
    if (loading_game)
        return;
    bool notable_now = phase == full_moon || phase == new_moon;
    if (notable_change || (after_welcome && notable_now)) {
        if (phase == new_moon)
            pline(msgc_intro, "Be careful!  New moon tonight.");
        else if (phase == full_moon)
            pline(msgc_intro, "You are lucky!  Full moon tonight.");
        else
            pline(msgc_intro, "The moon seems less notable tonight...");
    }
    if ((friday_changed || after_welcome) && friday)
        pline(msgc_intro, "Watch out!  Bad things can happen on Friday the 13th.");
}

// ---- The leftovers of a turn

struct leftover_check {
    bool left_over;
    const char *report;
};

template <size_t n>
void report_leftovers(const leftover_check (&checks)[n])
{
    for (const leftover_check &check : checks)
        if (check.left_over)
            impossible("%s", check.report);
}

void report_turn_flags()
{
    const turn_state &ts = turnstate;
    bool tracked = false;
    for (const obj *otmp : ts.tracked)
        tracked = tracked || otmp;
    const leftover_check checks[] = {
        {tracked, "turnstate.tracked persisted between turns"},
        {!ts.continue_message, "turnstate.continue_message persisted between turns"},
        {bool(ts.force_more_pending_until_done),
         "player character death scheduled, but didn't happen"},
        {bool(ts.vision_full_recalc), "vision not recalculated when needed during a turn"},
        {bool(ts.delay_flushing), "flushing delayed over a turn"},
        {bool(ts.generating_bones), "made bones, yet the game continues"},
        {bool(ts.generating_dump), "made dump, yet the game continues"},
        {ts.intended_dx || ts.intended_dy,
         "turnstate is still recording an intended direction"},
    };
    report_leftovers(checks);
}

// Frees every object of the chain; how many there were.
int free_objects(obj *&chain)
{
    int count = 0;
    while (obj *otmp = chain) {
        obj_extract_self(otmp);
        dealloc_obj(otmp);
        count++;
    }
    return count;
}

void free_leftover_chains()
{
    int pets = 0;
    while (monst *mtmp = turnstate.migrating_pets) {
        turnstate.migrating_pets = mtmp->nmon;
        dealloc_monst(mtmp);
        pets++;
    }
    if (pets)
        impossible("%d pets still migrating between turns", pets);

    // Migrating objects are taken off their chain before they are freed.
    if (int migrating = free_objects(turnstate.migrating_objs))
        impossible("%d objects still migrating between turns", migrating);

    for (obj *otmp = turnstate.floating_objects; otmp; otmp = otmp->nobj)
        if (otmp->where != OBJ_FREE)
            panic("object is floating but also on chain %d", otmp->where);
    if (int leaked = free_objects(turnstate.floating_objects))
        impossible("%d objects leaked between turns", leaked);
}

void report_helplessness()
{
    for (int reason = 0; reason < num_helpless_reasons; reason++) {
        if (turnstate.helpless_timers[reason])
            impossible("helpless timer %d nonzero between turns", reason);
        if (turnstate.helpless_causes[reason][0])
            impossible("helpless cause %d nonzero between turns", reason);
        if (turnstate.helpless_endmsgs[reason][0])
            impossible("helpless endmsg %d nonzero between turns", reason);
    }
}

bool any_square_stepped_on()
{
    for (const auto &column : turnstate.move.stepped_on)
        for (boolean stepped : column)
            if (stepped)
                return true;
    return false;
}

void report_actions_in_progress()
{
    const turn_state &ts = turnstate;
    const deferred_goto_info &go = ts.goto_info;
    const leftover_check checks[] = {
        {ts.pray.align != A_NONE, "prayer alignment persisted between turns"},
        {ts.pray.type != 0, "prayer type persisted between turns"},
        {ts.pray.trouble != 0, "prayer trouble persisted between turns"},
        {ts.move.dx || ts.move.dy, "turnstate dx and dy persisted between turns"},
        {any_square_stepped_on(), "turnstate stepped-on persisted between turns"},
        {go.flags != 0, "turnstate deferred goto persisted between turns"},
        {go.pre_msg[0] != '\0', "turnstate deferred goto pre-msg persisted between turns"},
        {go.post_msg[0] != '\0', "turnstate deferred goto post-msg persisted between turns"},
        {go.dlevel.dnum != -1 || go.dlevel.dlevel != -1,
         "turnstate deferred goto dlevel persisted between turns"},
    };
    report_leftovers(checks);
}

void check_zeroobj()
{
    static const obj all_zero{};
    if (std::memcmp(&zeroobj, &all_zero, sizeof zeroobj) != 0) {
        impossible("zeroobj no longer zero at turn boundary");
        std::memset(&zeroobj, 0, sizeof zeroobj);
    }
}

}  // namespace

void pre_move_tasks(bool didmove, bool loading_game, bool welcomed)
{
    calc_attr_bonus();
    if (didmove)
        refresh_senses_after_move();
    if (turnstate.vision_full_recalc)
        vision_recalc(0);
    bot();
    u.umoved = false;
    reset_occupations(false);
    std::string_view last = last_command();
    if (didmove)
        look_around_after_move(last);
    if (!(last == "run" && !flags.interrupted))
        clear_travel_direction();
    turnstate.intended_dx = 0;
    turnstate.intended_dy = 0;
    // Not the stored last command: "welcome" stays that through an "interrupt" after it,
    // which must not tell the moon again.
    if (!program_state.in_zero_time_command)
        moon_and_friday(loading_game, welcomed);
    update_inventory();
    update_location(false);
    // Shown at once, as a reload would draw it from memory.
    if (didmove && !has(BLINDED) && level && !level->locations[u.ux][u.uy].mem_stepped) {
        level->locations[u.ux][u.uy].mem_stepped = 1;
        newsym(u.ux, u.uy);
    }
}

void neutral_turnstate_tasks()
{
    xmalloc_cleanup(&turnstate.message_chain);
    report_turn_flags();
    free_leftover_chains();
    report_helplessness();
    report_actions_in_progress();
    // The reports above may have used the arena again.
    xmalloc_cleanup(&turnstate.message_chain);
    init_turnstate();
    check_zeroobj();
    // Monsters mark objects too while the world runs (a polymorph beam, say); restoring
    // clears every mark, so the snapshot must carry none.
    if (flags.bypasses)
        clear_bypasses();
    log_neutral_turnstate();
}
