#pragma once
// Monsters changing form: shape-changers (chameleons, doppelgangers, sandestins) and any
// monster polymorphed, with the bookkeeping of their kinds across loading and protection.

#include "monst_types.h"
#include "permonst.h"

// Shape-changer kinds of monst::cham.
inline constexpr int cham_none = 0, cham_chameleon = 1, cham_doppelganger = 2, cham_sandestin = 3;

// The monster takes species (a random form when null); polyspot tells a polymorph trap or
// spell, msg whether the change is told. 1 when it changed.
int newcham(monst *mon, const permonst *species, bool polyspot, bool msg);
// After a level is loaded: every living monster's kind follows its species, and mimics in
// sight take a new disguise.
void restartcham();
// An arriving monster: forced into its own form under protection from shape changers,
// otherwise given the kind of its species.
void restore_cham(monst *mon);
// Protection from shape changers begins: every shape-changer and lycanthrope takes its own
// form, and disguised monsters in sight are revealed.
void resistcham();
// The shape-changer kind of a species, and the species of a kind (NON_PM for none).
int pm_to_cham(int mndx);
int cham_to_pm(int cham);
// The species a chameleon's animal forms are drawn from, built on first use; construct false
// frees it. Returns the number of species in *list.
int mon_animal_list(bool construct, const int16_t **list);
