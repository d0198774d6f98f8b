// Moving through the game log: finding the snapshot at or before a target through the chain
// of backups and the diffs after them, catching up at turn boundaries, rebuilding the game
// from a snapshot, and the checks that a snapshot and a zero-time command leave the game as
// it was.

#include "game_free.h"
#include "log.h"

#include <array>
#include <string>
#include <utility>

#include "checkpoint.h"
#include "gamestate.h"
#include "level_types.h"
#include "log_internal.h"
#include "memfile.h"
#include "messages.h"
#include "plat.h"
#include "save.h"
#include "version.h"

namespace {

constexpr const char read_lock_failure[] = "Could not upgrade to read lock on logfile";
constexpr int64_t progress_interval_us = 100'000;

// Fails loading unless this build reads the snapshot's save layout, naming the version that
// wrote it: a file of another version is refused before anything is taken for damage.
void check_snapshot_version(memfile *mf)
{
    int32_t where = mf->pos;
    mf->pos = 0;
    const version_info stamp = read_stamp(mf);
    mf->pos = where;
    if (readable_layouts(stamp).empty())
        error_reading_save(msgprintf("binary save is from the wrong version of Zandrel: it was "
                                     "saved by version %s, and this is version %s.",
                                     stamp_version_text(stamp).c_str(),
                                     stamp_version_text(save_file_version).c_str()));
}

// The turn counter stored right after the version stamp of a snapshot.
int64_t snapshot_turn(memfile *mf)
{
    check_snapshot_version(mf);
    int32_t where = mf->pos;
    mf->pos = version_info_size;
    int64_t turn = mread32(mf);
    mf->pos = where;
    return turn;
}

struct sync_target {
    int64_t location;
    target_location_units units;

