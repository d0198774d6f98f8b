#pragma once
// Monsters eating what lies on their square, and eggs of species that are gone.

#include "monst_types.h"
#include "obj_types.h"

// A metallivore eats one metal object of its square: 0 nothing eaten, 1 ate, 2 died.
int meatmetal(monst *mtmp);
// The gelatinous cube eats the organic objects of its square and engulfs the rest: 0
// nothing, 1 ate, 2 died.
int meatobj(monst *mtmp);

// The species that hatches from an egg of mndx, or NON_PM when none does.
int can_be_hatched(int mndx);
// The species of an egg laid by mndx; force_ordinary rules out the rare eggs.
int egg_type_from_parent(int mndx, bool force_ordinary);
// Whether the species is genocided (with egg, also when its young form is).
bool dead_species(int mndx, bool egg);
// Eggs of dead species in the chain (containers too) stop hatching.
void kill_eggs(obj *chain);
// Monsters of genocided species die (shape-changers change), and their eggs stop hatching.
void kill_genocided_monsters();
