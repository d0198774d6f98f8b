// Stand-ins for artifacts.

#include "magic.h"

#include "objclass.h"
#include "obj_types.h"

#include "condition.h"
#include "prop.h"
#include "gamestate.h"
#include "save.h"
#include "messages.h"
#include "invent.h"
#include "mon_names.h"
#include "monsters.h"
#include "rng.h"
#include "role.h"
#include "level.h"
#include "makemon.h"
#include "objchain.h"
#include "permonst.h"
#include "worn.h"

// ---- Artifacts as object creation and names use them











