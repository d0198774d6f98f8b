#pragma once
// The hero's level as the engine holds it between commands: its monster grid against its
// monster list, column 0, which nothing ever stands on, and whether it keeps a memory.

#include <optional>
#include <string>

// The first disagreement found, as one line; nothing when all agree.
std::optional<std::string> level_grid_fault();
// Whether the hero's level keeps the hero's memory of its squares (true before there is one).
bool level_keeps_memory();
