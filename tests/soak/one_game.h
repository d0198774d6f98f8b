#pragma once
// Plays one soak game in this process and checks it: the bot plays it through the exported
// calls (leaving and loading it again now and then), the log is replayed from its first
// turn to its end and compared with play, and the saved game is loaded once more.

#include <string>

#include "game_result.h"

// The file in a game's folder that says how far the game got: commands given, then turns.
constexpr const char *progress_file = "progress";
// The file that names the game's role and race.
constexpr const char *character_file = "character";

// folder holds the game's files (log, bones, scores, the panic log) and ends in '/'.
game_result play_one_game(const game_spec &spec, const std::string &folder);
