#pragma once
// Carrying capacity: how much the hero can carry, how burdened the current load makes the
// hero (levels 0 unencumbered .. 5 overloaded) and the messages when that changes.

#include <cstdint>

#include "obj_types.h"

struct permonst;

// The encumbrance levels, as calc_capacity and near_capacity give them and the status names
// them.
enum encumbrance_level : int {
    enc_unencumbered = 0,
    enc_burdened = 1,
    enc_stressed = 2,
    enc_strained = 3,
    enc_overtaxed = 4,
    enc_overloaded = 5,
};

// The hero's current form: the polymorphed species, else the race's (female when the hero
// is female and the race has one).
const permonst *hero_form();

int32_t weight_cap();
// The carried weight minus the capacity (negative while within it).
int32_t inv_weight();
// The encumbrance level with extra more weight carried.
int calc_capacity(int32_t extra);
int near_capacity();
// Positive when the load exceeds three times the capacity.
int32_t max_capacity();
// 1, after printing text (null: the standard refusal), while overtaxed or overloaded.
int check_capacity(const char *text);
// Inventory objects (with letter_only, those whose letter is a letter).
int inv_cnt(bool letter_only);
// The quantity of the first coin object of the chain, 0 for none.
int32_t money_cnt(const obj *chain);
// Reports a change of encumbrance since the last report; the current level.
int encumber_msg();
// Makes the next encumber_msg report any burden afresh.
void reset_encumber_msg();
