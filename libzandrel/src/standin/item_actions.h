#pragma once
// Stand-ins for the hero's item actions.

#include <cstdint>

#include "obj_types.h"
#include "rng.h"
#include "zandrel_types.h"
#include "leash.h"  // leashes have landed; their callers still include this file
#include "apply.h"  // applying and lights have landed; their callers still include this file
#include "light_tool.h"
#include "zap.h"  // fracture_rock, for the callers that still reach it here
#include "apply_whip.h"  // the tools below have landed; apply still includes this file
#include "apply_reach.h"
#include "ride.h"
#include "apply_mirror.h"
#include "apply_stethoscope.h"
#include "apply_stone.h"
#include "apply_trap.h"
#include "apply_whistle.h"
#include "figurine.h"
#include "music.h"
#include "obj_fall.h"  // objects falling down have landed; their callers still include this file
#include "dig.h"  // digging, holes and pits have landed too
#include "hole.h"


// Command handlers of item actions; until they land each takes no time and does nothing.

struct level;


struct monst;

// ---- What traps use of digging

// ---- What erosion uses of lamps and candles


// ---- What blasts and rolling boulders use of objects

// ---- What throwing uses of lamps, apply and kicking

// ---- What drinking and dipping use of prayer troubles

// ---- What breaking a wand uses of digging

// ---- What applying uses of tools not built yet; each takes no time and does nothing.
