#pragma once
// Figurines: applying one sets its monster down; a timer brings it to life by itself.

#include <cstdint>

#include "dungeon.h"
#include "obj_types.h"
#include "zandrel_types.h"

// 1 when time was used.
int use_figurine(obj *figurine, const zd_cmd_arg *arg);
// Whether the figurine's monster may appear at cc; says why not unless quietly.
bool figurine_location_checks(obj *figurine, coord *cc, bool quietly);
// The timer callback: arg is the figurine, timeout the turn the timer was due (an event of
// an earlier turn is silent).
void fig_transform(void *arg, int32_t timeout);
