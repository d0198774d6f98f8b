#pragma once
// Stand-ins for the engine-core units that creation and play call but that are not built
// yet: hero initialisation, game end and history, and the sylph rules of the roles.

#include "botl.h"
#include "cmd.h"  // the command table the play loop looks commands up in
#include "debugcmd.h"  // the debug handlers, for the command table that still reaches them here
#include "end.h"       // game end, for the callers that still reach it here
#include "flag.h"
#include "history.h"  // the history and live log, for the callers that still reach them here
#include "options.h"
#include "role.h"
#include "topten.h"  // naming objects after scores, for object creation that reaches it here
#include "turnloop.h"  // the turn loop, for the callers that still reach it here
#include "u_init.h"    // hero initialisation, for game creation that reaches it here
#include "zandrel_types.h"

