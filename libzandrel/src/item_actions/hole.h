#pragma once
// Holes and pits: digging down at the hero's square, the liquid that floods a dug hole,
// making a pit or hole with its consequences, the digging of tunnelling monsters, the
// digging beam of wands and spells, and the chasms of the "pits" attack.

#include "obj_types.h"
#include "zandrel_types.h"

struct level;
struct monst;

// Digs down at the hero's square (a pit only with pit_only; instant for a beam); true when
// something happened.
bool dighole(bool pit_only, bool instant);
// The terrain a hole dug at (x, y) becomes: LAVAPOOL, MOAT, POOL or ROOM (no flooding).
int fillholetyp(int x, int y);
// Makes a pit (PIT) or a hole (HOLE) at (x, y), dug by madeby (the hero, a monster, null).
void digactualhole(int x, int y, monst *madeby, int ttyp);
// A tunnelling monster digs out the square it moved to; true when it died.
bool mdig_tunnel(monst *mtmp);
// The digging beam of a wand or spell (obj) in direction (dx, dy, dz); mon is the zapper.
void zap_dig(monst *mon, struct obj *obj, int dx, int dy, int dz);

// ---- Chasms of the "pits" attack (hole_chasm.cpp)
// The hero or a monster in a chasm of kind typ (PIT, SPIKED_PIT or HOLE).
void pit_under_player(int typ);
void pit_under_monster(monst *mtmp, int typ, bool blameplayer);
// magr opens chasms under mdef (the hero when &youmonst) on lev.
void do_pit_attack(struct level *lev, monst *mdef, monst *magr);
// The attack finds no ground to open.
void no_pit_message(monst *magr, monst *mdef);
