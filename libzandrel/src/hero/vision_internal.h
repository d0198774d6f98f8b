#pragma once
// The vision unit's process state, shared by its scanner and its recalculation. Nothing of
// it is saved: vision_reset rebuilds it for the level the hero is on.

#include <cstdint>

#include "terrain.h"

struct vision_arrays {
    char could_see[2][map_rows][map_cols];
    char *cs_rows[2][map_rows];
    char cs_rmin[2][map_rows];
    char cs_rmax[2][map_rows];
    int current;  // the array that viz_array shows
    char clear[map_rows][map_cols];  // 1 where the square does not block sight
    char *clear_rows[map_rows];
    uint8_t left_ptrs[map_rows][map_cols];
    uint8_t right_ptrs[map_rows][map_cols];
    // The run tables describe the hero's level: vision_reset built them. A new game's hero
    // gets its kit, and may hear of it, before that.
    bool runs_built;
};

extern vision_arrays vision_state;

// Makes array which current: viz_array and its extents point into it.
void vision_use_array(int which);
// The square at (col, row) starts (fill_point) or stops (dig_point) blocking sight: its
// clear byte and the run tables of its row become what vision_reset would make them.
void fill_point(int row, int col);
void dig_point(int row, int col);
