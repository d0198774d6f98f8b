#pragma once
// Identifying what the hero carries: one object fully, a number of them chosen from a menu,
// and the source of water walking.

#include "obj_types.h"

// The type and any artifact become discovered and every property of the object is known.
void fully_identify_obj(obj *otmp);
// Identifies id_limit objects chosen by the player, or all of them with 0.
void identify_pack(int id_limit);
// Worn water walking boots become known.
void identify_ww_source();
