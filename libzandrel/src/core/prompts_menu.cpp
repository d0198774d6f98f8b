// The list prompts: menus and object lists shown to the client and answered by it or from
// the game log, and the side-window list that asks nothing.

#include "prompts.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "dump.h"
#include "gamestate.h"
#include "menulist.h"
#include "messages.h"
#include "prompts_loop.h"
#include "log.h"
#include "xmalloc.h"

namespace {

// Shows a list to the client, or takes its answer from the game log, and turns that into a count
// and an array of picks for the caller. Both entry points copy the list, ask, settle the answer
// against the copy, record it, print a reminder and hand out the picks, in that order. Settling
// comes before recording, so the log gets the filtered answer, and a replayed answer goes through
// the same filter as a live one.
constexpr int menu_cancelled = -1;
// Stays inside the asking loops: they repeat on this value, so it never becomes the count of an
// answer.
constexpr int menu_ask_again = -2;

// A menu's answer: its count (-1 cancelled) and the chosen identifiers, with counts for an
// object list (-1 where none was typed) and -1 for a menu.
struct menu_answer {
    int count = 0;
    std::vector<zd_objresult> picks;
};

menu_answer replayed_answer(bool isobjmenu, int how)
{
    // A list that asks nothing is logged as the bare letter, the form record_answer writes for it,
    // so neither a cancel nor picks are looked for here.
    if (how == PICK_NONE) {
        if (!log_replay_input(0, isobjmenu ? "O" : "M"))
            log_replay_no_more_options();
        return {};
    }
    if (log_replay_input(0, isobjmenu ? "O!" : "M!"))
        return {menu_cancelled, {}};
    const zd_objresult *picks;
    int count = log_replay_menu(isobjmenu, &picks);
    if (count < 0)
        log_replay_no_more_options();
    return {count, std::vector<zd_objresult>(picks, picks + count)};
}

menu_answer ask_menu(zd_menulist *shown, const char *title, int how, int hint)
{
    // The log is checked again on every pass, so a watcher whose own answer was discarded takes
    // the player's answer once the log has it.
    for (;;) {
        if (log_want_replay('M'))
            return replayed_answer(false, how);
        // Starting out as cancelled means that a client which returns without delivering a result
        // counts as a cancel.
        display_menu_callback_data data{nullptr, menu_cancelled};
        windowprocs.win_display_menu(shown, title, how, hint, &data, msg_display_menu_callback);
        if (prompt_answer_discarded() || data.nresults == menu_ask_again)
            continue;
        // Any other negative count becomes a plain cancel: -5 turns into -1, and the loop below
        // then adds no picks.
        menu_answer answer{std::max(data.nresults, menu_cancelled), {}};
        for (int i = 0; i < data.nresults; i++)
            answer.picks.push_back({data.results[i], -1});
        return answer;
    }
}

menu_answer ask_objects(zd_objlist *shown, const char *title, int how, int hint)
{
    for (;;) {
        if (log_want_replay('O'))
            return replayed_answer(true, how);
        display_objects_callback_data data{nullptr, menu_cancelled};
        windowprocs.win_display_objects(shown, title, how, hint, &data,
                                        msg_display_objects_callback);
        if (prompt_answer_discarded() || data.nresults == menu_ask_again)
            continue;
        menu_answer answer{std::max(data.nresults, menu_cancelled), {}};
        // The lower bound of 0 keeps the end pointer from falling before the start when the count
        // is -1.
        answer.picks.assign(data.results, data.results + std::max(data.nresults, 0));
        return answer;
    }
}

// Entries with a role other than MI_NORMAL never match, even if their id equals the one asked for.
// The result points into the vector and is null when nothing matches.
template <typename Item>
const Item *selectable_item(const std::vector<Item> &items, int id)
{
    for (const Item &item : items)
        if (item.role == MI_NORMAL && item.id == id)
            return &item;
    return nullptr;
}

// Keeps the picks that name a selectable item of the list, with counts within -1 (none
// typed) and the item's own count; then applies what the pick type allows.
template <typename Item>
void settle_answer(menu_answer &answer, const std::vector<Item> &items, int how)
{
    std::vector<zd_objresult> kept;
    for (zd_objresult pick : answer.picks) {
        const Item *item = selectable_item(items, pick.id);
        if (!item)
            continue;
        // For a stack of 5, a typed 12 becomes 5 and a -3 becomes 0, while -1 passes unchanged.
        // The test is made at compile time, so the menu version never touches an item count.
        if constexpr (std::is_same_v<Item, zd_objitem>)
            if (pick.count != -1)
                pick.count = std::clamp(pick.count, 0, std::max(item->count, 0));
        kept.push_back(pick);
    }
    answer.picks = std::move(kept);
    // The count follows the picks that were kept: three picks with one unknown id give 2. A cancel
    // stays a cancel and does not turn into an empty selection.
    if (answer.count != menu_cancelled)
        answer.count = static_cast<int>(answer.picks.size());
    // A PICK_NONE list ends with count 0 even if the client cancelled it. A letter menu with
    // nothing valid chosen becomes a cancel, because its reminder reads the first pick.
    if (how == PICK_NONE)
        answer = {};
    else if (how == PICK_LETTER && answer.count <= 0)
        answer = {menu_cancelled, {}};
}

// The title as a reminder names it: a title that ends in a colon of its own ("Dungeon
// overview:") would read "<Dungeon overview:: cancelled>".
std::string reminder_title(const char *title, const char *untitled)
{
    std::string shown = title ? title : untitled;
    if (!shown.empty() && shown.back() == ':')
        shown.pop_back();
    return shown;
}

// Records the answer; false for a cancel or a PICK_NONE list, which show no selection.
bool record_answer(const menu_answer &answer, bool isobjmenu, int how, const char *cancel_title)
{
    // These forms must match what replayed_answer reads, including the bare letter for PICK_NONE,
    // or a replay loses step with the log.
    if (how == PICK_NONE)
        log_record_input(isobjmenu ? "O" : "M");
    else if (answer.count == menu_cancelled)
        log_record_input(isobjmenu ? "O!" : "M!");
    else
        log_record_menu(isobjmenu, answer.picks.data(), answer.count);
    log_time_line();
    if (how != PICK_NONE && answer.count == menu_cancelled)
        pline(msgc_reminder, "<%s: cancelled>", cancel_title);
    return how != PICK_NONE && answer.count != menu_cancelled;
}

template <typename T>
T *arena_copy(const std::vector<T> &values)
{
    // Room for one extra element keeps the request above zero bytes when there are no picks.
    size_t bytes = (values.size() + 1) * sizeof(T);
    auto *copy = static_cast<T *>(xmalloc(&turnstate.message_chain, bytes));
    std::copy(values.begin(), values.end(), copy);
    return copy;
}

// Ids 1 to 26 give a to z and 27 to 52 give A to Z, so 3 is 'c' and 28 is 'B'.
char letter_of_id(int id)
{
    if (id >= 1 && id <= 26)
        return static_cast<char>('a' + id - 1);
    if (id >= 27 && id <= 52)
        return static_cast<char>('A' + id - 27);
    return '?';
}

// Needs a settled answer that is not a cancel: the lookup of the caption is used without a null
// check because settle_answer has dropped ids that are not in the list.
void show_menu_reminder(const menu_answer &answer, const std::vector<zd_menuitem> &items,
                        const char *title, int how)
{
    if (how == PICK_LETTER)
        pline(msgc_reminder, "<%s: %c>", title, letter_of_id(answer.picks[0].id));
    else if (answer.count == 1)
        pline(msgc_reminder, "<%s: %s>", title,
              selectable_item(items, answer.picks[0].id)->caption);
    else if (answer.count > 1)
        pline(msgc_reminder, "<%s: (%d selected)>", title, answer.count);
    else
        pline(msgc_reminder, "<%s: (none selected)>", title);
}

void show_objects_reminder(const menu_answer &answer, const std::vector<zd_objitem> &items,
                           const char *title)
{
    std::string letters;
    // A single picked item without a letter makes the whole reminder fall back to the number
    // selected.
    for (const zd_objresult &pick : answer.picks) {
        char accel = selectable_item(items, pick.id)->accel;
        if (!accel) {
            pline(msgc_reminder, "<%s: (%d selected)>", title, answer.count);
            return;
        }
        letters += accel;
    }
    pline(msgc_reminder, "<%s: %s>", title, letters.empty() ? "no selections" : letters.c_str());
}

}  // namespace

