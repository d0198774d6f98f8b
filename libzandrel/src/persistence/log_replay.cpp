// Reading recorded input back from the game log: commands, answers, texts, menus, bones and
// time lines, each offered where the engine would otherwise ask the client; and the desync
// that follows when a line does not fit.

#include "log.h"

#include <charconv>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "checkpoint.h"
#include "gamestate.h"
#include "log_internal.h"
#include "memfile.h"
#include "messages.h"
#include "xmalloc.h"

namespace {

constexpr const char read_lock_failure[] = "Could not upgrade to read lock on logfile";
// A name of exactly 60 characters still passes, as log_replay_command refuses only longer ones.
constexpr size_t max_command_name = 60;
// A recorded text (a command's argument, a typed line) decodes to at most this much.
constexpr size_t max_text_payload = 1 << 20;

bool is_lower(char c) { return c >= 'a' && c <= 'z'; }

// The end of the recorded input: whatever the game does from here on is new to the player.
bool at_end_of_input()
{
    program_state.catching_up = false;
    // The false is the result peek_next_line hands on, so it can end with a plain return of this
    // call.
    return false;
}

// Each log_replay_* function that takes an input line calls this last. A flag still set from the
// input before means that one was replayed without being recorded, and the panic stops the game
// there. Time lines do not set it.
void mark_replayed()
{
    if (program_state.input_was_just_replayed)
        panic("log_replay_* was not followed by a call to log_record_*");
    program_state.input_was_just_replayed = true;
}

// A text payload: its bytes must end in the terminating NUL, which is not returned.
const char *decode_text(std::string_view payload)
{
    std::vector<uint8_t> bytes;
    payload_error error = decode_payload(payload, max_text_payload, bytes);
    if (error != payload_error::none)
        payload_failure(error);
    // An empty text is therefore one NUL byte, never zero bytes. Null tells the caller that the
    // payload decoded but is no text; a payload that does not decode ends the call in
    // payload_failure instead.
    if (bytes.empty() || bytes.back() != 0)
        return nullptr;
    return msg_from_string(reinterpret_cast<const char *>(bytes.data()));
}

// Succeeds only when the number fills the whole text: "12" passes, while "12x", "+12" and "" fail.
// After a failure value must not be used, since "12x" has already stored 12 in it.
template <typename T>
bool parse_number(std::string_view text, T &value, int base = 10)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// Adds one argument to arg, chosen by the part's first letter, so part must not be empty. Flags
// are or-ed into argtype, which lets several parts build up one command. A case that returns has
// succeeded; one that breaks falls out to the error at the end.
void parse_command_part(std::string_view part, zd_cmd_arg &arg)
{
    std::string_view rest = part.substr(1);
    int x, y, number;
    switch (part[0]) {
    case 'D':
        if (!parse_number(rest, number))
            break;
        arg.argtype |= ARG_DIR;
        arg.dir = static_cast<zd_direction>(number);
        return;
    case 'L':
        if (!parse_number(rest, arg.limit))
            break;
        arg.argtype |= ARG_LIMIT;
        return;
    case 'P': {
        size_t comma = rest.find(',');
        if (comma == std::string_view::npos)
            error_reading_save("No comma in position argument\n");
        // The range is checked before the narrowing to int16_t, where 40000 would turn into
        // -25536. "P10,5" gives x 10 and y 5.
        if (!parse_number(rest.substr(0, comma), x) || !parse_number(rest.substr(comma + 1), y) ||
            x < INT16_MIN || x > INT16_MAX || y < INT16_MIN || y > INT16_MAX)
            break;
        arg.argtype |= ARG_POS;
        arg.pos = {int16_t(x), int16_t(y)};
        return;
    }
    case 'I':
    case 'S':
        if (rest.size() != 1)
            break;
        arg.argtype |= part[0] == 'I' ? ARG_OBJ : ARG_SPELL;
        (part[0] == 'I' ? arg.invlet : arg.spelllet) = rest[0];
        return;
    case 'T':
        // The text is a base64 payload, which contains no blank, so splitting the command line at
        // blanks leaves it in one piece.
        if (!(arg.str = decode_text(rest)))
            break;
        arg.argtype |= ARG_STR;
        return;
    default:
        break;
    }
    error_reading_save("Unrecognised command argument\n");
}

// An entry is a hexadecimal identifier raised by 4, then optionally a comma and a decimal count:
// "5,3" gives id 1 and count 3, and "3" gives id -1. Bad entries end in error_reading_save, so a
// return means success.
bool parse_menu_entry(std::string_view entry, bool isobjmenu, zd_objresult &out)
{
    size_t comma = entry.find(',');
    int64_t id;
    // The upper bound allows for the 4 taken off below: the largest accepted value becomes exactly
    // INT32_MAX.
    if (!parse_number(entry.substr(0, comma), id, 16) || id > int64_t{INT32_MAX} + 4)
        error_reading_save("bad number format in menu\n");
    out.id = int(id - 4);
    // An entry without a comma keeps this -1 as its count.
    out.count = -1;
    if (comma == std::string_view::npos)
        return true;
    if (!isobjmenu)
        error_reading_save("non-obj menu has counts\n");
    if (!parse_number(entry.substr(comma + 1), out.count))
        error_reading_save("bad number format in menu\n");
    return true;
}

// The time line's delta: hexadecimal digits holding a 64-bit two's complement value.
bool parse_time_line(const std::string &line, int64_t &delta)
{
    // Parsed as unsigned because a negative delta has its top bit set: "+ffffffffffffffff" is -1,
    // and those digits would overflow a signed parse.
    uint64_t bits;
    if (line.size() < 2 || !parse_number(std::string_view(line).substr(1), bits, 16))
        return false;
    delta = int64_t(bits);
    return true;
}

}  // namespace

