#pragma once
// Merging the references of all inputs: later definitions of a tile replace earlier ones.

#include "compiler_state.h"

// Deletes every reference that a later one with the same tile number and mask replaces; the
// others keep their order.
void merge_references(compiler_state &st);

// Prints "Warning: missing base tile" for each base tile without a reference of mask 0; the
// number of warnings.
int warn_missing_base_tiles(const compiler_state &st);
