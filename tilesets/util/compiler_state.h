#pragma once
// The tileset that one run of the compiler builds: references, images, name, tile size and the
// palette. Every reader merges into it and every writer writes from it.

#include "tiletable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct pixel {
    uint8_t r, g, b, a;
    friend bool operator==(const pixel &, const pixel &) = default;
};

// The one transparent colour of the compiler: every pixel with alpha 0 becomes it.
constexpr pixel transparent_pixel{71, 108, 108, 0};

// The pixels of one tile image, row by row.
using tile_image = std::vector<pixel>;

constexpr size_t max_palette_size = 4096;
constexpr size_t default_palette_limit = 256;

struct compiler_state {
    std::vector<tile> tiles_seen;
    std::string tileset_name; // at most 80 characters, empty until given
    int32_t tileset_width = -1; // -1 unknown, 0 for a text tileset
    int32_t tileset_height = -1;
    // Added to every image index an input reads, so that its references point at its own
    // images behind those of earlier inputs.
    uint32_t start_of_reference_image = 0;
    // Image slots; a slot emptied when its image was dropped as unused.
    std::vector<std::optional<tile_image>> images_seen;

    bool copy_unknown_tile_names = false;
    // The kept unknown names: name n is tile tileseq_unknown_off + n.
    std::vector<std::string> unknown_tile_names;

    // One-value palettes keep each value in the red channel.
    std::vector<pixel> palette;
    int palettechannels = 4; // 4: RGBA entries, 1: one value per entry
    bool palette_locking = false; // the next text tileset read locks the palette
    bool palette_locked = false;
    bool image_locking = false; // the next tile sheet read locks the image
    bool image_locked = false;
    // The locked sheet's images, which the references are matched against.
    std::vector<tile_image> locked_images_seen;

    bool is_text_tileset() const { return tileset_width == 0 || tileset_height == 0; }
    // The position an image gets in the output: the held images before its slot.
    uint32_t output_position(uint32_t image_index) const;
};
