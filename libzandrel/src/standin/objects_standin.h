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
#include "obj_location.h"  // finding objects has landed; its callers still include this file
#include "zandrel_types.h"

struct level;

