// The inventory sidebar: copies of the last inventory and floor lists, drawn as two parts
// with headings, each cut with a count of what it leaves out.
#include "sidebar.h"

#include "clientstate.h"
#include "frame.h"
#include "layout.h"
#include "menu.h"
#include "menulist.h"

#include <algorithm>
#include <vector>

namespace {

// The vectors outlive each drawing: curses_list_items fills them, and draw_sidebar and
// item_actions_from_sidebar read them. The two windows are made anew by draw_part at each redraw
// and lie inside the sidebar window.
struct sidebar_state {
    std::vector<zd_objitem> inventory, flooritems;
    WINDOW *invwin = nullptr, *objwin = nullptr;
};
sidebar_state side;

void delete_list_windows()
{
    // The loop goes over the addresses of the two pointers so that each can be set to null; a
    // second call then deletes nothing twice.
    for (WINDOW **w : {&side.invwin, &side.objwin}) {
        if (*w)
            delwin(*w);
        *w = nullptr;
    }
}

// Counts only the MI_NORMAL rows from index shown on, so rows with another role do not add to the
// omitted number. shown must not exceed the size of the list.
int hidden_items(const std::vector<zd_objitem> &items, size_t shown)
{
    return static_cast<int>(std::count_if(items.begin() + static_cast<long>(shown), items.end(),
                                          [](const zd_objitem &i) { return i.role == MI_NORMAL; }));
}

// Draws one part of h rows from row top: heading, rows, and what is left out.
void draw_part(WINDOW *&win, const std::vector<zd_objitem> &items, const char *heading, int top,
               int h)
{
    const int width = sidebar->maxx + 1;
    wattron(sidebar, A_UNDERLINE);
    mvwaddnstr(sidebar, top, 0, heading, width);
    wattroff(sidebar, A_UNDERLINE);
    // The heading takes one of the h rows, and a cut list gives up one more for the count. With h
    // = 10 and 12 items, 12 > 9 cuts the list: 8 rows are shown and the count stands on the tenth.
    // The lower bound of 0 covers an h of 1, where h - 2 is negative.
    const bool cut = static_cast<int>(items.size()) > h - 1;
    const int shown = std::max(0, cut ? h - 2 : static_cast<int>(items.size()));
    // The test for shown also keeps a 0 from derwin, which would take it as "down to the parent's
    // last row".
    if (shown > 0 && (win = derwin(sidebar, shown, width, top + 1, 0))) {
        // A borrowed list: the drawer reads the rows, nothing releases them.
        const zd_objlist rows = {.items = const_cast<zd_objitem *>(items.data()), .size = 0,
                                 .icount = shown};
        draw_objlist(win, &rows, nullptr, PICK_NONE);
    }
    if (cut)
        mvwprintw(sidebar, top + h - 1, 0, "(%d more omitted)",
                  hidden_items(items, static_cast<size_t>(shown)));
}

std::string inventory_heading()
{
    int weighed = 0, total = 0;
    for (const zd_objitem &i : side.inventory) {
        // Items with a negative weight are left out of both numbers: weights 20, -1 and 5 give
        // "Inventory (2, 25):".
        if (i.weight >= 0) {
            weighed++;
            total += i.weight;
        }
    }
    char text[64];
    snprintf(text, sizeof text, "Inventory (%d, %d):", weighed, total);
    return text;
}

} // namespace

sidebar_split split_sidebar(int rows, int inventory_count, int floor_count)
{
    if (inventory_count > 0 && floor_count > 0) {
        // The floor part first gets its heading and items, but at most half the rows after the
        // separator. With 24 rows, 30 inventory items and 3 floor items, fl is min(11, 4) = 4,
        // leaving 19 rows for the inventory, row 19 for the separator and the floor from row 20.
        int fl = std::min((rows - 1) / 2, floor_count + 1);
        // The floor list did not fit, so it may take rows that a short inventory leaves free. With
        // 24 rows, 5 inventory items and 30 floor items, inv is 6, fl grows from 11 to 17, and the
        // inventory keeps exactly its 6 rows.
        if (floor_count >= fl) {
            const int inv = std::min(rows / 2, inventory_count + 1);
            if (inv < (rows + 1) / 2)
                fl = std::min(rows - inv - 1, floor_count + 1);
        }
        return {.inventory_rows = rows - fl - 1, .floor_rows = fl, .floor_top = rows - fl};
    }
    if (inventory_count > 0)
        return {.inventory_rows = rows, .floor_rows = 0, .floor_top = 0};
    if (floor_count > 0)
        return {.inventory_rows = 0, .floor_rows = rows, .floor_top = 0};
    return {.inventory_rows = 0, .floor_rows = 0, .floor_top = 0};
}

void curses_list_items(zd_objlist *objlist, zd_bool invent)
{
    std::vector<zd_objitem> &stored = invent ? side.inventory : side.flooritems;
    // Clearing first means that a null or empty list empties that part of the sidebar instead of
    // leaving old items in it.
    stored.clear();
    if (objlist && objlist->items && objlist->icount > 0)
        stored.assign(objlist->items, objlist->items + objlist->icount);
    // The release has to follow the copy above, which reads the list's items.
    if (objlist)
        dealloc_objmenulist(objlist);
    draw_sidebar();
}

void draw_sidebar()
{
    if (!ui_flags.sidebarwidth || !sidebar)
        return;
    // The old list windows go before anything is drawn, so a part that gets no rows this time has
    // no window left.
    delete_list_windows();
    werase(sidebar);
    const int rows = sidebar->maxy + 1;
    const sidebar_split split = split_sidebar(rows, static_cast<int>(side.inventory.size()),
                                              static_cast<int>(side.flooritems.size()));
    if (split.inventory_rows > 0)
        draw_part(side.invwin, side.inventory, inventory_heading().c_str(), 0,
                  split.inventory_rows);
    if (split.inventory_rows > 0 && split.floor_rows > 0)
        zd_mvwhline(sidebar, split.inventory_rows, 0, sidebar->maxx + 1);
    if (split.floor_rows > 0)
        draw_part(side.objwin, side.flooritems, "Things that are here:", split.floor_top,
                  split.floor_rows);
    // This only queues the sidebar; the terminal changes at the next doupdate.
    wnoutrefresh(sidebar);
}

bool item_actions_from_sidebar(char letter)
{
    for (const zd_objitem &i : side.inventory)
        if (i.accel == letter)
            return do_item_actions(&i);
    return false;
}

void cleanup_sidebar(bool dealloc)
{
    delete_list_windows();
    // Without dealloc the copies stay, and a later draw_sidebar can show the same lists in a new
    // window.
    if (dealloc) {
        side.inventory.clear();
        side.flooritems.clear();
    }
}
