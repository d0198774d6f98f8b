#pragma once
// What the prompt units share about the common loop of every prompt.

#include "gamestate.h"

// A watcher's answer never counts: only the player's answer, read from the log, does. In a
// zero-time command the watcher's own answers are used.
inline bool prompt_answer_discarded()
{
    return program_state.followmode == FM_WATCH && !program_state.in_zero_time_command;
}

// Whether a prompt's answer becomes part of the last command's argument.
inline bool answer_is_argument(zd_bool isarg)
{
    return isarg && !program_state.in_zero_time_command;
}
