#pragma once
// Reading one input file of any tileset form into the compiler state.

#include "compiler_state.h"

// Prints "Reading" and merges the file: a PNG tile sheet, a binary table or a text tileset,
// told apart by their first bytes. False after printing an error.
bool read_input(compiler_state &st, const char *path);
