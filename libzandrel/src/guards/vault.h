#pragma once
// Vault guards: the guard who comes for a hero staying in a closed vault, the interview, the
// fake corridor the guard digs to lead the hero out and closes behind, the repair of the
// vault's walls, and the guard's share of the end of the game.

#include <cstdint>

#include "dungeon.h"

struct monst;

// Where a guard waits off the map while its corridor closes.
inline constexpr xchar guard_park_x = 79, guard_park_y = 21;

// The first living vault guard of the current level that belongs to the hero's level.
monst *findgd();
// The first room number (index + 3) of the 0-terminated list whose room is a vault; 0 for none.
char vault_occupied(const char *rooms);
// Whether the ambient vault sounds may play: no guard about and the hero not in a vault.
bool gd_sound();
// The gold the hero carries inside containers.
int32_t hidden_gold();

// Once a turn: counts the hero's turns in a vault and brings the guard every 30 of them.
void invault();
// The guard's turn: 1 it moved, 0 it stayed, -1 it moves as an ordinary monster, -2 it has left
// the map.
int gd_move(monst *guard);
// Asked before a guard dies: true when the death may go ahead, false when the guard has to
// linger off the map until its corridor is gone.
bool grddead(monst *guard);
// At the hero's death: the hero's gold goes back to the vault.
void paygd();

// The real corridor square a guard leads the hero to, searched in rings around the hero
// (skipping the guard's own square and corridor); false when the level has none, and then the
// hero is teleported away.
bool find_guard_dest(monst *guard, xchar *x, xchar *y);
// Rebuilds the outer wall of the guard's vault, moving out whatever stands in it.
void wallify_vault(monst *guard);
// Restores the squares of the guard's corridor in order, also those the hero could see when
// forceshow; true when every one is back (or the guard belongs to another level).
bool clear_fcorr(monst *guard, bool forceshow);
// clear_fcorr without forcing; the guard leaves the game once its corridor is gone.
void restfakecorr(monst *guard);
