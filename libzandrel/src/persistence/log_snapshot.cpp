// Snapshot lines of the game log: writing full backups ("*") and diffs ("~") at turn
// boundaries, and decoding both back into the current snapshot.

#include "log.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "checkpoint.h"
#include "gamestate.h"
#include "log_internal.h"
#include "memfile.h"
#include "messages.h"
#include "save.h"
#include "save_reuse.h"

namespace {

constexpr const char write_lock_failure[] = "Could not upgrade to write lock on logfile";

void write_bytes_at(int64_t offset, const std::string &bytes)
{
    if (!log_pwrite(program_state.logfile, bytes.data(), bytes.size(), offset))
        panic("Could not write binary content to the log.");
}

std::string hex8(int64_t value)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08x", unsigned(value));
    return digits;
}

[[noreturn]] void corrupted_written_diff(const char *message, const void *)
{
    panic("Corrupted diff added to save file: %s", message);
}

[[noreturn]] void corrupted_read_diff(const char *message, const void *)
{
    error_reading_save(msgprintf("%s", message));
}

std::vector<uint8_t> decode_snapshot_payload(std::string_view payload, int64_t offset)
{
    std::vector<uint8_t> bytes;
    payload_error error = decode_payload(payload, size_t(memfile_max_size), bytes);
    if (error != payload_error::none) {
        program_state.gamestate_location = int32_t(offset);
        payload_failure(error);
    }
    return bytes;
}

// The diff of the game state against the current snapshot, checked by decoding it at once.
// The new snapshot goes to *next, detached from its base; *keep gets its level records and
// which of them it holds as the base did.
std::string build_checked_diff(memfile &base, memfile &next, kept_levels &keep)
{
    // A level the game still holds as the base does is copied from it, not saved again.
    kept_levels alone;
    alone.snapshot = &base;
    alone.spans = find_level_spans(base);
    alone.kept = levels_left_alone(alone.spans);
    mnew(&next, &base);
    savegame_keeping(&next, alone, kept_records::copied);
    // The next boundary copies most of this snapshot's tags again, and need not look them up.
    mtag_note_distinct_keys(&next);
    // Each level's checksum is kept for the next boundary, which copies most of them.
    keep.spans = find_level_spans(next);
    for (const level_span &span : keep.spans)
        if (span.begin >= 0)
            mcrc_note_run(&next, span.begin, span.end);
    mdiffflush(&next, true);
    if (!mdiff_decodes_to(next.diffbuf.get(), next.diffpos, &base, &next, corrupted_written_diff))
        panic("Corrupted diff added to save file");
    std::string line = "~";
    line += encode_payload(next.diffbuf.get(), size_t(next.diffpos));
    line += '\n';
    keep.kept = unchanged_levels(base, alone.spans, next, keep.spans, alone.kept);
    next.relativeto = nullptr;
    next.diffbuf.reset();
    next.difflen = next.diffpos = 0;
    return line;
}

}  // namespace

void set_binary_save(memfile &&mf)
{
    if (program_state.binary_save_allocated)
        mfree(&program_state.binary_save);
    program_state.binary_save = std::move(mf);
    program_state.binary_save_allocated = true;
    forget_level_marks();
}

int64_t get_save_backup_offset(int64_t offset)
{
    return backup_field_in(program_state.logfile, offset);
}

