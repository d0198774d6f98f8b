#pragma once
// Breaking a wand: its charges are released as an explosion or as the wand's own effect on
// the squares around the hero.

struct obj;

// Breaks the wand the hero holds (on purpose through "invoke", or as a backfiring zap);
// intentional breaks ask first. 0 when an intentional break was refused and took no time,
// else 1 with the action completed. The wand is used up unless its own effects freed it.
int do_break_wand(obj *wand, bool intentional);
