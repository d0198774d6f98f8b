#pragma once
// The inventory sidebar: the hero's inventory and the objects on the hero's square, beside
// the map when the screen is wide enough.

#include <string>

#include "zandrel_types.h"

// Slot win_list_items: keeps a copy of the list as the inventory or the floor items,
// releases the list and redraws the sidebar.
void curses_list_items(zd_objlist *objlist, zd_bool invent);
void draw_sidebar();
// The action menu of the inventory item with that letter: true when it queued a command.
bool item_actions_from_sidebar(char letter);
// Deletes the list windows; with dealloc also forgets both lists.
void cleanup_sidebar(bool dealloc);

// How the sidebar's rows are shared: the inventory part from row 0, then a separator, then
// the floor part; a part of 0 rows is not drawn.
struct sidebar_split {
    int inventory_rows;
    int floor_rows;
    int floor_top;
};
sidebar_split split_sidebar(int rows, int inventory_count, int floor_count);
