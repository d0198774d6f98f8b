#pragma once
// The screen: stdscr, the wanted screen and the shown copy, and screen size changes.

#include "scrivet.h"

struct screen_state {
    WINDOW *wanted = nullptr;        // what the program asked to show
    WINDOW *shown = nullptr;         // what the back ends have acknowledged
    WINDOW *hidden_stdscr = nullptr; // stdscr while endwin is in force
    bool need_recolor = true;        // recompute every wanted cell's colour at doupdate
    char title[120] = "Scrivet";
};
extern screen_state screen;

// Stored as a shown cell's region, forces that cell to be sent again.
extern unsigned char invalid_region;

bool screen_is_copy(const WINDOW *win);
bool screen_contains(int y, int x);
// Whether wanted cell (y, x) differs from the shown one: in colour value, region, a
// shown invalidation or characters. Attribute bits that leave the colour alone, and
// bindings, do not count.
bool screen_cell_differs(int y, int x);
// Applies a size reported by a back end to LINES, COLS, stdscr and both copies.
void screen_set_size(int h, int w);
// Frees stdscr and the screen copies.
void screen_close();
