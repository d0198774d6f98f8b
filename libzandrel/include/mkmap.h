#pragma once
// Cellular cave maps: a random scatter shaped by an automaton, optionally joined into rooms,
// walled and lit; and the flood fill and room removal the special-level loader shares.

#include "level_types.h"
#include "sp_lev_format.h"

// The bounding box and size of the last flood fill: the caller sets them before a fill, the
// fill only widens the box and adds to the count.
struct flood_extent {
    int min_rx, max_rx, min_ry, max_ry;
    int n_loc_filled;
};
flood_extent &flood_fill_extent();

// Draws the base map that the level file's initial-map record asks for.
void mkmap(struct level *lev, const sp_lev::lev_init *init_lev);
// Gives room number rmno and lighting lit to the region of (sx, sy); with anyroom every
// terrain from ROOM on counts, and the walls and doors around become the room's edge.
void flood_fill_rm(struct level *lev, int sx, int sy, int rmno, bool lit, bool anyroom);
// Removes the rooms lying wholly inside the box (hx and hy excluded).
void remove_rooms(struct level *lev, int lx, int ly, int hx, int hy);
