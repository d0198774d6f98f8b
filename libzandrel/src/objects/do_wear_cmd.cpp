// The commands "wear", "takeoff" and "equip". Each only records wishes for the equipment
// slots; the heartbeat of the equipment plan carries them out.

#include "do_wear.h"

#include <cstdio>

#include "cmd.h"
#include "flag.h"
#include "gamestate.h"
#include "getobj.h"
#include "menulist.h"
#include "messages.h"
#include "objnam.h"
#include "prompts.h"
#include "turnloop.h"
#include "worn.h"

namespace {

constexpr char clothes_and_accessories[] = {GETOBJ_ANYCLASS, 0};
// GETOBJ_NONE adds "nothing" as an answer. It comes back as &zeroobj and means that the slot
// should be emptied, which differs from null, a prompt left without a choice.
constexpr char equippables_and_nothing[] = {GETOBJ_ANYCLASS, GETOBJ_NONE, 0};

constexpr int32_t ring_mask = slot_bit(os_ringl) | slot_bit(os_ringr);

// The labels are at most seven characters long, the width that add_slot_lines pads them to.
constexpr const char *slot_labels[] = {
    "Armor", "Cloak", "Helmet", "Shield", "Gloves", "Boots", "Shirt", "Amulet", "L. Ring",
    "R. Ring", "Eyewear", "Weapon", "Quiver", "Readied"};
static_assert(std::size(slot_labels) == os_last_equip + 1);

// Identifiers of the menu's closing items; slot lines use slot + 1.
constexpr int id_run_plan = 18, id_cancel_plan = 19, id_remove_all = 20;

obj *worn(objslot slot) { return which_armor(&youmonst, slot); }

bool any_progress()
{
    // Progress counts only together with a wish, so a value left over in a slot without one does
    // not make the plan look started.
    for (int s = 0; s <= os_last_equip; s++)
        if (equip_wish(objslot(s)) && equip_progress(objslot(s)))
            return true;
    return false;
}

// How much the pending plan weighs: armour counts 2, the quiver nothing, the rest 1.
int plan_weight()
{
    // The caller announces a plan only above 1. A single ring weighs 1 and stays unannounced, a
    // helmet alone weighs 2 and is told, and so is an amulet together with a weapon. Changing only
    // the quiver weighs 0.
    int weight = 0;
    for (int s = 0; s <= os_last_equip; s++)
        if (equip_wish(objslot(s)))
            weight += s <= os_last_armor ? 2 : s == os_quiver ? 0 : 1;
    return weight;
}

// An empty slot (null) and a wish to empty it (&zeroobj) read the same in the menu.
const char *name_or_empty(obj *o) { return o && o != &zeroobj ? doname(o) : "(empty)"; }

void add_slot_lines(zd_menulist *menu, objslot slot)
{
    char line[128];
    const char *label = slot == os_swapwep && u.twoweap ? "Offhand" : slot_labels[slot];
    // The name is cut at 69 characters, so a line is at most 7 + 2 + 69 = 78 characters and fits
    // the buffer.
    std::snprintf(line, sizeof line, "%*s: %.*s", 7, label, 69, name_or_empty(worn(slot)));
    // The identifier is shifted by one because show_equipment_menu returns 0 for "nothing picked".
    // Slots 0 to 13 become 1 to 14, below the identifiers of the closing items.
    add_menu_item(menu, slot + 1, line, 0, false);
    // A null wish means that the slot stays as it is and gets no second line. The line is plain
    // text, so only the slot line above it can be picked.
    if (obj *wish = equip_wish(slot)) {
        std::snprintf(line, sizeof line, "%*s %.*s%s", 12, "->", 52, name_or_empty(wish),
                      equip_progress(slot) ? " (in progress)" : "");
        add_menu_txt(menu, line, MI_TEXT);
    }
}

int show_equipment_menu()
{
    zd_menulist menu;
    init_menulist(&menu);
    for (int s = 0; s <= os_last_equip; s++)
        add_slot_lines(&menu, objslot(s));
    add_menu_txt(&menu, "", MI_TEXT);
    // Running and cancelling are offered only while something is pending, whereas removing
    // everything can always be chosen.
    if (equip_plan_pending()) {
        add_menu_item(&menu, id_run_plan,
                      any_progress() ? "Continue changing your equipment as shown above"
                                     : "Change your equipment as shown above",
                      'C', false);
        add_menu_item(&menu, id_cancel_plan, "Cancel changing your equipment", 'X', false);
    }
    add_menu_item(&menu, id_remove_all, "Remove all equipment", 'T', false);
    const int *picked = nullptr;
    int n = display_menu(&menu, "Your Equipment", PICK_ONE, PLHINT_INVENTORY, &picked);
    // picked is read only after a real choice; a menu closed without one gives 0, which matches no
    // item.
    return n > 0 ? picked[0] : 0;
}

const char *verb_for(objslot slot)
{
    return slot == os_wep       ? "wield"
           : slot == os_quiver  ? "quiver"
           : slot == os_swapwep ? "ready"
                                : "wear";
}

void choose_for_slot(objslot slot)
{
    obj *current = worn(slot);
    // What cannot come off makes any choice for the slot pointless, so this is tested before the
    // prompt. The call leaves spoil off: planning must not reveal a curse, which may still stop
    // the change when it is carried out.
    if (current && !canunwearobj(current, true, false, flags.cblock))
        return;
    obj *chosen = getobj(equippables_and_nothing, verb_for(slot), false);
    // Leaving the prompt keeps the previous wish and its progress untouched.
    if (!chosen)
        return;
    if (chosen == &zeroobj) {
        set_equip_wish(slot, &zeroobj);
    } else if (canwearobjon(chosen, slot, true, false, flags.cblock)) {
        // Choosing the item already in place clears the wish, since nothing has to change.
        // canwearobjon prints its own refusal, and the old wish then stays.
        set_equip_wish(slot, chosen == current ? nullptr : chosen);
    }
    // Steps already made towards the earlier choice must not count for a new one.
    equip_progress(slot) = 0;
}

// The menu until the player runs the plan (true) or leaves it (false).
bool plan_from_menu()
{
    for (;;) {
        int id = show_equipment_menu();
        if (id >= 1 && id <= os_last_equip + 1) {
            choose_for_slot(objslot(id - 1));
        } else if (id == id_cancel_plan) {
            for (int s = 0; s <= os_last_equip; s++)
                set_equip_wish(objslot(s), nullptr);
        } else if (id == id_remove_all) {
            // Only occupied slots get the wish to be emptied. Empty ones lose theirs, so plans to
            // put something on are dropped as well.
            for (int s = 0; s <= os_last_equip; s++)
                set_equip_wish(objslot(s), worn(objslot(s)) ? &zeroobj : nullptr);
        } else {
            // Closing the menu returns false but leaves the wishes stored, so they show up again
            // the next time it is opened.
            return id == id_run_plan;
        }
    }
}

objslot first_slot_of(int32_t mask)
{
    // The lowest bit wins, so a ring that could go on either hand is put on the left.
    for (int s = 0; s <= os_last_worn; s++)
        if (mask & slot_bit(objslot(s)))
            return objslot(s);
    return os_invalid;
}

}  // namespace

