#pragma once
// The end of a run: merging, the missing-tile check, images and palette, and writing the
// chosen output format.

#include "compiler_state.h"
#include "options.h"

// Finishes the tileset and writes it; false after printing an error.
bool convert_and_write(compiler_state &st, const run_options &opts);
