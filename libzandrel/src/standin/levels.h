#pragma once
// Stand-ins for level generation. The dungeon tree and the overview have landed: their
// declarations come from dungeon.h and overview.h.

#include "dungeon.h"
#include "overview.h"
#include "level_types.h"
#include "mklev.h"  // mklev itself has landed; its callers still include this file
#include "mkmaze.h"  // mazes and the special-level loader have landed too
#include "sp_lev.h"
#include "zandrel_types.h"

struct level;

// ---- Mazes, caves and the special-level loader, as level generation calls them

// Whether the cave generator embeds the named level; and the cave level that does.
bool can_tivcav_embed(const char *proto);
void mktivcav(struct level *lev, const char *proto);

// Moves the water level's air bubbles, once per turn there.
void movebubbles();

// The level as the history names it ("level 3 of the Gnomish Mines"); the stand-in gives the
// depth only.
const char *hist_lev_name(const d_level *lev, bool in_or_on);
