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



// The stand-in game has no track to save.















