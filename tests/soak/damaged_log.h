#pragma once
// The damage mode: copies of a played game's log, each with a byte changed or cut short at a
// seeded place, are replayed and then loaded in play. Each copy must end with a status the
// engine returns, and one it refuses must say why; a crash, a hang or a leak ends the child
// and so is the game's result.

#include <string>

#include "game_result.h"

// Damages the log in folder `copies` times, adding to result's counts; the first copy that
// ends without a word is the result's failure.
void load_damaged_logs(const game_spec &spec, const std::string &folder, int copies,
                       game_result &result);
