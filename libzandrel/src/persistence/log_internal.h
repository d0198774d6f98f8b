#pragma once
// What the units of the game log share: the fixed layout of the header, payload coding, line
// reading, the lock scopes and the positioned I/O on the log descriptor.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files.h"
#include "save_reuse.h"
#include "zandrel_types.h"

struct memfile;

// ---- The header's fixed layout

inline constexpr int64_t log_line1_length = 31;
inline constexpr int64_t log_summary_offset = 31;
inline constexpr int64_t log_summary_width = 78;
inline constexpr int64_t log_line3_offset = 110;
inline constexpr int64_t log_status_offset = 7;  // the status word of line 1
inline constexpr int log_version_major = 3, log_version_minor = 0, log_version_patch = 4;
// Offsets are written as 8 hexadecimal digits and kept in 32 bits: a longer log is refused.
inline constexpr int64_t log_max_size = INT32_MAX;
// A snapshot line's head: "*", 8 hexadecimal digits and a blank.
inline constexpr int64_t backup_head_length = 10;

// Lock waits, in retries of 1 ms. A watcher holds the lock while it reads a whole snapshot
// line, so the writer waits seconds rather than failing the player's game.
inline constexpr int log_write_lock_wait = 5000;
inline constexpr int log_read_lock_wait = 5000;
// A reader that needs a line the writer has yet to append tries this often, this far apart.
inline constexpr int log_reread_tries = 30;
inline constexpr int log_reread_delay_ms = 20;

// ---- Payloads: zlib level 9 and "$n$" when that is shorter, base64 either way

std::string encode_payload(const void *data, size_t len);
// The same without the panic, for any thread: nothing when compression failed.
std::optional<std::string> try_encode_payload(const void *data, size_t len);

enum class payload_error {
    none,
    too_long_compressed,    // the declared length is above the limit
    too_long_plain,         // the decoded bytes reach the limit
    inflate_size,           // zlib's own failures, each with its message
    inflate_memory,
    inflate_corrupt,
    inflate_unknown,
};
// Decodes payload into out, refusing more than limit bytes. A compressed payload's declared
// length must be what it inflates to and no more than 1100 times its compressed size.
payload_error decode_payload(std::string_view payload, size_t limit, std::vector<uint8_t> &out);
// The message of an inflation failure ("Corrupted file", ...).
const char *inflate_error_text(payload_error error);
// Fails loading with the message of a decoding failure, naming gamestate_location.
[[noreturn]] void payload_failure(payload_error error);
// The decoded size bound of a payload: the declared length of a compressed one, else the
// payload's own length.
size_t base64_strlen(std::string_view payload);

// ---- Positioned I/O on the log

int64_t log_file_size(int fd);
// Reads the line at pos into line (without its line feed) and moves pos past the line feed.
enum class line_read { ok, end_of_file, partial };
line_read lgetline(int fd, int64_t &pos, std::string &line);
// Writes the bytes at offset, retrying interrupted and short writes; false on failure.
bool log_pwrite(int fd, const void *data, size_t len, int64_t offset);
// Blocks of milliseconds between rereads.
void log_reread_pause();

// Holds a lock on the log for its lifetime and returns to the monitor lock when it ends
// (unwinding included). A lock that cannot be taken panics with fail_message.
class log_lock_scope {
public:
    log_lock_scope(locktype type, const char *fail_message);
    ~log_lock_scope();
    log_lock_scope(const log_lock_scope &) = delete;
    log_lock_scope &operator=(const log_lock_scope &) = delete;
};

// ---- The header (log_header.cpp)

struct log_header {
    zd_log_status status = LS_INVALID;
    int32_t recovery_count = 0;
    int64_t line3_end = 0;  // where line 4 starts
    zd_game_info info{};
};
// Reads and checks the header lines 1 to 3 of fd without locking.
log_header read_log_header(int fd);
// Formats line 1 with the status word and recovery count.
std::string format_line1(const char *status, int32_t recovery_count);
// Writes text right-aligned and cut to 78 characters over line 2.
bool write_summary(int fd, const char *text);

// ---- The append protocol (log_write.cpp)

// Under the write lock: checks the follow mode, the recovery count (RESTART_PLAY when another
// process recovered the file) and the status (GAME_ALREADY_OVER when done). True when the
// file ends where this process expects; a record line elsewhere ends the call with
// RESTART_PLAY, while a snapshot writer reads the snapshot that is there instead.
bool begin_append(bool snapshot);
// Whether the line of the last save backup is still to be written (finish_pending_backup).
bool backup_line_pending();
// Moves the bookkeeping past the line written from line_start to new_end.
void finish_append(int64_t line_start, int64_t new_end);
// The running summary: "Exp:1, 20 turns, on Dlvl:1" and the like.
std::string running_summary();
// Rewrites line 2 with the running summary.
void write_running_summary();

// ---- Shared steps of the readers (log_replay.cpp)

// Reads the line at end_of_gamestate_location under the read lock; false at the end of the
// file. A partial last line starts recovery at its start.
bool peek_next_line(std::string &line, int64_t &next);
// Makes the line that ends at next the last one processed.
void take_line(int64_t next);
// When a time line is next, applies it and returns true. A player whose next line is
// something else is out of step; a watcher waits for the writer's time line.
bool replay_time_line();
[[noreturn]] void log_desync(char found, char expected);

// ---- Shared steps of the readers and writers

// Clears the log bookkeeping in program_state (the descriptor stays).
void log_reset();
// The offset of a backup line's previous-backup field: -1 when the head at offset is not
// "*", 8 hexadecimal digits and a blank; 0 when the value is outside 1 to 2147483646.
int64_t get_save_backup_offset(int64_t offset);
// The same on the log open on fd.
int64_t backup_field_in(int fd, int64_t offset);
// Where a load of the log on fd starts: the newest backup that line 4 names, or line 4 itself
// when that one's head is damaged; -1 when line 4's head is.
int64_t first_snapshot_offset(int fd, int64_t line4);
// Start of the last line (nth 1: just after the last line feed; nth 2: the last complete line).
int64_t get_log_last_newline(int nth);
// Loads the "*" line text (the whole line) into binary_save.
void load_backup_line(const std::string &line, int64_t offset);
// Applies the "~" line text to base into binary_save.
void apply_save_diff(const std::string &line, const memfile *base, int64_t offset);
// Makes the "*" or "~" line at offset the current snapshot (a diff applies over the current
// one) and hands back the snapshot it replaced.
memfile take_snapshot_line(const std::string &line, int64_t offset);
// Replaces the current snapshot with mf (moved), marking it allocated.
void set_binary_save(memfile &&mf);
// Ends the call with RESTART_PLAY when line 1 no longer holds this process's recovery count.
void check_recovery_count(const log_header &header);
// The recovery menu's lines that name the error and where it happened.
void add_error_lines(struct zd_menulist *menu, const char *message, const char *file, int line);
// load_gamestate_from_binary_save for the snapshot line this process has just appended, whose
// place in the file the append has set: keeps keep's levels in memory as they are; keep's
// spans are those of the current snapshot, which it is pointed at here.
void reload_from_appended_snapshot(bool maybe_old_version, kept_levels keep);
