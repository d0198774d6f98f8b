#pragma once
// Leashes: tying a pet to the hero and freeing it, the pull and the choke as the hero walks
// away, and whether leashed pets let the hero leave the level.

#include "monst_types.h"
#include "zandrel_types.h"

struct obj;

// Applies the leash in a direction the argument gives (or the player is asked for); 1 when
// that took time.
int use_leash(obj *leash, const zd_cmd_arg *arg);
// Whether the hero is more than n squares from (x, y) in either direction.
bool um_dist(xchar x, xchar y, xchar n);
// The leashes in the hero's inventory that are tied to a monster.
int number_leashed();
// Frees one leash and the monster on the current level it was tied to.
void o_unleash(obj *leash);
// Frees the monster from every leash tied to it; with feedback the hero is told.
void m_unleash(monst *mtmp, bool feedback);
// A leashed pet turning on the hero breaks loose of its leash, and the hero is told.
void break_loose(monst *mtmp);
// Frees every leash and every monster of the current level.
void unleash_all();
// The inventory leash tied to the monster, or null.
obj *get_mleash(const monst *mtmp);
// Before the hero leaves the level: brings leashed pets alongside; false when the hero may
// not go (a cursed leash holds a pet that cannot come, or the steed carries the Amulet).
bool next_to_u();
// After the hero moved away from (x, y): leashed pets are pulled, choked or break loose.
void check_leash(xchar x, xchar y);
