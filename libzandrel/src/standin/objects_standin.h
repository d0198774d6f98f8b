#pragma once
// Stand-ins for objects, inventory and equipment. The inventory, carrying capacity, the
// object prompt and the equipment slots have landed; their headers come along for callers.

#include <cstdint>

#include "obj_types.h"
#include "mkobj.h"
#include "o_init.h"
#include "objchain.h"
#include "objnam.h"
#include "encumbrance.h"
#include "getobj.h"
#include "invent.h"
#include "worn.h"
#include "wield.h"
#include "do_wear.h"
#include "do_drop.h"
#include "invent_look.h"
#include "pickup.h"
#include "zandrel_types.h"

struct level;

// ---- The floor list and equipment as the turn loop uses them
// Whether the hero carries the Amulet.
bool u_carries_amulet();

// ---- Finding objects as timers and light sources use them
// The object with that identity anywhere in the game, contents included, or null.
obj *find_oid(uint32_t id);
// Flags of get_obj_location: also inside containers, also buried.
inline constexpr int CONTAINED_TOO = 0x1;
inline constexpr int BURIED_TOO = 0x2;
// The map position of an object on the floor, carried by the hero or by a monster on the
// map (and with the flags, contained or buried); false when it has none.
bool get_obj_location(const obj *otmp, xchar *x, xchar *y, int locflags);
