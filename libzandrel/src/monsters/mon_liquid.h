#pragma once
// A monster meeting the liquid of its square.

#include "monst_types.h"

// Water, puddles and lava act on the monster; 1 when it died of them.
int minliquid(monst *mtmp);
