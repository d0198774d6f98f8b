#pragma once
// Objects falling to other levels: where a square leads down, sending one object down,
// knocking down a heap, and delivering an object onto another level (made if need be).

#include "dungeon.h"
#include "obj_types.h"
#include "zandrel_types.h"

// Destination kinds of a way down (the arrival kinds of a level change); -1 no way down.
inline constexpr int gate_none = -1;
inline constexpr int gate_hole = 0;         // a hole or trap door: a random spot below
inline constexpr int gate_stairs = 3;       // arrives at the up stairs below
inline constexpr int gate_ladder = 5;       // arrives at the up ladder
inline constexpr int gate_branch = 7;       // arrives at the other level's branch stairs
inline constexpr int gate_near_hero = 9;    // next to the hero's arrival

// "down the stairs", "through the hole", ...: set by down_gate, empty when there is no way.
extern const char *gate_str;

// The destination kind of (x, y) on the current level; sets gate_str.
int down_gate(int x, int y);
// The level a destination kind leads to, as {dnum, dlevel}; -1 in both for none.
void drop_to(coord *cc, schar loc);
// Moves the object to level dlevel of dungeon dnum, making the level when it does not exist
// yet; returns how many objects were scattered on arrival. With where gate_near_hero and
// another level the object waits on the migrating list for the hero.
int deliver_object(struct obj *otmp, xchar dnum, xchar dlevel, int where);
// The object has just landed on (x, y); true when it left the level (fell or broke).
bool ship_object(struct obj *otmp, xchar x, xchar y, bool shop_floor_obj);
// Something (missile, or nothing for the hero falling) landed on (x, y): the heap there may
// fall. With dlev non-zero the hero falls to that level and the objects land beside him.
void impact_drop(struct obj *missile, int x, int y, xchar dlev);
// The objects in transit with the hero arrive at the hero's square.
void deliver_migrating_objects();
