#pragma once
// Messages: the one pipeline through which the engine shows text (pline and its relatives),
// the message history, the non-fatal internal-error path, and the per-turn string arena
// whose strings every caller may use until the next turn boundary without freeing them.

#include <cstdarg>

#include "messagechannel.h"
#include "you.h"
#include "zandrel_types.h"

// ---- Message output

// Shows a formatted line on a channel: tabs become blanks, the line enters the history and
// reaches the client's win_print_message. A null or empty format shows nothing.
void pline(msg_channel msgc, const char *line, ...) __attribute__((format(printf, 2, 3)));
// pline, but a line equal to the last one shown is dropped.
void pline_once(msg_channel msgc, const char *line, ...) __attribute__((format(printf, 2, 3)));
// pline, but nothing at all with the option message_abbrev (flags.hide_implied): for
// messages that state what the player can infer.
void pline_implied(msg_channel msgc, const char *line, ...)
    __attribute__((format(printf, 2, 3)));
// "You hear <line>" ("You barely hear" under water), only when the hero can hear.
void You_hear(msg_channel msgc, const char *line, ...) __attribute__((format(printf, 2, 3)));
// The line in double quotes, only when the hero can hear.
void verbalize(msg_channel msgc, const char *line, ...) __attribute__((format(printf, 2, 3)));
// Shows a line through win_raw_print, outside the history; works with no game running.
void raw_printf(const char *line, ...) __attribute__((format(printf, 1, 2)));

// Non-fatal internal error at `line` of the source file `file` (see panic): noted in the
// trouble log, then recovery from the start of the turn is offered; returns when the player
// chooses to go on. An internal error while one is being reported is fatal.
void impossible_core(const char *file, int line, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));
#define impossible(...) impossible_core(__FILE__, __LINE__, __VA_ARGS__)

// ---- Status words

// "chaotic", "neutral", "lawful", "unaligned" (-128) or "unknown".
const char *align_str(aligntyp alignment);

// ---- What probing shows (msgc_info): "Status of <name> (<alignment>):  Level, HP, Def" and
// the states that apply.
struct monst;
void mstatusline(monst *mtmp);
void ustatusline();
// The message for a hero who has just become invisible (msgc_statusgood).
void self_invis_message();

// ---- Message history
// The last 30 distinct lines shown, each with how many times in a row it was shown.

inline constexpr int message_history_lines = 30;
inline constexpr int message_history_width = 256;  // bytes per line, terminator included

// The line shown age lines ago (0 the last shown) and its repeat count into *count (when
// count is given); null when the history holds no line that old.
const char *message_history_line(int age, int *count);
// Empties the history; part of resetting the process state (init_data with program state).
void clear_message_history();

// ---- The per-turn arena
// Every result below lives on turnstate.message_chain, freed at the next turn boundary and
// when a game is thrown away. Callers never free them; one that must outlive the turn is
// copied. Out of memory is a fatal error, so the results are never null.

const char *msgprintf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// The third argument is accepted for the callers' sake and has no effect.
const char *msgvprintf(const char *fmt, va_list args, int sanitize_whitespace);
const char *msg_from_string(const char *string);
const char *msgcat(const char *first, const char *second);
// The concatenation of every argument up to a null pointer.
const char *msgcat_many(const char *first, ...) __attribute__((sentinel));
const char *msgkitten(const char *first, char second);
// The first count characters (all when count exceeds the length); a negative count drops
// that many from the end. An overlong negative count is an internal error and gives "".
const char *msgchop(const char *message, int count);
// A copy with runs of blanks collapsed, tabs as blanks and both ends trimmed.
const char *msgmungspaces(const char *message);
// The first character through first, each character after a blank through wordstart, every
// other through inside.
const char *msgcaseconv(const char *message, char (*first)(char), char (*inside)(char),
                        char (*wordstart)(char));
const char *msgtitlecase(const char *message);     // Every Word Starts Upper-Case
const char *msgupcasefirst(const char *message);   // Only the first character
const char *msglowercase(const char *message);     // every letter lower-case
// strftime into the arena; "" for an empty format.
const char *msgstrftime(const char *fmt, const struct tm *tm);

// ---- Continuation callbacks
// Passed to the client with a record to fill; each copies the client's answer into the arena
// during the call, since what the client passes is valid only then.

// Fills a zd_cmd_and_arg: the command name and the argument, whose text is copied when its
// argtype has ARG_STR and is null otherwise.
void msg_request_command_callback(const zd_cmd_and_arg *cmd, void *ncaa_to_fill);
// Fills a const char *: a copy of the line.
void msg_getlin_callback(const char *str, void *msg_to_fill);

struct display_menu_callback_data {
    const int *results;  // in the arena; set only when nresults > 0
    int nresults;        // may be -1 (cancelled) or -2 (ask again)
};
void msg_display_menu_callback(const int *results, int nresults, void *dmcd_to_fill);

struct display_objects_callback_data {
    const zd_objresult *results;  // in the arena; set only when nresults > 0
    int nresults;
};
void msg_display_objects_callback(const zd_objresult *results, int nresults,
                                  void *docd_to_fill);
