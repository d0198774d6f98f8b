#pragma once
// The callback table that regions store indices into, shared by the region units.

#include "region.h"

// A region callback; the creature is null for the hero. The meaning of the result depends
// on the role: "the monster died" for an inside callback, "remove the region" for expiry,
// "allowed" for the entry and departure checks.
using region_callback = bool (*)(region *reg, monst *creature);

extern const region_callback region_callbacks[region_callback_count];
