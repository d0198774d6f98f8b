#pragma once
// The encyclopedia: looking a subject up in the data file "data" and showing its entry, with
// the species information lines for a creature.

#include "permonst.h"
#include "zandrel_types.h"

// Looks inp (or, unless user_typed_name, pm's species name) up and shows what the
// encyclopedia and the species table say; asks "More info?" first unless user_typed_name or
// without_asking. A missing or damaged file is reported and the command goes on.
void checkfile(const char *inp, const permonst *pm, bool user_typed_name, bool without_asking);

// Appends the species information lines (difficulty, generation, resistances, corpse,
// properties, abilities, attacks) to menu as plain text.
void add_mon_info(zd_menulist *menu, const permonst *pm);
