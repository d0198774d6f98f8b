#pragma once
// Corpses coming back to life wherever they lie, and the timer that raises them; monsters
// rebuilt from the traits a corpse or statue stores.

#include <cstdint>

struct coord;
struct monst;
struct obj;

// Brings the corpse back to life as its monster (with the traits it stores) and removes it;
// the monster, or null when it stays a corpse.
monst *revive(obj *corpse);
// Rebuilds the monster whose traits the object stores at *cc; null when none could be made.
monst *montraits(obj *item, coord *cc);

// The corpse comes back to life as its monster; true when a monster came back.
bool revive_corpse(obj *corpse);
// Timer function: the corpse arg tries to come back to life; a Rider's keeps trying.
void revive_mon(void *arg, int32_t timeout);
