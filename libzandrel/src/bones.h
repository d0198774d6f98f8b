#pragma once
// Bones levels: which levels may leave or receive one, their identifiers, turning the dying
// hero's level into a bones file, and loading one in place of making a new level.

#include <cstddef>

#include "dungeon.h"

struct level;
struct memfile;
struct monst;
struct obj;

// Room for the longest identifier ("Q" + file code + "." + letter + "." + mode + digit).
inline constexpr size_t bones_id_size = 13;
// The maximum hit points by which the level reader marks a monster of a species that may not
// be born again; loading removes it.
inline constexpr int defunct_monster_hp = -100;

// True when the level may neither leave nor receive bones.
bool no_bones_level(const d_level *lev);
// Fills buf (bones_id_size bytes) with the level's bones identifier and returns it.
char *make_bones_id(char *buf, const d_level *lev);
// Whether a death on lev may leave bones; draws on the main stream.
bool can_make_bones(struct level *lev);
// Turns the current level into a bones file. corpse is the hero's corpse or null; take_items
// when a shopkeeper takes the hero's possessions.
void savebones(obj *corpse, bool take_items);
// Hands the hero's whole inventory to mtmp, or into cont, or (both null) onto the floor.
void drop_upon_death(struct monst *mtmp, obj *cont);
// Sanitises a chain and all contents before saving bones, or after loading them (restore).
void resetobjs(obj *chain, bool restore);
// 1 when a bones level for lev was loaded into its ledger slot, 0 otherwise.
int getbones(const d_level *lev);

// The fruit chain of a bones file while its level is read; its slime molds take this game's
// identifier for the fruit of the same name.
void load_bones_fruits(memfile *mf);
void forget_bones_fruits();
