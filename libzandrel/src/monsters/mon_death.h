#pragma once
// Every way a monster leaves play: death with or without a corpse, kills by the hero and by
// others, stoning, vanishing, life-saving; replacing and unlinking records; releasing a held
// hero; poisoning of the hero and the golems' reactions to elemental damage.

#include "monst_types.h"

struct obj;

// Dies without a corpse (vault guards and life-saving may refuse).
void mondead(monst *mtmp);
// mondead, then a corpse when corpse_chance allows and the square takes one.
void mondied(monst *mtmp);
// Killed by something other than the hero (magr, or null), with a message when text is given.
void monkilled(monst *magr, monst *mdef, const char *text, int how);
// Killed by the hero. dest bit 1: print the kill message; bit 2: leave no corpse or item.
void xkilled(monst *mtmp, int dest);
void killed(monst *mtmp);
// Turned to stone: a statue (or rocks) holding its inventory.
void monstone(monst *mdef);
// Removed from play without death effects.
void mongone(monst *mdef);
// Its worn amulet of life saving, or null.
obj *mlifesaver(monst *mon);
// Uses that amulet, or marks the record dead.
void lifesaved_monster(monst *mtmp);
// Whether a corpse is left; makes exploding species explode.
bool corpse_chance(monst *mon, monst *magr, bool was_swallowed);
// Leaves the remains of mtmp on its square; the object, or null.
obj *make_corpse(monst *mtmp);
// The living species whose corpse an undead of mndx leaves; others unchanged.
int undead_to_corpse(int mndx);
// Detaches a dead record (in form mptr at death) from its level.
void m_detach(monst *mtmp, const permonst *mptr);
// Takes the record off its level's list and grid.
void relmon(monst *mon);
// Puts mtmp2 in the place of mtmp, which is freed.
void replmon(monst *mtmp, monst *mtmp2);
// Frees the hero when mtmp holds or engulfs it.
void unstuck(monst *mtmp);

// ---- Poisoning of the hero and golems (mon_death_poison.cpp)
void poisoned(const char *reason, int typ, const char *pkiller, int fatal);
void deadly_poison(const char *message, int how, const char *killer, bool showshield);
void poisontell(int typ);
void golemeffects(monst *mon, int aatyp, int dam);
void mon_to_stone(monst *mtmp);
