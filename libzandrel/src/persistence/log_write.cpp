// Opening the game log and appending its text records: the header of a new game, commands,
// answers, bones, time lines, the summary line and the end of the game.

#include "log.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "botl.h"
#include "calendar.h"
#include "checkpoint.h"
#include "gamestate.h"
#include "log_internal.h"
#include "memfile.h"
#include "permonst.h"
#include "role.h"
#include "you.h"

namespace {

// Builds text lines for the log and writes them at fixed or tracked offsets. A record writer asks
// record_wanted, formats its line and hands it to append_record, which takes the write lock, lets
// begin_append compare the file with program_state, writes, and lets finish_append move the
// tracked offsets. The snapshot writers share begin_append and finish_append. log_init comes
// first, since it sets the descriptor the rest use. The header, summary and status lie at the
// front of the file and are written in place, without moving the end of the log.
constexpr const char write_lock_failure[] = "Could not upgrade to write lock on logfile";

bool writing_mode()
{
    zd_followmode mode = program_state.followmode;
    return mode == FM_PLAY || mode == FM_RECOVERQUIT;
}

// Step 1 of every record writer: the line that was just read back is already in the file.
// Nothing follows the "Q" of a game that is over: the file is marked done, and recovery
// finds the "Q" as its last line.
bool record_wanted()
{
    // Read and cleared before the other tests, so one replayed line suppresses one record even
    // when another condition would have refused it anyway.
    bool replayed = program_state.input_was_just_replayed;
    program_state.input_was_just_replayed = false;
    return !replayed && !program_state.in_zero_time_command && !program_state.gameover &&
           writing_mode();
}

void write_text_at(int64_t offset, const std::string &text)
{
    if (!log_pwrite(program_state.logfile, text.data(), text.size(), offset))
        panic("Could not write text content to the log.");
}

// Appends one record line (line feed included) through the whole append protocol.
void append_record(const std::string &line)
{
    log_lock_scope lock(LT_WRITE, write_lock_failure);
    // The result can be ignored: with false, a file that does not end where expected leads to
    // terminate instead of a return.
    begin_append(false);
    // Read after the lock is taken, because the lock scope finishes a pending backup, and that
    // moves the end of the log.
    int64_t offset = program_state.end_of_gamestate_location;
    write_text_at(offset, line);
    finish_append(offset, offset + int64_t(line.size()));
}

// Appends a record of one kind letter and its payload.
void append_payload_record(char kind, const void *data, size_t len)
{
    std::string line(1, kind);
    line += encode_payload(data, len);
    line += '\n';
    append_record(line);
}

std::string vformat(const char *fmt, va_list args)
{
    // The measuring call uses up args, so the formatting call needs its own copy.
    va_list again;
    va_copy(again, args);
    int len = std::vsnprintf(nullptr, 0, fmt, args);
    std::string out(len > 0 ? size_t(len) : 0, '\0');
    // The size passed is one more than the string's length; the extra byte is the terminator,
    // which lands on the string's own.
    if (len > 0)
        std::vsnprintf(out.data(), out.size() + 1, fmt, again);
    va_end(again);
    return out;
}

// The name in a table row by index; "" for an index outside it or its terminator row.
template <typename Row, size_t N, typename Name>
const char *row_name(const Row (&table)[N], int index, Name name)
{
    const char *text = index >= 0 && size_t(index) < N ? name(table[index]) : nullptr;
    return text ? text : "";
}

// The role's female form when the character is female and the role has one.
const char *role_name_for_header()
{
    return row_name(roles, u.initrole, [](const Role &role) {
        return u.initgend == 1 && role.name.f ? role.name.f : role.name.m;
    });
}

// The order of the tests is the precedence: a game with both debug and explore set is recorded as
// MODE_WIZARD.
int game_mode()
{
    if (flags.debug)
        return MODE_WIZARD;
    if (flags.explore)
        return MODE_EXPLORE;
    if (flags.setseed[0])
        return MODE_SETSEED;
    if (flags.challenge)
        return MODE_CHALLENGE;
    return MODE_NORMAL;
}

// A space ends the name in a command line, and the lowercase start keeps commands apart from
// records that begin with a capital or a sign, such as "L", "Q", "+" or "~".
void check_command_name(const char *cmd)
{
    if (!(cmd[0] >= 'a' && cmd[0] <= 'z'))
        panic("command '%s' does not start with lowercase letter", cmd);
    if (std::strchr(cmd, ' '))
        panic("command '%s' contains a space", cmd);
}

}  // namespace

