#pragma once
// Preparing images for output: dropping unused ones, making a colour transparent, and building
// (or matching against a locked) palette.

#include "compiler_state.h"

#include <optional>

struct palette_options {
    bool text_format = false;  // the output format is "text"
    bool largepalette = false; // up to 4096 entries (text format only)
    bool fuzz = false;         // pixels missing from a locked palette take the nearest entry
    bool keep_unused = false;
    std::optional<pixel> transparent_color;
};

// Runs when the state holds image slots; false after printing an error.
bool build_images_and_palette(compiler_state &st, const palette_options &opts);

// The palette orders: alpha, then the sum of red, green and blue; and the first byte.
bool compare_pixels_alpha_then_rgb(const pixel &a, const pixel &b);
bool compare_pixels_red(const pixel &a, const pixel &b);
