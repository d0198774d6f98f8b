// The client's tileset file reader on an arbitrary file: a plain tile table, or a tile sheet
// carrying one.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "tiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tile_table_header header{};
    std::vector<tile> refs;
    read_tileset_file(std::span<const uint8_t>(data, size), header, refs);
    return 0;
}
