#pragma once
// What the parts of the text tileset reader share: the per-text state and the readers of the
// pieces of a tile line (names, cells, image and transformation blocks).

#include "compiler_state.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

struct text_reader {
    explicit text_reader(compiler_state &state) : st(state) {}

    compiler_state &st;
    std::vector<std::string_view> lines; // without their line feeds, tabs made blanks

    std::array<pixel, max_palette_size> filepalette{};
    std::bitset<max_palette_size> filepalettevalid;
    int filekeywidth = 0;        // 0 before the first palette line
    int filepalettechannels = 0; // likewise

    // How often an unsuffixed name ("wall") has been completed, by its run's first tile.
    std::map<int, int> unsuffixed_seen_count;
    uint32_t filepos_count = 0;
    bool using_filepos = false;
    bool avoiding_filepos = false;
};

// One tile that a line's names stand for.
struct named_tile {
    int32_t tilenumber;
    uint64_t substitution;
};

struct name_list {
    std::vector<named_tile> tiles;
    bool substar = false;          // a "sub *" line
    uint64_t substar_substitution = 0;
};

// Resolves the name part of a tile line into tiles; false after printing an error.
bool resolve_tile_names(text_reader &r, int line, std::string_view name_part, name_list &out);

// A text cell from its description; base markers are still in it.
bool parse_cell_description(int line, std::string_view desc, uint32_t &cell);

// Reads the image block whose "{" is line index *at; leaves *at on its "}" line. The image is
// appended to the state and its slot is the value.
bool read_image_block(text_reader &r, size_t *at, uint32_t &image_index);

struct transformation {
    double rows[4][5];
};

// Reads the transformation block whose "(" is line index *at; leaves *at on its ")" line.
bool read_transformation_block(text_reader &r, size_t *at, transformation &out);
