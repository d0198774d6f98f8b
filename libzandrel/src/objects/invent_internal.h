#pragma once
// What the inventory, object prompt and display units share: the weapon skills their rules
// name and the launcher and missile tests built on them.

#include "obj_types.h"

// Weapon skills as the object table numbers them (oc_subtyp; ammunition is negative).
inline constexpr int skill_axe = 3;
inline constexpr int skill_pick_axe = 4;
inline constexpr int skill_polearms = 17;
inline constexpr int skill_bow = 22;
inline constexpr int skill_sling = 23;
inline constexpr int skill_crossbow = 24;
inline constexpr int skill_dart = 25;
inline constexpr int skill_shuriken = 26;
inline constexpr int skill_boomerang = 27;

// Ammunition of a bow, sling or crossbow (weapons and gems).
bool is_ammo(const obj *o);
// A weapon or tool thrown by hand: darts, shuriken, boomerangs.
bool is_missile(const obj *o);
// The launcher is the one the ammunition is shot from.
bool ammo_and_launcher(const obj *ammo, const obj *launcher);
