#pragma once
// The status report: the record sent to the client's status area, its short status words,
// the location label and the rank titles that the score file, tombstone and naming also use.

#include <cstdint>

#include "zandrel_types.h"

// Words by hunger state 0..6, encumbrance 0..5 and trap kind 0..5; null for "none".
extern const char *const hu_stat[7];
extern const char *const enc_stat[6];
extern const char *const trap_stat[6];

// The longest rank title of the current role, as max_rank_sz last computed it.
extern int mrank_sz;

// What the status words are drawn from, in the order the words appear.
enum wield_word : int8_t {
    wield_weapon = 0,  // a plain weapon: no word
    wield_dig,
    wield_pole,
    wield_ranged,
    wield_trice,
    wield_unarmed,
    wield_nonweapon,
};

struct status_conditions {
    int hunger;  // 0..6
    bool confused, food_poisoned, ill, blind, greasy, lame, stunned, hallucinating;
    bool strangled, slimed, stoned, held;
    int encumbrance;  // 0..5
    bool levitating, flying;
    wield_word wielded;
    bool slowed;
    int trap;  // the trap kind 0..5, or -1 when not trapped
};

inline constexpr int max_status_words = 24;
inline constexpr int status_word_size = 12;

// Writes the status words of c in their order; returns how many were written.
int status_words(const status_conditions &c, char (*out)[status_word_size]);

// Sends a fresh status record to the client.
void bot();
// Fills info completely (cleared first). Before the first level exists only moves, speed,
// plname and align are filled; the rest runs under the engine checkpoint.
void make_player_info(zd_player_info *info);

// The rank title for an experience level of the role whose male or female species is
// monnum (the hero's own role when none is).
const char *rank_of(int lev, int monnum, bool female);
// The species of the role one of whose rank titles text begins with, ignoring case, or -1;
// rank_index and title_length (when not null) get the rank and the title's length.
int title_to_mon(const char *text, int *rank_index, int *title_length);
// Sets mrank_sz from the current role.
void max_rank_sz();
// Writes the location label into buf (at least 79 bytes); 0 for the plain "Dungeons:%d" form.
int describe_level(char *buf);
