#pragma once
// The reset shared by creating and loading a game.

// Brings the object table, artifacts, monster generation, the dungeon, options and the data
// archive to their state before a game; with including_program_state also vision and the
// display buffer.
void startup_common(bool including_program_state);