int display_menu(zd_menulist *menu, const char *title, int how, int placement_hint,
                 const int **results)
{
    // The client sees a borrowed copy; the caller's list is consumed.
    std::vector<zd_menuitem> items(menu->items, menu->items + menu->icount);
    // The items must be copied before this call, and menu must not be used after it.
    dealloc_menulist(menu);
    // Points into items, which therefore has to stay alive and unresized while the client is being
    // asked.
    zd_menulist shown{items.data(), 0, static_cast<int>(items.size())};

    menu_answer answer = ask_menu(&shown, title, how, placement_hint);
    settle_answer(answer, items, how);
    const std::string shown_title = reminder_title(title, "Untitled menu");
    // record_answer stands first in the condition so that the answer is logged even when the dump
    // catches menus and no selection is shown.
    if (record_answer(answer, false, how, shown_title.c_str()) && !dump_catches_menus())
        show_menu_reminder(answer, items, shown_title.c_str(), how);
    // Filled in after a cancel too, with an array that has no picks, so the returned count tells a
    // caller how much may be read.
    if (results) {
        std::vector<int> ids;
        for (const zd_objresult &pick : answer.picks)
            ids.push_back(pick.id);
        *results = arena_copy(ids);
    }
    return answer.count;
}

int display_objects(zd_objlist *objlist, const char *title, int how, int placement_hint,
                    const zd_objresult **results)
{
    std::vector<zd_objitem> items(objlist->items, objlist->items + objlist->icount);
    dealloc_objmenulist(objlist);
    zd_objlist shown{items.data(), 0, static_cast<int>(items.size())};

    menu_answer answer = ask_objects(&shown, title, how, placement_hint);
    settle_answer(answer, items, how);
    if (record_answer(answer, true, how, reminder_title(title, "List of objects").c_str()) &&
        !dump_catches_menus())
        show_objects_reminder(answer, items, reminder_title(title, "Untitled menu").c_str());
    if (results)
        *results = arena_copy(answer.picks);
    return answer.count;
}

void win_list_items(zd_objlist *objlist, zd_bool is_invent)
{
    // Without a client handler for the list there is nothing to show, but the list passed in still
    // has to be released.
    if (!windowprocs.win_list_items) {
        if (objlist)
            dealloc_objmenulist(objlist);
        return;
    }
    // A null list reaches the client as an empty one.
    zd_objlist empty{};
    windowprocs.win_list_items(objlist ? objlist : &empty, is_invent);
}
