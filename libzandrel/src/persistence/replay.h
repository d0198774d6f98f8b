#pragma once
// Moving through a game log while replaying or watching.

#include <cstdint>

#include "zandrel_types.h"

// Replay mode: moves as the client's direction (a zd_direction value, or anything the client
// sent) asks: back to the previous snapshot, to turn 1, 50 turns either way, one recorded
// command, or the end of the log, and redraws.
void navigate_replay(int dir);
// Watch and replay modes: asks for a turn and moves there.
void goto_turn_prompt();

// The turn that an answer to the go-to-turn prompt names: its leading digits, which must
// give a number from 1 to the largest turn; 0 when the answer names none.
uint32_t parse_goto_turn(const char *answer);
