#pragma once
// Where an object is: finding one by its identity anywhere in the game, its map position,
// and whether the hero carries the Amulet.

#include <cstdint>

#include "dungeon.h"
#include "obj_types.h"
#include "zandrel_types.h"

// The object with that identity anywhere in the game, contents included, or null: the
// current level first, then the hero's pack and magic chest, the migrating monsters, the
// objects in transit this turn and every other level in memory.
obj *find_oid(uint32_t id);
// The object with that identity on one level, contents included, or null: its floor, buried
// and used-up billed objects and its monsters' packs.
obj *find_oid_lev(struct level *lev, uint32_t id);

// Flags of get_obj_location: also inside containers, also buried.
inline constexpr int CONTAINED_TOO = 0x1;
inline constexpr int BURIED_TOO = 0x2;
// The map position of an object on the floor, carried by the hero or by a monster on the
// map (and with the flags, contained or buried); false when it has none.
bool get_obj_location(const obj *otmp, xchar *x, xchar *y, int locflags);

// The monster carrying the outermost container around otmp (otmp itself when it lies in no
// container), null when no monster carries it. *loc receives the outermost object's place
// (OBJ_FLOOR, ...) and *container_nesting, when given, the number of containers around otmp.
// Null, with nothing stored, for a null object or loc.
monst *get_container_location(const obj *otmp, int *loc, int *container_nesting);

// Whether the hero carries the Amulet of Zaduzi (not the imitations).
bool u_carries_amulet();
