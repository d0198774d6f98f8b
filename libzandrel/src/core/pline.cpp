// The message pipeline: formatting into the per-turn arena, the channels the engine treats
// specially, the history of the last lines shown and the hand-over to the client, and the
// save of the line that a line shown once is compared with; with the raw output path and the
// non-fatal internal-error path.
#include "messages.h"

#include <cstdio>
#include <cstring>

#include "checkpoint.h"
#include "display.h"
#include "files.h"
#include "gamestate.h"
#include "log.h"
#include "memfile.h"
#include "messagechannel.h"
#include "save.h"
#include "turnloop.h"
#include "vision.h"
#include "xmalloc.h"
#include "you.h"

namespace {

struct pline_unit_state {
    char toplines[message_history_lines][message_history_width];
    int toplines_count[message_history_lines];
    int curline;  // the slot of the next new line
    // What pline_once compares with: the last line of a timed action. Zero-time commands are
    // in no log, so their lines must not decide what a replay of the game drops. Part of the
    // saved game, since it decides what a later turn shows.
    char line_to_repeat[message_history_width];
};
pline_unit_state pline_state;

int last_slot() { return (pline_state.curline + message_history_lines - 1) % message_history_lines; }

// Whether line, cut to a history slot's width as it would be stored, is stored.
bool same_stored_line(const char *line, const char *stored)
{
    return std::strncmp(line, stored, message_history_width - 1) == 0 &&
           std::strlen(stored) == std::min(std::strlen(line), size_t{message_history_width - 1});
}

// Whether line is the last line shown.
bool is_last_line(const char *line)
{
    if (pline_state.toplines_count[last_slot()] == 0)
        return false;
    return same_stored_line(line, pline_state.toplines[last_slot()]);
}

bool repeats_timed_line(const char *line)
{
    return pline_state.line_to_repeat[0] && same_stored_line(line, pline_state.line_to_repeat);
}

void remember_line(const char *line)
{
    if (is_last_line(line)) {
        pline_state.toplines_count[last_slot()]++;
        return;
    }
    char *slot = pline_state.toplines[pline_state.curline];
    std::snprintf(slot, message_history_width, "%s", line);
    pline_state.toplines_count[pline_state.curline] = 1;
    pline_state.curline = (pline_state.curline + 1) % message_history_lines;
}

// Applies the channels the engine treats itself: the channel to show the line on, or -1
// when the line is not shown through the history and the client's message window.
int route_channel(msg_channel msgc, const char *line)
{
    switch (msgc) {
    case msgc_emergency:
        raw_printf("%s", line);
        return -1;
    case msgc_impossible:
        impossible("Message in bad context: '%s'", line);
        [[fallthrough]];
    case msgc_debug:
        return flags.debug ? msgc_debug : -1;
    case msgc_noidea:
        return msgc_nospoil;
    case msgc_fatal_predone:
        turnstate.force_more_pending_until_done = 1;
        return msgc;
    case msgc_alignchaos:
        return u.ualign.type == A_LAWFUL ? msgc_alignbad : msgc;
    case msgc_offlevel:
        impossible("Offlevel pline in a single-player game?");
        return -1;
    case msgc_mute:
        return -1;
    default:
        return msgc;
    }
}

void vpline(msg_channel msgc, bool norepeat, const char *line, va_list args)
{
    if (!line || !*line)
        return;
    // The arena's strings are writable: the tabs are replaced in place before anyone sees it.
    char *text = const_cast<char *>(msgvprintf(line, args, 0));
    for (char *p = text; *p; p++)
        if (*p == '\t')
            *p = ' ';
    if (norepeat && repeats_timed_line(text))
        return;
    // The map is brought up to date first, so that it matches what the message says.
    if (turnstate.vision_full_recalc)
        vision_recalc(0);
    if (u.ux)
        flush_screen();
    const int channel = route_channel(msgc, text);
    if (channel < 0)
        return;
    remember_line(text);
    if (!program_state.in_zero_time_command)
        std::snprintf(pline_state.line_to_repeat, message_history_width, "%s", text);
    // Kept in the history as before, but the player has read it already.
    if (!program_state.catching_up)
        windowprocs.win_print_message(static_cast<msg_channel>(channel), text);
}

// Frees a private owner chain however the scope is left.
struct scoped_chain {
    xmalloc_block *chain = nullptr;
    scoped_chain() = default;
    scoped_chain(const scoped_chain &) = delete;
    scoped_chain &operator=(const scoped_chain &) = delete;
    ~scoped_chain() { xmalloc_cleanup(&chain); }
};

// Marks an internal error as being reported for as long as it lives.
struct in_impossible_guard {
    in_impossible_guard() { program_state.in_impossible = 1; }
    ~in_impossible_guard() { program_state.in_impossible = 0; }
    in_impossible_guard(const in_impossible_guard &) = delete;
    in_impossible_guard &operator=(const in_impossible_guard &) = delete;
};

}  // namespace

