#pragma once
// Cave levels: the filler levels of the hellish dungeons grown square by square, with
// rivers or pools of water or lava, an embedded fake tower or challenge area, and their
// traps, statues and monsters.

#include "level_types.h"

// Whether the cave generator builds the special level named proto (a fake tower).
bool can_tivcav_embed(const char *proto);
// Builds lev as a cave: "gehcav" for an ordinary filler level, or a fake tower's name.
void mktivcav(struct level *lev, const char *proto);
