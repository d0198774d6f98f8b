#pragma once
// Starting and ending the screen, the 16-colour palettes and the colour pairs every part of
// the client draws with.

#include "scrivet.h"

// Starts the screen (font, tileset, palette, input modes, colours) and waits until it is at
// least 80 by 24; ends the process with status 1 when curses cannot start or the player gives
// up on a screen that stays too small. Resets ui_flags.playmode.
void init_curses_ui(const char *dataprefix);
void exit_curses_ui();
// Tells the player on the whole screen that it is smaller than cols by rows, and that q
// quits: the client outside a game, the game (saved) in one.
void show_too_small(int cols, int rows);

// Sets the palette the `palette` option names; PALETTE_NONE restores the terminal's own.
void setup_palette();
// Defines the colour pairs; set_darkgray defines them again after the option changed.
void init_zdcolors();
void set_darkgray();
// The attribute that draws colour (0 to 15) on background (0 to 7).
attr_t curses_color_attr(int colour, int background);

// Records whether the cursor is wanted and returns the previous wish. Hiding takes effect
// at once; showing at the next key wait.
bool zd_curs_set(bool visible);
