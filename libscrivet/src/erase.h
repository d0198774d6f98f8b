#pragma once
// Blanking and whole-row moves, used by the writer as well as the erase calls.

#include "scrivet.h"

// Blanks the cells x_from..x_to of row y with the window's attributes and bindings.
void blank_span(WINDOW *win, int y, int x_from, int x_to);
// Inserts (n > 0) or deletes (n < 0) whole rows at row `at`, blank rows filling in.
void shift_rows(WINDOW *win, int at, int n);
