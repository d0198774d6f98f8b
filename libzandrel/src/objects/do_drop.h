#pragma once
// Dropping: the "drop" and "multidrop" commands, the checks on letting go, putting a free
// object where the hero is, and the effects of an object arriving on a square (boulders in
// pits and water, lava, splashes), which throwing, kicking and falling objects share.

#include "obj_types.h"
#include "zandrel_types.h"

int dodrop(const zd_cmd_arg *arg);
int doddrop(const zd_cmd_arg *arg);

// Whether the hero may let go of the object; word is the verb of messages ("" for none).
bool canletgo(const obj *otmp, const char *word);
// Drops one inventory object; 1 when time passed.
int drop(obj *otmp);
// Takes an inventory object out and puts it at the hero's position, without checks.
void dropx(obj *otmp);
// Puts a free object at the hero's position (or into the engulfer).
void dropy(obj *otmp);
// A free object arrives at (x, y) of the current level; true when it was used up. verb
// ("" for silence) is the verb of the messages.
bool flooreffects(obj *otmp, int x, int y, const char *verb);
// A boulder enters the water or lava at (rx, ry); true when it is gone.
bool boulder_hits_pool(obj *otmp, int rx, int ry, bool pushing);
// The altar under the hero shows the object's curse state.
void doaltarobj(obj *otmp);
// The object leaves whoever held it: a crysknife may revert (contents too).
void obj_no_longer_held(obj *otmp);
// A ring (or meat ring) goes down the sink's drain.
void dosinkring(obj *ring);