std::string running_summary()
{
    char where[128] = {};
    describe_level(where);
    // The range test guards the index into mons below. An experience level of 5 on move 1200 gives
    // "Exp:5, 1200 turns, on " and the place.
    bool polymorphed = u.umonnum != u.umonster && u.umonnum >= 0 && u.umonnum < num_species;
    char text[256];
    std::snprintf(text, sizeof text, "%s:%d, %d %s, on %s", polymorphed ? "HD" : "Exp",
                  polymorphed ? int(mons[u.umonnum].mlevel) : int(u.ulevel), int(moves),
                  moves == 1 ? "turn" : "turns", where);
    return text;
}


// Forgets the snapshot and the tracked offsets but keeps the descriptor. The zero left in
// last_save_backup_location_location is how write_backup_line recognises the first backup.
void log_reset()
{
    int fd = program_state.logfile;
    if (program_state.binary_save_allocated)
        mfree(&program_state.binary_save);
    program_state.binary_save = memfile{};
    program_state.binary_save_allocated = false;
    program_state.expected_recovery_count = 0;
    program_state.last_save_backup_location_location = 0;
    program_state.save_backup_location = 0;
    program_state.binary_save_location = 0;
    program_state.gamestate_location = 0;
    program_state.end_of_gamestate_location = 0;
    program_state.emergency_recover_location = 0;
    program_state.input_was_just_replayed = false;
    program_state.ok_to_diff = false;
    program_state.logfile = fd;
}

void log_init(int fd)
{
    program_state.logfile = fd;
    log_reset();
    if (!change_fd_lock(fd, true, LT_MONITOR, 0)) {
        // A negative descriptor means no log; log_game_state, for one, then returns without
        // touching the file.
        program_state.logfile = -1;
        terminate(ERR_IN_PROGRESS);
    }
}

void log_uninit()
{
    // Must come first: writing the backup line needs the descriptor and offsets that are dropped
    // below.
    finish_pending_backup();
    change_fd_lock(program_state.logfile, true, LT_NONE, 0);
    log_reset();
    program_state.logfile = -1;
}

// Callers hold the write lock, so the size compared here still holds when they write. A false
// return, possible for snapshots, tells the caller to read the line already there instead of
// writing its own.
bool begin_append(bool snapshot)
{
    if (!writing_mode())
        panic("Logfile update while watching a game");
    log_header header = read_log_header(program_state.logfile);
    check_recovery_count(header);
    if (header.status == LS_DONE)
        terminate(GAME_ALREADY_OVER);
    bool at_end = log_file_size(program_state.logfile) == program_state.end_of_gamestate_location;
    if (!at_end && !snapshot)
        terminate(RESTART_PLAY);
    return at_end;
}

void finish_append(int64_t line_start, int64_t new_end)
{
    // Tested before the offsets are narrowed to 32 bits. A 20-byte line at 1000 leaves the
    // locations at 1000 and 1020.
    if (new_end > log_max_size)
        panic("The save file has grown past 2 GiB");
    program_state.gamestate_location = int32_t(line_start);
    program_state.end_of_gamestate_location = int32_t(new_end);
}

// The caller must hold the write lock, as append_diff and log_game_state do.
void write_running_summary()
{
    if (!write_summary(program_state.logfile, running_summary().c_str()))
        panic("Could not write text content to the log.");
}

void log_newgame(microseconds start_time)
{
    int fd = program_state.logfile;
    log_lock_scope lock(LT_WRITE, write_lock_failure);
    // The old content goes first, so begin_append, which reads a header, has no place here.
    if (ftruncate(fd, 0) != 0)
        panic("Could not write text content to the log.");
    write_text_at(0, format_line1("save", 1));
    if (!write_summary(fd, "(new game)"))
        panic("Could not write text content to the log.");
    std::string name = encode_payload(u.uplname, strnlen(u.uplname, sizeof u.uplname - 1));
    char line3[256];
    std::snprintf(line3, sizeof line3, "%" PRIx64 " %x %d %s %.3s %.3s %.3s %.3s\n",
                  uint64_t(start_time), 0u, game_mode(), name.c_str(),
                  role_name_for_header(),
                  row_name(races, u.initrace, [](const Race &r) { return r.noun; }),
                  row_name(genders, u.initgend, [](const Gender &g) { return g.adj; }),
                  row_name(aligns, u.initalign, [](const Align &a) { return a.adj; }));
    write_text_at(log_line3_offset, line3);
    // Must equal the count given to format_line1 above, as later appends check the header against
    // it.
    program_state.expected_recovery_count = 1;
    finish_append(log_line3_offset, log_line3_offset + int64_t(std::strlen(line3)));
}

