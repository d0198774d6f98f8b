#pragma once
// Equipment slots of worn and wielded objects: which object fills a slot, moving slot bits
// between inventory objects, the worn items' part in the property model, armour class, the
// bypass marks of loops over chains that may change, and monsters wearing armour.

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

// The creature's items' part in one property, from one walk of what it carries: the reasons
// (slot and reason bits) for which they grant it, none when one of them blocks it; whether
// one does; and for the monster-warning property the warning type. Filled in place, not
// returned: the compiler packs a returned record of this shape through the stack, and reading
// it back stalls the processor, in a question asked thousands of times a turn.
struct worn_extrinsics {
    uint32_t reasons = 0;
    uint32_t warntype = 0;
    bool blocked = false;
};
void mworn_extrinsics(const monst *mon, int property, worn_extrinsics &scan);
// Its parts alone.
uint32_t mworn_extrinsic(const monst *mon, int property);
bool mworn_blocked(const monst *mon, int property);
uint32_t mworn_warntype(const monst *mon);
// The creature's armour class.
int find_mac(const monst *mon);

// Marks an object as handled by the loop in progress.
void bypass_obj(obj *otmp);
// Clears every mark on every chain a marking loop can reach.
void clear_bypasses();

// ---- Monsters and their armour (worn_mon.cpp)

// Speeds of monst::mspeed and permspeed.
inline constexpr unsigned mon_speed_normal = 0, mon_speed_slow = 1, mon_speed_fast = 2;

// The monster becomes permanently invisible unless its invisibility is blocked.
void mon_set_minvis(monst *mon);
// Changes the monster's speed: +1 faster, +2 fast silently, -1 slower, -2 slow silently,
// -3 fast becomes normal told as slowing down, 0 only recomputed from its worn items.
void mon_adjust_speed(monst *mon, int adjust, obj *otmp);
// The worn object's property goes on or off for its wearer.
void update_mon_intrinsics(monst *mon, obj *otmp, bool on, bool silently);
// The monster's worn object falls to the floor under it.
void m_lose_armor(monst *mon, obj *otmp);
// After a change of form the creature (youmonst too) breaks out of or drops what no longer
// fits; with polyspot every dropped object is marked handled.
void mon_break_armor(monst *mon, bool polyspot);
// The monster puts on the best armour it carries, slot by slot.
void m_dowear(monst *mon, bool creation);
void m_dowear_type(monst *mon, objslot slot, bool creation, bool racialexception);
// Extra preference of the monster for the object (speed boots), and whether a hobbit may
// wear the elven item though it does not fit ordinary armour.
int extra_pref(const monst *mon, const obj *otmp);
int racial_exception(const monst *mon, const obj *otmp);
