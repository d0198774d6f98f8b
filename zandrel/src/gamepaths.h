#pragma once
// The six path prefixes the engine forms its shared file names with, and the build's
// installation layout they come from.

#include <array>
#include <string>

#include "zandrel_types.h"

// Indexed by zd_path_prefix; each ends in '/' unless it is empty.
using game_paths = std::array<std::string, PREFIX_COUNT>;

// The build option of that name (installation folders chosen by the build, resolved from the
// running program's folder), or null when the build has none. The text stays valid until the
// next lookup of the same name.
const char *tamarak_get_option(const char *name);

// Data from $ZANDRELDIR, else the installed data folder, else the program's folder; bones,
// scores and the trouble log in the installed state folder and locks beside it when the build
// has one; dumps in the per-user dump folder; -H replaces all but the dump prefix.
game_paths init_game_paths(const char *argv0);

// Appends '/' to a non-empty path that does not end in one.
void append_slash(std::string &path);
