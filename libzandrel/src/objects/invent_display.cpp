// The inventory as the client sees it: the list kept up to date, the inventory menus, one-line
// inventory texts and the zero-time commands that show parts of the inventory. While a
// zero-time command runs nothing here changes the game: examining objects waits for a timed
// action, so that the saved state stays as it was.

#include "invent.h"

#include <cstring>
#include <string>

#include "encumbrance.h"
#include "flag.h"
#include "gamestate.h"
#include "menulist.h"
#include "messagechannel.h"
#include "messages.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "pickup.h"
#include "prompts.h"
#include "prop.h"
#include "shk.h"
#include "wizard.h"
#include "worn.h"
#include "zandrel_types.h"

namespace {

// A null or empty letter list stands for the whole inventory.
bool listed(const obj *o, const char *lets) { return !lets || !*lets || std::strchr(lets, o->invlet); }

void add_inventory_line(zd_objlist *list, obj *o)
{
    // Examining may change the object, so it is done ahead of doname, which then names it with
    // what was learned.
    if (!program_state.in_zero_time_command)
        examine_object(o);
    add_objitem(list, MI_NORMAL, o->invlet, doname(o), o, true);
}

// The letters of the objects filling the slots, in the order given.
std::string slot_letters(std::initializer_list<objslot> slots)
{
    // Empty slots add nothing, so the result can be shorter than the slot list or empty.
    std::string lets;
    for (objslot slot : slots)
        if (const obj *o = which_armor(&youmonst, slot))
            lets += o->invlet;
    return lets;
}

// Shows the objects whose letters are given, or says nothing is there.
int show_letters_or(const std::string &lets, const char *nothing)
{
    // This test has to come first: display_inventory reads an empty string as "show everything",
    // so an empty selection would bring up the whole pack.
    if (lets.empty())
        pline(msgc_info, "%s", nothing);
    else
        display_inventory(lets.c_str(), false);
    return 0;
}

// Collects the letters in pack order. The test is a plain function pointer, so callers can pass
// lambdas as long as they capture nothing.
std::string letters_where(bool (*wanted)(const obj *))
{
    std::string lets;
    for (const obj *o = invent; o; o = o->nobj)
        if (wanted(o))
            lets += o->invlet;
    return lets;
}

}  // namespace

void update_inventory()
{
    // Nothing is built when the window port has no list callback or while screen updates are held
    // back.
    if (!windowprocs.win_list_items || program_state.suppress_screen_updates)
        return;
    zd_objlist list;
    init_objmenulist(&list);
    make_invlist(&list, nullptr);
    win_list_items(&list, true);
}

// Appends to a list the caller has already initialised. Without sortpack the pack order is used
// and there are no headings.
void make_invlist(zd_objlist *list, const char *lets)
{
    if (!flags.sortpack) {
        for (obj *o = invent; o; o = o->nobj)
            if (listed(o, lets))
                add_inventory_line(list, o);
        return;
    }
    // The class order ends at a zero entry or at inv_order_length. The pack is walked once per
    // class, and an object whose class is not in the order gets no line.
    for (int i = 0; i < inv_order_length && flags.inv_order[i]; i++) {
        char oclass = flags.inv_order[i];
        bool heading_shown = false;
        for (obj *o = invent; o; o = o->nobj) {
            if (o->oclass != oclass || !listed(o, lets))
                continue;
            // The heading waits for the first matching object, so a class with nothing to list
            // leaves no bare heading.
            if (!heading_shown)
                add_objitem(list, MI_HEADING, 0, let_to_name(oclass, false), nullptr, false);
            heading_shown = true;
            add_inventory_line(list, o);
        }
    }
}

// Returns the chosen letter, 27 when the menu was cancelled, and 0 when nothing was chosen or no
// menu was shown. count is written when a choice is made, and set to -1 in the single-letter case.
char display_pickinv(const char *lets, bool want_reply, int *count, const char *title)
{
    if (!invent) {
        if ((lets && *lets) || want_reply)
            pline(msgc_info, "Not carrying anything.");
        return 0;
    }
    // One letter gets a message line in place of a menu. With a single ring worn at k, doprring
    // passes "k" and ends here; with two rings it gets a menu.
    if (lets && std::strlen(lets) == 1) {
        if (obj *o = invent_with_letter(*lets))
            pline(msgc_info, "%s", xprname(o, nullptr, *lets, true, 0, 0));
        if (count)
            *count = -1;
        return 0;
    }
    zd_objlist list;
    init_objmenulist(&list);
    make_invlist(&list, lets);
    // No object matched the letters. The list never reaches display_objects on this path, so it is
    // released here.
    if (!list.icount) {
        dealloc_objmenulist(&list);
        return 0;
    }
    const zd_objresult *results = nullptr;
    int n = display_objects(&list, title, want_reply ? PICK_ONE : PICK_NONE, PLHINT_INVENTORY,
                            &results);
    if (n < 0)
        return 27;
    if (n == 0)
        return 0;
    if (count)
        *count = results[0].count;
    return char(results[0].id);
}

