#pragma once
// The passive defences of monsters against the hero: what a monster's passive attack does
// to the hero after each of the hero's blows, and to the object that struck it.

struct attack;
struct monst;
struct obj;
struct permonst;

// The defender mon answers the hero's blow of attack type aatyp: mhit the blow connected,
// malive the defender survived. Returns malive | mhit, or 2 when the hero was petrified.
int passive(monst *mon, bool mhit, int malive, int aatyp);
// The defence acts on the object obj that struck mon (null: the wielded weapon) by the
// passive attack mattk (null: mon's own passive slot).
void passive_obj(monst *mon, obj *obj, const attack *mattk);
// The first passive slot of the species, or null.
const attack *passive_attack(const permonst *ptr);
