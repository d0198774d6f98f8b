// The engrave command's stylus: what each kind of object writes, refuses or does to the
// square and the old engraving, wands above all.

#include "engrave_internal.h"

#include "body_part.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "prop.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_query.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

namespace {

bool on_ice() { return is_ice(level, u.ux, u.uy); }

// Only records the wish; carry_out_wand_plan moves or deletes the engraving later. A blind hero
// gets no message, but the flag is set all the same.
void vanishes(engrave_plan &plan, bool move)
{
    if (!hero_blind())
        pline(msgc_info, "The engraving on the %s vanishes!", surface(u.ux, u.uy));
    (move ? plan.move_old : plan.delete_old) = true;
}

// A wand that burns or digs its letters: known at once, when it was not.
void writes_as(engrave_plan &plan, const obj *wand, int kind, const char *wand_name)
{
    plan.kind = kind;
    // A wand type that is already known gives its letters without a message or a second
    // identification.
    if (!objects[wand->otyp].oc_name_known) {
        pline_implied(msgc_info, "This %s is a wand of %s!", xname(wand), wand_name);
        plan.identify_now = true;
    }
}

const char *digging_noise()
{
    // Blindness is tested first because the other texts describe things seen.
    if (hero_blind())
        return "You hear drilling!";
    switch (level->locations[u.ux][u.uy].typ) {
    case GRAVE: return "Chips fly out from the headstone.";
    case DRAWBRIDGE_DOWN: return "Splinters fly up from the bridge.";
    default: return on_ice() ? "Ice chips fly up from the ice surface!" : "Gravel flies up from the floor.";
    }
}

// A zapped wand's effect on the writing, the square and the old engraving.
void wand_effect(obj *wand, const engr *old, engrave_plan &plan)
{
    const bool sighted = !hero_blind();
    // A headstone's text resists vanishing, both by removal and by teleportation.
    const bool erasable = old && old->engr_type != engr_headstone;
    switch (wand->otyp) {
    case WAN_LIGHT: case WAN_SECRET_DOOR_DETECTION: case WAN_ENLIGHTENMENT:
    case WAN_CREATE_MONSTER: case WAN_WISHING:
        // These wands act at once through zapnodir and leave the plan alone, so ordinary writing
        // follows.
        zapnodir(wand);
        break;
    case WAN_STRIKING:
        plan.after_message = "The wand unsuccessfully fights your attempt to write!";
        plan.identify_after = true;
        break;
    case WAN_SLOW_MONSTER: case WAN_SPEED_MONSTER:
        // The bugs must be seen to give the wand away, so a blind hero learns nothing and the wand
        // stays unidentified.
        if (sighted) {
            plan.after_message = msgprintf("The bugs on the %s %s!", surface(u.ux, u.uy),
                                           wand->otyp == WAN_SLOW_MONSTER ? "slow down" : "speed up");
            plan.identify_after = true;
        }
        break;
    case WAN_MAKE_INVISIBLE: case WAN_CANCELLATION:
        if (erasable)
            vanishes(plan, false);
        break;
    case WAN_POLYMORPH:
        // A sighted hero gets a random text at once, with kind 0 leaving the choice of kind to
        // make_engr_at, and is not asked for one. A blind hero just loses the old engraving and
        // goes on to write.
        if (old && sighted) {
            plan.kind = 0;
            plan.new_text = random_engraving(rng_main);
            plan.identify_now = true;
        }
        plan.delete_old = old != nullptr;
        break;
    case WAN_TELEPORTATION:
        if (erasable)
            vanishes(plan, true);
        break;
    case WAN_DIGGING:
        writes_as(plan, wand, engr_engrave, "digging");
        plan.after_message = digging_noise();
        break;
    case WAN_MAGIC_MISSILE:
        if (sighted) {
            plan.after_message = msgprintf("The %s is riddled by bullet holes!", surface(u.ux, u.uy));
            plan.identify_after = true;
        }
        break;
    case WAN_FIRE:
        writes_as(plan, wand, engr_burn, "fire");
        plan.after_message = sighted ? "Flames fly from the wand." : "You feel the wand heat up.";
        break;
    case WAN_COLD:
        if (sighted) {
            plan.after_message = "A few ice cubes drop from the wand.";
            plan.identify_after = true;
        }
        // Cold removes burned letters only, whether or not the hero sees the ice cubes.
        if (old && old->engr_type == engr_burn)
            vanishes(plan, false);
        break;
    // Both wands give the same message and set no identify flag, so it does not tell them apart.
    case WAN_SLEEP: case WAN_DEATH:
        if (sighted)
            plan.after_message = msgprintf("The bugs on the %s stop moving!", surface(u.ux, u.uy));
        break;
    case WAN_LIGHTNING:
        writes_as(plan, wand, engr_burn, "lightning");
        plan.after_message = sighted ? "Lightning arcs from the wand." : "You hear crackling!";
        // A hero who is already blind is spared the flash.
        plan.blinding = sighted;
        break;
    default:  // nothing, undead turning, opening, locking, probing
        break;
    }
}

int plan_wand(obj *wand, const engr *old, engrave_plan &plan)
{
    if (!zappable(wand)) {
        // The plan stays as it was, so the wand writes the default kind and wand_used remains
        // false.
        if (can_reach_floor())
            return -1;  // an empty wand writes like any stick
        // Out of reach, a wand that could still be wrested costs the turn, any other costs
        // nothing.
        const bool wrest = wrestable(wand);
        pline(wrest ? msgc_failrandom : msgc_cancelled, "You can't reach the %s!",
              surface(u.ux, u.uy));
        return wrest ? 1 : 0;
    }
    check_unpaid(wand);
    plan.wand_used = true;
    // A levitating hero still gets the wand's effects, but the cleared flag makes
    // carry_out_wand_plan stop before the text is asked for.
    plan.write = !u_have_property(LEVITATION, any_reason, false);
    wand_effect(wand, old, plan);
    return -1;
}

int plan_towel(const obj *towel, const engr *old)
{
    // A towel removes dust, graffiti and blood only; other kinds cost the turn and stay.
    const bool wipeable = !old || old->engr_type == engr_dust || old->engr_type == engr_mark ||
                          old->engr_type == engr_blood;
    if (!wipeable) {
        pline(msgc_cancelled1, "Your %s can't wipe out this engraving.", xname(towel));
        return 1;
    }
    if (old && !hero_blind())
        pline(msgc_actionok, "You wipe out the message here.");
    else
        pline(msgc_yafm, "Your %s %s %s.", xname(towel), otense(towel, "get"),
              on_ice() ? "frosty" : "dusty");
    // 2 tells plan_tool that there is an engraving to delete, 1 that only the turn is used. A
    // blind hero hears just that the towel got dirty, even when a message was wiped out.
    return old ? 2 : 1;
}

int plan_tool(obj *tool, const engr *old, engrave_plan &plan)
{
    // A tool worn in this slot is refused without using time.
    if (tool->owornmask & slot_bit(os_tool)) {
        pline(msgc_mispaste, "That is a bit difficult to engrave with, don't you think?");
        return 0;
    }
    if (tool->otyp == TOWEL) {
        const int towelled = plan_towel(tool, old);
        plan.delete_old = towelled == 2;
        plan.write = false;
        // -1 is needed for the deletion, which carry_out_wand_plan does; as write is false, it
        // then ends the command with the turn used.
        return towelled == 2 ? -1 : 1;
    }
    if (tool->otyp == MAGIC_MARKER) {
        // A dry marker is not refused: it keeps the kind set before and writes like a plain stick.
        if (tool->spe > 0) {
            plan.kind = engr_mark;
        } else {
            pline(tool->known ? msgc_cancelled1 : msgc_failcurse, "Your marker has dried out.");
            tool->known = 1;
        }
    }
    return -1;
}

int plan_weapon(obj *weapon, engrave_plan &plan)
{
    const int skill = objects[weapon->otyp].oc_subtyp;
    // Weapons outside subtypes 1 to 10 have no cutting role here and write with the kind already
    // set.
    if (skill < 1 || skill > 10)
        return -1;
    // -3 is the floor at which dull_blade leaves a worn blade. At -2 it still has an edge of 3
    // characters. A blade at -3 is not refused but falls back to the kind already set.
    if (weapon->spe > -3) {
        plan.kind = engr_engrave;
        return -1;
    }
    pline(weapon->known ? msgc_cancelled1 : msgc_failcurse, "Your %s too dull for engraving.",
          aobjnam(weapon, "are"));
    weapon->known = 1;
    return -1;
}

}  // namespace

