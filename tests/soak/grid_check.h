#pragma once
// The hero's level as the engine holds it between commands: its monster grid against its
// monster list, and column 0, which nothing ever stands on.

#include <optional>
#include <string>

// The first disagreement found, as one line; nothing when all agree.
std::optional<std::string> level_grid_fault();
