#pragma once
// Disarming traps: the "untrap" command, searching doors and boxes for traps, and what a
// trapped box or chest does when it goes off.

#include "zandrel_types.h"

struct obj;
struct trap;

// The "untrap" command; 1 when time passed.
int dountrap(const zd_cmd_arg *arg);
// Deals with a trap, door or box the argument points at; force makes every detection and
// disarming succeed. 1 when time passed.
int untrap(const zd_cmd_arg *arg, bool force);
// 0 when the hero's attempt to disarm the trap succeeds.
int untrap_prob(const trap *ttmp);
// The trap of a box or chest goes off on the hero's bodypart; disarm when the hero was
// trying to disarm it. True when the container exploded (it is gone then).
bool chest_trap(obj *box, int bodypart, bool disarm);
