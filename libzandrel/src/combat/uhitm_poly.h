#pragma once
// The polymorphed hero's attacks: the form's attack sequence, engulfing and exploding,
// the effect of each damage type on a monster, the miss; and the webs, ice, summoned
// demons and flashes of light that other attackers share.

#include "dungeon.h"

struct attack;
struct level;
struct monst;
struct obj;

// ---- The attack sequence (uhitm_poly.cpp)
// The form's attacks on mon, stepped into by (dx, dy), with to-hit target tmp; whether mon
// is still alive.
bool hmonas(monst *mon, int tmp, schar dx, schar dy);
// The miss of the form's attack; it may wake the target.
void missum(monst *mdef, const attack *mattk);

// ---- Landed attacks (uhitm_poly_damage.cpp)
// One of the form's attacks lands on mdef: 0 a demon was summoned instead, 1 it lives, 2 it died.
int damageum(monst *mdef, const attack *mattk);

// ---- Shared mechanisms (uhitm_poly_shared.cpp)
// magr (the hero for &youmonst) spins a web of the strength at mdef; mentioned when the
// attack was told already.
void do_web_attack(struct level *lev, monst *magr, monst *mdef, int webstrength, bool mentioned);
// The monster is encased in ice; the damage that remains.
int do_iceblock(monst *mdef, int dmg);
// A demon comes to help the hero; it, or null.
monst *demonpet();
// A flash of light from otmp (a camera or light) hits mtmp; whether anything visible happened.
int flash_hits_mon(monst *mtmp, obj *otmp);
