#pragma once
// The "apply" command: choosing the object and handing it to the routine of its kind.

#include "obj_types.h"
#include "zandrel_types.h"

int doapply(const zd_cmd_arg *arg);

// ---- The simple tools the command handles itself; each returns 1 when time was used.
// apply_tools.cpp
int use_towel(obj *towel);
int use_tin_opener(obj *opener);
int use_grease(obj *can);
int use_horn_of_plenty(obj *horn);
int use_eucalyptus(obj *leaf);
int use_cream_pie(obj *pie);
// apply_tin.cpp
int use_tinning_kit(obj *kit);
// apply_bell.cpp
int use_bell(obj *bell);
