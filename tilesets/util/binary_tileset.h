#pragma once
// The compiler's side of the binary tile table: merging one into the state and writing the
// state as one.

#include "compiler_state.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Merges one binary table; false after printing an error. References read before a failure
// stay in the state (the run then stops).
bool load_binary_tileset(compiler_state &st, const unsigned char *data, size_t size);

// Sorts the references and writes the state as a table into *out, or, when out is null, to a
// new file filename, whole or not at all, followed by its Info line. False after printing an
// error (unknown or oversized tile dimensions, no name, the file not written).
bool write_binary_tileset_inner(compiler_state &st, const char *filename, std::string *out);
// The file form of write_binary_tileset_inner.
bool write_binary_tileset(compiler_state &st, const char *filename);

// Encodes the table and hands the bytes to callback, returning its result; 0 when the table
// cannot be encoded. Used to embed the table in a tile sheet.
int callback_with_binary_tileset(compiler_state &st,
                                 int (*callback)(const unsigned char *data, size_t size));
