#pragma once
// Reading one input file of any tileset form into the compiler state.

#include "compiler_state.h"

#include <cstdio>
#include <string>

// Prints "Reading" and merges the file: a PNG tile sheet, a binary table or a text tileset,
// told apart by their first bytes. False after printing an error.
bool read_input(compiler_state &st, const char *path);

// Appends the rest of the stream to data; false on a read error.
bool read_rest(FILE *in, std::string &data);
