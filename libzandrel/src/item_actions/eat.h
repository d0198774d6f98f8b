#pragma once
// The "eat" command: choosing food from the inventory or the floor, the meal as a multi-turn
// action, opening tins, the effects of corpses before and after the meal, and what forms that
// eat metal or organic matter make of objects that are not food.

#include "obj_types.h"
#include "zandrel_types.h"

struct permonst;

// ---- The command and its occupations

// The "eat" command; 1 when time passed.
int doeat(const zd_cmd_arg *arg);
// One bite of the meal in progress; 1 while it goes on.
int eat_one_turn();
// One turn of opening the tin in hand or underfoot; 1 while it goes on.
int eat_tin_one_turn();

// ---- Choosing

// The object chosen for verb ("eat", "sacrifice", "tin", ...) from the inventory or the
// hero's square, or null. A bear trap a metal eater chooses to eat comes back as a new object.
obj *floorfood(const char *verb, const zd_cmd_arg *arg);
// Whether the hero could eat the object: now, or in some form (now false).
bool is_edible(const obj *otmp, bool now);
bool is_edible_now(const obj *otmp);
bool other_floorfood(const obj *otmp);
// A corpse, or the Amulet of Zaduzi or its imitation.
bool can_sacrifice(const obj *otmp);
// A corpse not yet bitten, of a species that gives nutrition.
bool tinnable(const obj *corpse);
// The warnings before eating: 0 none shown, 1 the player declined, 2 a warning was accepted.
int edibility_prompts(obj *otmp);

// ---- Species as food

bool vegan(const permonst *ptr);
bool vegetarian(const permonst *ptr);
bool nonrotting_corpse(int pm);
bool stoning_corpse(int pm);

// ---- Corpse effects

// Effects before eating species pm; resumed skips the cannibalism check.
void cprefx(int pm, bool resumed);
// Effects when the meal of species pm is finished.
void cpostfx(int pm);
// Whether the species can give the intrinsic type.
bool intrinsic_possible(int type, const permonst *ptr);
// Whether eating the species is cannibalism for this hero; applies the penalty.
bool maybe_cannibal(int pm, bool allowmsg);
// Stoning ends.
void fix_petrification();

// ---- Shared with the tinning kit, sacrifice and the pet food rules

// "<species>'s corpse" for a unique species, else the singular name; "the"/"a" when the_pfx.
const char *food_xname(const obj *food, bool the_pfx);
// The word for the object as food: "food" for the food class, else its material's word.
const char *foodword(obj *otmp);
// The rotten-food mishap; 1 when it left the hero unconscious.
int rottenfood(obj *otmp);
// Bills an unpaid or shop-floor tin, with "You <verb> it, you bought it!" ("open" for null).
void costly_tin(const char *verb);
// "Magic spreads through your <body> as you digest the <ring|amulet>."
void accessory_has_effect(obj *otmp);
