#pragma once
// The option table's constant rows and choices, shared by the option functions.

#include <array>

#include "objclass.h"
#include "zandrel_types.h"

// A fresh copy of the table with its choices, limits and defaults; freed with
// zdlib_free_optlist.
zd_option_desc *new_opt_struct();

// The 26 boolean options and the fields of `flags` that hold them, ended by a null row.
extern const zdlib_boolopt_map boolopt_map[27];

// The default inventory order, as object classes.
inline constexpr std::array<int8_t, 15> default_inv_order = {
    OCLASS_COIN, OCLASS_AMULET, OCLASS_WEAPON, OCLASS_ARMOR,  OCLASS_FOOD,
    OCLASS_SCROLL, OCLASS_SPELLBOOK, OCLASS_POTION, OCLASS_RING, OCLASS_WAND,
    OCLASS_TOOL, OCLASS_GEM, OCLASS_LARGE_STONE, OCLASS_BALL, OCLASS_CHAIN,
};