// Arguments follow the name in a fixed order, each with its own letter: direction 2 and position
// 10,5 add " D2 P10,5".
void log_record_command(const char *cmd, const zd_cmd_arg *arg)
{
    if (!record_wanted())
        return;
    check_command_name(cmd);
    std::string line = cmd;
    char part[64];
    if (arg->argtype & ARG_DIR) {
        std::snprintf(part, sizeof part, " D%d", int(arg->dir));
        line += part;
    }
    if (arg->argtype & ARG_POS) {
        std::snprintf(part, sizeof part, " P%d,%d", int(arg->pos.x), int(arg->pos.y));
        line += part;
    }
    if (arg->argtype & ARG_OBJ)
        line += std::string(" I") + arg->invlet;
    if (arg->argtype & ARG_STR) {
        const char *text = arg->str ? arg->str : "";
        // The terminator is encoded too, so an empty or null string still gives a payload of one
        // byte.
        line += " T" + encode_payload(text, std::strlen(text) + 1);
    }
    if (arg->argtype & ARG_SPELL)
        line += std::string(" S") + arg->spelllet;
    if (arg->argtype & ARG_LIMIT)
        line += " L" + std::to_string(arg->limit);
    append_record(line + "\n");
}

void log_record_input(const char *fmt, ...)
{
    if (!record_wanted())
        return;
    va_list args;
    va_start(args, fmt);
    std::string line = vformat(fmt, args);
    va_end(args);
    append_record(line + "\n");
}

void log_record_line(const char *text)
{
    if (!record_wanted())
        return;
    append_payload_record('L', text, std::strlen(text) + 1);
}

// Entries are joined by colons, with ids in hexadecimal and counts in decimal. In an object menu,
// ids 1 and 12 with counts -1 and 3 give "O5:10,3"; no results give the bare letter.
void log_record_menu(bool isobjmenu, const zd_objresult *results, int count)
{
    if (!record_wanted())
        return;
    std::string line(1, isobjmenu ? 'O' : 'M');
    for (int i = 0; i < count; i++) {
        if (results[i].count < -1)
            panic("negative count in log_record_menu");
        char entry[40];
        std::snprintf(entry, sizeof entry, "%s%x", i ? ":" : "", unsigned(results[i].id + 4));
        line += entry;
        // A count of -1 is left out, and menus of the other kind drop their counts altogether.
        if (isobjmenu && results[i].count != -1)
            line.append(",").append(std::to_string(results[i].count));
    }
    append_record(line + "\n");
}

void log_record_bones(const memfile *mf)
{
    if (!record_wanted())
        return;
    if (!mf)
        append_record("B!\n");
    else
        append_payload_record('B', mf->buf.get(), size_t(mf->pos));
}

void log_time_line()
{
    if (program_state.in_zero_time_command || program_state.gameover)
        return;
    // When the time comes from the log, nothing may be appended, or the line would be there twice.
    if (replay_time_line())
        return;
    microseconds delta = time_for_time_line() - flags.turntime;
    // Advanced by exactly the recorded difference, so adding up the time lines gives the same
    // turntime. A step of 500000 is written as "+7a120".
    flags.turntime += delta;
    char line[32];
    std::snprintf(line, sizeof line, "+%" PRIx64 "\n", uint64_t(delta));
    append_record(line);
}

void log_game_over(const char *death)
{
    if (!writing_mode())
        return;
    log_lock_scope lock(LT_WRITE, write_lock_failure);
    // Overwrites the four letters of "save" in place, so nothing after them shifts; begin_append
    // then refuses further lines. A null death leaves the summary as it was.
    write_text_at(log_status_offset, "done");
    if (death && !write_summary(program_state.logfile, death))
        panic("Could not write text content to the log.");
}

void log_game_state()
{
    if (program_state.followmode != FM_PLAY || program_state.logfile < 0)
        return;
    log_lock_scope lock(LT_WRITE, write_lock_failure);
    // A finished game keeps its closing summary, which the running one would overwrite.
    if (read_log_header(program_state.logfile).status != LS_SAVED)
        return;
    write_running_summary();
}
