// Object menus: rows with selection marks, counts typed before a letter, group letters, and
// the inventory browser whose letters open an item's action menu.
#include "menu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ascii.h"
#include "clientstate.h"
#include "cmdinput.h"
#include "frame.h"
#include "keywait.h"
#include "layout.h"
#include "menu_draw.h"
#include "menulist.h"
#include "messages.h"
#include "options.h"
#include "screen.h"
#include "zandrel_client.h"

namespace {

constexpr int max_count = 65535;
// Lies above the byte range, so a click cannot be mistaken for a typed letter: 'a' (0x61) arrives
// as 0x3e60.
constexpr int sidebar_item_key = 0x3dff; // plus the letter: a sidebar row was clicked

// State of one object menu. It lives on the stack of curses_display_objects while the popup points
// at it. items and selected are parallel, one entry per row, and must keep the same length.
struct obj_menu {
    win_scrollable scroll{};
    std::vector<zd_objitem> items;
    std::vector<int> selected; // 0 none, -1 the whole stack, n a count of n
    int how = PICK_NONE;
    // -1 means no count typed. take_letter stores the value unchanged, so a letter without a count
    // picks the whole stack.
    int selcount = -1; // the count being typed
    bool browser = false;
};

obj_menu *objmenu_of(gamewin *gw) { return popup_state<obj_menu>(gw); }

bool selectable(const zd_objitem &item) { return item.role == MI_NORMAL && item.oclass != -1; }

// A negative weight is not shown even with the option on.
bool shows_weight(const zd_objitem &item) { return settings.invweight && item.weight >= 0; }

std::string weight_text(const zd_objitem &item)
{
    char text[24];
    snprintf(text, sizeof text, " {%d}", item.weight);
    return text;
}

attr_t caption_attr(const zd_objitem &item)
{
    attr_t attr = A_NORMAL;
    if (item.buc == B_CURSED)
        attr |= curses_color_attr(COLOR_RED, COLOR_BLACK);
    else if (item.buc == B_BLESSED)
        attr |= curses_color_attr(COLOR_GREEN, COLOR_BLACK);
    // Bold is added to the colour, so a worn cursed item is bold red.
    if (item.worn)
        attr |= A_BOLD;
    return attr;
}

void draw_obj_row(WINDOW *win, int y, const zd_objitem &item, const int *selected, int how)
{
    const int width = win->maxx + 1;
    if (item.role != MI_NORMAL) {
        std::string text = item.caption;
        // Appends the group letter in quotes, four columns in all, which layout_objmenu allows for
        // on headings.
        if (item.group_accel)
            text += std::string(" '") + item.group_accel + "'";
        if (item.role == MI_HEADING)
            wattron(win, static_cast<attr_t>(settings.menu_headings));
        draw_text_cut(win, y, 0, text, width);
        wattrset(win, A_NORMAL);
        return;
    }
    int x = 0;
    if (item.accel) {
        const bool selecting = selected && how != PICK_NONE;
        // '+' is the whole stack, '#' a typed count, '-' unselected; a list that does not select
        // shows '-' throughout.
        const char mark = !selecting || *selected == 0 ? '-' : *selected == -1 ? '+' : '#';
        const bool clickable = ascii_isalpha(item.accel) || item.accel == '$';
        // In a selecting menu a click sends the plain letter, so it takes the same path as typing
        // it.
        if (selecting)
            wset_mouse_event(win, scrivet_mbutton_left, static_cast<unsigned char>(item.accel), 0);
        else if (clickable)
            wset_mouse_event(win, scrivet_mbutton_left,
                             sidebar_item_key + static_cast<unsigned char>(item.accel), KEY_CODE_YES);
        mvwprintw(win, y, 0, "%c %c ", item.accel, mark);
        // Ends the click area after the letter and mark; in a list that does not select it runs on
        // through the caption.
        if (selecting)
            wset_mouse_event(win, scrivet_mbutton_left, 0, -1);
        x = 4;
    }
    std::string text = item.caption;
    if (shows_weight(item))
        text += weight_text(item);
    wattron(win, caption_attr(item));
    draw_text_cut(win, y, x, text, width - x);
    wattrset(win, A_NORMAL);
    wset_mouse_event(win, scrivet_mbutton_left, 0, -1);
}

void draw_objmenu(gamewin *gw)
{
    obj_menu *om = objmenu_of(gw);
    const win_scrollable &s = om->scroll;
    draw_popup_frame(gw->win, s);
    // The count is written over the bottom border, so it needs frames to be on.
    if (om->selcount >= 0 && settings.whichframes != FRAME_NONE)
        mvwprintw(gw->win, s.height - 1, 1, "Count: %d", om->selcount);
    if (gw->win2) {
        bind_wheel_keys(gw->win2);
        werase(gw->win2);
        // A view of the items from the first visible row, with selected advanced by the same
        // offset to stay in step. draw_objlist stops at the window's last row and does not read
        // size.
        const zd_objlist page = {.items = om->items.data() + s.offset, .size = 0,
                                 .icount = s.linecount - s.offset};
        draw_objlist(gw->win2, &page, om->selected.data() + s.offset, om->how);
    }
    draw_scrollbar(gw->win, &s);
    wnoutrefresh(gw->win);
    if (gw->win2)
        wnoutrefresh(gw->win2);
}

void layout_objmenu(obj_menu *om)
{
    int wanted = 0;
    for (const zd_objitem &item : om->items) {
        int width = text_columns(item.caption);
        if (item.role == MI_NORMAL)
            width += 2;
        if (shows_weight(item))
            width += static_cast<int>(weight_text(item).size());
        // Room for the prefix such as "a - " before an item, or the quoted group letter after a
        // heading. A lettered item with a 10-column caption wants 10 + 2 + 4 = 16 columns.
        if ((item.role == MI_NORMAL && item.accel) || (item.role == MI_HEADING && item.group_accel))
            width += 4;
        wanted = std::max(wanted, width);
    }
    om->scroll.wanted_width = wanted;
    om->scroll.linecount = om->scroll.maxlinecount = static_cast<int>(om->items.size());
}

// Lays out and places the menu; lists that belong beside the map cover the sidebar.
void place_objmenu(gamewin *gw, int hint)
{
    obj_menu *om = objmenu_of(gw);
    win_scrollable &s = om->scroll;
    const bool right = om->browser || hint == PLHINT_CONTAINER || hint == PLHINT_INVENTORY;
    // With both x bounds at the far edge place_start ends flush right: for width 30 on 80 columns
    // it gets 80 - 15 = 65, cut to 50. Equal zero bounds end at the top or left edge in the same
    // way.
    if (right)
        s.x1 = s.x2 = -1, s.y1 = s.y2 = 0;
    else if (hint == PLHINT_ONELINER && ui_flags.ingame)
        s.x1 = s.x2 = s.y1 = s.y2 = 0;
    else
        s.x1 = s.y1 = 0, s.x2 = s.y2 = -1;
    layout_scrollable(&s);
    // Widens a narrow list until it hides the sidebar. innerwidth has to follow width here,
    // because place_scrollable builds both windows from these numbers.
    if (right && sidebar && ui_flags.sidebarwidth > 0 && s.width < ui_flags.sidebarwidth + 2) {
        s.width = std::min(ui_flags.sidebarwidth + 2, COLS);
        s.innerwidth = s.width - (settings.whichframes != FRAME_NONE ? 4 : 2);
    }
    place_scrollable(gw, &s);
    // A resize can make the page taller: with 30 rows and offset 20, growing to 25 visible rows
    // pulls the offset back to 5.
    s.offset = std::clamp(s.offset, 0, std::max(s.linecount - s.innerheight, 0));
}

// Runs without the opening hint; the browser flag in the state still sends the inventory browser
// to the right edge.
void resize_objmenu(gamewin *gw) { place_objmenu(gw, PLHINT_ANYWHERE); }

// Applies fn to the selectable rows of the visible page, or of the whole list.
template <typename Fn> void for_selectable(obj_menu *om, bool page_only, Fn fn)
{
    const win_scrollable &s = om->scroll;
    const int first = page_only ? s.offset : 0;
    const int last = page_only ? std::min(s.offset + s.innerheight, s.linecount) : s.linecount;
    for (int i = first; i < last; i++)
        if (selectable(om->items[static_cast<size_t>(i)]))
            fn(om->selected[static_cast<size_t>(i)]);
}

// The row whose letter is key: visible first, then anywhere (scrolled into view); -1 none.
int find_obj_accelerator(obj_menu *om, int key)
{
    win_scrollable &s = om->scroll;
    const int last = std::min(s.offset + s.innerheight, s.linecount);
    // Assigned letters repeat after 52 rows, so the visible page is searched first and the row the
    // player sees wins.
    for (int i = s.offset; i < last; i++)
        if (om->items[static_cast<size_t>(i)].accel == key)
            return i;
    // Everything was visible, so the first search already covered the whole list.
    if (s.linecount <= s.innerheight)
        return -1;
    for (int i = 0; i < s.linecount; i++)
        if (om->items[static_cast<size_t>(i)].accel == key) {
            scroll_onscreen(&s, i);
            return i;
        }
    return -1;
}

// A letter: picks its row, or in a pick-any menu the rows of its group. True when the menu
// is finished.
bool take_letter(obj_menu *om, int key)
{
    const int index = find_obj_accelerator(om, key);
    if (index >= 0) {
        const size_t i = static_cast<size_t>(index);
        // A letter toggles its row: "5c" stores 5 and a second 'c' clears it. A typed 0 leaves the
        // row unselected.
        om->selected[i] = om->selected[i] == 0 ? om->selcount : 0;
        om->selcount = -1;
        if (om->browser) {
            // Drops the mark so that the browser answers with no rows; the menu closes only if a
            // command was queued.
            om->selected[i] = 0;
            return do_item_actions(&om->items[i]);
        }
        return om->how == PICK_ONE;
    }
    if (om->how != PICK_ANY)
        return false;
    bool matched = false;
    for (size_t i = 0; i < om->items.size(); i++)
        if (selectable(om->items[i]) && om->items[i].group_accel == key) {
            // The same count again clears a row, while a different one replaces it: a row at -1
            // becomes 3 after "3" and the group letter.
            om->selected[i] = om->selected[i] == om->selcount ? 0 : om->selcount;
            matched = true;
        }
    // The count is spent only if some row matched, and only after the loop, since every row of the
    // group needs it.
    if (matched)
        om->selcount = -1;
    return false;
}

// Keys after the scroll keys; true when the menu is finished.
bool objmenu_key(obj_menu *om, int key)
{
    // The bulk selection keys need a pick-any menu; elsewhere ',', '.', '~' and '@' fall through
    // to take_letter as ordinary letters.
    const bool any = om->how == PICK_ANY;
    if (key == ',' && any) {
        for_selectable(om, true, [](int &sel) { sel = -1; });
    } else if (key == '-') {
        std::fill(om->selected.begin(), om->selected.end(), 0);
    } else if (key == '.' && any) {
        for_selectable(om, false, [](int &sel) { sel = -1; });
    } else if (key == '\\') {
        for_selectable(om, true, [](int &sel) { sel = 0; });
    } else if (key == '~' && any) {
        for_selectable(om, true, [](int &sel) { sel = sel ? 0 : -1; });
    } else if (key == '@' && any) {
        for_selectable(om, false, [](int &sel) { sel = sel ? 0 : -1; });
    } else if (ascii_isdigit(key)) {
        const int digit = key - '0';
        const int typed = om->selcount < 0 ? digit : om->selcount * 10 + digit;
        // A digit that would pass the limit is ignored: 6553 followed by 6 stays 6553. This also
        // keeps the multiplication far from overflow.
        if (typed <= max_count)
            om->selcount = typed;
    } else if (key == KEY_BACKSPACE) {
        // Removes the last digit: 12 becomes 1, and 5 becomes 0, which is turned into -1 so that
        // no count is left.
        om->selcount = om->selcount > 0 ? om->selcount / 10 : -1;
        if (om->selcount == 0)
            om->selcount = -1;
    } else if (key == ':') {
        if (const int row = search_rows(om->items); row >= 0)
            scroll_onscreen(&om->scroll, row);
    } else if (key > 0 && key < 256) {
        return take_letter(om, key);
    }
    return false;
}

int run_objmenu_keys(gamewin *gw, obj_menu *om, std::vector<zd_objresult> &results)
{
    for (;;) {
        draw_objmenu(gw);
        doupdate();
        const int key = zd_wgetch(gw->win, krc_objmenu);
        bool done = false;
        // Scroll keys are taken first, so '<', '>', '^', '|' and space do not reach the item
        // letters.
        if (scroll_using_key(&om->scroll, key, &done)) {
            if (done)
                break;
        } else if (key == 27 || key == KEY_ESCAPE) {
            // Returns before the rows are collected, so marks made so far are dropped.
            return -1;
        } else if (key == KEY_SIGNAL) {
            return -2;
        } else if (om->how != PICK_NONE && objmenu_key(om, key)) {
            break;
        }
    }
    for (size_t i = 0; i < om->items.size(); i++)
        if (om->selected[i])
            results.push_back({.id = om->items[i].id, .count = om->selected[i]});
    return static_cast<int>(results.size());
}

} // namespace