const char *stylus_name(const obj *stylus)
{
    // Must test for zeroobj first, since the fingers have no object name of their own to show.
    return stylus == &zeroobj ? msgprintf("%ss", body_part(PART_FINGER)) : xname(stylus);
}

int plan_stylus(obj *stylus, const engr *old, engrave_plan &plan)
{
    // The fingers keep the kind chosen by the caller, dust or blood.
    if (stylus == &zeroobj)
        return -1;
    switch (stylus->oclass) {
    case OCLASS_ILLEGAL: case OCLASS_VENOM:
        impossible("You're engraving with an illegal object!");
        return -1;
    case OCLASS_WEAPON:
        return plan_weapon(stylus, plan);
    case OCLASS_ARMOR:
        // Boots write in dust even for a hero whose form would otherwise write in blood. Other
        // armor falls through to the refusal for large objects, which uses the turn.
        if (objects[stylus->otyp].oc_subtyp == arm_boots) {
            plan.kind = engr_dust;
            return -1;
        }
        [[fallthrough]];
    case OCLASS_LARGE_STONE: case OCLASS_BALL:
        pline(msgc_mispaste, "You can't engrave with such a large object!");
        return 1;
    case OCLASS_RING: case OCLASS_GEM:
        // Hard rings and gems engrave, and writing_time then charges one turn per character. Soft
        // ones keep the kind already set.
        if (objects[stylus->otyp].oc_tough)
            plan.kind = engr_engrave;
        return -1;
    case OCLASS_TOOL:
        return plan_tool(stylus, old, plan);
    case OCLASS_FOOD: case OCLASS_SCROLL: case OCLASS_SPELLBOOK:
        pline(msgc_mispaste, "Your %s would get %s.", xname(stylus),
              on_ice() ? "all frosty" : "too dirty");
        return 1;
    case OCLASS_WAND:
        return plan_wand(stylus, old, plan);
    default:
        return -1;
    }
}
