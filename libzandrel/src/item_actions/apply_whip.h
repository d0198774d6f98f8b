#pragma once
// The bullwhip of the apply command; wielded first. 1 when time was used.

#include "obj_types.h"
#include "zandrel_types.h"

int use_whip(obj *whip, const zd_cmd_arg *arg);
