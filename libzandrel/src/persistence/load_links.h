#pragma once
// The links between records that no single record can check: an object's timer count and the
// timers that name it, a lit object and its light, a worm number and its body, a leash and
// the monster it holds, worn bits and the one who wears them. A load checks them once every
// record is read; a link the records do not bear out is a damaged record.

#include "save_reuse.h"

struct level;

// A bones level, read and renumbered. Besides, a lit object needs its light there, and no
// leash is tied: the dead hero's leashes were let go before the level was saved.
void check_bones_links(struct level *lev);

// A restored game, once its sections are linked: every level read, the hero's inventory and
// magic chest, and the migrating monsters. A kept level is left out: its record is the one
// it was last read from, where its checks passed, and they read nothing else.
void check_restored_links(const level_set &kept);
