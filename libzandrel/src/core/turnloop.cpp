// The turn loop: a command, then monsters in action steps until the hero can act again, and
// the once-per-turn tasks in their fixed order whenever a new turn begins; the hero's speed.
// Regeneration is in turnloop_regen.cpp, the refresh and the turn boundary in
// turnloop_boundary.cpp, helplessness and occupations in turnloop_actions.cpp.

#include "turnloop.h"

#include "attrib.h"
#include "calendar.h"
#include "cmd.h"
#include "detect.h"
#include "display.h"
#include "do_wear.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "engrave.h"
#include "flag.h"
#include "gamestate.h"
#include "golevel.h"
#include "hunger.h"
#include "leash.h"
#include "level_sounds.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon.h"
#include "monst_types.h"
#include "obj_location.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "region.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "spell.h"
#include "teleport.h"
#include "terrain_query.h"
#include "timeout_effects.h"
#include "track.h"
#include "trap.h"
#include "turnloop_internal.h"
#include "vault.h"
#include "version.h"
#include "vision.h"
#include "water.h"
#include "were.h"
#include "wizard.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

constexpr uint32_t trapped_in_lava = 3;  // utraptype
constexpr uint32_t lava_sink_step = 256;
constexpr uint32_t lava_death_depth = 255;

constexpr uint32_t intrinsic_speed_reasons = 0x7040000;
constexpr uint32_t other_speed_reasons = 0xf8fbffff;
constexpr uint32_t extrinsic_reasons = 0x1ffff;
constexpr uint32_t intrinsic_reasons = 0x70c0000;
constexpr uint32_t temporary_reasons = 0x160000;
constexpr int full_moon = 4;

// A polymorph or lycanthropic change decided on one turn of a command and carried out on a
// turn where the hero is free to change.
enum class pending_change { none, polymorph, lycanthropy };

bool hero_airborne()
{
    return u_have_property(FLYING, any_reason, false) ||
           u_have_property(LEVITATION, any_reason, false);
}

void maybe_generate_monster()
{
    if (!flags.mon_generation)
        return;
    int chance = 250;
    if (u.uevent.udemigod)
        chance = 25;
    else if (depth(&u.uz) > depth(&gamestate.topology.d_stronghold_level))
        chance = 120;
    if (!rn2_on_rng(chance, rng_main))
        makemon(nullptr, level, mu_unknown_x, mu_unknown_y, 0x800);
}

void set_speed_for_turn()
{
    int old_moveamt = u.moveamt;
    u.moveamt = xchar(moveamt_for_speed(you_speed(false)));
    adjust_move_offset(&youmonst, old_moveamt, u.moveamt);
}

void teleportitis()
{
    if (!u_have_property(TELEPORT, any_reason, false) || rn2_on_rng(85, rng_main) ||
        u_carries_amulet())
        return;
    xchar old_x = u.ux, old_y = u.uy;
    tele();
    if (u.ux != old_x || u.uy != old_y)
        check_leash(old_x, old_y);
}

void shape_changes(pending_change &change)
{
    if (change == pending_change::none && u_have_property(POLYMORPH, any_reason, false) &&
        !rn2_on_rng(100, rng_main))
        change = pending_change::polymorph;
    else if (change == pending_change::none && u.ulycn >= 0 && !hero_is_polymorphed()) {
        int odds = (flags.moonphase == full_moon ? 500 : 1000) - (night() ? 400 : 0);
        if (!rn2_on_rng(odds, rng_main))
            change = pending_change::lycanthropy;
    }
    if (change == pending_change::none || u_have_property(UNCHANGING, any_reason, false) ||
        u_helpless(hm_all))
        return;
    action_interrupted();
    if (change == pending_change::polymorph)
        polyself(false);
    else
        you_were();
    change = pending_change::none;
}

void count_voluntary_conducts()
{
    auto has = [](youprop prop) { return u_have_property(prop, any_reason, false) != 0; };
    if (has(CONFLICT) && !has(STORMPRONE))
        break_conduct(conduct_conflict);
    if (has(DISPLACED))
        break_conduct(conduct_displacement);
    if (has(INVIS) && !has(SEE_INVIS))
        break_conduct(conduct_invisible);
    if (has(REFLECTING))
        break_conduct(conduct_reflection);
}

