#pragma once
// The grappling hook and polearms of the apply command: tools that reach a chosen square
// beyond the adjacent ones. Each is wielded first; 1 when time was used.

#include "obj_types.h"
#include "zandrel_types.h"

int use_grapple(obj *hook, const zd_cmd_arg *arg);
int use_pole(obj *pole, const zd_cmd_arg *arg);
// The largest squared distance the wielded weapon reaches: 4, 5 when skilled, 8 when expert.
int polearm_range();
