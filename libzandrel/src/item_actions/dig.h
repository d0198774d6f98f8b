#pragma once
// Digging with a pick or chopping with an axe: starting a dig, one turn of it, what a tool
// can dig at a square, whether a hole may be dug there, the town watch's reaction to damage
// and the cave-in of the Plane of Earth. The holes, pits and beams themselves are hole.h's.

#include "messagechannel.h"
#include "obj_types.h"
#include "zandrel_types.h"

struct monst;

// What a tool digs at a square (dig_typ).
enum dig_target : int {
    dig_nothing = 0,
    dig_rock = 1,
    dig_statue = 2,
    dig_boulder = 3,
    dig_door = 4,
    dig_tree = 5,
};

// A weapon or tool of the pick-axe skill: it digs rather than chops.
bool is_pick(const obj *otmp);
// A weapon or tool of the axe skill: it chops trees.
bool is_axe(const obj *otmp);
// Whether the hero's form tunnels without a tool.
bool hero_digs_naturally();

// Applying a pick or an axe (obj null: digging with the form's claws); 1 when time passed.
int use_pick_axe(struct obj *obj, const zd_cmd_arg *arg);
// One turn of the dig occupation; 1 to go on, 0 when it stopped.
int dig();
// Whether a hole may be dug down at (x, y), saying why not on msgc; madeby null is a quiet
// test that also refuses traps, water and lava.
bool dig_check(monst *madeby, msg_channel msgc, int x, int y);
// The dig target of the tool (null: none) at (x, y).
int dig_typ(const struct obj *otmp, int x, int y);
// Whether the hero's current occupation is digging.
bool is_digging();
// For the shopkeeper: the turns until the hero digs through the floor, -1 when not digging
// down in a shop.
int holetime();
// The town watch reacts to the hero damaging (x, y); zap for a beam, which is never excused.
void watch_warn(monst *mtmp, int x, int y, bool zap);
// The Plane of Earth closes in around the hero (rockit) or opens a cave there.
void mkcavearea(bool rockit);
