#pragma once
// Growable menus and object lists handed to the client through the window callbacks.
// A list with size > 0 owns its items; size 0 with items set borrows them, and neither
// appending nor releasing ever touches a borrowed list.

#include "zandrel_types.h"

void init_menulist(zd_menulist *ml);
void init_objmenulist(zd_objlist *ml);

// Makes room for one more item: 4 slots at first, then twice as many. False for a
// borrowed list, which may not grow. Running out of memory ends the process.
bool expand_menulist(zd_menulist *ml);
bool expand_objmenulist(zd_objlist *ml);

// Appends a selectable item (MI_NORMAL, level 0, no group letter); the caption is cut
// to 255 characters. A borrowed list is refused: nothing is written.
void add_menu_item(zd_menulist *ml, int id, const char *caption, char accel, zd_bool selected);
// Appends a line with id 0, no letters and not selected, in the given role.
void add_menu_txt(zd_menulist *ml, const char *caption, zd_menuitem_role role);
// Fills one item in place (level 0, no group letter); the caption is cut to 255 characters.
void set_menuitem(zd_menuitem *item, int id, zd_menuitem_role role, const char *caption, char accel,
                  zd_bool selected);

// Frees an owned list's items and leaves it empty; a borrowed list is left untouched.
void dealloc_menulist(zd_menulist *ml);
void dealloc_objmenulist(zd_objlist *ml);

// A menu continuation that ignores the answer, for menus that only show text.
void null_menu_callback(const int *results, int nresults, void *arg);
