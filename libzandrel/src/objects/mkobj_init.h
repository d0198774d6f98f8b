#pragma once
// The parts of object creation shared inside the mkobj family.

#include "obj_types.h"
#include "rng.h"

struct level;
struct monst;

// Gives a new object its class's random state; returns the (possibly moved) object, or null
// after freeing it when the class is not one objects are made of.
obj *init_object_by_class(struct level *lev, obj *o, bool artif, enum rng stream);
// Stores a copy of the monster in the object's tail; returns the moved object.
obj *attach_monster_copy(obj *o, struct monst *mtmp);
// Makes a corpse or statue one of species mndx, with its weight and, for a corpse, timers.
void set_corpse_species(obj *o, int mndx);
