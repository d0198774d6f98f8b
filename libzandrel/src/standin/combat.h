#pragma once
// Stand-ins for combat and weapon skills.

#include "dungeon.h"
#include "zandrel_types.h"

// Command handler of "enhance"; until it lands it takes no time and does nothing.
int enhance_weapon_skill(const zd_cmd_arg *arg);

struct obj;
// The weapon skill used with the object: the type's skill value made positive for weapons,
// tools and rocks, 0 for other classes; the bare-handed skill for none.
int weapon_type(const obj *otmp);

struct monst;
// Non-zero when the monster fought a neighbour under conflict; the stand-in never fights.
int fightm(monst *mon);

// What an attack on a monster came to.
enum attack_checks_result : int { ac_cancel = 0, ac_continue = 1, ac_somethingelse = 2 };
// The hero attacks mon in the direction (dx, dy) (the combat code's attack); the stand-in does not fight: ac_cancel.
attack_checks_result attack_monster(monst *mon, schar dx, schar dy, bool confirmed);

// Weapon-skill slots gained or lost with experience levels; the stand-in keeps a plain count.
void add_weapon_skill(int n);
void lose_weapon_skill(int n);
