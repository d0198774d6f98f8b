// Recovery of a damaged or desynchronised game log: the menus that offer it, cutting the file
// back to the start of a turn under a new recovery count, and the failure path of loading.

#include "log.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

#include "checkpoint.h"
#include "gamestate.h"
#include "log_internal.h"
#include "menulist.h"
#include "messages.h"
#include "prompts.h"
#include "you.h"

namespace {

enum recovery_choice { choice_recover = 1, choice_refuse = 2, choice_continue = 3 };

// The recovery offset of a fault in the file's first snapshot: there is nothing before it.
constexpr int64_t no_earlier_snapshot = 0;

// Ends the game call after a recovery decision. A panic that led here is over: the game
// data is freed as on any other end of the call.
[[noreturn]] void end_call(int status)
{
    program_state.panicking = 0;
    terminate(status);
}

// The identifier chosen in menu, or 0 when nothing was.
int choose(zd_menulist &menu, const char *title)
{
    const int *picks = nullptr;
    int count = display_menu(&menu, title, PICK_ONE, PLHINT_ANYWHERE, &picks);
    return count > 0 && picks ? picks[0] : 0;
}

// Recovery menus are no part of the game: nothing they do is recorded.
[[noreturn]] void offer_reload_to_onlooker(const char *message, const char *file, int line)
{
    zero_time_scope quiet;
    zd_menulist menu;
    init_menulist(&menu);
    add_menu_txt(&menu, "The game engine has lost track of this game.", MI_TEXT);
    add_error_lines(&menu, message, file, line);
    add_menu_item(&menu, 1, "Attempt to reload the game.", 'r', 0);
    add_menu_item(&menu, 2, "Exit to the menu.", 'q', 0);
    end_call(choose(menu, "Viewing interrupted...") == 1 ? RESTART_PLAY : GAME_DETACHED);
}

int offer_recovery(int64_t offset, int64_t size, bool canreturn, const char *message,
                   const char *file, int line)
{
    zero_time_scope quiet;
    zd_menulist menu;
    init_menulist(&menu);
    add_error_lines(&menu, message, file, line);
    add_menu_txt(&menu, "The game can be recovered from a backup save.", MI_TEXT);
    add_menu_txt(&menu,
                 msgprintf("This will lose about %.4g%% of your progress.",
                           (1.0 - double(offset) / double(size)) * 100.0),
                 MI_TEXT);
    add_menu_txt(&menu, "", MI_TEXT);
    if (canreturn) {
        add_menu_txt(&menu, "It also seems like it might be possible to simply", MI_TEXT);
        add_menu_txt(&menu, "continue. This will lose no progress, but might", MI_TEXT);
        add_menu_txt(&menu, "leave the game more unstable than usual.", MI_TEXT);
        add_menu_txt(&menu, "", MI_TEXT);
    }
    add_menu_txt(&menu, "What do you want to do?", MI_TEXT);
    add_menu_txt(&menu, "", MI_TEXT);
    if (canreturn)
        add_menu_item(&menu, choice_continue, "Attempt to continue", 'C', 0);
    add_menu_item(&menu, choice_recover, "Automatically recover the save file", 'R', 0);
    add_menu_item(&menu, choice_refuse, "Leave the save file, wait for a bugfix", 'Q', 0);
    return choose(menu, "The following error has occurred:");
}

[[noreturn]] void recovery_failed(const char *text)
{
    raw_printf("%s", text);
    log_reset();
    end_call(ERR_RESTORE_FAILED);
}

// The fault is in the first snapshot: nothing is offered, and the file stays as it is.
[[noreturn]] void nothing_to_recover_to(const char *message)
{
    if (message)
        raw_printf("Error: %s", message);
    recovery_failed("The save file has no earlier save to recover from; it is left as it was.");
}

// Cuts the log at offset under a new recovery count.
void cut_log(int64_t offset)
{
    int fd = program_state.logfile;
    if (!change_fd_lock(fd, true, LT_WRITE, log_write_lock_wait)) {
        raw_printf("Could not upgrade to write lock to recover logfile");
        end_call(ERR_IN_PROGRESS);
    }
    log_header header = read_log_header(fd);
    if (header.status == LS_INVALID) {
        change_fd_lock(fd, true, LT_MONITOR, 0);
        recovery_failed("The save file is too badly corrupted to recover!");
    }
    if (header.recovery_count != program_state.expected_recovery_count) {
        change_fd_lock(fd, true, LT_MONITOR, 0);
        end_call(RESTART_PLAY);  // another process recovered the file first
    }
    int32_t count = ++program_state.expected_recovery_count;
    std::string line1 = format_line1("save", count);
    bool written = log_pwrite(fd, line1.data(), line1.size(), 0);
    bool cut = written && ftruncate(fd, off_t(offset)) == 0;
    change_fd_lock(fd, true, LT_MONITOR, 0);
    if (!written)
        recovery_failed("Could not write to save file to recover it!");
    if (!cut)
        recovery_failed("Could not truncate save file during recovery!");
}

// The file's size when offset is a line start that recovery may cut at.
int64_t checked_cut_size(int64_t offset)
{
    int fd = program_state.logfile;
    if (!change_fd_lock(fd, true, LT_READ, log_read_lock_wait)) {
        raw_printf("Could not upgrade to read lock to recover logfile");
        end_call(ERR_IN_PROGRESS);
    }
    char before = 0;
    bool line_start = offset > 0 && pread(fd, &before, 1, offset - 1) == 1 && before == '\n';
    int64_t size = log_file_size(fd);
    change_fd_lock(fd, true, LT_MONITOR, 0);
    if (!line_start)
        error_reading_save("Trying to recover from corrupted backup save");
    // Recovery that would drop more than eight ninths of the file is no recovery.
    if (offset * 9 < size) {
        log_reset();
        end_call(ERR_RESTORE_FAILED);
    }
    return size;
}

// Just after the last snapshot line ("*" or "~") that starts before offset, or
// no_earlier_snapshot.
int64_t end_of_snapshot_before(int64_t offset)
{
    log_lock_scope lock(LT_READ, "Could not upgrade to read lock on logfile");
    const int fd = program_state.logfile;
    int64_t pos = read_log_header(fd).line3_end, end = no_earlier_snapshot;
    std::string line;
    // offset is a line start, so every line read here ends at or before it.
    while (pos > 0 && pos < offset && lgetline(fd, pos, line) == line_read::ok)
        if (!line.empty() && (line[0] == '*' || line[0] == '~'))
            end = pos;
    return end;
}

}  // namespace

