#pragma once
// Fountains and sinks: drinking from them, dipping into fountains, their single fates, fountains
// drying up and gushing, sinks breaking; and the one wish-chance test of demons and djinn.

#include "obj_types.h"

// Fountain square: `flags` bits and the reused `horizontal` bit; sink square: the ring bit.
inline constexpr unsigned fountain_looted = 1;  // a gem or coins were already found
inline constexpr unsigned fountain_warned = 2;  // the watch has already complained
inline constexpr unsigned sink_ring_found = 4;

// The wish-chance test: percentchance is bucketed onto its own stream; the roll (0..99) goes
// to *dieroll when given. True when the wish is granted.
bool wish_available(int percentchance, int *dieroll);

// The hero drinks from the fountain underfoot, or dips obj into it.
void drinkfountain();
void dipfountain(obj *otmp);
// The hero drinks from the sink underfoot.
void drinksink();
// The sink at (x, y) breaks and becomes a fountain.
void breaksink(int x, int y);
// The fountain at (x, y) may dry up; isyou tells the hero caused it.
void dryup(int x, int y, bool isyou);
// Water gushes out over the floor around the hero.
void dogushforth(bool drinking);
// "You are floating high above the <what>."
void floating_above(const char *what);

// Single fates of a fountain.
void dowaternymph();
void dowatersnakes();
void dowaterdemon();
void dofindgem();
