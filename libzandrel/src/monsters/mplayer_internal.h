#pragma once
// What the player-monster files share: the gear a player-monster is given.

#include "rng.h"

struct level;
struct monst;

// Object types of a player-monster's kit; 0 (STRANGE_OBJECT) where it gets none. second is
// normally a stack of missiles.
struct mplayer_gear {
    int weapon, armor, cloak, helm, shield, second;
    int g;  // the level draw, 0..15
};

// The kit every role starts from, and the level draw.
mplayer_gear default_gear(enum rng stream);
// The changes to the kit for the role of species mndx.
void role_gear(int mndx, mplayer_gear &gear, enum rng stream);
// Makes the kit and gives it to the monster; a special one gets armour, jewels, gold and
// loot too. Everyone gets items to use in a fight.
void equip_mplayer(monst *mon, struct level *lev, const mplayer_gear &gear, bool special,
                   enum rng stream);
