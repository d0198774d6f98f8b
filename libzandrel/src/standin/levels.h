#pragma once
// Stand-ins for level generation. The dungeon tree and the overview have landed: their
// declarations come from dungeon.h and overview.h.

#include "dungeon.h"
#include "overview.h"
#include "zandrel_types.h"

struct level;

// Makes the level (or returns it when it was made before) and keeps it in levels.
struct level *mklev(const d_level *levnum);