void add_error_lines(zd_menulist *menu, const char *message, const char *file, int line)
{
    // The build maps the source folder away; a build folder inside the tree or a compiler
    // cache can still leave a relative prefix, which the player has no use for.
    const char *unit = std::strstr(file, "libzandrel/");
    add_menu_txt(menu, "", MI_TEXT);
    add_menu_txt(menu, msgprintf("Error: %s", message), MI_TEXT);
    add_menu_txt(menu, msgprintf("Location: %s:%d", unit ? unit : file, line), MI_TEXT);
    add_menu_txt(menu, msgprintf("Game ID: %.31s_%" PRId64, u.uplname, u.ubirthday / 1000000),
                 MI_TEXT);
    add_menu_txt(menu, "", MI_TEXT);
}

void check_recovery_count(const log_header &header)
{
    if (header.recovery_count != program_state.expected_recovery_count)
        terminate(RESTART_PLAY);
}

int log_recover_core(int64_t offset, zd_bool canreturn, const char *message, const char *file,
                     int line)
{
    program_state.emergency_recover_location = 0;
    finish_pending_backup();
    if (program_state.logfile < 0) {
        // Nothing to recover from: an internal error before the log was opened.
        if (canreturn)
            return choice_continue;
        end_call(ERR_RECOVER_REFUSED);
    }
    if (program_state.followmode != FM_PLAY && message) {
        // Play went on from an error it could continue from, so the replay of it does too.
        if (canreturn)
            return choice_continue;
        offer_reload_to_onlooker(message, file, line);
    }
    if (offset == no_earlier_snapshot)
        nothing_to_recover_to(message);
    int64_t size = checked_cut_size(offset);
    int choice = message ? offer_recovery(offset, size, canreturn, message, file, line)
                         : int(choice_recover);
    if (choice == choice_continue && canreturn)
        return choice_continue;
    if (choice != choice_recover)
        end_call(ERR_RECOVER_REFUSED);
    cut_log(offset);
    if (message)
        end_call(RESTART_PLAY);
    return 0;
}

void log_recover_noreturn(int64_t offset, const char *message, const char *file, int line)
{
    log_recover_core(offset, 0, message, file, line);
    end_call(ERR_RECOVER_REFUSED);
}

int64_t get_log_start_of_turn_offset()
{
    if (program_state.logfile < 0)
        return 0;
    // A snapshot that does not restore is itself the damage: a cut after it would load it
    // again. The turn that led to it goes with it, back to the snapshot before.
    if (program_state.restoring_binary_save)
        return end_of_snapshot_before(program_state.binary_save_location);
    int64_t start = program_state.emergency_recover_location
                        ? program_state.emergency_recover_location
                        : program_state.binary_save_location;
    int64_t pos = start;
    std::string line;
    line_read result;
    {
        log_lock_scope lock(LT_READ, "Could not upgrade to read lock on logfile");
        result = lgetline(program_state.logfile, pos, line);
    }
    if (result == line_read::ok)
        return pos;
    log_recover_noreturn(get_log_last_newline(2), "No save diff in binary save location",
                         __FILE__, __LINE__);
}

int64_t get_log_last_newline(int nth)
{
    log_lock_scope lock(LT_READ, "Could not upgrade to read lock on logfile");
    int fd = program_state.logfile;
    int64_t end = log_file_size(fd);
    char block[4096];
    // With nth 2 a final line feed is passed over: the result starts the last complete line.
    if (nth >= 2 && end > 0 && pread(fd, block, 1, end - 1) == 1 && block[0] == '\n')
        end--;
    while (end > 0) {
        int64_t start = std::max<int64_t>(end - int64_t(sizeof block), 0);
        if (pread(fd, block, size_t(end - start), start) != end - start)
            break;
        for (int64_t i = end - start - 1; i >= 0; i--)
            if (block[i] == '\n')
                return start + i + 1;
        end = start;
    }
    error_reading_save("save file header is incomplete");
}

void error_reading_save(const char *reason)
{
    // The reasons are this engine's own; "%ld" stands for the offset being read.
    std::string text = reason;
    size_t at = text.find("%ld");
    if (at != std::string::npos)
        text.replace(at, 3, std::to_string(program_state.gamestate_location));
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    raw_printf("%s", text.c_str());
    log_reset();
    end_call(ERR_RESTORE_FAILED);
}
