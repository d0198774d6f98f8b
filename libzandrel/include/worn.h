#pragma once
// Equipment slots of worn and wielded objects as the hero uses them: which object fills a
// slot, moving slot bits between inventory objects, the worn items' part in the property
// model, armour class, and the bypass marks of loops over chains that may change.

#include <cstdint>

#include "obj_types.h"
#include "prop.h"

struct monst;
struct objclass;

// The slot bits of every worn item (slots 0..10), of the two weapon slots, of every slot.
inline constexpr int32_t worn_item_mask = 0x7ff;
inline constexpr int32_t weapon_slot_mask = 0x2800;
inline constexpr int32_t all_slots_mask = 0x7fff;

constexpr int32_t slot_bit(objslot slot) { return int32_t(1) << slot; }

// The first object of the creature's inventory (the hero's for youmonst) in the slot, or null.
obj *which_armor(const monst *mon, objslot slot);
const objclass *which_armor_oc(const monst *mon, objslot slot);
// The object has the slot's bit and is the first inventory object that has it.
bool obj_worn_on(const obj *otmp, objslot slot);
// Moves every slot bit of mask (slots 0..14) from the inventory object holding it to otmp;
// with otmp null the slots are emptied.
void setworn(obj *otmp, int32_t mask);
// Empties every slot of the object.
void setnotworn(obj *otmp);

// The reasons (slot and reason bits) for which the creature's worn items grant the property,
// whether one of them blocks it, and the warning type of the monster-warning property.
uint32_t mworn_extrinsic(const monst *mon, int property);
bool mworn_blocked(const monst *mon, int property);
uint32_t mworn_warntype(const monst *mon);
// The creature's armour class.
int find_mac(const monst *mon);

// Marks an object as handled by the loop in progress.
void bypass_obj(obj *otmp);
// Clears every mark on every chain a marking loop can reach.
void clear_bypasses();
