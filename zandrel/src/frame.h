#pragma once
// Frame lines around and between the game windows, and the borders of popup windows.

#include "scrivet.h"

enum framechars {
    FC_HLINE = 0, FC_VLINE = 1, FC_ULCORNER = 2, FC_URCORNER = 3, FC_LLCORNER = 4,
    FC_LRCORNER = 5, FC_LTEE = 6, FC_RTEE = 7, FC_TTEE = 8, FC_BTEE = 9,
};

// Draws the frame of the current layout on basewin.
void draw_frame();
// One frame piece, or a line of them; the colour follows the window (main frame or popup).
void zd_mvwaddch(WINDOW *win, int y, int x, framechars piece);
void zd_mvwhline(WINDOW *win, int y, int x, int length);
void zd_mvwvline(WINDOW *win, int y, int x, int length);
void set_frame_cchar(cchar_t *cell, framechars piece, bool mainframe);
// The border of a popup: dismissable 1 adds a close button, 2 also an OK button (both only
// with the mouse option on). Clears every mouse binding and the map hover position.
void zd_window_border(WINDOW *win, int dismissable);
