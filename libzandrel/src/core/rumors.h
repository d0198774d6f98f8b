#pragma once
// Rumours and the Oracle: true and false sayings from the data file "rumors",
// the Oracle's passages from "oracles" with the state that survives saving, and
// the consultation.

#include "rng.h"

struct memfile;
struct monst;

// How a rumour reaches the hero (outrumor).
inline constexpr int rumor_by_oracle = 0;
inline constexpr int rumor_by_cookie = 1;
inline constexpr int rumor_by_paper = 2;

// A rumour drawn on stream: false for truth -1, true for 1, either for 0; with
// exclude_cookie no line mentioning "fortune" or "pity". *truth_out (when
// given) gets -1, 1, or 0 on trouble. "" when the file is unusable. A per-turn
// text.
const char *getrumor(int truth, bool exclude_cookie, int *truth_out, rng stream);
// Prints a rumour as the mechanism (rumor_by_*, or any other value) does.
void outrumor(int truth, int mechanism);
// Shows an Oracle passage: the cheapskate's when special, else one not shown
// yet this game.
void outoracle(bool special);
// Whether the major consultation may be offered: more than the special passage
// left and the file not known to be unusable.
bool oracle_major_possible();
// The consultation with the Oracle next to the hero (null: none); 1 when time
// passed.
int doconsult(monst *oracle);

void save_oracles(memfile *mf);
void restore_oracles(memfile *mf);
// Frees the oracle state and marks the positions as not read; the rumour
// sections are read again from the next data archive.
void free_oracles();
