#pragma once
// What the pet's movement step carries from choosing a goal (dog_move.cpp) to taking the
// step (dog_step.cpp).

#include <cstdint>

#include "monst_types.h"

struct pet_turn {
    monst *mtmp;
    edog *e;         // null for a minion
    bool after;      // the hero has already moved this turn
    int udist;       // squared distance to the hero
    bool whappr;     // heard the whistle in the last few turns
    bool droppable;  // carries something it does not want
    int appr;        // 1 approach the goal, -1 move away, 0 indifferent
    xchar gx, gy;    // the goal square
    int gtyp;        // the goal's food class
    uint32_t allowflags;
};

// The squared distance from (x, y) to the hero.
int dist_to_hero(int x, int y);

// Chooses and takes one step toward the goal, or pulls a leashed pet along; the result of
// dog_move.
int dog_step(pet_turn &t);
// The pet takes no step this turn; a leashed pet too far from the hero is pulled along.
int dog_stays(pet_turn &t);
