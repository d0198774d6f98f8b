#pragma once
// Reads a compiled maze-style level (".lev") back into the shared record types, so that the
// level tests can look at what the compiler wrote instead of at the description text.

#include "sp_lev_format.h"

#include <stdexcept>
#include <string>

namespace level_test {

// Thrown for a file that is not a complete maze-style level.
struct bad_level_file : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Decodes the bytes of a whole ".lev" file; the file must be of kind 2 (maze-style) and end
// exactly after its last part.
sp_lev::maze_level read_maze_level(const std::string &bytes);

// Reads and decodes the file at `path`.
sp_lev::maze_level load_maze_level(const std::string &path);

// The terrain code of square (x, y) of a part's map, relative to the part.
int part_terrain(const sp_lev::mazepart &part, int x, int y);

} // namespace level_test
