#pragma once
// A reusable save round trip for the tests of every subsystem that saves records: the least
// game state a snapshot needs (object table, options, a dungeon tree, a hero on the first
// level), built in memory; saving it to bytes; restoring bytes into an engine whose game
// data was freed; and both at once. A test adds its own records to the state, runs the
// round trip and compares the two snapshots byte for byte.
//
//     save_roundtrip::start_game(3);
//     place_object(save_roundtrip::new_object(BOULDER), level, 5, 5);
//     auto shots = save_roundtrip::round_trip();
//     EXPECT_EQ(shots.first, shots.second);

#include <cstdint>
#include <vector>

#include "obj_types.h"

struct level;

namespace save_roundtrip {

// Frees any game data and builds a game of level_count empty levels (ledger numbers 1 up,
// 32 to a dungeon), the hero standing on ledger 1, which is the current level.
void start_game(int level_count = 1);
// A new free object of type otyp with a fresh identity and the table's weight.
obj *new_object(int otyp, int32_t quan = 1);
// The snapshot of the current game.
std::vector<uint8_t> save_bytes();
// Frees the game and restores it from bytes, as a reload does; false when the stamp was
// refused.
bool restore_bytes(const std::vector<uint8_t> &bytes);

struct snapshots {
    std::vector<uint8_t> first;   // saved from the state as built
    std::vector<uint8_t> second;  // saved again after restoring the first
};
snapshots round_trip();

}  // namespace save_roundtrip
