#pragma once
// The map of a map part: map characters, turning a map block into terrain codes, and
// WALLIFY.

#include <cstdint>
#include <string_view>
#include <vector>

namespace mapsmith {

class diagnostics;

// What a map character stands for when it has no terrain.
constexpr int no_terrain = 127;

// The terrain code of a map character, or no_terrain.
int what_map_char(char c);
// A map character or a ruler digit: what a line inside a map block is made of.
bool is_map_line_char(char c);

// Rock for the placement and room checks: every code below POOL.
constexpr bool is_rock_terrain(int typ) { return typ >= 0 && typ < 16; }

// The largest map of one part.
constexpr int max_map_width = 76;
constexpr int max_map_height = 21;

struct map_grid {
    int width = 0;             // columns of the longest line
    int height = 0;            // lines of the block
    std::vector<int8_t> cells; // kept rows (at most max_map_height) of `width` codes

    int kept_rows() const { return width ? static_cast<int>(cells.size()) / width : 0; }
    // The code at (x, y), or -1 off the kept squares.
    int at(int x, int y) const;
    void set(int x, int y, int8_t typ) { cells[static_cast<size_t>(y * width + x)] = typ; }
};

// Turns a map block into terrain codes: digits are dropped (they serve as rulers), short
// lines are padded with STONE, and a map larger than 76 x 21 is an error.
map_grid scan_map(std::string_view text, diagnostics &diag);

// Turns each STONE square that touches floor or a wall joint into a wall, in place.
void wallify_map(map_grid &map);

} // namespace mapsmith
