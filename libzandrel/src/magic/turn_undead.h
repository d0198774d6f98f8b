#pragma once
// The "turn" command: a Knight or Priest calls on their god to drive off, pacify or destroy
// the undead in sight.

#include "zandrel_types.h"

// The handler of "turn", also reached from the turn-undead ability of the spell menu. 1 when
// the chant was made (time used), 0 otherwise.
int doturn(const zd_cmd_arg *arg);
