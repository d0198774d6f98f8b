#pragma once
// The map window: the engine's display buffer, drawn cell by cell where it changed, with
// mouse keys bound to every cell, and the key reader of prompts that have the map's focus.

#include "keyreq.h"
#include "zandrel_types.h"

constexpr int map_cols = 79;
constexpr int map_rows = 21;

// The key codes a click on map cell (x, y) gives.
constexpr int map_click_key(int x, int y) { return 0x3EFF + map_cols * y + x; }
constexpr int map_cells = map_cols * map_rows;
constexpr int map_left_first = map_click_key(0, 0);             // left button
constexpr int map_other_first = map_left_first + map_cells;     // middle and right buttons
constexpr int map_hover_first = map_other_first + map_cells;    // hovering
constexpr int map_keys_end = map_hover_first + map_cells;

// The last buffer the engine sent.
extern zd_dbuf_entry display_buffer[map_rows][map_cols];

// Slot win_update_screen.
void curses_update_screen(zd_dbuf_entry dbuf[21][79], int ux, int uy);
// Redraws every cell that changed since it was last drawn (every cell after a full refresh
// was asked for).
void draw_map(int cx, int cy);
// Redraws the map and puts the cursor on the hero, after a rebuild or an option change.
void redraw_map_at_hero();
void mark_mapwin_for_full_refresh();

// Reads one key for a prompt that has the map's focus, keeping the map up to date. Hover
// keys and the mouse leaving the map are skipped, clicks too unless report_clicks.
int get_map_key(bool place_cursor, bool report_clicks, keyreq_context context);
// The wait of the next interrupt check of a long action, in milliseconds, when the hero
// stands at (x, y); counts the check.
int interrupt_check_timeout(int x, int y);

// Queries of the hints window on the last buffer; false outside the map.
bool branding_is_at(int branding, int x, int y);
bool monflag_is_at(int monflag, int x, int y);
// Whether apikey names the background, trap, object or monster of the cell.
bool apikey_is_at(const char *apikey, int x, int y);
