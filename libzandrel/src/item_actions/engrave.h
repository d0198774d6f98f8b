#pragma once
// Engravings on the floor: each level's list of them, making, reading, wearing away, moving
// and deleting them, graves, random texts and the level's save record; and the small
// questions asked all over the game about the hero's square: the word for the ground and
// for what is above it, whether the hero can reach the floor and has a hand free.

#include <cstdint>

#include "rng.h"
#include "zandrel_types.h"

struct level;
struct memfile;

enum engr_kind : xchar {
    engr_dust = 1,
    engr_engrave = 2,
    engr_burn = 3,
    engr_mark = 4,
    engr_blood = 5,
    engr_headstone = 6,
    engr_lights = 7,
};

// One engraving; its text buffer of engr_lth bytes follows the record in one allocation.
struct engr {
    engr *nxt_engr;
    char *engr_txt;     // into the buffer, past leading blanks
    uint32_t engr_lth;  // the buffer's size: the text as made and its terminator
    int32_t engr_time;  // the turn from which it counts as finished
    xchar engr_x, engr_y;
    xchar engr_type;  // engr_kind
};

// ---- The level's list (engrave.cpp)
engr *engr_at(struct level *lev, int x, int y);
// On the current level: a finished engraving other than a headstone containing s in any case.
bool sengr_at(const char *s, xchar x, xchar y);
// A null or empty text makes nothing; a kind of 0 or less is drawn at random.
void make_engr_at(struct level *lev, int x, int y, const char *s, int32_t e_time, int e_type);
void del_engr(engr *ep, struct level *lev);
void del_engr_at(struct level *lev, int x, int y);
// Wears the engraving on (x, y) by up to cnt characters, as its kind allows.
void wipe_engr_at(struct level *lev, int x, int y, int cnt);
// The same on the hero's square, when the hero can reach the floor.
void u_wipe_engr(int cnt);
// Moves an engraving of the current level to a random free square (200 tries).
void rloc_engr(engr *ep);
// Tells the hero about the engraving on (x, y) of the current level.
void read_engr_at(int x, int y);
// A grave on a corridor, floor or grave square without a trap; null text: a random epitaph.
void make_grave(struct level *lev, int x, int y, const char *str);

// ---- Texts (engrave_text.cpp)
// Wears cnt characters of text in place and trims trailing blanks; seed 0 draws on the main
// stream, any other seed gives a fixed result.
void wipeout_text(char *text, int cnt, unsigned seed);
// A worn copy of text, valid for the turn.
const char *eroded_text(const char *text, int cnt, unsigned seed);
// A random worn engraving text, every draw on stream.
const char *random_engraving(enum rng stream);
// A random epitaph, drawn on the level's stream.
const char *random_epitaph(const struct level *lev);

// ---- The "engrave" and "viridira" commands (engrave_cmd.cpp); auto_viridira writes
// "Viridira" with the fingers, asking nothing. 1 when game time was used.
int doengrave(const zd_cmd_arg *arg);
int doviridira(const zd_cmd_arg *arg);
int doengrave_core(const zd_cmd_arg *arg, int auto_viridira);

// ---- Words and reach (engrave_words.cpp)
const char *surface(int x, int y);
const char *ceiling(int x, int y);
bool can_reach_floor();
bool freehand();
