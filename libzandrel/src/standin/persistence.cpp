// Stand-ins for the game log and saving. The log is a text file: a header line, "*" for each
// snapshot, "C<command>[ D<direction>]" for each recorded command and "done" once the game
// ended. Nothing of the game state is stored, so a loaded game starts from the reset records.

#include "persistence.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "checkpoint.h"
#include "files.h"
#include "gamestate.h"
#include "levels.h"
#include "messages.h"
#include "options.h"
#include "plat.h"
#include "xmalloc.h"
#include "zandrel.h"

namespace {

constexpr char log_header[] = "zandrel stand-in game log\n";
constexpr size_t log_header_length = sizeof log_header - 1;

struct standin_log_state {
    int fd = -1;
    off_t replay_pos = 0;  // where the next recorded line is read
};
standin_log_state standin_log;

off_t file_size(int fd)
{
    struct stat st;
    return fstat(fd, &st) == 0 ? st.st_size : 0;
}

std::string read_whole_log(int fd)
{
    std::string text(static_cast<size_t>(file_size(fd)), '\0');
    ssize_t got = pread(fd, text.data(), text.size(), 0);
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
}

void append_line(const std::string &line)
{
    if (standin_log.fd < 0)
        return;
    off_t end = lseek(standin_log.fd, 0, SEEK_END);
    if (end >= 0 && plat_write_full(standin_log.fd, line.data(), line.size()))
        // What this process writes lies behind the replay position.
        standin_log.replay_pos = end + static_cast<off_t>(line.size());
}

// Moves the replay position past the next line beginning with 'C'; false when none is left.
bool next_command_line(std::string &line)
{
    std::string text = read_whole_log(standin_log.fd);
    size_t pos = static_cast<size_t>(standin_log.replay_pos);
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string current = text.substr(pos, end - pos);
        pos = end + 1;
        if (!current.empty() && current[0] == 'C') {
            standin_log.replay_pos = static_cast<off_t>(pos);
            line = current.substr(1);
            return true;
        }
    }
    standin_log.replay_pos = static_cast<off_t>(text.size());
    return false;
}

}  // namespace

void log_init(int fd)
{
    standin_log.fd = fd;
    standin_log.replay_pos = static_cast<off_t>(log_header_length);
    program_state.logfile = fd;
}

void log_uninit()
{
    standin_log.fd = -1;
    program_state.logfile = -1;
}

void log_newgame(microseconds)
{
    if (ftruncate(standin_log.fd, 0) == 0)
        append_line(log_header);
}

void log_backup_save() { append_line("*\n"); }

void log_game_state() {}

void log_game_over() { append_line("done\n"); }

void log_sync(int64_t target, target_location_units tlu, bool)
{
    std::string skipped;
    standin_log.replay_pos = static_cast<off_t>(log_header_length);
    if (tlu == TLU_EOF)
        standin_log.replay_pos = file_size(standin_log.fd);
    else if (tlu == TLU_TURNS)
        for (int64_t turn = 1; turn < target && next_command_line(skipped); turn++)
            ;
}

void log_maybe_undo_quit() {}

bool log_replay_command(zd_cmd_and_arg *cmd)
{
    std::string line;
    if (!next_command_line(line)) {
        if (program_state.followmode == FM_REPLAY)
            terminate(REPLAY_FINISHED);
        return false;
    }
    *cmd = zd_cmd_and_arg{};
    size_t blank = line.find(' ');
    cmd->cmd = msg_from_string(line.substr(0, blank).c_str());
    int dir = DIR_NONE;
    if (blank != std::string::npos && line.compare(blank, 2, " D") == 0) {
        const char *digits = line.c_str() + blank + 2;
        auto [end, ec] = std::from_chars(digits, line.c_str() + line.size(), dir);
        if (ec == std::errc{} && *end == '\0' && dir >= DIR_W && dir <= DIR_SELF) {
            cmd->arg.argtype = ARG_DIR;
            cmd->arg.dir = static_cast<zd_direction>(dir);
        }
    }
    return true;
}

