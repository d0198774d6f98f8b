#pragma once
// Stand-in for bones levels, until that unit lands: no bones level is ever found.

#include "dungeon.h"

// Loads a bones file for the level when one exists; true when it did.
bool getbones(const d_level *levnum);
