#pragma once
// The stethoscope of the apply command: the first use within an action takes no time.

#include "obj_types.h"
#include "zandrel_types.h"

// 1 when time was used.
int use_stethoscope(obj *stethoscope, const zd_cmd_arg *arg);
// Tells what the hero learns of corpses and statues at (rx, ry); true when something was
// said. *resp becomes 1 when that used the turn.
bool its_dead(int rx, int ry, int *resp);
// Whether the hero has a free hand to use a tool with; says why not.
bool hand_free_for_tool();
