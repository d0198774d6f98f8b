#pragma once
// A boulder-puzzle solver for the tests of the Sokoban levels: it proves that the hero can
// get from the arrival square to the way up using only moves the game allows there.
//
// The model is deliberately stricter than the game: the hero steps only orthogonally and
// never onto a hole or pit, and a boulder moves only when pushed orthogonally onto an open
// square or into a hole or pit, which it then fills. Any plan found here works in play.

#include "sp_lev_format.h"

#include <cstdint>
#include <string>
#include <vector>

namespace level_test {

// A door lets the hero through (closed doors open) but stops every boulder.
enum class square : uint8_t { wall, floor, hole, door };

struct sokoban_puzzle {
    int width = 0, height = 0;
    std::vector<square> squares; // row by row
    std::vector<int> boulders;   // square indexes
    int start = -1;
    std::vector<int> goals; // reaching any of them solves the level
};

// The puzzle of a compiled Sokoban level of one map part: the hero arrives on the down stairs
// (on the entry level, the one-square branch area) and must reach the up stairs, or on the
// top level any square of the treasure zoo. Throws bad_level_file when a piece is missing.
sokoban_puzzle puzzle_of_level(const sp_lev::maze_level &level);

// A puzzle drawn in text: '#' wall, '.' floor, '+' door, '0' boulder, '^' hole, '@' start,
// '>' goal.
sokoban_puzzle puzzle_of_text(const std::vector<std::string> &rows);

struct solve_result {
    bool solved = false;
    bool gave_up = false; // the state limit was reached first
    int pushes = 0;       // pushes of the plan found
    long states = 0;      // states examined
};

solve_result solve_sokoban(const sokoban_puzzle &puzzle, long max_states);

} // namespace level_test
