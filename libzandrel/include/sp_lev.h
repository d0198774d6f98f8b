#pragma once
// The special-level loader: builds a level from its compiled file (room-and-corridor or
// maze-style), applies what the file leaves for afterwards, and turns the file's records
// into monsters, objects, traps, altars, gold, engravings and furniture.

#include "level_types.h"
#include "sp_lev_format.h"

// Builds lev from the file name (".lev" included); smeq is the room-connectivity array of
// the corridor generator. False, with the file closed, when the file is missing, of another
// build, of an unknown kind or damaged; a damaged file builds nothing.
bool load_special(struct level *lev, const char *name, int *smeq);
// Level regions, the water level and per-level fix-ups, and the arrival message kept with
// the level; right after a successful load_special.
void fixup_special(struct level *lev);
// Shows the level's arrival message, if it still has one, as the hero arrives; once only.
void greet_arrival(struct level *lev);

// ---- Coordinates of the current map part and of rooms

// Humidity bits of a wanted square.
inline constexpr int dry = 1;
inline constexpr int wet = 2;

// Part coordinates, registers (-1..-10) and random squares (below -10) to level squares.
void get_location(struct level *lev, schar *x, schar *y, int humidity);
void get_room_loc(struct level *lev, schar *x, schar *y, mkroom *croom);
void get_free_room_loc(struct level *lev, schar *x, schar *y, mkroom *croom);
bool is_ok_location(struct level *lev, schar x, schar y, int humidity);
// Shuffles list1 (and list2 in step, when given) with draws on the level's stream.
void sp_lev_shuffle(schar *list1, schar *list2, int n, struct level *lev);

// ---- Contents: croom is the room of a room-type level, or null inside a map part

void create_monster(struct level *lev, const sp_lev::monster *m, mkroom *croom);
void create_object(struct level *lev, const sp_lev::object *o, mkroom *croom);
void create_trap(struct level *lev, const sp_lev::trap *t, mkroom *croom);
void create_altar(struct level *lev, const sp_lev::altar *a, mkroom *croom);
void create_gold(struct level *lev, const sp_lev::gold *g, mkroom *croom);
void create_engraving(struct level *lev, const sp_lev::engraving *e, mkroom *croom);
// Puts terrain typ (fountain, sink or pool) at the record's square (x, y).
void create_feature(struct level *lev, int x, int y, mkroom *croom, int typ);
// Stocks a special room by its type; nothing for an ordinary or prefilled room.
void fill_room(struct level *lev, mkroom *croom, bool prefilled);
// With init, engraves and stocks the calendar doors; always unlocks the doors that are due.
void fill_advent_calendar(struct level *lev, bool init);
// A random odd square of a maze level that no map part covers.
void maze1xy(struct level *lev, coord *m, int humidity);
// A random trap kind for the maze filler.
int rndtrap(struct level *lev);

// Forgets the container that later object records put things into: every file starts
// without one.
void sp_lev_clear_container();
