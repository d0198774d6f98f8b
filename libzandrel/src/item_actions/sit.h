#pragma once
// The "sit" command (thrones and every other surface) and the random curses of angry gods,
// cursed books and cursing spells.

#include "monst_types.h"
#include "zandrel_types.h"

// Handler of "sit": 1 when time passes, 0 when the hero could not sit.
int dosit(const zd_cmd_arg *arg);
// Every coin the hero carries is gone.
void take_gold();
// Curses or unblesses random objects of the hero, and perhaps the steed's saddle.
void rndcurse();
// The same for mtmp's inventory; magr is the attacker, for the message channels.
int mrndcurse(monst *mtmp, monst *magr);
// One intrinsic of the hero is taken away.
void attrcurse();