void log_record_command(const char *cmd, const zd_cmd_arg *arg)
{
    if (program_state.in_zero_time_command || program_state.followmode != FM_PLAY)
        return;
    std::string line = std::string("C") + cmd;
    if (arg->argtype & ARG_DIR)
        line += " D" + std::to_string(static_cast<int>(arg->dir));
    append_line(line + "\n");
}

void log_time_line() {}

void log_revert_command(const char *) {}

void log_recover_noreturn(int64_t, const char *, const char *, int)
{
    // No recovery is possible without a saved state: as if the player refused it. The panic
    // is over, so the game data is freed as on any other end of the call.
    program_state.panicking = 0;
    terminate(ERR_RECOVER_REFUSED);
}

int64_t get_log_start_of_turn_offset() { return standin_log.replay_pos; }

extern "C" zd_log_status zd_get_savegame_status(int fd, zd_game_info *info)
{
    if (info)
        *info = zd_game_info{};
    std::string text = read_whole_log(fd);
    if (text.compare(0, log_header_length, log_header) != 0)
        return LS_INVALID;
    return text.find("\ndone\n") != std::string::npos ? LS_DONE : LS_SAVED;
}

// Recovery offered by an internal error: with can_return the player is taken to go on, which
// the least recovery allows; otherwise recovery ends the game call.
void log_recover_core(int64_t offset, zd_bool can_return, const char *message, const char *file,
                      int line)
{
    if (!can_return)
        log_recover_noreturn(offset, message, file, line);
}