void routine_upkeep()
{
    if (u_have_property(SEARCHING, any_reason, false) && !u_helpless(hm_all))
        dosearch0(1);
    dosounds();
    do_storms();
    gethungry();
    age_spells();
    exerchk();
    invault();
    if (u_carries_amulet())
        amulet();
    if (!rn2_on_rng(50 * acurr(A_DEX) + 500, rng_main))
        u_wipe_engr(rn2_on_rng(3, rng_main) + 1);
}

void demigod_harassment()
{
    if (!u.uevent.udemigod || u.uinvulnerable)
        return;
    if (u.udg_cnt)
        u.udg_cnt--;
    if (!u.udg_cnt) {
        intervene();
        u.udg_cnt = uint32_t(50 + rn2_on_rng(200, rng_main));
    }
}

void surroundings()
{
    restore_attrib();
    if (on_water_level())
        movebubbles();
    else if (u.uinwater)
        under_water(0);
    else if (u.uburied)
        under_ground(0);
    if (u.umoved || !level || (!on_water_level() && hero_airborne()))
        return;
    if (u.uinwater)
        drown();
    else if (is_lava(level, u.ux, u.uy))
        lava_effects();
}

void count_down_helplessness()
{
    int ended = 0;
    for (int reason = 0; reason < num_helpless_reasons; reason++) {
        uint32_t &timer = turnstate.helpless_timers[reason];
        if (timer > 0 && --timer == 0)
            ended |= 1 << reason;
    }
    if (ended)
        cancel_helplessness(ended, nullptr);
}

void once_per_turn_tasks(int wtcap, pending_change &change)
{
    hero_turn_state hero = note_hero_for_turn(wtcap);
    mcalcdistress();
    flags.actions = 0;
    maybe_generate_monster();
    set_speed_for_turn();

    settrack();
    moves++;
    if (level)
        level->lastmoves = int32_t(moves);
    if (u_have_property(GLIB, any_reason, false))
        glibr();
    zd_timeout();
    run_regions(level);
    if (u.ublesscnt > 0)
        u.ublesscnt--;

    regenerate_hit_points(hero);
    exertion(hero);
    regenerate_energy(hero);
    if (!u.uinvulnerable) {
        teleportitis();
        shape_changes(change);
    }
    count_voluntary_conducts();
    routine_upkeep();
    demigod_harassment();
    surroundings();
    count_down_helplessness();
    // A timed end (levitation over a trap door, say) may have scheduled a fall: it belongs
    // to this turn.
    deferred_goto();
}

// Monsters act in passes of action steps after the hero's action; a turn ends when neither
// the hero nor any monster has a step left in it.
void run_world_until_hero_acts()
{
    pending_change change = pending_change::none;
    do {
        int wtcap = encumber_msg();
        calc_attr_bonus();
        flags.mon_moving = true;
        bool monsters_can_move;
        do {
            if (flags.servermail)
                checkformail();
            monsters_can_move = movemon();
            flags.actions++;
        } while (!can_act_this_turn(&youmonst) && monsters_can_move);
        flags.mon_moving = false;
        if (!monsters_can_move && !can_act_this_turn(&youmonst))
            once_per_turn_tasks(wtcap, change);
    } while (!can_act_this_turn(&youmonst));
}

// The depth is kept in the upper bits of utrap. A hero fewer than two steps deep has sunk
// below the surface; the depth is never taken below zero, so it cannot wrap round and leave
// the hero alive and trapped for ever.
void sink_in_lava()
{
    if (!u.utrap || u.utraptype != trapped_in_lava)
        return;
    if (!level || !is_lava(level, u.ux, u.uy)) {
        u.utrap = 0;
        return;
    }
    if (u.uinvulnerable)
        return;
    u.utrap = u.utrap > lava_sink_step ? u.utrap - lava_sink_step : 0;
    if (u.utrap <= lava_death_depth) {
        pline(msgc_fatal_predone, "You sink below the surface and die.");
        done(BURNING, "molten lava");
    } else if (!u.umoved) {
        pline_once(msgc_fatal, "You sink deeper into the lava.");
        u.utrap += uint32_t(1 + rn2_on_rng(4, rng_main));
    }
}

