#pragma once
// Where a creature may stand, the nearest such square, and putting a monster on a square.

#include "dungeon.h"
#include "zandrel_types.h"

struct level;
struct monst;
struct permonst;

// Placement flags of goodpos and enexto_core.
inline constexpr unsigned GP_IGNORE_WATER = 0x80;
inline constexpr unsigned GP_ALLOW_OCCUPIED = 0x200;
inline constexpr unsigned GP_IGNORE_BOULDERS = 0x400;
inline constexpr unsigned GP_ALLOW_DIGGABLE = 0x4000;

// Whether terrain of this type can be stood on (doors and everything above them).
constexpr bool accessible_terrain(int typ) { return typ >= 22; }

// Whether mtmp (the hero as &youmonst; any creature when null) may stand at (x, y) of lev.
bool goodpos(struct level *lev, int x, int y, monst *mtmp, unsigned gpflags);
// The nearest good square around (xx, yy) (never the centre) for a creature of mdat (the
// hero's own species when null), chosen at random among the first 15 of the nearest ring;
// false when there is none.
bool enexto_core(coord *cc, struct level *lev, xchar xx, xchar yy, const permonst *mdat,
                 unsigned entflags);
bool enexto(coord *cc, struct level *lev, xchar xx, xchar yy, const permonst *mdat);

// Puts the monster on its level's monster map at (x, y), which must lie on the map.
void place_monster(monst *mon, int x, int y);
