#pragma once
// What the timer queue's files share: sorted insertion and the save ranges.

#include "timer.h"

// Links t into lev's list by due turn, before the timers due on the same turn.
void insert_timer(struct level *lev, timer_element *t);
// Whether the timer is saved with its level (timer_range_level) or with the game.
bool timer_in_range(const timer_element *t, int range);
// The level whose lists hold the object's timers and light: its own, or the hero's.
struct level *timer_level_of(const obj *otmp);
