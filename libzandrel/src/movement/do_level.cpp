// The stairs and ladder actions: the checks that keep the hero where it is, and the call of
// the dungeon's next or previous level.

#include "golevel.h"

#include "cmd.h"
#include "dig.h"
#include "drawing.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "engrave.h"
#include "flag.h"
#include "fountain.h"
#include "gamestate.h"
#include "leash.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mondata.h"
#include "obj_types.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "ride.h"
#include "sp_lev_format.h"
#include "terrain.h"
#include "trap.h"
#include "vision.h"
#include "worn.h"
#include "zandrel_types.h"

namespace {

constexpr uint32_t animal_flag = 0x40000;
// Every levitation reason but the role's, the race's and the outside intrinsics.
constexpr unsigned levitation_ending_reasons = 0xffffffu | reason_bit(os_special);

bool hero_on(const stairway &stairs) { return stairs.sx == u.ux && stairs.sy == u.uy; }

bool on_stairs_leading(bool up)
{
    if (hero_on(up ? level->upstair : level->dnstair))
        return true;
    return stairway_exists(level->sstairs) && hero_on(level->sstairs) &&
           bool(level->sstairs.up) == up;
}

const char *held_word()
{
    if (!u.uswallow)
        return "being held";
    return (u.ustuck->data->mflags1 & animal_flag) ? "swallowed" : "engulfed";
}

// Levitating over the stairs: either the levitation ends here or the hero stays up.
int float_over_stairs(bool stairs, bool ladder)
{
    if (u_have_property(LEVITATION, reason_bit(os_invoked) | reason_bit(os_special), false) &&
        float_down(levitation_ending_reasons))
        return 1;
    const rm &loc = level->locations[u.ux][u.uy];
    if (loc.seenv && loc.mem_bg != S_stone) {
        const char *what = stairs && loc.mem_bg == S_dnstair   ? "stairs"
                           : ladder && loc.mem_bg == S_dnladder ? "ladder"
                                                                  : surface(u.ux, u.uy);
        floating_above(what);
    } else {
        pline(msgc_cancelled, "You are floating high in the air.");
    }
    return 0;
}

// A trap the hero may go down through: a seen pit, or a seen hole or trap door the level
// lets the hero fall through.
trap *usable_trap_here()
{
    trap *t = t_at(level, u.ux, u.uy);
    if (!t || !t->tseen)
        return nullptr;
    if (t->ttyp == PIT || t->ttyp == SPIKED_PIT)
        return t;
    if ((t->ttyp == HOLE || t->ttyp == TRAPDOOR) && can_fall_thru(level))
        return t;
    return nullptr;
}

// Valley of the Dead: the gate to Zuvizade asks once.
bool may_enter_zuvizade()
{
    if (!on_level(&u.uz, &gamestate.topology.d_valley_level) || u.uevent.zuvizade_entered)
        return true;
    pline_implied(msgc_branchchange, "You are standing at the gate to Zuvizade.");
    pline_implied(msgc_branchchange, "Unspeakable cruelty and harm lurk down there.");
    if (yn_function("Are you sure you want to enter?", ynchars, 'n') != 'y')
        return false;
    pline(msgc_branchchange, "%s",
          u_have_property(HALLUC, any_reason, false) ? "Please insert Disc 2." : "So be it.");
    u.uevent.zuvizade_entered = 1;
    return true;
}

// With autodigdown a hero with a pick in hand (or claws that dig) digs down instead, unless
// busy with something else (a dig going on is continued); -1 when that does not apply.
int autodig_down(bool autodig_ok)
{
    if (!flags.autodig || !flags.autodigdown || !autodig_ok ||
        (flags.occupation != occ_none && !is_digging()))
        return -1;
    obj *wielded = which_armor(&youmonst, os_wep);
    if (!hero_digs_naturally() && !is_pick(wielded))
        return -1;
    zd_cmd_arg down{};
    arg_from_delta(0, 0, 1, &down);
    return use_pick_axe(is_pick(wielded) ? wielded : nullptr, &down);
}

// Going down a pit puts the hero in it without taking time; in it already, he may dig.
int enter_pit(bool autodig_ok)
{
    if (u.utrap && u.utraptype == UTT_PIT) {
        if (const int dug = autodig_down(autodig_ok); dug >= 0)
            return dug;
        pline(msgc_mispaste, "You have already capitulated to gravity.");
        return 0;
    }
    u.utrap = 1;
    u.utraptype = UTT_PIT;
    pline(msgc_actionok, "You %s down into the pit.", locomotion(youmonst.data, "go"));
    turnstate.vision_full_recalc = true;
    return 0;
}

// A leashed pet that cannot follow keeps the hero from leaving the level.
bool held_back_by_pet()
{
    if (next_to_u())
        return false;
    pline(msgc_cancelled, "You are held back by your pet!");
    return true;
}

void change_level(bool up, bool at_stairs)
{
    at_ladder = level->locations[u.ux][u.uy].typ == LADDER;
    if (up)
        prev_level(true);
    else
        next_level(at_stairs);
    at_ladder = false;
}

}  // namespace

int dodown(boolean autodig_ok)
{
    const bool stairs_down = on_stairs_leading(false);
    const bool ladder_down = hero_on(level->dnladder);
    if (stucksteed(true))
        return 0;
    if (u_have_property(LEVITATION, any_reason, false))
        return float_over_stairs(stairs_down, ladder_down);
    trap *trap_here = nullptr;
    if (!stairs_down && !ladder_down) {
        trap_here = usable_trap_here();
        if (!trap_here) {
            if (const int dug = autodig_down(autodig_ok); dug >= 0)
                return dug;
            pline(msgc_mispaste, "You can't go down here.");
            return 0;
        }
    }
    if (u.ustuck) {
        pline(msgc_cancelled1, "You are %s, and cannot go down.", held_word());
        return 1;
    }
    if (!may_enter_zuvizade() || held_back_by_pet())
        return 0;
    if (trap_here) {
        if (trap_here->ttyp == PIT || trap_here->ttyp == SPIKED_PIT)
            return enter_pit(autodig_ok);
        pline(msgc_actionboring, "You %s %s.", locomotion(youmonst.data, "jump"),
              trap_here->ttyp == HOLE ? "down the hole" : "through the trap door");
        if (on_level(&u.uz, &gamestate.topology.d_stronghold_level)) {
            goto_hell(false, true);
            return 1;
        }
    }
    change_level(false, !trap_here);
    return 1;
}

int doup()
{
    if (!on_stairs_leading(true) && !hero_on(level->upladder)) {
        pline(msgc_mispaste, "You can't go up here.");
        return 0;
    }
    if (stucksteed(true))
        return 0;
    if (u.ustuck) {
        pline(msgc_cancelled1, "You are %s, and cannot go up.", held_word());
        return 1;
    }
    if (near_capacity() >= enc_stressed) {
        pline(msgc_cancelled1, "Your load is too heavy to climb the %s.",
              level->locations[u.ux][u.uy].typ == STAIRS ? "stairs" : "ladder");
        return 1;
    }
    if (ledger_no(&u.uz) == 1) {
        pline(msgc_fatal, "If you leave the dungeon, you cannot return!");
        if (yn_function("Climb out of the dungeon anyway?", ynchars, 'n') != 'y')
            return 0;
    }
    if (held_back_by_pet())
        return 0;
    change_level(true, true);
    return 1;
}
