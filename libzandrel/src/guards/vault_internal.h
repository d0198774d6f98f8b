#pragma once
// What the files of the vault-guard unit share: the guard's fake corridor, its parking place
// off the map and the vault room tests.

#include "level_types.h"
#include "monst_types.h"

// Whether (x, y) is one of the guard's corridor entries not yet restored.
bool in_fcorridor(monst *guard, int x, int y);
// Whether the room number (index + 3) names a vault of the current level.
bool is_vault_room(int roomno);
// Whether the creature stands on the map grid (a parked guard does not).
bool guard_on_map(const monst *guard);
// Takes the guard off the grid to the parking square.
void park_guard(monst *guard);
// The wall that belongs at (x, y) of the vault's outline; stone off the outline.
schar outline_wall(const mkroom &vault, int x, int y);
// Appends a changed square with its former terrain; false when the table is full.
bool add_fake_corridor(egd &e, int x, int y, int former_typ);

// clear_fcorr and restfakecorr for a guard that is already dead as far as its corridor goes
// (semi_dead): the hero's square no longer holds the corridor open.
bool clear_fcorr_as(monst *guard, bool forceshow, bool semi_dead);
void restfakecorr_as(monst *guard, bool semi_dead);
