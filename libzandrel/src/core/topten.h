#pragma once
// The score files: the high-score "record", the event files "logfile" and
// "xlogfile" in the score folder, the list handed to clients, and naming
// objects after a score entry.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct obj;

inline constexpr int topten_max_entries = 10000;
inline constexpr int topten_max_per_name = 1000;

// One score record in memory; deathtime is never written to the record file.
struct toptenentry {
    int32_t points, deathdnum, deathlev, maxlvl, hp, maxhp, deaths;
    int32_t ver_major, ver_minor, patchlevel;
    int32_t deathdate, birthdate;
    int64_t deathtime; // microseconds since 1970 (UTC)
    int32_t uid, moves, how;
    char plrole[4], plrace[4], plgend[4], plalign[4];
    char name[16], death[100];
};

// ---- Entries and their lines (topten.cpp)

// An entry that ends a list.
bool topten_entry_empty(const toptenentry &entry);
// The record and logfile line of entry, newline included. A ',' TAB or line
// feed of the name, and a TAB or line feed of the death text, become '_', so a
// line always reads back.
std::string topten_line(const toptenentry &entry);
// Reads one line (without its newline) holding all 21 fields; false when any is
// missing.
bool parse_topten_line(std::string_view line, toptenentry &entry);
// The entries at the start of text, up to limit, ending at the first unreadable
// line.
std::vector<toptenentry> parse_topten(std::string_view text, int limit);
// Puts entry into list at its place by points (below equal ones), dropping the
// entry that would exceed the list's or the name's limit; the index used, or -1
// when none is left.
int topten_insert(std::vector<toptenentry> &list, const toptenentry &entry);
// Whether two entries are the same game: every field but the moment and date of
// death.
bool topten_same_game(const toptenentry &a, const toptenentry &b);

// The role, race, gender and current alignment codes of the hero.
void fill_hero_codes(toptenentry &entry);
// The entry of the hero for cause how and the killer text.
toptenentry fill_topten_entry(int how, const char *killer);
// Writes the three score files for the ending game (nothing while panicking).
void update_topten(int how, const char *killer, uint32_t carried, const char *dumpname);

// Appends line to file in the score folder under a write lock taken with
// retries; a file that cannot be opened is reported with failure in the trouble
// log and on screen, and the game goes on. False when nothing was written.
bool append_score_line(const char *file, std::string_view line, int retries, const char *failure);

// ---- The xlogfile line and what it encodes (topten_xlog.cpp)

// Copies at most n - 1 characters of src into dest with TAB and line feed as
// '_'.
void munge_xlstring(char *dest, const char *src, int n);
// The whole text, up to a NUL, as munge_xlstring copies it.
std::string munged(std::string_view text);
// The account name: $ZD4SERVERUSER, else $USER, at most 99 characters; "" for
// neither.
std::string account_name();
// "debug", "explore", "setseed", "polyinit", "challenge" or "normal".
const char *game_mode_name();
// The mode that keeps the game out of the record: "debug", "explore", "set
// seed" or "polyinit"; null when the game may enter it.
const char *record_excluded_mode();
uint32_t encode_carried();
uint32_t encode_conduct();
// The xlogfile line of entry, newline included.
std::string xlogfile_line(const toptenentry &entry, uint32_t carried, const char *dumpname);

// ---- Names after high scores (topten_name.cpp)

// Names a corpse or statue after a random entry among the top 100 and gives it
// that entry's species; the object, or null when no entry could be used. The
// bytes of the record it draws on are part of the game log, so a replay draws
// exactly the same.
obj *tt_oname(obj *otmp);

// ---- What the list remembers of the game that ended in this process
// (topten.cpp)

struct topten_last_game {
    bool ended = false;
    toptenentry entry{};
    const char *excluded_mode = nullptr; // "debug", "explore", ... when not in the record
};
const topten_last_game &last_ended_game();
