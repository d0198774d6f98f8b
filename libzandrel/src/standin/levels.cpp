// Stand-ins for the generators and the loader that level generation dispatches to.

#include "levels.h"

#include "gamestate.h"
#include "messages.h"
#include "save.h"