// Reads the line after the last one taken without moving on; next receives the offset behind it,
// for take_line. A caller that finds another kind of line can thus leave it for a different
// log_replay_* function. False means the recorded input is used up, and catching_up has then been
// cleared.
bool peek_next_line(std::string &line, int64_t &next)
{
    // A backup still being compressed is the last line processed, and this process, the
    // writer, has appended nothing after it: the file ends there.
    if (backup_line_pending())
        return at_end_of_input();
    // Taking this lock finishes a pending backup, so the test above has to come first.
    log_lock_scope lock(LT_READ, read_lock_failure);
    int64_t start = program_state.end_of_gamestate_location;
    next = start;
    switch (lgetline(program_state.logfile, next, line)) {
    case line_read::ok:
        return true;
    case line_read::end_of_file:
        return at_end_of_input();
    case line_read::partial:
        break;
    }
    // start is the beginning of the partial line, so a cut there drops only that text and keeps
    // the whole lines before it.
    log_recover_noreturn(start, "Save file ends with a partial line", __FILE__, __LINE__);
}

// Moves past a line that peek_next_line returned. With a line from offset 100 and next 110,
// gamestate_location becomes 100, the offset that error messages report, and the next read starts
// at 110. The old end must be saved before it is overwritten.
void take_line(int64_t next)
{
    program_state.gamestate_location = program_state.end_of_gamestate_location;
    program_state.end_of_gamestate_location = int32_t(next);
}

// Applies the recorded change to the turn time. False is returned only to a writer at the end of
// the file; other modes need the line to exist and panic without it.
bool replay_time_line()
{
    std::string line;
    int64_t next;
    zd_followmode mode = program_state.followmode;
    bool writer = mode == FM_PLAY || mode == FM_RECOVERQUIT;
    int tries = mode == FM_WATCH ? log_reread_tries : 0;
    while (!peek_next_line(line, next)) {
        if (writer)
            return false;
        // With 2 tries there are three reads and two pauses before the panic. Outside FM_WATCH the
        // count is 0 and the first miss panics.
        if (tries-- <= 0)
            panic("No time line in save file");
        log_reread_pause();
    }
    int64_t delta;
    if (line[0] != '+' || !parse_time_line(line, delta))
        log_desync(line.empty() ? '?' : line[0], '+');
    take_line(next);
    flags.turntime += delta;
    return true;
}

