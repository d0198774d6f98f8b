#pragma once
// PNG tile sheets, plain or compiled with the tile table and the file-position text in private
// chunks.

#include "compiler_state.h"

#include <cstdio>

// Reads a sheet whose 8-byte signature has been consumed and closes the file; false after
// printing an error.
bool load_png_file(compiler_state &st, FILE *in);

// Writes the held images as a sheet, with the two chunks when add_zdTb_zdTs is set.
bool write_png_file(compiler_state &st, const char *filename, bool add_zdTb_zdTs);
