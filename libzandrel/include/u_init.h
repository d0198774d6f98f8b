#pragma once
// Hero initialisation: the hero record of a new game, and the starting inventory, knowledge,
// skills, magic-chest contents and attributes of the chosen role and race.

#include <cstdint>
#include <span>
#include <vector>

#include "calendar.h"
#include "rng.h"
#include "zandrel_types.h"

// One entry of a starting-inventory list; a list ends with an entry of class 0.
struct trobj {
    int16_t trotyp;  // object type; 0 for a random object of the class
    schar trspe;     // enchantment or charges; undef_spe leaves the created value
    char trclass;
    uint8_t trquan : 6;
    uint8_t trbless : 2;  // 0 uncursed, 1 blessed, undef_bless as created
};

inline constexpr schar undef_spe = 127;
inline constexpr uint8_t undef_bless = 2;

// The object types that random starting objects must not be, shared by every list of one
// character; 0 marks a free place.
using nocreate_set = int16_t[4];

// Fills the hero record for a new game; birthday is the creation time.
void u_init(microseconds birthday);
// Starting inventory, knowledge, skills, magic chest and attributes; after the first level.
void u_init_inv_skills();
// Creates, records and equips the objects of one list, drawing on stream.
void ini_inv(std::span<const trobj> list, nocreate_set &nocreate, enum rng stream);
// A copy of the list up to and including its terminator, for the caller to change.
std::vector<trobj> copy_trobj_list(const trobj *list);
// Discovers (and pre-discovers) every non-magical object type of the class.
void knows_class(char oclass);
// Adds count objects (at least one) of the type, or of the class when otyp is 0, or of a
// class drawn by the magic-chest odds when both are 0, to the magic chest.
void augment_magic_chest_contents(int otyp, int oclass, int count);
