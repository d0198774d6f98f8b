#pragma once
// Freeing all game data of a loaded game.

// Frees all game data of a loaded game; harmless when none is loaded.
void freedynamicdata();
