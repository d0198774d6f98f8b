#pragma once
// The game windows: how the screen is divided among messages, map, status, hints and the
// inventory sidebar, and re-dividing it after a resize or an option change.

#include "scrivet.h"

// The whole screen (the frame is drawn on it), the game windows (null where the layout
// gives no room) and the loading box.
extern WINDOW *basewin, *msgwin, *mapwin, *statuswin, *extrawin, *sidebar, *loadwin;

// What the layout depends on besides the screen size.
struct layout_options {
    int msgheight;   // wanted message rows
    int sidebar;     // an autoable_boolean
    bool status3;    // three status rows
    bool extrawin;   // the hints window
    int whichframes; // a zd_frame
};

struct screen_layout {
    int msgheight, mapheight, statusheight, extraheight;
    int mapwidth, sidebarwidth, map_padding; // mapwidth: the map area, padding included
    bool hlines, vlines, outer;              // separator, vertical and outer frame lines
};

// Divides a screen of rows by cols; the map needs at least tile_rows by tile_cols cells.
screen_layout compute_layout(int rows, int cols, int tile_rows, int tile_cols,
                             const layout_options &opts);

// Lays the screen out in new windows and enters the in-game state.
void create_game_windows();
// Deletes the game windows and leaves the in-game state.
void destroy_game_windows();
// Lays out and redraws everything again; outside a game only reloads the tileset.
void rebuild_ui();
// Removes the loading box and redraws the game windows, the frame and the popups.
void redraw_game_windows();
// A window of rows by cols moved so that it lies on the screen.
WINDOW *newwin_onscreen(int rows, int cols, int y, int x);