int64_t backup_field_in(int fd, int64_t offset)
{
    char head[backup_head_length + 1] = {};
    if (offset < 0 || pread(fd, head, backup_head_length, offset) !=
                          ssize_t(backup_head_length))
        return -1;
    if (head[0] != '*' || head[9] != ' ')
        return -1;
    int64_t value = 0;
    for (int i = 1; i <= 8; i++) {
        char c = head[i];
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value >= 1 && value <= 2147483646 ? value : 0;
}

int64_t first_snapshot_offset(int fd, int64_t line4)
{
    const int64_t newest = backup_field_in(fd, line4);
    if (newest < 0)
        return -1;
    return newest > line4 && backup_field_in(fd, newest) >= 0 ? newest : line4;
}

void load_backup_line(const std::string &line, int64_t offset)
{
    if (int64_t(line.size()) < backup_head_length || line[0] != '*')
        error_reading_save("Trying to recover from corrupted backup save");
    std::vector<uint8_t> bytes =
        decode_snapshot_payload(std::string_view(line).substr(backup_head_length), offset);
    memfile mf;
    mnew(&mf, nullptr);
    if (!bytes.empty())
        std::memcpy(mmmap(&mf, int32_t(bytes.size()), 0), bytes.data(), bytes.size());
    set_binary_save(std::move(mf));
}

void apply_save_diff(const std::string &line, const memfile *base, int64_t offset)
{
    if (program_state.binary_save_allocated)
        panic("The caller of apply_save_diff must back up and deallocate the binary save");
    std::vector<uint8_t> diff = decode_snapshot_payload(std::string_view(line).substr(1), offset);
    size_t difflen = diff.size();
    // The decoder may look two bytes ahead of a command.
    diff.resize(difflen + 2, 0);
    memfile mf;
    mnew(&mf, nullptr);
    mdiffapply(diff.data(), int32_t(difflen), base, &mf, corrupted_read_diff);
    set_binary_save(std::move(mf));
}

memfile take_snapshot_line(const std::string &line, int64_t offset)
{
    memfile previous = std::move(program_state.binary_save);
    program_state.binary_save = memfile{};
    program_state.binary_save_allocated = false;
    if (line[0] == '*')
        load_backup_line(line, offset);
    else
        apply_save_diff(line, &previous, offset);
    return previous;
}

namespace {

// A save backup whose payload is compressed on a worker thread, so that the pause of a
// boundary that writes one is not the compression of the whole game. Its line goes into the
// file before anything else reads or writes the log, and before the game call ends; until
// then the file ends where the boundary found it, so a crash in between leaves a log that
// replays the turn and writes the backup again.
struct pending_backup {
    std::vector<uint8_t> snapshot;  // the worker's alone until it is joined
    std::optional<std::string> payload;  // what the worker makes; nothing if it failed
    std::thread compressor;
    int64_t offset = 0;           // where the line goes
    int32_t previous_backup = 0;  // the offset its head names
    std::string summary;          // line 2 as of the boundary
};

// Lives from the boundary that writes a backup to the next access to the log at most; it
// holds no game state, so freeing the game (as the reload right after does) leaves it alone.
struct log_snapshot_state {
    std::unique_ptr<pending_backup> backup;
};
log_snapshot_state snapshot_state;

// Starts a "*" line with the whole game state; false when the file does not end here.
bool start_backup()
{
    log_lock_scope lock(LT_WRITE, write_lock_failure);
    if (!begin_append(true))
        return false;
    memfile snapshot;
    mnew(&snapshot, nullptr);
    savegame(&snapshot);
    auto backup = std::make_unique<pending_backup>();
    backup->snapshot.assign(snapshot.buf.get(), snapshot.buf.get() + snapshot.pos);
    backup->offset = program_state.end_of_gamestate_location;
    backup->previous_backup = program_state.save_backup_location;
    backup->summary = running_summary();
    pending_backup *job = backup.get();
    auto compress = [job] {
        job->payload = try_encode_payload(job->snapshot.data(), job->snapshot.size());
    };
    try {
        job->compressor = std::thread(compress);
    } catch (const std::system_error &) {
        compress();  // no thread to be had: the pause is the compression, as it always was
    }
    snapshot_state.backup = std::move(backup);
    set_binary_save(std::move(snapshot));
    program_state.save_backup_location = int32_t(job->offset);
    program_state.binary_save_location = int32_t(job->offset);
    program_state.gamestate_location = int32_t(job->offset);
    return true;
}

void write_backup_line(const pending_backup &backup)
{
    if (!backup.payload)
        panic("Could not compress input data!");
    std::string line = "*";
    line += hex8(backup.previous_backup);
    line += ' ';
    line += *backup.payload;
    line += '\n';
    log_lock_scope lock(LT_WRITE, write_lock_failure);
    write_bytes_at(backup.offset, line);
    if (!write_summary(program_state.logfile, backup.summary.c_str()))
        panic("Could not write text content to the log.");
    // The first backup is line 4, whose field points to the newest backup: itself for now.
    if (!program_state.last_save_backup_location_location)
        program_state.last_save_backup_location_location = int32_t(backup.offset + 1);
    write_bytes_at(program_state.last_save_backup_location_location, hex8(backup.offset));
    finish_append(backup.offset, backup.offset + int64_t(line.size()));
}

// Appends a "~" line against the current snapshot, with the levels it left as they were in
// *keep; false when the file does not end here.
bool append_diff(kept_levels &keep)
{
    log_lock_scope lock(LT_WRITE, write_lock_failure);
    if (!begin_append(true))
        return false;
    program_state.emergency_recover_location = program_state.binary_save_location;
    memfile base = std::move(program_state.binary_save);
    program_state.binary_save = memfile{};
    program_state.binary_save_allocated = false;
    memfile next;
    std::string line = build_checked_diff(base, next, keep);
    int64_t offset = program_state.end_of_gamestate_location;
    write_bytes_at(offset, line);
    set_binary_save(std::move(next));
    // The saved-game list reads the summary: it follows every turn, so that it still tells
    // the right turn when the program ends without leaving the game.
    write_running_summary();
    program_state.binary_save_location = int32_t(offset);
    finish_append(offset, offset + int64_t(line.size()));
    return true;
}

}  // namespace

bool backup_line_pending() { return snapshot_state.backup != nullptr; }

void finish_pending_backup()
{
    // Taken first: writing the line takes the lock scope, which finishes a pending backup.
    std::unique_ptr<pending_backup> backup = std::move(snapshot_state.backup);
    if (!backup)
        return;
    if (backup->compressor.joinable())
        backup->compressor.join();
    write_backup_line(*backup);
}

void log_backup_save()
{
    if (program_state.logfile < 0)
        panic("log_backup_save called with no logfile");
    if (!start_backup()) {
        log_replay_save_line();
        return;
    }
    reload_from_appended_snapshot(false, kept_levels{});
}

void log_neutral_turnstate()
{
    if (program_state.logfile < 0)
        panic("log_neutral_turnstate called with no logfile");
    if (program_state.followmode != FM_PLAY) {
        log_replay_save_line();
        return;
    }
    // A new full snapshot once the log has grown by more than one since the last.
    int64_t since_backup =
        int64_t(program_state.gamestate_location) - program_state.save_backup_location;
    if (!program_state.binary_save_allocated || !program_state.ok_to_diff ||
        program_state.binary_save.pos < since_backup) {
        log_backup_save();
        return;
    }
    kept_levels keep;
    if (!append_diff(keep)) {
        log_replay_save_line();
        return;
    }
    reload_from_appended_snapshot(false, keep);
    program_state.emergency_recover_location = 0;
}