int dowear(const zd_cmd_arg *arg)
{
    obj *otmp = getargobj(arg, clothes_and_accessories, "wear");
    if (!otmp || otmp == &zeroobj)
        return 0;
    int32_t mask = 0;
    // spoil is off because the command only plans, so an unknown curse stays hidden here.
    if (!canwearobj(otmp, &mask, true, false, flags.cblock))
        return 0;
    // With cblock both bits may stand for fingers that hold removable rings. The second, silent
    // call without cblock asks for a finger that is free now and narrows the mask: with a ring on
    // the left hand only the right bit remains, and no worn ring gets replaced.
    if ((mask & ring_mask) == ring_mask) {
        if (!canwearobj(otmp, &mask, false, false, false)) {
            // The silent call also fails for a ring that is already worn, so the two causes are
            // told apart here and get separate messages.
            if (otmp->owornmask & ring_mask)
                pline(msgc_mispaste, "That ring is already on your finger!");
            else
                pline(msgc_cancelled, "Both your ring fingers are already full.");
            return 0;
        }
    }
    objslot slot = first_slot_of(mask);
    if (slot == os_invalid) {
        impossible("Bad mask from canwearobj?");
        return 0;
    }
    return equip_in_slot(otmp, slot, false);
}

int dounequip(const zd_cmd_arg *arg)
{
    obj *otmp = getargobj(arg, clothes_and_accessories, "take off");
    if (!otmp || otmp == &zeroobj)
        return 0;
    if (otmp->owornmask & worn_item_mask) {
        if (!canunwearobj(otmp, true, false, flags.cblock))
            return 0;
        return equip_in_slot(nullptr, objslot_from_mask(otmp->owornmask & worn_item_mask),
                             false);
    }
    // Not worn yet: taking it off cancels a plan to put it on.
    int32_t mask = 0;
    // Rings are left out because their mask may name either hand and so does not settle which slot
    // is meant.
    if (canwearobj(otmp, &mask, false, false, true) && !(mask & ring_mask)) {
        objslot slot = first_slot_of(mask);
        // The slot has to be empty: emptying an occupied one would take off a different item from
        // the one named.
        if (slot != os_invalid && !worn(slot))
            return equip_in_slot(nullptr, slot, false);
    }
    pline(msgc_mispaste, "You are not wearing that.");
    return 0;
}

int doequip(const zd_cmd_arg *)
{
    // The menu appears only for a fresh request. When the command is continued, continue_message
    // is off and the stored plan goes on without asking again.
    if (turnstate.continue_message && !plan_from_menu())
        return 0;
    if (!equip_plan_pending()) {
        pline(msgc_mispaste, "You have already finished changing your equipment.");
        return 0;
    }
    // As for single slots, only a fresh request is told.
    if (turnstate.continue_message && plan_weight() > 1 && flags.verbose)
        pline(msgc_occstart, "You %s equipping yourself.", any_progress() ? "continue" : "start");
    int result = equip_heartbeat();
    // A result of 2 leaves the plan unfinished, and the command is registered to be continued. Any
    // positive result, 2 included, is returned as 1.
    if (result == 2)
        action_incomplete("changing your equipment", occ_equip);
    return result > 0;
}
