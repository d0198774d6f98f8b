#pragma once
// The reports that describe the hero in sentences: enlightenment, the list of intrinsic
// abilities and the voluntary challenges kept. Each is a text menu; none changes the game.

#include "zandrel_types.h"

// final: 0 during play, 1 at the end of a game the hero survived, 2 after death.
void enlightenment(int final);
void unspoilered_intrinsics();
// final: 0 during play, otherwise at the end.
void show_conduct(int final);

// Adds start + middle + end + "." to the menu.
void enlght_line(zd_menulist *menu, const char *start, const char *middle, const char *end);
// "a small bonus to hit", "a +2 damage bonus" ...; exact figures at the end or in debug mode.
const char *enlght_combatinc(const char *inctyp, int incamt, int final);
