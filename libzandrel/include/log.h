#pragma once
// The game log, which is also the save file: the writers that append commands, answers, time
// lines and snapshots, the readers that replay them, moving between snapshots, and recovery
// by cutting the file back to the start of a turn. The bookkeeping lives in program_state.

#include <cstdint>

#include "flag.h"
#include "zandrel_types.h"

struct memfile;

// How log_sync measures its target.
enum target_location_units {
    TLU_BYTES = 0,  // a file offset: reached by a snapshot line that starts at or before it
    TLU_TURNS = 1,  // a turn number, compared with the turn counter inside each snapshot
    TLU_EOF = 2,    // the end of the file; the target is ignored
};

// The status of the game log's header alone, read under a read lock: what
// zd_get_savegame_status gives but for a saved game of another version, which goes on to the
// load to be refused there with a message that names both versions.
zd_log_status log_header_status(int fd);

// ---- Opening and writing (log_write.cpp, log_snapshot.cpp)

// Makes fd the game log of this game call and resets the log state; ends the call with
// ERR_IN_PROGRESS when another process holds the file.
void log_init(int fd);
// Forgets the descriptor (the client closes it) and frees the current snapshot.
void log_uninit();
// Writes header lines 1 to 3 of a new game.
void log_newgame(microseconds start_time);
// Appends a full snapshot ("*" line) and reloads the game from it. The line is compressed on
// a worker thread and written by finish_pending_backup.
void log_backup_save();
// Waits for the backup line of the last log_backup_save, if any is pending, and writes it. Every
// access to the log does so first, and so does the end of a game call.
void finish_pending_backup();
// At every turn boundary: appends a diff or a full snapshot, or reads the next one when this
// process is not the writer.
void log_neutral_turnstate();
// Appends a command line with the argument parts present, in the order D, P, I, T, S, L.
void log_record_command(const char *cmd, const zd_cmd_arg *arg);
// Appends an answer line formatted by fmt. Nothing is written while watching or replaying,
// during a zero-time command, or for the line that was just read back from the log.
void log_record_input(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Appends an "L" line holding text.
void log_record_line(const char *text);
// Appends an "M" (or, with isobjmenu, "O") line with the selections; counts of -1 are left out.
void log_record_menu(bool isobjmenu, const zd_objresult *results, int count);
// Appends a "B" line holding the bones file's bytes, or "B!" for a null mf.
void log_record_bones(const memfile *mf);
// After each command and answer line: appends the time that passed, or reads and applies the
// recorded time line when one follows.
void log_time_line();
// Marks the log "done" and, when death is not null, puts it into the summary line.
void log_game_over(const char *death = nullptr);
// Rewrites the summary line with the current state (when the player leaves the game).
void log_game_state();

// ---- Reading records (log_replay.cpp)

// Whether a recorded line follows the current place in the log.
bool log_input_pending();
// True when the next line exists and starts with firstchar (never during a zero-time
// command); a next line of another kind is a desync. At the end of the file a replay ends
// with REPLAY_FINISHED.
bool log_want_replay(char firstchar);
// Reads the next line when the whole line matches fmt and the scan fills exactly count
// conversions; otherwise reads nothing and returns false.
bool log_replay_input(int count, const char *fmt, ...) __attribute__((format(scanf, 2, 3)));
// Reads the next command line into *cmd (texts in the per-turn arena); false when the log
// has none. At the end of a replayed log the call ends with REPLAY_FINISHED.
bool log_replay_command(zd_cmd_and_arg *cmd);
// The text of the next "L" line, in the per-turn arena; null when it is not one.
const char *log_replay_line();
// The selection of the next "M" (or "O") line into *results (per-turn arena, counts -1 where
// none was given); the number of entries, or -1 when the line is not a selection of that kind.
int log_replay_menu(bool isobjmenu, const zd_objresult **results);
// Reads the next "B" line: true with the bones file's bytes in mf (made afresh), false for
// "B!" or when the next line is not a bones line.
bool log_replay_bones(memfile *mf);
// The next line fits none of the answers the caller accepts: the log is out of step.
[[noreturn]] void log_replay_no_more_options();

// ---- Moving through the log (log_sync.cpp)

// Makes the current snapshot the last one at or before the target and, unless inconsistent,
// rebuilds the game state from it.
void log_sync(int64_t target, target_location_units tlu, bool inconsistent);
// At a turn boundary while not writing: reads the next snapshot line and rebuilds from it.
void log_replay_save_line();
// Rebuilds the game from the current snapshot and checks that it saves back to itself.
void load_gamestate_from_binary_save(bool maybe_old_version);
// Whether the game as it stands saves to the current snapshot; false when there is none.
// reason, when not null, is set to what differs.
bool game_matches_snapshot(const char **reason);
// After a zero-time command: a game state that changed is reported and reloaded.
void log_revert_command(const char *cmd);
// In FM_RECOVERQUIT, removes a final "Q" line so that the game over replays.
void log_maybe_undo_quit();

// ---- Recovery (log_recover.cpp)

// Offers to cut the log back to offset (silently when message is null). Returns 3 when the
// player chose to continue (offered only with canreturn), or after a silent recovery; every
// other outcome ends the game call.
int log_recover_core(int64_t offset, zd_bool canreturn, const char *message, const char *file,
                     int line);
// log_recover_core without the continue choice; never returns.
[[noreturn]] void log_recover_noreturn(int64_t offset, const char *message, const char *file,
                                       int line);
// Where the current turn's input begins: just after the current snapshot line.
int64_t get_log_start_of_turn_offset();
// Shows why loading failed, resets the log state and ends the call with ERR_RESTORE_FAILED.
// A reason with a conversion receives the current file offset.
[[noreturn]] void error_reading_save(const char *reason);