char display_inventory(const char *lets, bool want_reply)
{
    return display_pickinv(lets, want_reply, nullptr, want_reply ? nullptr : "Inventory:");
}

// Builds one inventory line. A txt given by the caller replaces the object's name, and quan then
// has no effect. With quan above 0 the object is named as if the stack had that size.
const char *xprname(obj *otmp, const char *txt, char let, bool dot, int32_t cost, int32_t quan)
{
    if (otmp && !txt) {
        // The quantity is changed just for the call to doname. For a stack of 10 with quan 3 the
        // name speaks of 3, and the stack is back at 10 on the next line.
        int32_t saved = otmp->quan;
        if (quan > 0)
            otmp->quan = quan;
        txt = doname(otmp);
        otmp->quan = saved;
    }
    // The price form pads the name to 45 columns so that amounts line up. Here the caller's letter
    // is shown unless dot is set, which keeps the '*' of a total line.
    if (cost || let == '*') {
        char shown = let == '>' || !dot || !otmp ? let : otmp->invlet;
        return msgprintf("%c - %-45s %6ld %s", shown, txt ? txt : "", static_cast<long>(cost),
                         currency(cost));
    }
    // The object's own letter wins over the one passed in, except for '>', which is kept as given.
    char shown = let == '>' || !otmp ? let : otmp->invlet;
    return msgprintf("%c - %s%s", shown, txt ? txt : "", dot ? "." : "");
}

// A null or empty prefix adds no leading space. A quan of 0 names the whole stack.
void prinv(const char *prefix, obj *otmp, int32_t quan)
{
    if (!prefix)
        prefix = "";
    pline(msgc_info, "%s%s%s", prefix, *prefix ? " " : "",
          xprname(otmp, nullptr, otmp->invlet, true, 0, quan));
}

// Any lit or wielded object passes, whatever its class; callers that want tools alone must check
// the class themselves.
bool tool_in_use(const obj *otmp)
{
    return (otmp->owornmask & slot_bit(os_wep)) || otmp->lamplit ||
           (otmp->otyp == LEASH && otmp->leashmon);
}

// ---- Commands (all take no time)

int ddoinv(const zd_cmd_arg *)
{
    if (!invent)
        pline(msgc_info, "You are not carrying anything.");
    else
        display_inventory(nullptr, false);
    return 0;
}

int doprgold(const zd_cmd_arg *)
{
    int32_t amount = money_cnt(invent);
    if (amount)
        pline(msgc_info, "Your wallet contains %ld %s.", static_cast<long>(amount),
              currency(amount));
    else
        pline(msgc_info, "Your wallet is empty.");
    // The shop report follows even when the wallet is empty.
    shopper_financial_report();
    return 0;
}

int doprwep(const zd_cmd_arg *)
{
    obj *weapon = which_armor(&youmonst, os_wep);
    if (!weapon) {
        pline(msgc_info, "You are empty %s.", "handed");
        return 0;
    }
    prinv(nullptr, weapon, 0);
    // The second weapon is shown just while two-weapon fighting is on; otherwise an object in that
    // slot is left out.
    if (u.twoweap)
        if (obj *second = which_armor(&youmonst, os_swapwep))
            prinv(nullptr, second, 0);
    return 0;
}

int doprarm(const zd_cmd_arg *)
{
    if (!wearing_armor()) {
        pline(msgc_info, "You are not wearing any armor.");
        return 0;
    }
    return show_letters_or(slot_letters({os_armu, os_arm, os_armc, os_armh, os_arms, os_armg,
                                         os_armf}),
                           "You are not wearing any armor.");
}

int doprring(const zd_cmd_arg *)
{
    return show_letters_or(slot_letters({os_ringl, os_ringr}), "You are not wearing any rings.");
}

int dopramulet(const zd_cmd_arg *)
{
    if (obj *amulet = which_armor(&youmonst, os_amul))
        prinv(nullptr, amulet, 0);
    else
        pline(msgc_info, "You are not wearing an amulet.");
    return 0;
}

int doprtool(const zd_cmd_arg *)
{
    auto wanted = [](const obj *o) {
        // Objects in the tool and saddle slots count whatever their class. The in-use test is tied
        // to the tool class, so a wielded sword is not reported as a tool.
        return (o->owornmask & (slot_bit(os_tool) | slot_bit(os_saddle))) ||
               (o->oclass == OCLASS_TOOL && tool_in_use(o));
    };
    return show_letters_or(letters_where(wanted), "You are not using any tools.");
}

int doprinuse(const zd_cmd_arg *)
{
    // Wider than the tool command: worn objects of any class count, and so does anything wielded,
    // lit or leashed to a monster.
    auto wanted = [](const obj *o) { return is_worn(o) || tool_in_use(o); };
    return show_letters_or(letters_where(wanted), "You are not wearing or wielding anything.");
}
