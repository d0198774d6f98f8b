#pragma once
// Stand-ins for artifacts.

#include <cstdint>

#include "zandrel_types.h"
#include "read.h"
#include "spell.h"
#include "uhitm_poly.h"
#include "zap.h"  // the magic that has landed, for the callers that still reach it here
#include "god_anger.h"  // prayer and sacrifice have landed; their callers still include this file
#include "pray.h"
#include "sacrifice.h"


// Command handlers of magic; until they land each takes no time and does nothing.

// ---- What the turn loop and the debug commands use of magic

// ---- Artifacts as object creation and names use them
struct obj;
struct level;
enum rng : int;



// ---- What the thunderstorms use of rays


// ---- What weapon hits call of artifacts, rays and potions.
struct monst;

// ---- What traps and erosion use of elemental item destruction



// ---- What wands use of locks, digging, breaking wands and reflection