void curses_display_objects(zd_objlist *objlist, const char *title, int how, int hint,
                            void *callbackarg, objmenu_callback callback)
{
    draw_messages_precover();
    // The list is released and the callback answered on this path too, so the caller need not tell
    // the cases apart for cleanup.
    if (no_room_for_menu()) {
        dealloc_objmenulist(objlist);
        callback(nullptr, -1, callbackarg);
        return;
    }
    obj_menu om;
    // The copy must come before the release, since the menu works on its own items from here on.
    om.items.assign(objlist->items, objlist->items + objlist->icount);
    dealloc_objmenulist(objlist);
    om.selected.assign(om.items.size(), 0);
    om.browser = how == PICK_NONE && title && strstr(title, "Inventory");
    // run_objmenu_keys passes letters on only when how is not PICK_NONE, so the browser runs as a
    // pick-one menu.
    om.how = om.browser ? PICK_ONE : how;
    om.scroll.title = title;
    om.scroll.dismissable = om.browser || how == PICK_ONE ? 1 : 2;
    // Tests the caller's how, not om.how: browser items keep their own letters, which
    // do_item_actions uses to name the item.
    if (how != PICK_NONE)
        assign_menu_accelerators(om.items.data(), static_cast<int>(om.items.size()));

    const bool old_cursor = zd_curs_set(false);
    // The order matters: placing finds the state through the popup and needs the width and row
    // count that layout_objmenu sets.
    gamewin *gw = open_state_popup(&om, draw_objmenu, resize_objmenu);
    layout_objmenu(&om);
    place_objmenu(gw, hint);

    std::vector<zd_objresult> results;
    const int count = run_objmenu_keys(gw, &om, results);
    // The popup is closed before the callback runs, so a menu opened by the callback does not
    // appear on top of it.
    close_state_popup(gw);
    zd_curs_set(old_cursor);
    callback(results.data(), count, callbackarg);
}

