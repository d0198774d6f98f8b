#pragma once
// Level change: the stairs and ladder actions, the one routine every move to another level
// passes through, the change scheduled in the middle of an action, and the level kind the
// client is told about.

#include "dungeon.h"
#include "zandrel_types.h"

// The "go down" action; 1 when it took game time. autodig_ok: the step came from a move.
int dodown(boolean autodig_ok);
// The "go up" action; 1 when it took game time.
int doup();

// The monsters that greet a newly made level, at random places (drawn on its own stream).
void populate_new_level(struct level *lev);
// Moves the hero to newlevel now; newlevel may be clamped to its dungeon's last level.
void goto_level(d_level *newlevel, boolean at_stairs, boolean falling, boolean portal);

// Records a level change for the end of the current action. portal_flag 0 none, positive
// arrive through a portal, negative also remove the trap at the arrival square. Either
// message may be null.
void schedule_goto(const d_level *tolev, boolean at_stairs, boolean falling, int portal_flag,
                   const char *pre_msg, const char *post_msg);
// Carries out the scheduled change, if any; true when the hero changed level.
bool deferred_goto();

// Tells the client the kind (0..12) of dlev, of the hero's level when null.
void notify_levelchange(const d_level *dlev);

// Set by the stairs actions while the hero stands on a ladder during the change.
extern bool at_ladder;
