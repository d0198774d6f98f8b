#pragma once
// Stand-ins for combat and weapon skills.

#include "combat_msg.h"  // the combat code that has landed, for the callers that still
#include "mhitu.h"       // reach it here
#include "uhitm.h"
#include "gaze.h"
#include "mhitm.h"
#include "passive.h"
#include "sleep_mon.h"
#include "uhitm_poly.h"
#include "weapon.h"
#include "zap.h"
#include "dungeon.h"
#include "zandrel_types.h"

#include <vector>

struct obj;

struct monst;


// ---- What the monster turn calls of combat.
struct obj;
struct attack;
struct permonst;


// ---- What monster attacks on the hero call of the rest of combat.

// ---- What thrown objects use of passive defences and explosions