void draw_objlist(WINDOW *win, const zd_objlist *objlist, const int *selected, int how)
{
    const int rows = std::min(objlist->icount, win->maxy + 1);
    for (int i = 0; i < rows; i++)
        draw_obj_row(win, i, objlist->items[i], selected ? selected + i : nullptr, how);
}

bool do_item_actions(const zd_objitem *item)
{
    int count = 0;
    const zd_cmd_desc *commands = zdnet_get_object_commands(&count, item->accel);
    if (!commands || count <= 0)
        return false;
    zd_menulist menu;
    init_menulist(&menu);
    // Ids start at 1 because a row with id 0 gets no letter from assign_menu_accelerators.
    for (int i = 0; i < count; i++)
        add_menu_item(&menu, i + 1, commands[i].desc, static_cast<char>(commands[i].defkey), 0);
    std::string title = std::string(1, item->accel) + " - " + item->caption;
    if (shows_weight(*item))
        title += weight_text(*item);
    // The callback copies ids into an int array; a pick-one menu needs room for just one.
    int chosen = MENU_CANCELLED;
    curses_display_menu(&menu, title.c_str(), PICK_ONE, PLHINT_INVENTORY, &chosen,
                        curses_menu_callback);
    // MENU_CANCELLED is negative, so the range test covers it too; false leaves the browser open.
    if (chosen < 1 || chosen > count)
        return false;
    const zd_cmd_desc &cmd = commands[chosen - 1];
    zd_cmd_arg arg{};
    arg.argtype = ARG_OBJ;
    arg.invlet = item->accel;
    // The length is bounded by the array, so a name that fills it without a terminator is still
    // read correctly.
    set_next_command(std::string_view(cmd.name, strnlen(cmd.name, sizeof cmd.name)), arg);
    return true;
}
