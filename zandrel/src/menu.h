#pragma once
// Popup menus: the engine's text menus and object lists and every menu the client builds,
// placed by a hint, scrolled, searched and answered by accelerator letters.

#include <string>

#include "gamewin.h"
#include "scrivet.h"
#include "zandrel_types.h"

// What curses_menu_callback stores when the menu was cancelled or nothing was chosen.
constexpr int MENU_CANCELLED = static_cast<int>(0x80000003u);

using menu_callback = void (*)(const int *results, int nresults, void *arg);
using objmenu_callback = void (*)(const zd_objresult *results, int nresults, void *arg);

// The geometry of a scrolled popup; the message history uses it too.
struct win_scrollable {
    const char *title;
    int linecount;    // rows of content
    int maxlinecount; // rows to make room for
    int innerwidth, innerheight;
    int frameheight; // rows taken by frame, title and page line
    int width, height;
    int x1, y1, x2, y2; // the area to place the window in; negative: from the right or bottom
    int wanted_width;
    int offset; // first visible row
    int dismissable;
};

constexpr int max_menu_columns = 16;

// A text menu while it is shown; changefn hooks see it.
struct win_menu {
    win_scrollable scroll;
    zd_menuitem *items; // the menu's own copy
    zd_bool *selected;  // one flag per item
    int how;
    int colpos[max_menu_columns];
    int maxcol; // tab-separated columns beyond the first
};

// Called before an item's selection changes; false keeps it as it is. The hook sees the
// menu's items as they were given (not as laid out for the screen), index counting those;
// an item it rewrites is shown so.
using menu_changefn = bool (*)(win_menu *menu, int index);

// Slot win_display_menu: places the menu by the hint and answers through callback with the
// chosen ids, -1 when cancelled or not shown, -2 when a server cancellation woke the wait.
void curses_display_menu(zd_menulist *menu, const char *title, int how, int hint,
                         void *callbackarg, menu_callback callback);
// The same inside the area x1, y1, x2, y2; bottom starts on the last page; dismissable asks
// for an OK button on menus that are not pick-one. The list is released.
void curses_display_menu_core(zd_menulist *menu, const char *title, int how, void *callbackarg,
                              menu_callback callback, int x1, int y1, int x2, int y2,
                              bool bottom, menu_changefn changefn, bool dismissable);
// Slot win_display_objects: answers {id, count} records; counts -1 for the whole stack.
void curses_display_objects(zd_objlist *objlist, const char *title, int how, int hint,
                            void *callbackarg, objmenu_callback callback);
// Copies the chosen ids into the int array arg; MENU_CANCELLED for no choice. A server
// cancellation during a game raises the wake-up again so that the outer prompt ends too.
void curses_menu_callback(const int *results, int nresults, void *arg);

// Draws object rows from the window's first line; selected null draws a list that does not
// select (the sidebar), whose letters answer a click with 0x3dff plus the letter.
void draw_objlist(WINDOW *win, const zd_objlist *objlist, const int *selected, int how);
// The action menu of one inventory item: true when the chosen command was queued (with the
// item as its argument) for the next command request.
bool do_item_actions(const zd_objitem *item);

// Sizes the window for the screen (frames and paging from the options).
void layout_scrollable(win_scrollable *s);
// Makes the outer window of gw fit the layout, placed within its area.
void place_scrollable(gamewin *gw, const win_scrollable *s);
// Handles the shared scroll keys; done is set by the keys that finish the menu.
bool scroll_using_key(win_scrollable *s, int key, bool *done);
// Scrolls so that row is visible.
void scroll_onscreen(win_scrollable *s, int row);
// The scroll thumb or the page line on the outer window.
void draw_scrollbar(WINDOW *win, const win_scrollable *s);
// Waits while the screen is smaller than menus need (wait_for_screen_room).
bool wait_for_menu_room();
// The screen is at least as large as menus need.
bool screen_has_menu_room();
// A menu or prompt cannot be shown: the screen is closed, or too small and the player gave up
// waiting for it to grow.
bool no_room_for_menu();
// Every item without a letter gets the next of a-z, A-Z, cycling.
void assign_menu_accelerators(zd_menuitem *items, int count);
void assign_menu_accelerators(zd_objitem *items, int count);
