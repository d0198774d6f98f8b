// Stand-ins for objects, inventory and equipment.

#include "objects_standin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "checkpoint.h"
#include "display.h"
#include "drawing.h"
#include "gamestate.h"
#include "messages.h"
#include "objclass.h"
#include "menulist.h"
#include "save.h"
#include "standin/monsters.h"

