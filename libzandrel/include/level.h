#pragma once
// The level record's own operations: a fresh empty level and the small queries over a whole
// level. Saving, restoring and freeing levels live with the save code (save.h).

#include "dungeon.h"
#include "level_types.h"

// A stairway position that means "none".
inline constexpr xchar no_stairway_x = map_cols;
inline constexpr xchar no_stairway_y = map_rows;

// A new zero-filled level: z = *levnum when given, hero memory on, both room lists empty,
// every stairway missing and both arrival areas unset. Allocated with new; the caller
// stores it in levels and frees it with freelev.
struct level *alloc_level(const d_level *levnum);

// Whether some square of the level has terrain typ.
bool has_terrain(const struct level *lev, schar typ);

// Whether some altar of the level is a sanctum's altar whose alignment bits share a bit with
// alignmask.
bool has_sanctum(const struct level *lev, xchar alignmask);

// Whether the stairway exists (is not at the "none" position).
inline bool stairway_exists(const stairway &stairs) { return stairs.sx != no_stairway_x; }

// Whether (x, y) lies on the map grid.
inline bool isok_position(int x, int y) { return x >= 0 && x < map_cols && y >= 0 && y < map_rows; }

// Whether (x, y) lies in the playing area: on the map grid but off column 0, which no one and
// nothing ever stands on, whatever terrain a level leaves there.
inline bool in_playing_area(int x, int y) { return x > 0 && isok_position(x, y); }