// Does not return, and callers rely on that. If a snapshot line follows, play restarts; otherwise
// recovery from the start of the turn is tried.
void log_desync(char found, char expected)
{
    // The offset printed is that of the line last taken; the line that did not fit starts at
    // end_of_gamestate_location.
    raw_printf("Warning: Desync in save file: found '%c' expected '%c' offset %ld", found,
               expected, long(program_state.gamestate_location));
    bool snapshot_follows = false;
    {
        // The inner block gives this lock up before recovery, which takes locks of its own.
        log_lock_scope lock(LT_READ, read_lock_failure);
        int64_t pos = program_state.end_of_gamestate_location;
        std::string line;
        while (!snapshot_follows && lgetline(program_state.logfile, pos, line) == line_read::ok)
            snapshot_follows = !line.empty() && (line[0] == '~' || line[0] == '*');
    }
    if (snapshot_follows)
        terminate(RESTART_PLAY);
    log_recover_noreturn(get_log_start_of_turn_offset(), "Could not find a point to restore to",
                         __FILE__, __LINE__);
}

// Takes nothing, but like every peek it clears catching_up at the end of the input.
bool log_input_pending()
{
    std::string line;
    int64_t next;
    return peek_next_line(line, next);
}

// True means the next line starts with firstchar and is still to be taken by a log_replay_* call;
// false means the client must be asked.
bool log_want_replay(char firstchar)
{
    if (program_state.in_zero_time_command)
        return false;
    std::string line;
    int64_t next;
    if (!peek_next_line(line, next)) {
        if (program_state.followmode == FM_REPLAY)
            terminate(REPLAY_FINISHED);
        // In this mode only a 'Y' line may be missing at the end of the file.
        if (program_state.followmode == FM_RECOVERQUIT && firstchar != 'Y')
            error_reading_save("allegedly finished game is missing prompts\n");
        return false;
    }
    // Recorded input of another kind where this answer belongs: asking the client instead
    // would put a new answer amid the recorded ones.
    if (line.empty() || line[0] != firstchar)
        log_desync(line.empty() ? '?' : line[0], firstchar);
    return true;
}

// Matches the line against a scanf format in two passes. On false the line is not taken, so
// another format can be tried on it.
bool log_replay_input(int count, const char *fmt, ...)
{
    std::string line;
    int64_t next;
    if (!peek_next_line(line, next))
        return false;
    // The format with every conversion suppressed must consume the whole line.
    std::string whole;
    // For "D%d" this builds "D%*d%n". The line "D12" then gives consumed 3, its full length, while
    // "D12x" also gives 3 but has length 4 and is refused. If matching stops early, consumed stays
    // -1.
    for (const char *p = fmt; *p; p++) {
        whole += *p;
        if (*p != '%')
            continue;
        // Both characters are copied at once, so the second "%" of "%%" is not taken for the start
        // of a conversion.
        if (p[1] == '%' || p[1] == '*')
            whole += *++p;
        else
            whole += '*';
    }
    whole += "%n";
    int consumed = -1;
    if (std::sscanf(line.c_str(), whole.c_str(), &consumed) == EOF ||
        consumed != int(line.size()))
        return false;
    va_list args;
    va_start(args, fmt);
    // The caller's variables are written only here, once the whole line is known to fit.
    int assigned = std::vsscanf(line.c_str(), fmt, args);
    va_end(args);
    if (assigned != count)
        return false;
    take_line(next);
    mark_replayed();
    return true;
}

