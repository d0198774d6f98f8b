#pragma once
// Stand-ins for the game log and saving, until those units land. The game log written here is a text file of one header line, "*" lines for
// snapshots and "C" lines for recorded commands; nothing of the game state is saved.

#include <cstdint>

#include "flag.h"
#include "zandrel_types.h"

// How log_sync measures its target.
enum target_location_units {
    TLU_BYTES = 0,
    TLU_TURNS = 1,
    TLU_EOF = 2,
};

// Opens the game log on fd for this game call.
void log_init(int fd);
void log_uninit();
// Writes the header of a new game's log.
void log_newgame(microseconds birthday);
// Marks the game as ended in the log.
void log_game_over();
// Appends a full snapshot.
void log_backup_save();
// Brings the saved game state up to date before the client leaves.
void log_game_state();
// Moves to the target within the log.
void log_sync(int64_t target, target_location_units tlu, bool inconsistent);
// In recover-and-quit mode, removes a final recorded quit.
void log_maybe_undo_quit();
// Reads the next recorded command into *cmd; false when there is none.
bool log_replay_command(zd_cmd_and_arg *cmd);
// Records a command that took time, in play mode.
void log_record_command(const char *cmd, const zd_cmd_arg *arg);
void log_time_line();
// Checks after a zero-time command that the game state is unchanged.
void log_revert_command(const char *cmd);
// Offers recovery from offset and ends the game call.
[[noreturn]] void log_recover_noreturn(int64_t offset, const char *message, const char *file,
                                       int line);
// Where the current turn's input begins.
int64_t get_log_start_of_turn_offset();

// Frees every game record that a game allocated.
void freedynamicdata();


// ---- Prompt answers in the game log. An answer line starts with its prompt's letter; the
// stand-in stores a text answer ("L") as hexadecimal bytes.

// Whether the next line of the log, during a command being replayed, is an answer of the
// prompt kind letter. Never during a zero-time command; at the end of a replayed log the game
// call ends with REPLAY_FINISHED.
bool log_want_replay(char letter);
// Reads the next line when the whole line matches fmt and the scan fills exactly count
// conversions; otherwise reads nothing and returns false.
bool log_replay_input(int count, const char *fmt, ...) __attribute__((format(scanf, 2, 3)));
// The text of the next "L" line, in the per-turn arena; null when it is not one.
const char *log_replay_line();
// The selection of the next "M" (or, with isobjmenu, "O") line into *results (in the
// per-turn arena; counts are -1 where none was given); the number of entries, or -1 when the
// line is not a selection of that kind.
int log_replay_menu(bool isobjmenu, const zd_objresult **results);
// The next line fits none of the answers the prompt accepts: the log is out of step.
[[noreturn]] void log_replay_no_more_options();
// Appends an answer line; nothing while watching, replaying or in a zero-time command, nor
// for the answer that was just read back from the log.
void log_record_input(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void log_record_line(const char *text);
// Appends an "M" (or "O") line; counts of -1 are left out.
void log_record_menu(bool isobjmenu, const zd_objresult *results, int count);
