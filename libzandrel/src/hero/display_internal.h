#pragma once
// What the display unit's files share: the memory of a square, which on a level without
// hero memory is a scratch copy that nothing keeps, and the hallucination draws.

#include "gamestate.h"

// The memory of a square of the current level.
rm &memory_at(int x, int y);
// Starts the work on a square afresh: the scratch copy left from earlier work is dropped.
void forget_scratch_square();
// A random appearance 0 .. n - 1: on the display stream during a command that takes no
// time, so that looking never changes the game, else on the main stream.
int hallucination_draw(int n);
// Records the background of a square and draws the square from memory, the remembered trap,
// object and marker over it, as a redraw draws it.
void map_background_under_memory(int x, int y);
// Draws the square as never seen, as the views that replace the map leave what they hide.
void blank_cell(int x, int y);
