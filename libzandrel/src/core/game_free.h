#pragma once
// Freeing all game data of a loaded game.

// Frees all game data of a loaded game; harmless when none is loaded.
void freedynamicdata();
// Frees all game data and sets the engine's tables and options up afresh, as restoring a
// snapshot expects.
void start_afresh();
