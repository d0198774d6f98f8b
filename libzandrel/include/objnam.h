#pragma once
// Object names as the hero knows them, and the English word helpers every message uses. Every
// result lives in the per-turn message arena: valid until the next turn boundary, never freed
// by the caller. Nothing here changes the game, except the price identification of
// doname_price and what examine_object teaches.

#include "obj_types.h"

struct monst;

// ---- Names of objects

// The short name, made plural for a stack, with the object's own name when seen.
const char *xname(const obj *o);
// As xname, corpses as "<species> corpse"; cxname2 ignores the quantity.
const char *cxname(const obj *o);
const char *cxname2(const obj *o);
const char *corpse_xname(const obj *o, bool ignore_quan);
using object_namer = const char *(*)(const obj *);
// The namer's result for a single object of the stack.
const char *singular(const obj *o, object_namer func);
// The namer's result as if the hero could not see the object.
const char *distant_name(const obj *o, object_namer func);
// The full description: count, curse state, erosion, enchantment, charges, slots, price.
const char *doname(obj *o);
// doname as an object namer for singular and distant_name; naming never changes the object.
const char *full_name(const obj *o);
const char *Doname2(obj *o);
// doname with shop prices; may identify the type by its price.
const char *doname_price(obj *o);
// The name for a death reason, as if the object were fully seen.
const char *killer_xname(const obj *o);
// cxname with the count, and the verb agreeing with it.
const char *aobjnam(const obj *o, const char *verb);
// "The" xname, and the verb agreeing with it.
const char *Tobjnam(const obj *o, const char *verb);
// The owner's possessive with cxname ("your", "the", a shopkeeper's).
const char *yname(const obj *o);
const char *Yname2(const obj *o);
const char *ysimple_name(const obj *o);
// "the 2nd arrow" during a volley, else xname.
const char *mshot_xname(const obj *o);
// The verb agreeing with the object.
const char *otense(const obj *o, const char *verb);

// ---- Names of types

// The discoveries-style name: appearance, actual name and the player's name.
const char *obj_typename(int otyp);
const char *simple_typename(int otyp);
// The dump-mode name: what the hero does not know within "[" and "]".
const char *bracketize_of(int otyp);
// The name a samurai uses for the type, or null.
const char *japanese_item_name(int otyp);
// The current fruit option's name, made singular, with " juice" when asked.
const char *fruitname(bool juice);
const char *cloak_simple_name(const obj *cloak);
// "helmet" for a metal helmet, "hat" for any other and for the dwarvish iron helm.
const char *helmet_simple_name(const obj *helmet);
const char *mimic_obj_name(const struct monst *mtmp);

// ---- What the hero knows

bool obj_is_pname(const obj *o);
bool the_unique_obj(const obj *o);
// What looking at the object teaches.
void examine_object(obj *o);
bool not_fully_identified(const obj *otmp);
bool not_fully_identified_core(const obj *otmp, bool ignore_bknown);

// ---- English

const char *an(const char *str);
const char *An(const char *str);
const char *the(const char *str);
const char *The(const char *str);
// The verb agreeing with the subject (none: singular).
const char *vtense(const char *subj, const char *verb);
const char *makeplural(const char *oldstr);
const char *makesingular(const char *oldstr);
