#pragma once
// The hero's troubles as a god sees them: the worst one now, the cursed item that most needs
// uncursing, and the cure of one trouble. How many are cured is the prayer's business.

#include <cstdint>

struct obj;

// A lower number is a worse trouble; majors come before minors.
enum pray_trouble : int32_t {
    ptr_invalid = 0,
    ptr_stoned = 1,
    ptr_slimed = 2,
    ptr_strangled = 3,
    ptr_lava = 4,
    ptr_sick = 5,
    ptr_starving = 6,
    ptr_hit = 7,
    ptr_lycanthrope = 8,
    ptr_collapsing = 9,
    ptr_stuck = 10,
    ptr_levitation = 11,
    ptr_hands = 12,
    ptr_blindfold = 13,
    ptr_punished = 14,
    ptr_fumbling = 15,
    ptr_cursed = 16,
    ptr_saddle = 17,
    ptr_blind = 18,
    ptr_poisoned = 19,
    ptr_wounded_legs = 20,
    ptr_hungry = 21,
    ptr_stunned = 22,
    ptr_confused = 23,
    ptr_hallucinating = 24,
    ptr_first_major = ptr_stoned,
    ptr_last_major = ptr_blindfold,
    ptr_first_minor = ptr_punished,
    ptr_last_minor = ptr_hallucinating,
};

inline bool is_major_trouble(int32_t t) { return t >= ptr_first_major && t <= ptr_last_major; }

// The hero's worst current trouble, ptr_invalid for none. Changes nothing.
pray_trouble in_trouble();
// The cursed item a god uncurses first, or null.
obj *worst_cursed_item();
// Cures the trouble with its message.
void fix_worst_trouble(int trouble);
