#pragma once
// Questions about the hero, the level and a monster's kit that the monster turn, the
// movement step and the goal choice all ask.

#include "monst_types.h"

struct obj;

// The hero's conflict works: CONFLICT without STORMPRONE.
bool conflict_in_force();
bool hero_has_property(int property);
// Whether the hero perceives the monster by a sense that counts as seeing it.
bool hero_spots(const monst *mon);
bool on_rogue_level();
bool in_sokoban();
// Whether (x, y) of the current level lies in a shop.
bool in_any_shop(int x, int y);
bool engulfs_hero(const monst *mon);
bool carries_type(const monst *mon, int otyp);
// The armour worn in the slot (an objslot), or null.
const obj *worn_in_slot(const monst *mon, int slot);
// The weapon skill an object type trains.
int skill_of_type(int otyp);
bool is_rider(const permonst *ptr);
bool jewel_loving_unicorn(const permonst *ptr);
// The object as a monster picking it up is reported: named from afar beyond a few squares.
const char *name_as_picked_up(const monst *mon, obj *otmp);
