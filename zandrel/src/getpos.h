#pragma once
// The position prompt: the player moves a cursor over the map by direction keys, jumps to
// monsters or to dungeon features by their symbol, or clicks a cell.

#include <utility>
#include <vector>

#include "zandrel_types.h"

// Slot win_getpos; the goal text is not shown.
zd_getpos_result curses_getpos(int xorig, int yorig, zd_bool force, const char *goal);

// The squares of the monsters and warnings on the map except (hx, hy), nearest first.
std::vector<std::pair<int, int>> monster_squares(int hx, int hy);

enum class feature_search { unknown_symbol, not_found, found };
// Moves (x, y) to the next cell after it in reading order, wrapping round and ending on
// itself, whose dungeon feature or trap has the symbol key.
feature_search find_feature(int key, int &x, int &y);
