#pragma once
// Monster records and the monster schedule: allocating and freeing a record, which creatures
// act in which action step, the walk over the current level's monsters in each step, the
// once-per-turn upkeep, and freeing the dead at a point where no walk runs.

#include "level_types.h"
#include "monst_types.h"

// The record the running walk visits next; relmon moves it on when it takes that record off
// the list.
extern monst *nmtmp;

// A new zero-filled record with room for an extension of kind extyp (none for a kind
// outside 1..5) and namelen name bytes. It is temporary (m_id 1) and believes the hero to be
// nowhere (79, 21). Freed by dealloc_monst.
monst *newmonst(int extyp, int namelen);
void dealloc_monst(monst *mon);
// Whether the record has left play: its monster died, or a new record took its place (a
// tamed or renamed monster). Such a record is freed with the dead after the monsters have
// moved; until then whoever held it across a call asks this before using it again.
bool monster_gone(const monst *mon);

// The creature's movement rate now, 12 being normal speed. Every call uses up one unit of
// slowness and a pending one-shot boost.
int mcalcmove(monst *mon);
// Whether the creature acts in step flags.actions of turn moves; calls mcalcmove.
bool can_act_this_turn(monst *mon);
// Re-bases the creature's offset after its rate changed from oldspeed to newspeed, so that the
// phase of its schedule carries over.
void adjust_move_offset(monst *mon, int oldspeed, int newspeed);

// One action step of every monster of the current level: true when any of them acted,
// false when none did or when a level change happened after the walk.
bool movemon();
// The once-per-turn upkeep of every monster of the current level.
void mcalcdistress();
// Unlinks and frees the records marked dead on the level's list.
void dmonsfree(struct level *lev);
// Whether (x, y) is the creature's square or next to it (no diagonal for the grid bug).
bool monnear(const monst *mon, int x, int y);

// The position of the hero or of a monster on the map and not buried; false otherwise.
bool get_mon_location(const monst *mon, xchar *x, xchar *y);
