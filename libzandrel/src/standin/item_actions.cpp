// Stand-ins for the hero's item actions.

#include "item_actions.h"

#include "mkobj.h"
#include "objclass.h"
#include "display.h"
#include "objchain.h"
#include "standin/monsters.h"
#include "gamestate.h"
#include "save.h"
#include "terrain.h"
#include "do_drop.h"








