namespace {

constexpr const char *this_unit = "libzandrel/src/standin/persistence";

// The line at the replay position and where the line after it starts; false at the end.
bool peek_line(std::string &line, off_t &next)
{
    if (standin_log.fd < 0)
        return false;
    std::string text = read_whole_log(standin_log.fd);
    size_t pos = static_cast<size_t>(standin_log.replay_pos);
    if (pos >= text.size())
        return false;
    size_t end = text.find('\n', pos);
    if (end == std::string::npos)
        end = text.size();
    line = text.substr(pos, end - pos);
    next = static_cast<off_t>(end + 1);
    return true;
}

void take_line(off_t next)
{
    standin_log.replay_pos = next;
    program_state.input_was_just_replayed = true;
}

// Clears the just-replayed mark; true when this process writes the answer being recorded.
bool answer_needs_writing()
{
    bool replayed = program_state.input_was_just_replayed;
    program_state.input_was_just_replayed = false;
    zd_followmode mode = program_state.followmode;
    return !replayed && !program_state.in_zero_time_command &&
           (mode == FM_PLAY || mode == FM_RECOVERQUIT);
}

// fmt with every assignment suppressed and the consumed length asked for at the end.
std::string matching_format(const char *fmt)
{
    std::string out;
    for (const char *p = fmt; *p; p++) {
        out += *p;
        if (*p != '%')
            continue;
        if (p[1] == '%' || p[1] == '*')
            out += *++p;
        else
            out += '*';
    }
    return out + "%n";
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// One "<hex>[,<count>]" entry of a menu line; false when it is malformed.
bool parse_menu_entry(const std::string &entry, bool isobjmenu, zd_objresult &out)
{
    size_t comma = entry.find(',');
    std::string id_text = entry.substr(0, comma);
    if (id_text.empty())
        return false;
    int64_t id = 0;
    for (char c : id_text) {
        int digit = hex_value(c);
        if (digit < 0 || id > INT32_MAX / 16)
            return false;
        id = id * 16 + digit;
    }
    out.id = static_cast<int>(id - 4);
    out.count = -1;
    if (comma == std::string::npos)
        return true;
    if (!isobjmenu)
        return false;
    const char *first = entry.c_str() + comma + 1;
    const char *last = entry.c_str() + entry.size();
    auto [end, ec] = std::from_chars(first, last, out.count);
    return ec == std::errc{} && end == last && first != last;
}

}  // namespace

bool log_want_replay(char letter)
{
    if (program_state.in_zero_time_command)
        return false;
    std::string line;
    off_t next;
    if (!peek_line(line, next)) {
        if (program_state.followmode == FM_REPLAY)
            terminate(REPLAY_FINISHED);
        return false;
    }
    return !line.empty() && line[0] == letter;
}

bool log_replay_input(int count, const char *fmt, ...)
{
    std::string line;
    off_t next;
    if (!peek_line(line, next))
        return false;
    int consumed = -1;
    std::string whole = matching_format(fmt);
    if (std::sscanf(line.c_str(), whole.c_str(), &consumed) == EOF ||
        consumed != static_cast<int>(line.size()))
        return false;
    va_list args;
    va_start(args, fmt);
    int assigned = std::vsscanf(line.c_str(), fmt, args);
    va_end(args);
    if (assigned != count)
        return false;
    take_line(next);
    return true;
}

const char *log_replay_line()
{
    std::string line;
    off_t next;
    if (!peek_line(line, next) || line.empty() || line[0] != 'L' || line.size() % 2 == 0)
        return nullptr;
    std::string text;
    for (size_t i = 1; i < line.size(); i += 2) {
        int high = hex_value(line[i]), low = hex_value(line[i + 1]);
        if (high < 0 || low < 0)
            return nullptr;
        text += static_cast<char>(high * 16 + low);
    }
    take_line(next);
    return msg_from_string(text.c_str());
}

int log_replay_menu(bool isobjmenu, const zd_objresult **results)
{
    std::string line;
    off_t next;
    if (!peek_line(line, next) || line.empty() || line[0] != (isobjmenu ? 'O' : 'M'))
        return -1;
    std::vector<zd_objresult> picks;
    for (size_t pos = 1; pos < line.size();) {
        size_t colon = line.find(':', pos);
        if (colon == std::string::npos)
            colon = line.size();
        zd_objresult pick;
        if (!parse_menu_entry(line.substr(pos, colon - pos), isobjmenu, pick))
            return -1;
        picks.push_back(pick);
        pos = colon + 1;
    }
    auto *copy = static_cast<zd_objresult *>(
        xmalloc(&turnstate.message_chain, (picks.size() + 1) * sizeof(zd_objresult)));
    std::copy(picks.begin(), picks.end(), copy);
    *results = copy;
    take_line(next);
    return static_cast<int>(picks.size());
}

void log_replay_no_more_options()
{
    paniclog("desync", "the game log holds an answer that does not fit the prompt");
    log_recover_noreturn(get_log_start_of_turn_offset(), "desync", this_unit, __LINE__);
}

void log_record_input(const char *fmt, ...)
{
    if (!answer_needs_writing())
        return;
    char buf[4096];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    append_line(std::string(buf) + "\n");
}

void log_record_line(const char *text)
{
    if (!answer_needs_writing())
        return;
    std::string line = "L";
    for (const char *p = text; *p; p++) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(*p));
        line += hex;
    }
    append_line(line + "\n");
}

void log_record_menu(bool isobjmenu, const zd_objresult *results, int count)
{
    if (!answer_needs_writing())
        return;
    std::string line(1, isobjmenu ? 'O' : 'M');
    for (int i = 0; i < count; i++) {
        if (results[i].count < -1)
            panic("negative count in log_record_menu");
        char entry[32];
        std::snprintf(entry, sizeof entry, "%s%x", i ? ":" : "",
                      static_cast<unsigned>(results[i].id + 4));
        line += entry;
        if (isobjmenu && results[i].count != -1)
            line += "," + std::to_string(results[i].count);
    }
    append_line(line + "\n");
}
