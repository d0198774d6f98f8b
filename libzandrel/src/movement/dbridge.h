#pragma once
// Raising, lowering and destroying a drawbridge; (x, y) is its span, and nothing happens
// when the span is not in the state the move needs.

void open_drawbridge(int x, int y);
void close_drawbridge(int x, int y);
void destroy_drawbridge(int x, int y);
