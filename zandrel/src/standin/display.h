#pragma once
// Stand-ins for the hints window until it is built; the map, tiles, messages, status and
// sidebar units that its callers also use are included with it.

#include "getpos.h"
#include "keyreq.h"
#include "map.h"
#include "messages.h"
#include "sidebar.h"
#include "status.h"
#include "tiles.h"

void draw_extrawin(keyreq_context context);
void clear_extrawin();
int classify_key(int key);
