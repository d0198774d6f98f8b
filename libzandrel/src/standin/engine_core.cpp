// Stand-ins for the engine-core units not built yet: game end and the history, and the
// sylph rules of the roles. Each does the least the play loop and game creation rely on.

#include "engine_core.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "checkpoint.h"
#include "condition.h"
#include "prop.h"
#include "common_options.h"
#include "dungeon.h"
#include "gamestate.h"
#include "messages.h"
#include "permonst.h"
#include "log.h"
#include "save.h"
#include "turnloop.h"

