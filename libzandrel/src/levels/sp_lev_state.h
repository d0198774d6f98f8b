#pragma once
// The special-level loader's state for one level build, shared by its files: the registers,
// the current map part, the map-part marks, the walks and the level regions.

#include <string>
#include <vector>

#include "level_types.h"
#include "sp_lev_format.h"

inline constexpr int sp_register_size = 10;

struct sp_loader_state {
    sp_lev::lev_init init_lev;
    schar robjects[sp_register_size];
    schar rmonst[sp_register_size];
    schar rloc_x[sp_register_size];
    schar rloc_y[sp_register_size];
    schar ralign[3];
    schar xstart, ystart;
    int xsize, ysize;
    bool map_marked[map_cols][map_rows];
    std::vector<sp_lev::walk> walklist;
    std::string lev_message;
    std::vector<sp_lev::lev_region> lregions;
};

// The state of the build under way; begin_special_level clears it.
sp_loader_state &sp_state();
void begin_special_level();

// Copies a file's register into the table and shuffles it; an empty one leaves the table.
void load_register(struct level *lev, schar *table, const std::vector<int8_t> &entries);

// A random light for a room or region: lit when rn2(1 + |depth|) <= 11 and then rn2(77) != 0.
bool sp_random_light(struct level *lev);

// The two builders of load_special.
void build_room_level(struct level *lev, const sp_lev::room_level &file, int *smeq);
void build_maze_level(struct level *lev, const sp_lev::maze_level &file);
// Common data of both kinds: alignment register, maze flag, cave map, flags, messages.
void apply_common_data(struct level *lev, const sp_lev::level_common &common, int kind);