    // Whether a snapshot at offset holding mf lies beyond the target.
    bool beyond(int64_t offset, memfile *mf) const
    {
        switch (units) {
        case TLU_BYTES:
            return offset > location;
        case TLU_TURNS:
            return snapshot_turn(mf) > location;
        case TLU_EOF:
            return false;
        }
        return false;
    }
    // How far the snapshot at offset is from the target, for the progress bar.
    int64_t distance(int64_t offset, memfile *mf, int64_t file_end) const
    {
        if (units == TLU_TURNS)
            return location - snapshot_turn(mf);
        return (units == TLU_BYTES ? location : file_end) - offset;
    }
};

// The line at offset, which must be there in full.
std::string read_line_at(int64_t offset, int64_t *next = nullptr)
{
    int64_t pos = offset;
    std::string line;
    if (lgetline(program_state.logfile, pos, line) != line_read::ok)
        error_reading_save("Trying to recover from corrupted backup save");
    if (next)
        *next = pos;
    return line;
}

void load_backup_at(int64_t offset)
{
    load_backup_line(read_line_at(offset), offset);
    program_state.save_backup_location = int32_t(offset);
    program_state.binary_save_location = int32_t(offset);
}

// Reads the header and loads the newest backup, or line 4's own when that is damaged.
void load_first_snapshot()
{
    int fd = program_state.logfile;
    log_header header = read_log_header(fd);
    if (header.status != LS_SAVED && header.status != LS_DONE)
        error_reading_save("logfile has a bad header (is it from an old version?)\n");
    if (log_file_size(fd) > log_max_size)
        error_reading_save("logfile is too large to load\n");
    program_state.expected_recovery_count = header.recovery_count;
    int64_t line4 = header.line3_end;
    program_state.last_save_backup_location_location = int32_t(line4 + 1);
    const int64_t first = first_snapshot_offset(fd, line4);
    if (first < 0)
        error_reading_save("fourth line of logfile is in the wrong format\n");
    load_backup_at(first);
    check_snapshot_version(&program_state.binary_save);
}

// Steps back through the backups' fields until the snapshot is not beyond the target. Every
// step must go to an earlier backup, so a damaged chain ends at line 4 instead of looping.
void step_back(const sync_target &target)
{
    int64_t line4 = program_state.last_save_backup_location_location - 1;
    while (target.beyond(program_state.binary_save_location, &program_state.binary_save)) {
        int64_t current = program_state.save_backup_location;
        if (current <= line4)
            return;
        int64_t previous = get_save_backup_offset(current);
        if (previous < line4 || previous >= current)
            previous = line4;
        load_backup_at(previous);
    }
}

class progress_reporter {
public:
    explicit progress_reporter(int64_t first_distance) : first_(first_distance) {}
    void report(int64_t remaining)
    {
        int64_t now = plat_monotonic_us();
        if (first_ <= 0 || now - last_ < progress_interval_us || !windowprocs.win_load_progress)
            return;
        last_ = now;
        windowprocs.win_load_progress(int(10000 - 10000 * remaining / first_));
    }

private:
    int64_t first_;
    int64_t last_ = 0;
};

// Applies the snapshot lines after the current one while they are not beyond the target.
void step_forward(const sync_target &target)
{
    int fd = program_state.logfile;
    int64_t file_end = log_file_size(fd);
    progress_reporter progress(
        target.distance(program_state.binary_save_location, &program_state.binary_save, file_end));
    int64_t pos = program_state.binary_save_location;
    std::string line;
    read_line_at(pos, &pos);
    for (;;) {
        int64_t start = pos;
        if (lgetline(fd, pos, line) != line_read::ok)
            return;
        if (line.empty() || (line[0] != '*' && line[0] != '~'))
            continue;
        if (!program_state.binary_save_allocated)
            panic("overshoot in log_sync but no binary save present");
        memfile aside = take_snapshot_line(line, start);
        if (target.beyond(start, &program_state.binary_save)) {
            set_binary_save(std::move(aside));
            return;
        }
        program_state.binary_save_location = int32_t(start);
        if (line[0] == '*')
            program_state.save_backup_location = int32_t(start);
        progress.report(target.distance(start, &program_state.binary_save, file_end));
    }
}

// Just after the line at offset; the file's end when it has no line feed.
int64_t line_end_after(int64_t offset)
{
    int64_t pos = offset;
    std::string line;
    lgetline(program_state.logfile, pos, line);
    return pos;
}

}  // namespace

void log_sync(int64_t target_location, target_location_units tlu, bool inconsistent)
{
    if (tlu != TLU_BYTES && tlu != TLU_TURNS && tlu != TLU_EOF)
        panic("Invalid target_location_units");
    sync_target target{target_location, tlu};
    {
        log_lock_scope lock(LT_READ, read_lock_failure);
        if (!program_state.binary_save_allocated)
            load_first_snapshot();
        if (program_state.binary_save_location != program_state.save_backup_location &&
            target.beyond(program_state.binary_save_location, &program_state.binary_save))
            load_backup_at(program_state.save_backup_location);
        step_back(target);
        step_forward(target);
    }
    if (!inconsistent)
        load_gamestate_from_binary_save(true);
}

void log_replay_save_line()
{
    std::string line;
    int64_t next;
    int tries = program_state.followmode == FM_WATCH ? log_reread_tries : 0;
    while (!peek_next_line(line, next)) {
        if (tries-- <= 0)
            return;
        log_reread_pause();
    }
    if (line == "Q")
        terminate(GAME_ALREADY_OVER);
    if (line.empty() || (line[0] != '~' && line[0] != '*'))
        log_desync(line.empty() ? '?' : line[0], '~');
    int64_t start = program_state.end_of_gamestate_location;
    {
        log_lock_scope lock(LT_READ, read_lock_failure);
        take_snapshot_line(line, start);
        if (line[0] == '*')
            program_state.save_backup_location = int32_t(start);
    }
    program_state.binary_save_location = int32_t(start);
    load_gamestate_from_binary_save(true);
}

