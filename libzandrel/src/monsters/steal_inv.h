#pragma once
// How objects enter and leave a monster's inventory, and taking worn items off the hero.

#include "monst_types.h"

struct obj;

// Puts a free object into the monster's inventory; true when it merged (obj is then gone).
bool mpickobj(monst *mon, obj *otmp);
// Puts an object already taken out of mon's inventory on the floor under it.
void mdrop_obj(monst *mon, obj *otmp, bool verbosely);
// Drops the monster's inventory; with is_pet, a pet keeps what it wants.
void relobj(monst *mtmp, bool show, bool is_pet);
// Drops the objects that never leave play.
void mdrop_special_objs(monst *mon);
// Whether the hero's object is worn, wielded or the iron ball or chain.
bool worn_or_chained(const obj *otmp);
// Takes one of the hero's objects off (its iron ball too with unchain_ball); whether the
// hero still carries it. Boots or a ring of levitation taken off over lava burn up with the
// gear, and over water may be dropped as the hero crawls out: the caller no longer has them.
bool remove_worn_item(obj *otmp, bool unchain_ball);
// The plain word for a worn piece of armour: "shirt", "boots", "helmet", ...
const char *equipname(const obj *otmp);
// A living monster takes the worn or wielded object off (it stays in the inventory).
void mon_unwear(monst *mon, obj *otmp);