void note_ever_had_properties()
{
    for (int prop = 1; prop <= LAST_PROP; prop++) {
        uint32_t reasons = u_have_property(youprop(prop), any_reason, false);
        uint8_t bit = uint8_t(1u << (prop % 8));
        int byte = prop / 8;
        if (reasons & extrinsic_reasons)
            u.ever_extrinsic[byte] |= bit;
        if (reasons & intrinsic_reasons)
            u.ever_intrinsic[byte] |= bit;
        if (reasons & temporary_reasons)
            u.ever_temporary[byte] |= bit;
    }
}

// The steps 5 and 6 of the speed: encumbrance and a too full stomach.
int slowed_by_load_and_food(int rate)
{
    switch (near_capacity()) {
    case enc_burdened:
        rate -= rate / 4;
        break;
    case enc_stressed:
        rate -= rate / 2;
        break;
    case enc_strained:
        rate -= rate * 3 / 4;
        break;
    case enc_overtaxed:
        rate -= rate * 7 / 8;
        break;
    default:
        break;
    }
    if (u.uhunger > 4999)
        return 0;
    if (u.uhunger > 1199)
        rate -= rate * (u.uhunger - 1000) / 4000;
    return rate;
}

}  // namespace

void command_input(int cmdidx, zd_cmd_arg *arg)
{
    // The log holds only commands that take time; the cosmetic draws of the others must not
    // carry over into what a replay shows.
    if (!program_state.in_zero_time_command)
        restart_display_rng();
    bool took_time = true;
    if (!u_helpless(hm_all)) {
        int result = do_command(cmdidx, arg);
        if (result == DOCMD_BAD_INDEX || result == DOCMD_DEBUG_ONLY) {
            pline(msgc_mispaste, result == DOCMD_BAD_INDEX
                                     ? "Unrecognised command."
                                     : "That command is only available in debug mode.");
            action_interrupted();
            return;
        }
        took_time = result != DOCMD_NO_TIME;
    }
    deferred_goto();
    if (turnstate.vision_full_recalc)
        vision_recalc(0);
    if (flags.bypasses)
        clear_bypasses();

    // A zero-time command leaves the saved state as it was: the world only runs after time.
    if (took_time) {
        run_world_until_hero_acts();
        sink_in_lava();
        if (level) {
            level->lastmoves = int32_t(moves);
            settle_keepers_tempers(level);
        }
        note_ever_had_properties();
        flags.save_encoding = saveenc_levelrel;
    }
    pre_move_tasks(took_time, false, cmdidx == get_command_idx("welcome"));
    flush_screen();
}

int you_speed(bool infoonly)
{
    if (u.usteed && u.umoved)
        return slowed_by_load_and_food(mcalcmove(u.usteed));
    int rate = hero_is_polymorphed() ? mons[u.umonnum].mmove : urace.basespeed;
    if (youmonst.mslowed) {
        rate = 2 * rate / 3;
        if (!infoonly && --youmonst.mslowed == 0)
            pline(msgc_statusheal, "You move more freely.");
    }
    uint32_t fast = u_have_property(FAST, any_reason, false);
    if (fast & intrinsic_speed_reasons)
        rate += 8;
    if (fast & other_speed_reasons)
        rate = rate * 5 / 4;
    if (mworn_extrinsic(&youmonst, FAST))
        rate += 4;
    return slowed_by_load_and_food(rate);
}

int moveamt_for_speed(int speed)
{
    int whole = speed <= 4 ? 0 : (speed - 1) / 4 * 4;
    int remainder = speed - whole;
    if (rn2_on_rng(4, rng_player_speed) < remainder)
        return whole + 4;
    if (whole == 0)
        return moves % 12 == 0 ? 1 : 0;
    return whole;
}
