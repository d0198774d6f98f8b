#pragma once
// Stand-ins for level generation. The dungeon tree and the overview have landed: their
// declarations come from dungeon.h and overview.h.

#include "dungeon.h"
#include "overview.h"
#include "level_types.h"
#include "mklev.h"  // mklev itself has landed; its callers still include this file
#include "mkmaze.h"  // mazes and the special-level loader have landed too
#include "sp_lev.h"
#include "obj_fall.h"  // objects falling down have landed too
#include "zandrel_types.h"

struct level;


