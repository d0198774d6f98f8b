#pragma once
// The chat command: the hero speaks to a creature next to it, to the steed, or to nobody.

#include "zandrel_types.h"

// Command handler of "chat"; the direction comes from the argument or is asked for. 1 when
// time passed.
int dotalk(const zd_cmd_arg *arg);
