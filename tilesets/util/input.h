#pragma once
// Reading one input file of any tileset form into the compiler state.

#include "compiler_state.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Prints "Reading" and merges the file: a PNG tile sheet, a binary table or a text tileset,
// told apart by their first bytes. False after printing an error.
bool read_input(compiler_state &st, const char *path);

// Appends the rest of the stream to data; false on a read error.
bool read_rest(FILE *in, std::string &data);

// Reads the rest of in after the header bytes already read from it, closes it and hands all
// the bytes to consume, returning its result. False after printing an error: the system's
// message for name when reading fails, "Error: empty input file" when there are no bytes.
bool slurp_file(FILE *in, std::string_view header, const char *name,
                const std::function<bool(const std::string &)> &consume);
