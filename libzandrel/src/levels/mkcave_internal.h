#pragma once
// The cave generator's working grid and the steps its files share. One build at a time:
// mktivcav resets the state before it starts.

#include <array>

#include "level_types.h"
#include "rng.h"

// Cell values of the grid; on solid and corridor cells the low bits are wall directions.
inline constexpr int tiv_east = 1, tiv_north = 2, tiv_west = 4, tiv_south = 8;
inline constexpr int tiv_wall_bits = 15;
inline constexpr int tiv_solid = 16;
inline constexpr int tiv_corridor = 32;
inline constexpr int tiv_floor = 64;
inline constexpr int tiv_water = 256;
inline constexpr int tiv_lava = 512;
inline constexpr int tiv_stairs = 1024;
inline constexpr int tiv_undecided = 2048;

inline constexpr int tiv_cols = map_cols;
inline constexpr int tiv_rows = map_rows + 1;  // the last row is never used
// The interior squares in column order, then entries (0, 0) that name no square.
inline constexpr int tiv_interior = (map_cols - 2) * (map_rows - 2);
inline constexpr int tiv_coords = 1560;

struct tivcav_state {
    struct level *lev = nullptr;
    enum rng rng = rng_main;
    int tivdepth = 0;
    int liquid = tiv_water;
    std::array<std::array<int, tiv_rows>, tiv_cols> map{};
    std::array<std::array<bool, tiv_rows>, tiv_cols> embedmask{};
    std::array<coord, tiv_coords> shuffledcoord{};
    coord upstair{}, dnstair{};
};
tivcav_state &tivcav();

// A draw on the level's stream.
inline int tiv_rn2(int n) { return rn2_on_rng(n, tivcav().rng); }
// max(tivdepth, 1), the depth the counts of creations scale with.
inline int tiv_scale() { return tivcav().tivdepth > 1 ? tivcav().tivdepth : 1; }

// Embeds the piece named proto ("fakewiz..." or "challenge").
void do_tivcav_embed(struct level *lev, const char *proto);
// A random square for a creation, floor whenever a few hundred draws find one.
coord tivplace();
// The traps, boulders, statues, monsters and objects of the finished terrain.
void tivcav_populate(struct level *lev);
// The vibrating square of the invocation level, searched from the down stairs' square.
void tivcav_vibrating_square(struct level *lev);
