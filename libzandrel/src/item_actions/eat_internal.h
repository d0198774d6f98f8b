#pragma once
// What the files of the eat family share: the hero's senses as eating reads them, the meal
// item's bookkeeping and the steps one file hands to another.

#include <cstdint>

#include "obj_types.h"
#include "prop.h"

struct permonst;

inline bool eat_hero_has(youprop p) { return u_have_property(p, any_reason, false) != 0; }
inline bool eat_hallucinating() { return eat_hero_has(HALLUC); }
inline bool eat_blind() { return eat_hero_has(BLINDED); }

// The hero's form eats meat, or plants.
bool form_carnivorous();
bool form_herbivorous();
// Whether eating the stoning species pm would stone this hero: no stone resistance and no
// form that would become a stone golem instead.
bool would_stone_hero(int pm);
// The corpse's staleness: its age (never below 0) over divisor, with by_blessing +2 when
// cursed and -2 when blessed.
int64_t corpse_rotted(const obj *corpse, int64_t divisor, bool by_blessing);

// Uses up one object wherever it is: the inventory, the floor, or a free object.
void use_up_one(obj *otmp);
// The species' conducts broken by eating it: vegan, and vegetarian too for meat.
void break_species_conducts(int pm);
// The meal item is split off its stack and readied for the first or the next bite.
void touchfood();

// What the first-bite steps of a food leave to the command: a result of 0 or more is the
// command's; otherwise the meal goes on with its conduct step, or straight to the first bite.
inline constexpr int bite_after_conduct = -1;
inline constexpr int bite_now = -2;

// The first bite of a new corpse or of other food.
int start_corpse(obj *corpse);
int start_other_food(obj *food);
// The last bite's effects of food that is not a corpse.
void finish_other_food(obj *food);
// A tin: starts or goes on opening it; 1.
int start_tin(obj *tin);
// Steps of the command for items that are not food; 1.
int eat_nonfood(obj *otmp);
