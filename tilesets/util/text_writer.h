#pragma once
// The text tileset writer: the spelt-out, hexadecimal, file-position and palette-only forms.

#include "compiler_state.h"

#include <cstddef>
#include <cstdint>
#include <string>

enum iiformat {
    II_HEX = 0,
    II_SPELTOUT = 1,
    II_FILEPOS = 2,
    II_NONE = 3,
};

// Writes the text of a form into *out, or, when out is null, to a new file filename, whole or
// not at all, followed by its Info line. False after printing an error.
bool write_text_tileset_inner(compiler_state &st, const char *filename, std::string *out,
                              iiformat iif);
// The file form of write_text_tileset_inner.
bool write_text_tileset(compiler_state &st, const char *filename, iiformat iif);

// Builds the form and hands its bytes to callback, returning its result (0 on failure). Used to
// embed the file-position text in a tile sheet.
int callback_with_text_tileset(compiler_state &st, iiformat iif,
                               int (*callback)(const unsigned char *data, size_t size));

// Appends one palette key of the given width (1 or 2 characters).
void write_palette_key(std::string &out, int key, int keywidth);

// The base name of a tile number, the kept unknown name, or "invalid tile number".
const char *tile_name_wrapper(const compiler_state &st, int tileno);

// Orders tile references by image index alone.
int compare_tiles_for_image_index(const tile *a, const tile *b);
