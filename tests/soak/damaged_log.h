#pragma once
// The damage mode: copies of a played game's log, each with a byte changed or cut short at a
// seeded place, are replayed and then loaded in play. Each copy must end with a status the
// engine returns, and one it refuses must say why; a crash, a hang or a leak ends the child
// and so is the game's result.
//
// The sweep: a copy for every byte of the log (or every stride-th), changed with each of two
// masks in turn; each is replayed, loaded, played on, left and loaded again. A copy the
// engine refuses must say that the file is damaged; anything else it shows of a fault harms.

#include <string>

#include "game_result.h"

// Damages the log in folder `copies` times, adding to result's counts; the first copy that
// ends without a word is the result's failure. With a sweep set, sweeps the log instead.
void load_damaged_logs(const game_spec &spec, const std::string &folder, int copies,
                       game_result &result);

// Sweeps the bytes first, first + stride, ... of every game's log instead of taking random
// copies; a stride of 1 from 0 sweeps the whole log.
void set_damage_sweep(int stride, int first);
