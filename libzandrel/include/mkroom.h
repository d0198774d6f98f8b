#pragma once
// Special rooms of a level being made (throne rooms, zoos, temples, shops and the rest) with
// their contents, the species choosers other generators reuse, and the room queries used
// across the game.

#include "level_types.h"
#include "rng.h"

struct permonst;

// Makes one special room of the kind on a level being made. (Named apart from the room
// record, which a function of the same name would hide in C++.)
void mkspecialroom(struct level *lev, int roomtype);
// Stocks a room whose rtype is already set.
void fill_zoo(struct level *lev, mkroom *sroom, enum rng stream);
void fill_dragonhall(struct level *lev, mkroom *sroom, enum rng stream);

// The room makers behind mkroom, and the room choice they share: an ordinary room without
// up stairs (strict: without any stairs), preferring rooms with one door; null when none.
mkroom *pick_room(struct level *lev, bool strict, enum rng stream);
void mkswamp(struct level *lev);
void mktemple(struct level *lev);
void mkshop(struct level *lev);

// Species choosers; squadmon and antholemon give null when the species is gone.
const permonst *courtmon(const d_level *dlev, enum rng stream);
const permonst *morguemon(const d_level *dlev, enum rng stream);
const permonst *squadmon(const d_level *dlev);
const permonst *antholemon(const d_level *dlev);
// Raises undead around *mm; revive_corpses brings back corpses lying there first.
void mkundead(struct level *lev, coord *mm, bool revive_corpses, int mm_flags);

// ---- Room queries
int somex(const mkroom *croom, enum rng stream);
int somey(const mkroom *croom, enum rng stream);
// A random floor square of the room into *c; false when none was found.
bool somexy(struct level *lev, mkroom *croom, coord *c, enum rng stream);
// Whether (x, y) lies within the room's walls, walls included.
bool inside_room(const mkroom *croom, xchar x, xchar y);
// Whether a door or secret door lies in the 3 x 3 block around (sx, sy).
bool nexttodoor(struct level *lev, int sx, int sy);
// The first room (then subroom) of the kind; -1 any special room, -2 any shop.
mkroom *search_special(struct level *lev, schar type);
inline constexpr schar any_special_room = -1;
inline constexpr schar any_shop = -2;

// Whether the room holds the level's up (down) stairs, branch stairs included.
bool has_upstairs(struct level *lev, const mkroom *sroom);
bool has_dnstairs(struct level *lev, const mkroom *sroom);
