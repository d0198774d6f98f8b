#pragma once
// Doors and the locks of boxes: the "open", "close" and "force" commands, picking and setting
// locks with the unlocking tools as a multi-turn action, and forcing a box with a weapon.

#include "zandrel_types.h"

struct obj;
struct level;

int doopen(const zd_cmd_arg *arg);
int doclose(const zd_cmd_arg *arg);
int doforce(const zd_cmd_arg *arg);

// Applies an unlocking tool (skeleton key, lock pick or credit card) to a door or a box;
// 1 when time passed.
int pick_lock(struct obj *pick, const zd_cmd_arg *arg);
// One turn of lock picking or forcing; 1 while the action goes on.
int picklock();
int forcelock();
// The gerund phrase of the lock action going on ("picking the lock", "locking the box", ...).
const char *lock_action();

// Whether the wielded weapon can force a lock; says why not when it cannot.
bool uwep_can_force();
// Whether a monster or an object blocks the doorway at (x, y); says so on msgc.
bool obstructed(int x, int y, enum msg_channel msgc);
// Whether lev is the level whose doors resist magic, kicks, digging and blasts.
bool artifact_door(struct level *lev, int x, int y);
// Opening or locking magic (otmp: the wand or spellbook) on a box; true when it changed.
bool boxlock(struct obj *box, struct obj *otmp);
// Opening, locking or striking magic at the door or secret door of (x, y); true when something
// happened there (the beam stops).
bool doorlock(struct obj *otmp, int x, int y);
