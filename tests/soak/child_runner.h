#pragma once
// Runs soak games in child processes, a few at a time, so that a crash or a hang is
// recorded as that game's result and the run goes on.

#include <string>
#include <vector>

#include "game_result.h"

struct run_settings {
    int jobs = 1;
    int timeout_seconds = 300;
    std::string keep_folder;  // where each game's files stay; empty: they are removed
    bool verbose = false;     // one line per game as it ends
};

std::vector<game_result> run_games(const std::vector<game_spec> &games,
                                   const run_settings &settings);
