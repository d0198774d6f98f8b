#pragma once
// Corpses coming back to life wherever they lie, and the timer that raises them.

#include <cstdint>

struct obj;

// The corpse comes back to life as its monster; true when a monster came back.
bool revive_corpse(obj *corpse);
// Timer function: the corpse arg tries to come back to life; a Rider's keeps trying.
void revive_mon(void *arg, int32_t timeout);
