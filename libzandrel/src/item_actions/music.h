#pragma once
// Musical instruments of the apply command, and the music that wakes monsters.

#include "obj_types.h"
#include "zandrel_types.h"

struct monst;

// 0 when nothing was played, 1 after a tune, 2 after improvising. arg gives the direction
// of a frost or fire horn.
int do_play_instrument(obj *instr, const zd_cmd_arg *arg);
// Every living monster with a squared distance to the hero below distance wakes and can
// move; the nearest third of that flee unless they resist.
void awaken_monsters(int distance);
// The level's soldiers and watch (not vault guards) turn hostile and ready for battle;
// culprit is the hero or the monster that blew the bugle.
void awaken_soldiers(monst *culprit);
// A note as tunes read it: upper case, with H for B.
int highc_htob(int c);
// The drum of earthquake's quake of the given force around the hero (music_earthquake.cpp).
void do_earthquake(int force);
