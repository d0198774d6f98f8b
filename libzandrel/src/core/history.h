#pragma once
// The game's history of notable events with its command and save record, and
// the live event log "livelog" of the score folder that outside tools follow.

#include <cstdint>
#include <string>

#include "zandrel_types.h"

struct d_level;
struct memfile;
struct monst;
struct obj;

inline constexpr int histevent_text_size = 256;

struct histevent {
    uint32_t when; // the turn
    uint32_t hidden; // non-zero: shown only at the end of the game or in debug mode
    char what[histevent_text_size];
};

// ---- The history (history.cpp)

// Appends the formatted event (worded to follow "you") at the current turn;
// with livelog it is also written to the live log.
void historic_event(bool hidden, bool livelog, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));
// Handler of "history"; takes no time.
int dohistory(const zd_cmd_arg *arg);
// The turn of the first entry whose text contains text (hidden ones only with
// hiddenok), else 0.
int historysearch(const char *text, bool hiddenok);
// "on the Astral Plane", "in The Castle", "on level 3 of The Mines" ...;
// without in_or_on the leading "on " or "in " is left off. A per-turn text.
const char *hist_lev_name(const d_level *lev, bool in_or_on);

// ---- The live log (history_livelog.cpp)

// Appends line and a newline to the live log; only while this process plays the
// game.
void livelog_write_string(const std::string &line);
// A full event line around the event's own TAB-separated fields.
void livelog_write_event(const std::string &fields);
void livelog_wish(const char *text);
void livelog_flubbed_wish(const char *text, obj *result);
// Called for every monster death: writes the first defeat of a unique foe and
// the death of a former player, and nothing otherwise.
void livelog_unique_monster(const monst *mon);
