// The equipment plan: per-slot wishes in the hero record and the heartbeat that carries them
// out in a fixed order, one progress point per turn. Outer layers come off for the layers
// beneath and go back on afterwards; weapon swaps that cost nothing share a turn.

#include "do_wear.h"

#include <array>

#include "artifact.h"
#include "checkpoint.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "objclass.h"
#include "objnam.h"
#include "turnloop.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

namespace {

// Carries out changes of equipment over several turns. A request through equip_in_slot turns into
// per-slot wishes, where null means no wish, &zeroobj means empty the slot, and anything else is
// the object wanted there. Each equip_heartbeat call walks the ordered table from the top, drops
// wishes that are met or refused, and pays at most one progress point towards the steps that cost
// time. Wishes and progress live in the hero record, so a plan survives between turns, and
// equip_in_slot must recognise a repeated request to avoid resetting it.
enum equip_direction : int { ed_equip = 0, ed_unequip = 1, ed_swap = 2 };

// One row of the table below, whose order is a rule: a shield comes off before the weapon rows and
// goes on after them, and cloak, body armour and shirt come off outside in and go on inside out.
struct equip_step {
    objslot slot;
    equip_direction dir;
};

// clang-format off
constexpr equip_step equip_order[] = {
//   slot        direction
    {os_tool,    ed_unequip},
    {os_armg,    ed_unequip},
    {os_ringl,   ed_unequip},
    {os_ringr,   ed_unequip},
    {os_ringr,   ed_equip},
    {os_ringl,   ed_equip},
    {os_armg,    ed_equip},
    {os_arms,    ed_unequip},
    {os_swapwep, ed_swap},
    {os_wep,     ed_swap},
    {os_quiver,  ed_swap},
    {os_arms,    ed_equip},
    {os_armc,    ed_unequip},
    {os_arm,     ed_unequip},
    {os_armu,    ed_unequip},
    {os_armu,    ed_equip},
    {os_arm,     ed_equip},
    {os_armc,    ed_equip},
    {os_amul,    ed_unequip},
    {os_amul,    ed_equip},
    {os_armh,    ed_unequip},
    {os_armh,    ed_equip},
    {os_armf,    ed_unequip},
    {os_armf,    ed_equip},
    {os_tool,    ed_equip},
};
// clang-format on
static_assert(std::size(equip_order) == 25);

obj *worn(objslot slot) { return which_armor(&youmonst, slot); }

bool is_object(const obj *wish) { return wish && wish != &zeroobj; }

// No wish counts as met. A wish for &zeroobj is unmet while the slot holds something; a wish for
// an object is unmet until that very object is in the slot.
bool unmet(objslot slot)
{
    obj *wish = equip_wish(slot);
    if (wish == &zeroobj)
        return worn(slot) != nullptr;
    return wish && worn(slot) != wish;
}

bool any_wish_pending(bool ignore_swapwep)
{
    for (int s = 0; s <= os_last_equip; s++)
        if (equip_wish(objslot(s)) && !(ignore_swapwep && s == os_swapwep))
            return true;
    return false;
}

// Whether the row takes its item off only so that a layer beneath can change.
bool temporary_removal(const equip_step &row)
{
    // Only the cloak and body armour rows qualify: the cloak for a change of body armour or shirt,
    // the body armour for a change of shirt. Gloves are not taken off for a ring this way.
    if (row.dir != ed_unequip)
        return false;
    if (row.slot == os_armc)
        return unmet(os_arm) || unmet(os_armu);
    return row.slot == os_arm && unmet(os_armu);
}

bool is_fast_swap(const equip_step &row, obj *wish, obj *current)
{
    if (row.slot != os_swapwep)
        return false;
    // Hand and secondary slot can be exchanged for free when the wielded weapon is to become the
    // secondary, when the secondary is to be emptied with nothing wielded, or when the readied
    // item is the one to wield. In the last case the secondary slot may have no wish of its own.
    obj *wielded = worn(os_wep);
    return (wish && wish == wielded) || (wish == &zeroobj && !wielded) ||
           (current && equip_wish(os_wep) == current);
}

// Step 3: a wish that is already met, or asks to empty an empty slot, is told and dropped.
bool announce_met_wish(objslot slot, obj *wish, obj *current)
{
    if (current && wish == current) {
        const char *doing = slot == os_wep        ? "wielding"
                            : slot == os_swapwep  ? "readying"
                            : slot == os_quiver   ? "quivering"
                                                  : "wearing";
        pline(msgc_mispaste, "You are already %s %s.", doing, yname(current));
        set_equip_wish(slot, nullptr);
        return true;
    }
    if (wish == &zeroobj && !current) {
        pline(msgc_mispaste, "You have no %s equipped.", equip_slot_name(slot));
        set_equip_wish(slot, nullptr);
        return true;
    }
    return false;
}

bool step_allowed(const equip_step &row, bool fast, obj *wish, obj *current, bool spoil)
{
    if (fast) {
        obj *wielded = worn(os_wep);
        if (wielded && !canunwearobj(wielded, true, spoil, false))
            return false;
        if (!canwieldobj(current, true, spoil, false))
            return false;
        return wish == wielded || canreadyobj(wish, true, spoil, false);
    }
    switch (row.dir) {
    case ed_unequip:
        return canunwearobj(current, true, spoil, false);
    case ed_equip:
        return canwearobjon(wish, row.slot, true, spoil, false);
    case ed_swap:
        if (current && !canunwearobj(current, true, spoil, false))
            return false;
        return row.slot == os_wep ? canwieldobj(wish, true, spoil, false) != 0
                                  : canreadyobj(wish, true, spoil, false) != 0;
    }
    return false;
}

int step_cost(const equip_step &row, bool fast, obj *wish, obj *current)
{
    if (row.slot <= os_last_armor) {
        // Delay counts for the piece that moves, so removal reads the worn item and wearing reads
        // the wished one. An oc_delay of 3 costs 4 points, and so 4 turns.
        const obj *item = row.dir == ed_unequip ? current : wish;
        return objects[item->otyp].oc_delay + 1;
    }
    if (row.slot == os_quiver)
        return 0;
    if (row.slot == os_wep || row.slot == os_swapwep)
        return fast ? 0 : 1;
    return 1;
}

void no_secondary() { pline(msgc_actionok, "You have no secondary weapon readied."); }

void ready_alternate(obj *wish)
{
    if (!is_object(wish)) {
        setuswapwep(nullptr);
        no_secondary();
        return;
    }
    unwield_silently(wish);
    setuswapwep(wish);
    prinv(nullptr, wish, 0);
}

void do_fast_swap(obj *wish)
{
    obj *oldwep = worn(os_wep), *oldswap = worn(os_swapwep);
    ready_weapon(oldswap ? oldswap : &zeroobj);
    // Also true when both are null, that is, when the hands were meant to end up empty.
    bool swapped = worn(os_wep) == oldswap;
    if (swapped) {
        if (is_object(wish) && wish != oldwep)
            ready_alternate(wish);
        else if (wish == &zeroobj || !oldwep)
            ready_alternate(nullptr);
        else
            ready_alternate(oldwep);
    }
    // After a failed exchange both wishes go. After a successful one an unmet wish stays: if the
    // hero wants the wielded A as secondary and C in hand, the readied B lands in hand first, and
    // the os_wep row then still has to wield C.
    for (objslot s : {os_wep, os_swapwep})
        if (!swapped || !unmet(s))
            set_equip_wish(s, nullptr);
    if (unmet(os_swapwep) && !unmet(os_wep))
        panic("Swapping items did not help with desire");
}

// Step 11; returns whether the wished object was destroyed on the way.
bool do_step(const equip_step &row, bool fast, bool temporary, obj *wish, obj *current)
{
    if (fast) {
        do_fast_swap(wish);
        return false;
    }
    switch (row.dir) {
    case ed_swap:
        if (row.slot == os_wep) {
            ready_weapon(wish);
        } else if (row.slot == os_swapwep) {
            ready_alternate(wish);
        } else if (!is_object(wish)) {
            setuqwep(nullptr);
            pline(msgc_actionok, "You now have no ammunition readied.");
        } else {
            unwield_silently(wish);
            setuqwep(wish);
            prinv(nullptr, wish, 0);
        }
        return false;
    case ed_unequip:
        setequip(row.slot, nullptr, em_voluntary);
        if (current->oartifact)
            touch_artifact(current, &youmonst);
        // Remembers the piece so that its later equip row puts it back on. A wish already present,
        // such as one for a different cloak, takes precedence.
        if (temporary && !equip_wish(row.slot))
            equip_wish(row.slot) = current;
        return false;
    case ed_equip:
        // A refused touch leaves the slot as it was, which settle_wish takes as a reason to drop
        // the wish.
        if (wish->oartifact && !touch_artifact(wish, &youmonst))
            return false;
        unwield_silently(wish);
        return setequip(row.slot, wish, em_voluntary);
    }
    return false;
}

void settle_wish(objslot slot, obj *current, bool destroyed)
{
    obj *wish = equip_wish(slot);
    if (!wish)
        return;
    // The destroyed flag is tested first so that the fields of an object that no longer exists are
    // not read.
    bool left = is_object(wish) && (destroyed || wish->where != OBJ_INVENT);
    // A step that changed nothing also ends the wish, or it would be tried again each turn. When X
    // gives way to Y, the removal leaves the slot empty, neither X nor Y, so the wish for Y lives
    // on until the equip row.
    if (left || !unmet(slot) || worn(slot) == current)
        set_equip_wish(slot, nullptr);
}

}  // namespace

