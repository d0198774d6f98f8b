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
#include "obj_fall.h"  // delivering objects to other levels has landed

#include "ride.h"  // riding has landed; its callers still include this file

struct monst;
struct level;

// ---- Traps and squares, as level generation uses them
struct trap;
struct mkroom;
struct permonst;




// ---- Called by the special-level loader



// ---- What the timed effects use of movement, traps and riding

// ---- What the monster movement step uses of movement, traps and teleportation


// ---- What detection uses of drawbridges

// ---- What picking up, dropping and looting set off

// ---- What water, lava and traps use of teleportation


// ---- What the look commands use of arrival on a square

// ---- What invoking uses of disarming
