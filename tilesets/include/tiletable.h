#pragma once
// The binary tile table: a 96-byte header naming the tileset and its tile size, then sorted
// 16-byte tile references, all little-endian. Compiled tilesets carry it as a file of its own
// or inside a tile sheet; the compiler writes it and the client draws through it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view tile_table_magic{"ZD4TILESET\0\0", 12};
constexpr size_t tile_table_name_size = 80;
constexpr size_t tile_table_header_size = 96;
constexpr size_t tile_table_ref_size = 16;
constexpr int32_t tile_table_max_dimension = 0xFFFF; // the size fields are 16-bit

// One reference: the tile number and substitution mask it draws, and the image index (image
// tileset: position in the tile sheet) or text cell (text tileset).
struct tile {
    int32_t tilenumber;
    uint64_t substitution;
    uint32_t image_index;
};

// Orders by tile number, then by substitution mask as an unsigned number.
int compare_tiles_for_tile_number(const tile *a, const tile *b);
bool tile_number_less(const tile &a, const tile &b);

struct tile_table_header {
    std::string name; // at most 80 characters
    uint16_t width;   // 0 for a text tileset
    uint16_t height;
};

enum class tile_table_status {
    ok,
    too_short,          // less than the header
    bad_header,         // the magic is missing
    partial_reference,  // the references do not fill whole 16-byte records
};

// Decodes a whole table; the references are appended to refs in file order. Nothing is
// appended unless the whole table is sound.
tile_table_status read_tile_table(std::span<const uint8_t> data, tile_table_header &header,
                                  std::vector<tile> &refs);

// Encodes a table. The name is cut to 80 bytes; the caller has sorted the references.
std::string encode_tile_table(const tile_table_header &header, std::span<const tile> refs);
