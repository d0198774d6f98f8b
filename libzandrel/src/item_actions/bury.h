#pragma once
// Objects buried under a square and brought up again, and the rotting of organic objects and
// corpses on their timers.

#include <cstdint>

#include "obj_types.h"

struct level;

// Buries one object of a square; the object that followed it there.
obj *bury_an_obj(obj *otmp);
// Buries every object on (x, y) of lev and deletes the engraving there.
void bury_objs(struct level *lev, int x, int y);
// Brings every object buried under (x, y) of lev back onto the square.
void unearth_objs(struct level *lev, int x, int y);
// Timer functions: the object rots away, its contents buried where it was; a corpse rots
// away wherever it is.
void rot_organic(void *arg, int32_t timeout);
void rot_corpse(void *arg, int32_t timeout);
