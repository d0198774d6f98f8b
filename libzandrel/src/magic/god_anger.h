#pragma once
// The wrath of the gods: a graded punishment by an angry god, the anger bookkeeping before it,
// lightning and disintegration from above, death by divine wrath, and the reaction of an
// altar's god to its desecration.

#include "you.h"
#include "zandrel_types.h"

struct monst;

// One graded punishment by the god, then a new prayer timeout.
void angrygods(aligntyp resp_god);
// The hero's own god grows angrier (another god's anger wanes), then punishes.
void gods_upset(aligntyp g_align);
// A bolt of lightning, then a wide-angle disintegration beam; on a level with the god's
// sanctum three minions follow.
void god_zaps_you(aligntyp resp_god);
// "You fry to a crisp." and death by the god's wrath.
void fry_by_god(aligntyp resp_god);
// The god of the altar at (x, y) reacts to its desecration.
void altar_wrath(int x, int y);
// The temple's god strikes the hero who harmed its priest, from a square in line with the hero.
void ghod_hitsu(monst *priest);