obj *&equip_wish(objslot slot) { return u.utracked[int(tos_first_equip) + int(slot)]; }

// Points already paid towards the slot's current step, kept at the same offset as its wish.
int32_t &equip_progress(objslot slot)
{
    return u.uoccupation_progress[int(tos_first_equip) + int(slot)];
}

void set_equip_wish(objslot slot, obj *target)
{
    // Progress belongs to one target. Repeating the same wish keeps the points paid, while
    // changing it starts again from 0.
    if (equip_wish(slot) != target)
        equip_progress(slot) = 0;
    equip_wish(slot) = target;
}

bool equip_plan_pending() { return any_wish_pending(false); }

// Returns 0 if no point was spent, 1 if one was spent and the walk reached the end, and 2 if the
// plan needs another turn.
int equip_heartbeat()
{
    bool point_given = false;
    for (const equip_step &row : equip_order) {
        objslot slot = row.slot;
        obj *wish = equip_wish(slot);
        obj *current = worn(slot);
        bool temporary = current && temporary_removal(row);
        if (announce_met_wish(slot, wish, current))
            continue;
        bool fast = is_fast_swap(row, wish, current);
        // A row also runs without an unmet wish if it clears the way for a lower layer or if the
        // exchange serves the os_wep wish.
        if (!unmet(slot) && !temporary && !fast)
            continue;
        if ((row.dir == ed_unequip && !current) || (row.dir == ed_equip && !is_object(wish)))
            continue;
        // This first check, with spoil false, gives up before any time is charged. A refused
        // exchange drops the os_wep wish too, as it was part of the same move.
        if (!step_allowed(row, fast, wish, current, false)) {
            set_equip_wish(slot, nullptr);
            if (fast)
                set_equip_wish(os_wep, nullptr);
            continue;
        }
        int cost = step_cost(row, fast, wish, current);
        int32_t &progress = equip_progress(slot);
        // The turn's point is gone, so a new step that costs time waits. Returning before the
        // second check keeps its refusal, which has a price, for the turn that pays for it.
        if (point_given && cost > 0 && progress == 0)
            return 2;
        if (!step_allowed(row, fast, wish, current, true)) {
            // A refused step costs one point, the refusal having taken a turn to find.
            if (cost > 0 && progress > 0)
                progress--;
            else if (cost > 0)
                point_given = true;
            set_equip_wish(slot, nullptr);
            if (fast)
                set_equip_wish(os_wep, nullptr);
            continue;
        }
        // Free steps skip this block and can share a turn. At cost 4 the first three calls return
        // 2 here; the fourth raises progress to 4, falls through and performs the step.
        if (progress < cost) {
            if (point_given)
                return 2;
            progress++;
            point_given = true;
            if (progress < cost)
                return 2;
        }
        progress -= cost;
        bool destroyed = do_step(row, fast, temporary, wish, current);
        if (!fast)
            settle_wish(slot, current, destroyed);
        if (u.twoweap && !can_twoweapon())
            untwoweapon();
        update_inventory();
    }
    return point_given ? 1 : 0;
}

