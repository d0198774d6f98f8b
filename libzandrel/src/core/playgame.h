#pragma once
// The pieces of the command loop that replay navigation shares.

#include "zandrel_types.h"

// Runs command idx of the command table with arg under the zero-time rule: in play mode a
// zero-time command that does not find the hero between actions is preceded by "interrupt";
// a command that took time ends in a turn boundary unless its action goes on.
void execute_command(int idx, zd_cmd_arg arg, bool from_client);
// Records and runs "interrupt", followed by a turn boundary.
void interrupt_action();
// Redraws the whole view after loading or moving through a replay.
void redraw_game();
// Reads the next recorded command and runs it as a recorded command.
void replay_recorded_command();
