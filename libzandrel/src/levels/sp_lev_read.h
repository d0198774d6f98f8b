#pragma once
// Decoding a compiled special-level file into its records. The whole file is read and every
// count, code and coordinate checked before anything is built, so a damaged file is refused
// without leaving a half-made level behind.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "sp_lev_format.h"

// A decoded file: a room-and-corridor level or a maze-style level.
using sp_level_file = std::variant<sp_lev::room_level, sp_lev::maze_level>;

// Decodes bytes (the file after nothing has been read). False with *why set when the stamp,
// the kind or any record is wrong or the file ends early or runs on.
bool decode_special_level(const std::vector<uint8_t> &bytes, sp_level_file *out,
                          std::string *why);