int equip_in_slot(obj *otmp, objslot slot, bool keep_swapwep)
{
    obj *target = otmp ? otmp : &zeroobj;
    bool messages = slot <= os_last_armor;
    objslot extra_slot = os_invalid;
    obj *extra_target = nullptr;
    if (flags.cblock) {
        obj *wielded = worn(os_wep);
        // A two-handed weapon cannot go with a shield, so the request becomes removing the shield,
        // with the weapon as a second wish. The table handles the shield first.
        if (slot == os_wep && is_object(target) && is_bimanual(target) && worn(os_arms) &&
            form_needs_both_hands()) {
            extra_slot = os_wep;
            extra_target = target;
            slot = os_arms;
            target = &zeroobj;
            messages = true;
        } else if (slot == os_arms && is_object(target) && wielded && is_bimanual(wielded) &&
                   form_needs_both_hands()) {
            extra_slot = os_wep;
            extra_target = &zeroobj;
        }
    }
    bool resuming = any_wish_pending(keep_swapwep);
    // The target may already be worn while the cloak taken off for it still waits to go back on;
    // that is still the same request.
    bool continuing = resuming && (equip_wish(slot) == target || worn(slot) == target ||
                                   (target == &zeroobj && !worn(slot)));
    for (int s = 0; s <= os_last_equip; s++) {
        objslot other = objslot(s);
        if (other == os_swapwep && keep_swapwep)
            continue;
        // These slots hold wishes the plan made for itself, or the main wish, which may already be
        // fulfilled and cleared. Setting that one again would bring up "You are already wearing",
        // and clearing the others would lose the cloak's return or the weapon's progress.
        bool kept = other == slot ||
                    (other == os_armc && (slot == os_arm || slot == os_armu)) ||
                    (other == os_arm && slot == os_armu) ||
                    (other == os_wep && slot == os_arms && target == &zeroobj);
        if (continuing && kept)
            continue;
        set_equip_wish(other, other == slot ? target : nullptr);
    }
    if (extra_slot != os_invalid)
        set_equip_wish(extra_slot, extra_target);

    // Only a fresh request is told: the turns that carry the plan on say nothing.
    if (flags.verbose && messages && turnstate.continue_message) {
        const char *word = continuing ? "continue" : "start";
        obj *current = worn(slot);
        if (target == &zeroobj && current)
            pline(msgc_occstart, "You %s removing %s.", word, yname(current));
        else if (is_object(target) && current != target)
            pline(msgc_occstart, "You %s equipping %s.", word, yname(target));
        else if (any_wish_pending(false))
            pline(msgc_occstart, "You start putting your other items back on.");
    }
    int result = equip_heartbeat();
    // Registers the rest of the plan as an occupation, so that later turns carry it on. The caller
    // gets true whenever a point was spent.
    if (result == 2)
        action_incomplete("changing your equipment", occ_equip);
    return result > 0;
}
