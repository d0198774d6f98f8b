#pragma once
// Stand-ins for hero movement and level changes.

#include <cstdint>

#include "dungeon.h"
#include "move.h"
#include "terrain_query.h"
#include "teleport_pos.h"
#include "teleport.h"
#include "revive.h"
#include "dbridge.h"
#include "flag.h"
#include "rng.h"
#include "golevel.h"
#include "leash.h"
#include "level_tele.h"
#include "region.h"
#include "trap.h"
#include "track.h"
#include "travel.h"
#include "zandrel_types.h"
#include "ball.h"

// Command handlers not landed yet; each takes no time and does nothing.
int doride(const zd_cmd_arg *arg);

struct monst;
struct level;

// ---- Traps and squares, as level generation uses them
struct trap;
struct mkroom;
struct permonst;
// Whether (x, y) of dlev is the invocation position.
bool invocation_pos(const d_level *dlev, xchar x, xchar y);




// ---- Called by the special-level loader



// ---- What the timed effects use of movement, traps and riding
// The hero leaves the steed for the reason (0 falling); the stand-in drops the steed.
void dismount_steed(int reason);

// ---- What the monster movement step uses of movement, traps and teleportation
// Whether the square lies in a town; no level has one yet.
bool in_town(int x, int y);


// ---- What detection uses of drawbridges

// ---- What picking up, dropping and looting set off
// The riding hero cannot reach the floor: the stand-in says so.
void rider_cant_reach();
// The punishment ball is dropped at (x, y); no ball exists in the stand-in.
void drop_ball(xchar x, xchar y);

// ---- What water, lava and traps use of teleportation
// The object goes to level dlev of dungeon dnum; the stand-in drops it where it is.
void deliver_object(struct obj *otmp, xchar dnum, xchar dlev, int where);
// Whether the monster can wear a saddle, and whether the hero's form can ride it; the
// stand-in says yes to both.
bool can_saddle(const monst *mon);
bool can_ride(const monst *mon);


// ---- What the look commands use of arrival on a square

// ---- What invoking uses of disarming
// The hero kicks the steed: it may bolt or throw the hero. The stand-in steed stays calm.
void kick_steed();