void load_gamestate_from_binary_save(bool maybe_old_version)
{
    program_state.gamestate_location = program_state.binary_save_location;
    program_state.end_of_gamestate_location = int32_t(line_end_after(program_state.binary_save_location));
    reload_from_appended_snapshot(maybe_old_version, kept_levels{});
}

namespace {

// Whether the game saves to its snapshot again, the kept levels' records, which are the
// snapshot's own, left out. The snapshot, just written, keeps its tags.
bool restores_around_kept(const kept_levels &keep)
{
    memfile fresh;
    mnew(&fresh, nullptr);
    mreserve(&fresh, program_state.binary_save.pos);
    savegame_keeping(&fresh, keep, kept_records::left_out);
    return equal_around_kept(fresh, keep);
}

}  // namespace

void reload_from_appended_snapshot(bool maybe_old_version, kept_levels keep)
{
    forget_level_marks();

    keep.snapshot = &program_state.binary_save;
    check_snapshot_version(&program_state.binary_save);
    // The kept levels are out of reach while everything else is freed and set up afresh.
    std::array<struct level *, max_ledgers> held{};
    for (int ledger = 1; ledger < max_ledgers; ledger++)
        if (keep.kept[size_t(ledger)])
            std::swap(held[size_t(ledger)], levels[ledger]);
    start_afresh();
    for (int ledger = 1; ledger < max_ledgers; ledger++)
        if (keep.kept[size_t(ledger)])
            levels[ledger] = held[size_t(ledger)];
    const bool restored = keep.kept.any() ? dorecover_keeping(&program_state.binary_save, keep)
                                          : dorecover(&program_state.binary_save);
    if (!restored)
        error_reading_save("binary save is from the wrong version of Zandrel\n");

    if (keep.kept.any() && restores_around_kept(keep)) {
        program_state.ok_to_diff = true;
        start_level_marks();
        return;
    }
    memfile fresh;
    mnew(&fresh, nullptr);
    mreserve(&fresh, program_state.binary_save.pos);
    savegame_keeping(&fresh, keep, kept_records::copied);
    const char *reason = nullptr;
    if (mequal(&fresh, &program_state.binary_save, &reason)) {
        set_binary_save(std::move(fresh));
        program_state.ok_to_diff = true;
        start_level_marks();
        return;
    }
    program_state.ok_to_diff = false;
    if (maybe_old_version)
        return;
    // The snapshot just written does not restore to itself: go back to the one before it.
    std::string difference = reason ? reason : "the saved game state changed when reloaded";
    log_sync(int64_t{program_state.binary_save_location} - 1, TLU_BYTES, true);
    log_recover_noreturn(get_log_start_of_turn_offset(), difference.c_str(), __FILE__, __LINE__);
}

bool game_matches_snapshot(const char **reason)
{
    if (!program_state.binary_save_allocated)
        return false;
    memfile scratch;
    mnew(&scratch, nullptr);
    savegame(&scratch);
    return mequal(&scratch, &program_state.binary_save, reason);
}

void log_revert_command(const char *cmd)
{
    if (program_state.followmode != FM_PLAY || !program_state.binary_save_allocated)
        return;
    const char *reason = nullptr;
    if (game_matches_snapshot(&reason))
        return;
    impossible("Informational command (%s): %s", cmd, reason ? reason : "state changed");
    terminate(RESTART_PLAY);
}

void log_maybe_undo_quit()
{
    if (program_state.followmode != FM_RECOVERQUIT)
        return;
    int64_t last;
    {
        log_lock_scope lock(LT_READ, read_lock_failure);
        log_header header = read_log_header(program_state.logfile);
        program_state.expected_recovery_count = header.recovery_count;
        last = get_log_last_newline(2);
    }
    int64_t pos = last;
    std::string line;
    if (lgetline(program_state.logfile, pos, line) != line_read::ok)
        error_reading_save("penultimate newline was past EOF\n");
    if (line == "Q")
        log_recover_core(last, 0, nullptr, __FILE__, __LINE__);
}
