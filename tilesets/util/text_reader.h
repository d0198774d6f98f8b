#pragma once
// The text tileset reader: palettes, names, sizes, tile lines with their cells, images,
// transformations and file positions, merged into the compiler state.

#include "compiler_state.h"

#include <cstddef>
#include <cstdint>

// Reads one text (whole, ending with a line feed) into the state; false after printing an
// error. What was merged before an error stays in the state.
bool load_text_tileset(compiler_state &st, const uint8_t *data, size_t size);

// The value 0-63 of a palette key character, -1 for any other character.
int palette_key_to_int(char key);

// One output channel of a transformation row applied to a pixel, clamped to 0-255 (0 for a
// value that is not a number) and rounded half up.
int image_transformation(const double row[5], pixel p);
