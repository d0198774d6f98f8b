// Stand-ins for monsters: generation, the quest texts, pets.

#include "monsters.h"

#include "checkpoint.h"
#include "gamestate.h"
#include "level.h"
#include "move.h"
#include "terrain.h"
#include <cstring>
#include "teleport.h"
#include "teleport_pos.h"
#include "messages.h"
#include "objchain.h"
#include "rng.h"
#include "save.h"
#include "mathutil.h"
#include "mon_death.h"
#include "mondata.h"

#include <algorithm>










// ---- Species choice, shops and bills as object creation and names use them

bool get_mon_location(const monst *mon, xchar *x, xchar *y)
{
    if (mon == &youmonst) {
        *x = u.ux;
        *y = u.uy;
        return true;
    }
    if (mon->mx >= map_cols || mon->mburied)
        return false;
    *x = mon->mx;
    *y = mon->my;
    return true;
}






















