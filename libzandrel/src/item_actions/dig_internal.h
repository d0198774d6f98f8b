#pragma once
// What the digging units share: the hero's dig progress and the words of the dig targets.

#include "gamestate.h"
#include "worn.h"

// The effort accumulated on the recorded dig square; 0 when no dig is in progress.
inline int32_t &dig_effort() { return u.uoccupation_progress[tos_dig]; }

// A wall dug through: floor in a maze, corridor in a cave outside its town, else a doorway
// with no door.
void open_dug_wall(int x, int y);

// "rock", "statue", ...: the target's word, and the gerund of digging at it.
const char *dig_target_word(int target);
const char *dig_action_word(int target);

// The hero's wielded weapon or tool, or null.
inline obj *hero_weapon() { return which_armor(&youmonst, os_wep); }
