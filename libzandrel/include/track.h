#pragma once
// The hero's track: the last 50 squares the hero stood on in this level, newest last, which
// pets and monsters that follow by scent or sight read to find the trail.

#include "dungeon.h"

inline constexpr int track_length = 50;

// Empties the track (game start, level change, teleport).
void initrack();
// Records the hero's current square.
void settrack();
// The newest track square next to (x, y); null when none is that close or when the hero stood
// on (x, y) itself more recently. Valid until the next settrack or initrack.
coord *gettrack(int x, int y);
