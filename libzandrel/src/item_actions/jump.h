#pragma once
// The "jump" command and magical jumps: checking the landing square, escaping what holds the
// hero, and the leap itself along a straight path.

#include "dungeon.h"
#include "zandrel_types.h"

// What get_jump_coords decided. A hero who pulls free of a holder (or strains against the
// floor) spends the turn without leaving the square, which the caller must tell apart from a
// landing square.
enum jump_check : int {
    jump_refused = 0,
    jump_allowed = 1,
    jump_turn_used = 2,
};

// The "jump" command: an ordinary jump.
int dojump(const zd_cmd_arg *arg);
// A jump of strength magic (0: ordinary, else the jumping spell's skill level); 0 when it
// was refused and took no time, 1 when the turn was used.
int jump(const zd_cmd_arg *arg, int magic);
// Checks that the hero may jump, and to where; the landing square goes to *cc.
jump_check get_jump_coords(const zd_cmd_arg *arg, coord *cc, int magic);
// The hero leaps to *cc along the straight path, stopping early where the path is blocked.
void jump_to_coords(coord *cc);
