#pragma once
// The steps of the room-and-corridor generator that stock its rooms.

#include "level_types.h"

// A floor square of the room: y drawn first, then x, with up to tries more picks (x first)
// while the square is not floor; the last pick stands.
coord pick_room_square(struct level *lev, const mkroom *croom, int tries);
// The monster, traps, gold, furniture and objects of one ordinary room.
void fill_ordinary_room(struct level *lev, mkroom *croom, bool april_fool);
// The aid item of the upper levels, in a room other than the last.
void place_aid_item(struct level *lev, bool april_fool);
// Buried gold, gems and rocks in the solid rock of the level.
void mineralize(struct level *lev);