bool log_replay_command(zd_cmd_and_arg *cmd)
{
    std::string line;
    int64_t next;
    if (!peek_next_line(line, next)) {
        if (program_state.followmode == FM_REPLAY)
            terminate(REPLAY_FINISHED);
        return false;
    }
    if (line == "Q")
        terminate(GAME_ALREADY_OVER);
    // Commands start with a lower-case letter, which tells them from the other lines, whose first
    // character is a capital or a sign.
    if (line.empty() || !is_lower(line[0]))
        log_desync(line.empty() ? '?' : line[0], 'a');
    std::string_view text = line;
    size_t blank = text.find(' ');
    std::string_view name = text.substr(0, blank);
    if (name.size() > max_command_name)
        error_reading_save("Command name was too long\n");
    *cmd = zd_cmd_and_arg{};
    cmd->cmd = msg_from_string(std::string(name).c_str());
    // In "apply Ia D3" the name ends at the first blank, and the loop then passes on "Ia" and
    // "D3". It stops once no further blank is found.
    while (blank != std::string_view::npos) {
        size_t start = blank + 1;
        blank = text.find(' ', start);
        std::string_view part = text.substr(start, blank == std::string_view::npos
                                                       ? std::string_view::npos
                                                       : blank - start);
        // A doubled or trailing blank gives an empty part, and parse_command_part reads the first
        // character unchecked.
        if (part.empty())
            error_reading_save("Unrecognised command argument\n");
        parse_command_part(part, cmd->arg);
    }
    take_line(next);
    mark_replayed();
    return true;
}

const char *log_replay_line()
{
    std::string line;
    int64_t next;
    if (!peek_next_line(line, next) || line.empty() || line[0] != 'L')
        return nullptr;
    const char *text = decode_text(std::string_view(line).substr(1));
    if (!text)
        return nullptr;
    take_line(next);
    mark_replayed();
    return text;
}

// Returns the number of picks, or -1 when the next line is not a menu of this kind. A bare "M" or
// "O" is a recorded menu with nothing picked and returns 0.
int log_replay_menu(bool isobjmenu, const zd_objresult **results)
{
    std::string line;
    int64_t next;
    if (!peek_next_line(line, next) || line.empty() || line[0] != (isobjmenu ? 'O' : 'M'))
        return -1;
    std::vector<zd_objresult> picks;
    std::string_view entries = std::string_view(line).substr(1);
    // "O5,3:6" yields id 1 with count 3, then id 2 with count -1.
    while (!entries.empty()) {
        size_t colon = entries.find(':');
        zd_objresult pick;
        parse_menu_entry(entries.substr(0, colon), isobjmenu, pick);
        picks.push_back(pick);
        entries = colon == std::string_view::npos ? std::string_view{} : entries.substr(colon + 1);
        // After a trailing colon nothing is left and the loop would end as if the list were
        // complete, so that case is refused here.
        if (colon != std::string_view::npos && entries.empty())
            error_reading_save("bad number format in menu\n");
    }
    // The extra element keeps the size above zero when nothing was picked.
    auto *copy = static_cast<zd_objresult *>(
        xmalloc(&turnstate.message_chain, (picks.size() + 1) * sizeof(zd_objresult)));
    std::copy(picks.begin(), picks.end(), copy);
    *results = copy;
    take_line(next);
    mark_replayed();
    return int(picks.size());
}

// The bones line is mandatory: another line, or the end of the file, is a desync. "B!" records
// that no bones were loaded; it is taken like any other, but mf is left untouched and the result
// is false.
bool log_replay_bones(memfile *mf)
{
    std::string line;
    int64_t next;
    if (!peek_next_line(line, next) || line.empty() || line[0] != 'B')
        log_desync(line.empty() ? '?' : line[0], 'B');
    bool loaded = line != "B!";
    if (loaded) {
        std::vector<uint8_t> bytes;
        payload_error error =
            decode_payload(std::string_view(line).substr(1), memfile_max_size, bytes);
        if (error != payload_error::none)
            payload_failure(error);
        // mf is set up only after the payload has decoded.
        mnew(mf, nullptr);
        if (!bytes.empty())
            std::memcpy(mmmap(mf, int32_t(bytes.size()), 0), bytes.data(), bytes.size());
        mf->pos = 0;
    }
    take_line(next);
    mark_replayed();
    return loaded;
}

// Called when no kind of recorded line fitted, so there is no single expected character to name.
void log_replay_no_more_options() { log_desync('?', '?'); }
