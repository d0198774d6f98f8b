// Stand-ins for hero movement and level changes.

#include "movement.h"

#include <cstring>

#include "gamestate.h"
#include "level_types.h"
#include "save.h"
#include "terrain.h"
#include "engine_core.h"
#include "prop.h"
#include "mathutil.h"
#include "monst_types.h"
#include "display.h"
#include "level.h"
#include "messages.h"
#include "terrain_query.h"
#include "vision.h"


int doride(const zd_cmd_arg *) { return 0; }

// The stand-in game has no track to save.



bool invocation_pos(const d_level *dlev, xchar x, xchar y)
{
    return Invocation_lev(dlev) && x == gamestate.inv_pos.x && y == gamestate.inv_pos.y;
}

void dismount_steed(int) { u.usteed = nullptr; }


bool in_town(int, int) { return false; }


void rider_cant_reach() { pline(msgc_cancelled, "You aren't skilled enough to reach from your steed."); }

void drop_ball(xchar, xchar) {}

void deliver_object(obj *, xchar, xchar, int) {}

bool can_saddle(const monst *) { return true; }

bool can_ride(const monst *) { return true; }



void kick_steed() {}