void pline(msg_channel msgc, const char *line, ...)
{
    va_list args;
    va_start(args, line);
    vpline(msgc, false, line, args);
    va_end(args);
}

void pline_once(msg_channel msgc, const char *line, ...)
{
    va_list args;
    va_start(args, line);
    vpline(msgc, true, line, args);
    va_end(args);
}

void pline_implied(msg_channel msgc, const char *line, ...)
{
    if (flags.hide_implied)
        return;
    va_list args;
    va_start(args, line);
    vpline(msgc, false, line, args);
    va_end(args);
}

void You_hear(msg_channel msgc, const char *line, ...)
{
    if (!line || !canhear())
        return;
    const char *format = msgcat_many("You ", u.uinwater ? "barely " : "", "hear ", line, nullptr);
    va_list args;
    va_start(args, line);
    vpline(msgc, false, format, args);
    va_end(args);
}

void verbalize(msg_channel msgc, const char *line, ...)
{
    if (!line || !canhear())
        return;
    const char *format = msgcat_many("\"", line, "\"", nullptr);
    va_list args;
    va_start(args, line);
    vpline(msgc, false, format, args);
    va_end(args);
}

// The line is formatted on a chain of its own, since no game and so no per-turn arena may
// exist, and handed over from there: no copy into a fixed buffer can cut or overrun it.
void raw_printf(const char *line, ...)
{
    scoped_chain own;
    const char *text = line;
    if (std::strchr(line, '%')) {
        va_list args;
        va_start(args, line);
        text = xmvasprintf(&own.chain, line, args);
        va_end(args);
        if (!text)
            return;
    }
    if (windowprocs.win_raw_print)
        windowprocs.win_raw_print(text);
    else
        std::fprintf(stderr, "%s\n", text);
}

void impossible_core(const char *file, int line, const char *fmt, ...)
{
    // A trial holds the report for when it has read its file whole; another read that
    // survives damage stops at it.
    std::vector<held_report> *held = held_reports();
    if (held || in_survivable_read()) {
        char said[512];
        va_list args;
        va_start(args, fmt);
        std::vsnprintf(said, sizeof said, fmt, args);
        va_end(args);
        if (!held)
            throw unreadable_input{said};
        held->push_back({file, line, said});
        return;
    }
    nonfatal_dump_core();
    if (program_state.in_impossible)
        panic("impossible called impossible");
    const char *message;
    {
        in_impossible_guard guard;
        va_list args;
        va_start(args, fmt);
        message = msgvprintf(fmt, args, 0);
        va_end(args);
        paniclog("impossible", message);
    }
    // The call is ending already: ending it once more would free the same data again.
    if (releasing_game_data())
        return;
    log_recover_core(get_log_start_of_turn_offset(), 1, message, file, line);
}

const char *align_str(aligntyp alignment)
{
    switch (alignment) {
    case A_CHAOTIC:
        return "chaotic";
    case A_NEUTRAL:
        return "neutral";
    case A_LAWFUL:
        return "lawful";
    case A_NONE:
        return "unaligned";
    default:
        return "unknown";
    }
}

const char *message_history_line(int age, int *count)
{
    if (age < 0 || age >= message_history_lines)
        return nullptr;
    const int slot = (pline_state.curline + message_history_lines - 1 - age) % message_history_lines;
    if (pline_state.toplines_count[slot] == 0)
        return nullptr;
    if (count)
        *count = pline_state.toplines_count[slot];
    return pline_state.toplines[slot];
}

void clear_message_history() { pline_state = {}; }

void save_line_to_repeat(memfile *mf)
{
    const size_t length = std::strlen(pline_state.line_to_repeat);
    mwrite32(mf, int32_t(length));
    mwrite(mf, pline_state.line_to_repeat, length);
}

void restore_line_to_repeat(memfile *mf)
{
    char *line = pline_state.line_to_repeat;
    const int32_t length =
        mread_count(mf, message_history_width - 1, 1, "length of the line shown once");
    mread(mf, line, size_t(length));
    line[length] = '\0';
    // A message never holds a terminator: one inside the text is damage.
    if (std::strlen(line) != size_t(length))
        damaged_record("line shown once", length);
}

void forget_line_to_repeat() { pline_state.line_to_repeat[0] = '\0'; }
