#pragma once
// What a square of a level is made of (water, lava, ice, moat, puddle), asked so that a
// raised drawbridge counts as what lies under it, and where the drawbridges are.

#include "dungeon.h"
#include "zandrel_types.h"

struct level;

// The drawbridge mask held in the span square's `flags`: bits 0-1 the direction from the
// span to its wall square, bits 2-4 what lies under the span. Stored in levels and in
// compiled special-level files.
inline constexpr int DB_NORTH = 0;
inline constexpr int DB_SOUTH = 1;
inline constexpr int DB_EAST = 2;
inline constexpr int DB_WEST = 3;
inline constexpr int DB_DIR = 3;
inline constexpr int DB_MOAT = 0;
inline constexpr int DB_LAVA = 0x04;
inline constexpr int DB_ICE = 0x08;
inline constexpr int DB_FLOOR = 0x10;
inline constexpr int DB_UNDER = 0x1c;

// A wall's `flags`: its display mode (the wall joining's), and that it cannot be dug through,
// or walked through by a wall-walker.
inline constexpr unsigned wall_mode_mask = 0x07;
inline constexpr unsigned wall_nondiggable = 0x08;
inline constexpr unsigned wall_nonpasswall = 0x10;

// A door's state in the low bits of `flags` (the trapped bit 0x10 comes on top).
inline constexpr unsigned D_STATE_MASK = 0x0f;
inline constexpr unsigned D_NODOOR = 0;
inline constexpr unsigned D_BROKEN = 0x01;
inline constexpr unsigned D_ISOPEN = 0x02;
inline constexpr unsigned D_CLOSED = 0x04;
inline constexpr unsigned D_LOCKED = 0x08;
inline constexpr unsigned D_TRAPPED = 0x10;

// Every predicate is false off the map.
bool is_pool(const struct level *lev, int x, int y);
bool is_moat(const struct level *lev, int x, int y);
bool is_lava(const struct level *lev, int x, int y);
bool is_ice(const struct level *lev, int x, int y);
bool is_puddle(const struct level *lev, int x, int y);
// A puddle or a pool.
bool is_damp_terrain(const struct level *lev, int x, int y);

// Of the current level: whether the square is a raised drawbridge's portcullis.
bool is_db_wall(int x, int y);
// The direction code of the span whose wall (x, y) is; -1 when it is none.
int drawbridge_wall_direction(int x, int y);
// True when (x, y) is a span (left as it is) or the wall of one (moved to the span).
bool find_drawbridge(int *x, int *y);
// Moves a span's coordinates to its wall square.
void get_wall_for_db(int *x, int *y);
// A drawbridge at (x, y) with its wall towards dir (0 north, 1 south, 2 east, 3 west),
// lowered when flag is set; false when the square cannot hold one.
bool create_drawbridge(struct level *lev, int x, int y, int dir, bool flag);
