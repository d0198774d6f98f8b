#pragma once
// The per-game shuffle of object appearances, the discoveries list `disco` (declared in
// gamestate.h) with its command and score counts, and the saved record of the mutable object
// table ("OCLL"; savenames, restnames and freenames are declared with the other snapshot
// records in save.h).

#include <cstdint>

#include "zandrel_types.h"

// Gives this game's types their appearances; all draws on rng_dungeon_gen.
void init_objects();
// Swaps the appearances of the types o_low .. o_high whose names are not known; materials
// too with domaterial.
void shuffle(int o_low, int o_high, bool domaterial);
// Whether the type's appearance differs from game to game.
bool has_shuffled_appearance(int otyp);
// Figurines, corpses, eggs, tins and statues: their corpsenm names a species.
bool corpsenm_is_relevant(int otyp);
// The boots that look like "snow boots" this game, or -1.
int find_skates();

// Enters the type in its class's discoveries; with mark_as_known its name becomes known, with
// disclose_only as learnt at the end of the game only.
void discover_object(int otyp, bool mark_as_known, bool credit_hero, bool disclose_only);
// Takes a type whose name is not known (a player's name for it being removed) out of the list.
void undiscover_object(int otyp);
// The "discoveries" command; takes no time.
int dodiscovered(const zd_cmd_arg *arg);
// Of the types that have an appearance and are not known from the start: *max in all, *cur
// whose names the hero learnt in play.
void count_discovered_objects(int *cur, int *max);
