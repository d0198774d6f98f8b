#pragma once
// Setting a land mine or beartrap: applying starts (or resumes) the occupation.

#include "obj_types.h"

// 1 when time was used.
int use_trap(obj *otmp);
// One turn of setting the tracked trap; non-zero while it goes on.
int set_trap();
